/*
 * Turns presses on the rating dialog into one of three outcomes: open the store page and record
 * the rating, record it only, or just close. Presses arrive by method name, so the strings given
 * to exposeMethod must match what the caller sends. The star path takes two calls, starsClicked
 * storing the number that PointerUp then judges, while the numbered buttons decide in one. An
 * accepted answer ends by destroying the root object above the dialog.
 */
#include "services/RateUsMenuListener.h"

#include <charconv>
#include <string>

#include "host/application.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/ui/image.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/AnalyticsManager.h"
#include "state/ControllerScript.h"

using host::Log;

namespace {
// A float is cut toward zero, so 2.9 gives 2; an argument of any other kind counts as 0.
int intArg(const host::MethodArg& a) {
  if (auto* i = std::get_if<int>(&a)) return *i;
  if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
  return 0;
}
void destroyRoot(host::Component& c) { host::Destroy(&c.transform().root().gameObject()); }
}  // namespace

RateUsMenuListener::RateUsMenuListener() {
  exposeMethod("starsClicked", [this](const host::MethodArg& a) { starsClicked(intArg(a)); });
  exposeMethod("PointerUp", [this](const host::MethodArg& a) { PointerUp(intArg(a)); });
  exposeMethod("Yes", [this] { Yes(); });
  exposeMethod("Never", [this] { Never(); });
  exposeMethod("RateNowButtonClicked", [this](const host::MethodArg& a) {
    if (auto* g = std::get_if<host::Ref<host::GameObject>>(&a)) RateNowButtonClicked(g->get());
  });
  exposeMethod("LaterButtonClicked", [this] { LaterButtonClicked(); });
}

// The whole name must parse: "4" gives 4, while "4 stars", "+4", " 4", an empty name or a number
// too large for int give nothing.
std::optional<int> RateUsMenuListener::numberOf(std::string_view name) {
  int n = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  if (ec != std::errc() || end != name.data() + name.size() || name.empty()) return std::nullopt;
  return n;
}

void RateUsMenuListener::close() { destroyRoot(*this); }

void RateUsMenuListener::starsClicked(int number) {
  StarNumber = number;
  // Index i stands for rating i + 1, so a rating of 3 turns stars 0 to 2 white and the rest black.
  for (int i = 0; i < static_cast<int>(stars.size()); ++i)
    if (host::GameObject* star = stars[i].get())
      if (auto* image = star->GetComponent<host::Image>())
        image->setColor(i < number ? host::Color::white() : host::Color::black());
}

void RateUsMenuListener::PointerUp(int number) {
  // Either number is enough: with StarNumber 4 stored, PointerUp(0) still leads to Yes.
  if (StarNumber >= 3 || number >= 3) Yes();
  else Never();
}

void RateUsMenuListener::Yes() {
  AnalyticsManager::Instance()->rateus();
  host::Application::OpenURL(AdConstants::storePage());
  ControllerScript::userHasRatedApp();
  close();
}

void RateUsMenuListener::Never() {
  ControllerScript::userHasRatedApp();
  close();
}

void RateUsMenuListener::RateNowButtonClicked(host::GameObject* button) {
  if (!button) return;
  // A name that is not a number leaves the dialog open with nothing recorded.
  std::optional<int> n = numberOf(button->name());
  if (!n) {
    Log::Warning("Rating button \"" + button->name() + "\" is not named by a number; ignored");
    return;
  }
  Log::Debug("button name is " + std::to_string(*n));
  // Ratings of 1 or 2 are recorded without opening the store page.
  if (*n > 2) host::Application::OpenURL(AdConstants::storePage());
  ControllerScript::userHasRatedApp();
  close();
}

void RateUsMenuListener::LaterButtonClicked() { close(); }

NativeIosRateDialogScript::NativeIosRateDialogScript() {
  exposeMethod("laterButtonClicked", [this] { laterButtonClicked(); });
  exposeMethod("RateUsButtonClicked", [this] { RateUsButtonClicked(); });
}

void NativeIosRateDialogScript::Start() {
  destroyRoot(*this);
  if (auto* ads = AdController::instance.get()) ads->PromptRateMenu(0);
}

void NativeIosRateDialogScript::laterButtonClicked() { destroyRoot(*this); }
void NativeIosRateDialogScript::RateUsButtonClicked() { destroyRoot(*this); }
