/*
 * Enabling the object starts a coroutine that shows the switch, pass and kick buttons in that
 * order through the shared HUD listener. After the first match it goes through them twice, so the
 * second round also reaches a listener that was not there in the first.
 */
#include "presentation/SoccerActionButtonHandler.h"

#include "host/engine.h"
#include "match/CoreGame.h"
#include "presentation/HudButtonListener.h"
#include "state/GameConstants.h"

namespace {

// which is 0, 1 or 2 and indexes the array below unchecked.
void showButtons(int which) {
  HudButtonListener* hud = HudButtonListener::share.get();
  if (!hud) return;
  // The controls tutorial brings in the switch and kick buttons at its own steps.
  if (GameConstants::TutorialOnHai && which != 1) return;
  host::GameObject* buttons[] = {hud->switchButton.get(), hud->Pass.get(), hud->Kick.get()};
  if (host::GameObject* b = buttons[which]) b->SetActive(true);
}

}  // namespace

void SoccerActionButtonHandler::OnEnable() { StartCoroutine(reveal()); }

host::Routine SoccerActionButtonHandler::reveal() {
  if (!CoreGame::firstMatch()) {
    for (size_t i = static_cast<size_t>(std::max(index, 0)); i < tutorials.size(); ++i)
      if (tutorials[i]) tutorials[i]->SetActive(false);
    for (int b = 0; b < 3; ++b) {
      co_await host::WaitForSeconds(0.2f);
      showButtons(b);
    }
    for (int b = 0; b < 3; ++b) {
      co_await host::WaitForSeconds(2);
      showButtons(b);
    }
    co_return;
  }
  for (int b = 0; b < 3; ++b) {
    co_await host::WaitForSeconds(2);
    showButtons(b);
  }
  // index is a member, so a reveal started again goes on with the next hint instead of the first.
  while (index < static_cast<int>(tutorials.size())) {
    co_await host::WaitForSeconds(2);
    if (auto& t = tutorials[static_cast<size_t>(index)]) t->SetActive(false);
    ++index;
  }
}
