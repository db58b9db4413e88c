/*
 * Builds a menu scene in code and registers its builder under a name. The builder creates the
 * objects and gives DemoMenu references to those it changes later. Clicks come back to DemoMenu by
 * method name: Play stores a count, opens a popup and schedules KickOff, which removes the popup
 * and shows the controls. From then on Update polls the input each frame, while SwipePanel works
 * from its own pointer events.
 */
#include "content/demo/demo_scene.h"

#include <cmath>

#include "host/engine.h"
#include "host/input.h"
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

// The label is a child object named "Text", separate from the button's image. Returning the button
// lets callers chain a binding or a setting onto the call.
host::Button& addButton(host::GameObject& parent, const char* name, std::string label) {
  host::GameObject* g = host::GameObject::Create(name, &parent.transform());
  g->AddComponent<host::RectTransform>();
  g->AddComponent<host::Image>();
  auto& b = g->AddComponent<host::Button>();
  addText(*g, "Text", std::move(label));
  return b;
}

host::PrefabRef popupTemplate() {
  // Static, so the template is made on the first Play and reused by later ones.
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
  // OnPlay creates a popup only while this reads null, so pressing Play again before the kick-off
  // does not stack a second one.
  host::Ref<host::GameObject> popup;
  // Shown from the kick-off: the stick, a sprint button to hold and a stamina bar.
  host::Ref<host::GameObject> controls;
  host::Ref<host::Button> sprint;
  host::Ref<host::Text> move;
  host::Ref<host::Text> sprintFrames;
  host::Ref<host::Text> jump;
  host::Ref<host::Image> stamina;

  // The names given here must match the strings used by AddBinding and Invoke below. The compiler
  // does not check them, so a rename has to be made on both sides.
  DemoMenu() {
    exposeMethod("OnPlay", [this] { OnPlay(); });
    exposeMethod("OnCard", [this](const host::MethodArg& a) {
      // get_if gives null when the argument holds something other than an int, and the title then
      // says card 0. The second card's binding passes 2, which gives "Card 2 chosen".
      const int* n = std::get_if<int>(&a);
      setTitle(host::str("Card ", n ? *n : 0, " chosen"));
    });
    exposeMethod("KickOff", [this] {
      setTitle("Kick-off!");
      if (popup) host::Destroy(popup.get());
      // Also switches on the polling in Update, which returns early until then.
      if (controls) controls->SetActive(true);
    });
  }

  void Start() override {
    showPlays();
    if (toss) toss->setText(host::Random::Range(0, 2) == 0 ? "Coin toss: Heads" : "Coin toss: Tails");
    host::Log::Debug("Demo menu ready");
  }

  void Update() override {
    if (!controls || !controls->activeInHierarchy()) return;
    if (move)
      move->setText(host::str("Move ", host::Input::GetAxis("Horizontal"), " ", host::Input::GetAxis("Vertical")));
    if (sprint && sprint->pressed()) {
      // Counts frames over all presses, since nothing here resets it: holding for 10 frames and
      // later for 20 shows 30. The bar loses 0.01 on each of those frames, so a drop from 1 to 0
      // takes about 100 of them, however long a frame lasts.
      ++heldFrames_;
      if (sprintFrames) sprintFrames->setText(host::str("Sprint held for ", heldFrames_, " frames"));
      if (stamina) stamina->setFillAmount(stamina->fillAmount() - 0.01f);
    }
    // Rewritten each frame, so the word goes away as soon as the key is up.
    if (jump) jump->setText(host::Input::GetKey(host::KeyCode::Space) ? "Jump!" : "");
  }

 private:
  void OnPlay() {
    host::Log::Debug("Play pressed");
    // Kept in memory until the store is written back (at the latest when the run ends).
    host::Prefs::SetInt(kPlaysKey, host::Prefs::GetInt(kPlaysKey) + 1);
    // Has to follow the write, because it reads the count back from the store.
    showPlays();
    setTitle("Kick-off in 2 s");
    if (!popup) popup = host::Instantiate(popupTemplate());
    // Drops a kick-off still pending from an earlier press. With presses at 0 s and 1 s, KickOff
    // runs once, at 3 s, instead of at 2 s and again at 3 s.
    CancelInvoke("KickOff");
    Invoke("KickOff", 2);
  }
  static constexpr const char* kPlaysKey = "DemoPlays";
  int heldFrames_ = 0;
  void showPlays() {
    if (plays) plays->setText(host::str("Plays: ", host::Prefs::GetInt(kPlaysKey)));
  }
  void setTitle(std::string t) {
    if (title) title->setText(std::move(t));
  }
};

// A panel that is swiped: it shows the whole move of the last drag.
class SwipePanel final : public host::Behaviour, public host::PointerHandler {
 public:
  host::Ref<host::Text> label;
  // Measures from where the press began, not from the previous event. A press at (100, 50) dragged
  // to (160, 40) shows "Swiped 60 -10", and the release shows the same sum for its final position.
  void OnDrag(const host::PointerEventData& e) override { show(e.position - e.pressPosition); }
  void OnPointerUp(const host::PointerEventData& e) override { show(e.position - e.pressPosition); }

 private:
  void show(host::Vector2 d) {
    if (label) label->setText(host::str("Swiped ", std::lround(d.x), " ", std::lround(d.y)));
  }
};

void buildDemoScene() {
  host::GameObject* root = host::GameObject::Create("DemoMenu");
  root->AddComponent<host::RectTransform>().setSizeDelta({1920, 1080});
  root->AddComponent<host::Canvas>();
  // Added before the buttons, so the constructor has already exposed the method names they bind
  // to.
  auto& menu = root->AddComponent<DemoMenu>();
  menu.title = &addText(*root, "Title", "Press Play");
  menu.plays = &addText(*root, "Plays", "");
  menu.toss = &addText(*root, "Toss", "");
  addButton(*root, "Play", "Play").onClick.AddBinding(root, "OnPlay");
  host::GameObject* cards = host::GameObject::Create("Cards", &root->transform());
  cards->AddComponent<host::RectTransform>();
  for (int i = 1; i <= 2; ++i)
    addButton(*cards, "Card", host::str("Card ", i)).onClick.AddBinding(root, "OnCard", i);
  // Has no click binding and cannot be pressed.
  addButton(*root, "Locked", "Locked").setInteractable(false);
  host::GameObject* swipe = host::GameObject::Create("SwipePanel", &root->transform());
  swipe->AddComponent<host::RectTransform>().setSizeDelta({600, 400});
  swipe->AddComponent<SwipePanel>().label = &addText(*swipe, "Swipe", "");

  host::GameObject* name = host::GameObject::Create("NameField", &root->transform());
  name->AddComponent<host::RectTransform>();
  auto& field = name->AddComponent<host::InputField>();
  host::Text& captain = addText(*root, "Captain", "");
  // Holds a Ref to the text and tests it before use. The field itself is looked up on g without a
  // test, so g must be the object that carries the InputField.
  field.onEndEdit.AddListener(&menu, [c = host::Ref<host::Text>(&captain)](host::GameObject* g) {
    if (c && g) c->setText("Captain: " + g->GetComponent<host::InputField>()->text());
  });

  host::GameObject* controls = host::GameObject::Create("Controls", &root->transform());
  controls->AddComponent<host::RectTransform>();
  // The children added below are hidden along with this object, so KickOff shows them all with one
  // call.
  controls->SetActive(false);
  menu.controls = controls;
  host::GameObject* stick = host::GameObject::Create("Stick", &controls->transform());
  stick->AddComponent<host::RectTransform>();
  stick->AddComponent<host::OnScreenStick>();
  menu.move = &addText(*controls, "Move", "");
  menu.sprint = &addButton(*controls, "Sprint", "Sprint");
  menu.sprintFrames = &addText(*controls, "SprintFrames", "");
  menu.jump = &addText(*controls, "Jump", "");
  host::GameObject* bar = host::GameObject::Create("Stamina", &controls->transform());
  bar->AddComponent<host::RectTransform>();
  auto& fill = bar->AddComponent<host::Image>();
  // The filled type is what makes the amount lowered in Update visible as a shrinking bar.
  fill.setType(host::Image::Type::Filled);
  menu.stamina = &fill;
}

}  // namespace

// Hands over the builder as a function; it is not called here.
void registerDemoScene() { host::SceneManager::Register(kDemoScene, -1, buildDemoScene); }

}  // namespace content
