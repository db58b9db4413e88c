#include "content/demo/demo_scene.h"

#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/random.h"
#include "host/ui/ui.h"

namespace content {

namespace {

host::Text& addText(host::GameObject& parent, const char* name, std::string text) {
  host::GameObject* g = host::GameObject::Create(name, &parent.transform());
  g->AddComponent<host::RectTransform>();
  auto& t = g->AddComponent<host::Text>();
  t.setText(std::move(text));
  return t;
}

host::Button& addButton(host::GameObject& parent, const char* name, std::string label) {
  host::GameObject* g = host::GameObject::Create(name, &parent.transform());
  g->AddComponent<host::RectTransform>();
  g->AddComponent<host::Image>();
  auto& b = g->AddComponent<host::Button>();
  addText(*g, "Text", std::move(label));
  return b;
}

host::PrefabRef popupTemplate() {
  static host::PrefabRef p = host::makePrefab("DemoPopup", [](host::GameObject& root) {
    root.AddComponent<host::RectTransform>();
    root.AddComponent<host::Canvas>().sortingOrder = 1;
    addText(root, "Message", "Get ready!");
  });
  return p;
}

// The menu's behaviour: its methods are reached by name from the buttons' bindings.
class DemoMenu final : public host::Behaviour {
 public:
  host::Ref<host::Text> title;
  host::Ref<host::Text> plays;
  host::Ref<host::Text> toss;
  host::Ref<host::GameObject> popup;

  DemoMenu() {
    exposeMethod("OnPlay", [this] { OnPlay(); });
    exposeMethod("OnCard", [this](const host::MethodArg& a) {
      const int* n = std::get_if<int>(&a);
      setTitle(host::str("Card ", n ? *n : 0, " chosen"));
    });
    exposeMethod("KickOff", [this] {
      setTitle("Kick-off!");
      if (popup) host::Destroy(popup.get());
    });
  }

  void Start() override {
    showPlays();
    if (toss) toss->setText(host::Random::Range(0, 2) == 0 ? "Coin toss: Heads" : "Coin toss: Tails");
    host::Log::Debug("Demo menu ready");
  }

 private:
  void OnPlay() {
    host::Log::Debug("Play pressed");
    // Kept in memory until the store is written back (at the latest when the run ends).
    host::Prefs::SetInt(kPlaysKey, host::Prefs::GetInt(kPlaysKey) + 1);
    showPlays();
    setTitle("Kick-off in 2 s");
    if (!popup) popup = host::Instantiate(popupTemplate());
    CancelInvoke("KickOff");
    Invoke("KickOff", 2);
  }
  static constexpr const char* kPlaysKey = "DemoPlays";
  void showPlays() {
    if (plays) plays->setText(host::str("Plays: ", host::Prefs::GetInt(kPlaysKey)));
  }
  void setTitle(std::string t) {
    if (title) title->setText(std::move(t));
  }
};

void buildDemoScene() {
  host::GameObject* root = host::GameObject::Create("DemoMenu");
  root->AddComponent<host::RectTransform>().setSizeDelta({1920, 1080});
  root->AddComponent<host::Canvas>();
  auto& menu = root->AddComponent<DemoMenu>();
  menu.title = &addText(*root, "Title", "Press Play");
  menu.plays = &addText(*root, "Plays", "");
  menu.toss = &addText(*root, "Toss", "");
  addButton(*root, "Play", "Play").onClick.AddBinding(root, "OnPlay");
  host::GameObject* cards = host::GameObject::Create("Cards", &root->transform());
  cards->AddComponent<host::RectTransform>();
  for (int i = 1; i <= 2; ++i)
    addButton(*cards, "Card", host::str("Card ", i)).onClick.AddBinding(root, "OnCard", i);
  addButton(*root, "Locked", "Locked").setInteractable(false);
}

}  // namespace

void registerDemoScene() { host::SceneManager::Register(kDemoScene, -1, buildDemoScene); }

}  // namespace content
