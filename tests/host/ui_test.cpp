/*
 * Checks the UI components against a live engine: events and their handlers, buttons, value
 * controls, layout, assets by path, root canvases, selection and scrolling. Most tests share a
 * fixture whose target object writes the by-name calls it gets into `calls`; code listeners often
 * push into the same list, so one comparison shows the order of both kinds. Handlers run inside
 * the call that triggers them, so results can be read straight after it, and the engine is stepped
 * where a test needs a frame to pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/engine.h"
#include "host/log.h"
#include "host/ui/ui.h"
#include "scroll_list.h"

using namespace host;

namespace {

// Records the by-name calls it receives.
struct Receiver : Behaviour {
  // Points at the fixture's list and does not own it; the list has to outlive the calls made
  // through this receiver.
  std::vector<std::string>* out;
  explicit Receiver(std::vector<std::string>* o) : out(o) {
    exposeMethod("Hit", [this] { out->push_back("bound:Hit"); });
    exposeMethod("Take", [this](const MethodArg& a) {
      // Writes the argument by the type it arrives with, so a test sees what the event passed on;
      // an object reference that is empty is written as null, and an argument of no listed type as
      // none.
      if (auto* i = std::get_if<int>(&a)) out->push_back("bound:Take " + std::to_string(*i));
      else if (auto* f = std::get_if<float>(&a)) out->push_back("bound:Take " + formatFloat(*f));
      else if (auto* g = std::get_if<Ref<GameObject>>(&a)) out->push_back("bound:Take " + (*g ? (*g)->name() : "null"));
      else out->push_back("bound:Take none");
    });
  }
};

struct Ui : ::testing::Test {
  // The engine comes first because `target` is created by a member initializer, and members are
  // set up in the order they are declared.
  Engine e;
  std::vector<std::string> calls;
  GameObject* target = GameObject::Create("Target");
  void SetUp() override { target->AddComponent<Receiver>(&calls); }
};

}  // namespace

// Listeners and bindings are added in turns on purpose: the expected list has both bindings ahead
// of both listeners, with the add order kept inside each group.
TEST_F(Ui, ClickRunsBindingsFirstThenListenersInAddOrder) {
  auto& b = GameObject::Create("Play")->AddComponent<Button>();
  b.onClick.AddListener([&] { calls.push_back("code:1"); });
  b.onClick.AddBinding(target, "Hit");
  b.onClick.AddListener([&] { calls.push_back("code:2"); });
  b.onClick.AddBinding(target, "Take", 7);
  EXPECT_TRUE(b.Press());
  EXPECT_EQ(calls, (std::vector<std::string>{"bound:Hit", "bound:Take 7", "code:1", "code:2"}));
  // A successful press also makes the button the selected object.
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), &b.gameObject());
}

TEST_F(Ui, RemoveAllListenersKeepsBindingsAndReplacesHandlers) {
  auto& b = GameObject::Create("Card")->AddComponent<Button>();
  b.onClick.AddBinding(target, "Hit");
  // Rebinding twice, as a card that is set up again: only the last code handler stays.
  for (int n : {1, 2}) {
    b.onClick.RemoveAllListeners();
    // `n` is captured by value because the loop variable is gone by the time the event is invoked.
    b.onClick.AddListener([&, n] { calls.push_back("card " + std::to_string(n)); });
  }
  b.onClick.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"bound:Hit", "card 2"}));
  // Listeners and bindings are counted apart: the last code handler on one side, the untouched
  // binding on the other.
  EXPECT_EQ(b.onClick.listenerCount(), 1);
  EXPECT_EQ(b.onClick.bindingCount(), 1);
}

// The first Invoke still runs "second", although "first" has just removed it, and does not run
// "added". The second Invoke sees the changed list and runs "added" alone. A handler may therefore
// edit its own event while it is running.
TEST_F(Ui, InvokeRunsOverASnapshot) {
  auto& b = GameObject::Create("B")->AddComponent<Button>();
  b.onClick.AddListener([&] {
    calls.push_back("first");
    b.onClick.RemoveAllListeners();
    b.onClick.AddListener([&] { calls.push_back("added"); });
  });
  b.onClick.AddListener([&] { calls.push_back("second"); });
  b.onClick.Invoke();
  b.onClick.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "added"}));
}

TEST_F(Ui, HandlersOfDestroyedObjectsAreSkipped) {
  auto& b = GameObject::Create("B")->AddComponent<Button>();
  GameObject* screen = GameObject::Create("Screen");
  b.onClick.AddBinding(target, "Hit");
  // The extra argument ties the listener to an object; once that object is destroyed the listener
  // is passed over.
  b.onClick.AddListener(screen, [&] { calls.push_back("screen"); });
  // AddListener returns an id, which is what RemoveListener needs to take out a single handler.
  int id = b.onClick.AddListener([&] { calls.push_back("removed"); });
  b.onClick.RemoveListener(id);
  Destroy(target);
  Destroy(screen);
  e.step(1.0 / 60);
  b.onClick.Invoke();
  EXPECT_TRUE(calls.empty());
  // The one left is the listener tied to the destroyed screen; the binding is not part of this
  // count.
  EXPECT_EQ(b.onClick.listenerCount(), 1);  // kept, but never called
}

TEST_F(Ui, BindingWithoutReceiverWarns) {
  auto& b = GameObject::Create("B")->AddComponent<Button>();
  b.onClick.AddBinding(target, "Missing");
  // Empties the log first, so a warning from earlier work can't satisfy the check.
  Log::clear();
  b.onClick.Invoke();
  EXPECT_TRUE(Log::contains("No receiver for Target.Missing"));
}

// Each unusable case turns off exactly one flag, so a failure points at that condition. A refused
// press must leave no trace at all: no down, no up, no click and no selection.
TEST_F(Ui, OnlyUsableButtonsReactToPresses) {
  struct Case {
    const char* name;
    bool interactable, enabled, active, parentActive;
    bool clicks;
  };
  const Case cases[] = {
      {"usable", true, true, true, true, true},
      {"not interactable", false, true, true, true, false},
      {"disabled", true, false, true, true, false},
      {"inactive", true, true, false, true, false},
      {"inactive parent", true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = GameObject::Create("Parent");
    GameObject* obj = GameObject::Create("B", &parent->transform());
    auto& b = obj->AddComponent<Button>();
    int downs = 0, ups = 0, clicks = 0;
    b.onPointerDown.AddListener([&] { ++downs; });
    b.onPointerUp.AddListener([&] { ++ups; });
    b.onClick.AddListener([&] { ++clicks; });
    b.setInteractable(c.interactable);
    b.setEnabled(c.enabled);
    obj->SetActive(c.active);
    parent->SetActive(c.parentActive);
    // The usable case leaves its button selected, so the selection is emptied before each press.
    EventSystem::SetSelectedGameObject(nullptr);
    EXPECT_EQ(b.Press(), c.clicks);
    EXPECT_EQ(downs, c.clicks ? 1 : 0);
    EXPECT_EQ(ups, c.clicks ? 1 : 0);
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    // Compares two booleans: the button is selected exactly when the press was accepted.
    EXPECT_EQ(EventSystem::currentSelectedGameObject() == obj, c.clicks);
    // Invoke is the code path: it runs the handlers whatever the button's state.
    b.onClick.Invoke();
    // The press added one click or none, and Invoke adds one more: 1 + 1 = 2 for the usable
    // button, 0 + 1 = 1 for the others.
    EXPECT_EQ(clicks, c.clicks ? 2 : 1);
  }
}

TEST_F(Ui, HeldButtonClicksOnReleaseOnlyWhileStillUsable) {
  auto& b = GameObject::Create("Kick")->AddComponent<Button>();
  b.onPointerDown.AddBinding(target, "Hit");
  int ups = 0, clicks = 0;
  b.onPointerUp.AddListener([&] { ++ups; });
  b.onClick.AddListener([&] { ++clicks; });
  EXPECT_FALSE(b.PointerUp());  // no down before it
  EXPECT_EQ(ups, 0);
  ASSERT_TRUE(b.PointerDown());
  EXPECT_TRUE(b.pressed());
  // Turned off between down and up: the release is still reported to the up handlers, so they can
  // undo what the down began, but it does not count as a click.
  b.setInteractable(false);
  EXPECT_FALSE(b.PointerUp());
  EXPECT_EQ(calls, (std::vector<std::string>{"bound:Hit"}));
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Ui, EventArgumentsReachArgumentlessBindings) {
  auto& field = GameObject::Create("c")->AddComponent<InputField>();
  // Bound without an argument of its own, so the binding is handed the event's argument, here the
  // field's object, written by its name "c".
  field.onEndEdit.AddBinding(target, "Take");
  GameObject* seen = nullptr;
  field.onEndEdit.AddListener([&](GameObject* g) { seen = g; });
  EXPECT_TRUE(field.Enter("Ronaldo"));
  EXPECT_EQ(field.text(), "Ronaldo");
  EXPECT_EQ(seen, &field.gameObject());

  auto& toggle = GameObject::Create("Sound")->AddComponent<Toggle>();
  toggle.onValueChanged.AddBinding(target, "Take");
  // The toggle starts on, so one press turns it off and the binding writes 0.
  EXPECT_TRUE(toggle.Press());
  EXPECT_FALSE(toggle.isOn());
  // If this raised an event, a second "bound:Take 0" would appear in the list checked at the end.
  toggle.setIsOn(false);  // no change, no event

  auto& slider = GameObject::Create("Volume")->AddComponent<Slider>();
  slider.onValueChanged.AddBinding(target, "Take");
  slider.onValueChanged.AddBinding(target, "Take", 5);  // a fixed argument wins
  slider.setValue(0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"bound:Take c", "bound:Take 0", "bound:Take 0.25", "bound:Take 5"}));
}

TEST_F(Ui, ValuesAreClamped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float in, fill, scroll;
  };
  // Values out of range go to the nearest end. NaN has no nearest end: the fill becomes 0, while
  // the scroll position keeps what it had.
  const Case cases[] = {{0.5f, 0.5f, 0.5f}, {-0.1f, 0, 0}, {1.5f, 1, 1}, {nan, 0, 0.3f}};
  auto& image = GameObject::Create("Bar")->AddComponent<Image>();
  auto& scroll = GameObject::Create("Grid")->AddComponent<ScrollView>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    image.setFillAmount(c.in);
    EXPECT_FLOAT_EQ(image.fillAmount(), c.fill);
    // Sets a known starting point for each case, which is where the 0.3 expected for NaN comes
    // from.
    scroll.setNormalizedPosition({0.3f, 0.3f});
    scroll.setHorizontalNormalizedPosition(c.in);
    scroll.setVerticalNormalizedPosition(c.in);
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), c.scroll);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), c.scroll);
  }
}

// The list of seen values traces the calls: 12 is cut to 10, NaN changes nothing, a quarter of 0
// to 10 is 2.5, whole numbers make it 3, the silent -3 adds no entry, and the range 4 to 4 forces
// 4.
TEST_F(Ui, SliderKeepsItsValueInRange) {
  auto& s = GameObject::Create("S")->AddComponent<Slider>();
  std::vector<float> seen;
  s.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  s.setRange(10, 0);  // reversed bounds
  EXPECT_EQ(s.minValue(), 0);
  EXPECT_EQ(s.maxValue(), 10);
  s.setValue(12);
  s.setValue(std::numeric_limits<float>::quiet_NaN());
  s.setNormalizedValue(0.25f);
  s.setWholeNumbers(true);  // 2.5 rounds up
  s.SetValueWithoutNotify(-3);
  s.setRange(4, 4);
  EXPECT_EQ(seen, (std::vector<float>{10, 2.5f, 3, 4}));
  EXPECT_EQ(s.value(), 4);
  // With both bounds equal the range has no width, so the normalized value is given as 0 and not
  // as a division by zero.
  EXPECT_EQ(s.normalizedValue(), 0);
}

// The panel's width is the parent's 800 plus the size delta of -100, so 700; its height is just
// the 50, as both anchors lie on the same edge. The rect is measured from the pivot at the middle
// of the bottom side, hence x from -350 to 350 and y from 0 to 50.
TEST_F(Ui, RectTransformLaysOutInItsParent) {
  GameObject* root = GameObject::Create("Canvas");
  auto& rr = root->AddComponent<RectTransform>();
  rr.setSizeDelta({800, 600});
  GameObject* child = GameObject::Create("Panel", &root->transform());
  auto& r = child->AddComponent<RectTransform>();
  r.setAnchorMin({0, 0});
  r.setAnchorMax({1, 0});  // stretched along the bottom edge
  r.setPivot({0.5f, 0});
  r.setSizeDelta({-100, 50});
  r.setAnchoredPosition({10, 20});
  EXPECT_EQ(r.anchoredPosition(), Vector2(10, 20));
  EXPECT_EQ(r.rect(), (Rect{-350, 0, 700, 50}));
  // The parent's bottom edge is 300 below its centre: -300 + 20 = -280, and x is the 10 from the
  // centre.
  EXPECT_EQ(child->transform().localPosition(), Vector3(10, -280, 0));
  root->transform().setPosition({1000, 0, 0});
  // The corners run bottom left, top left, top right, bottom right. The left side is at 1000 + 10
  // - 350 = 660 and the right one at 660 + 700 = 1360.
  auto c = r.GetWorldCorners();
  EXPECT_EQ(c[0], Vector3(660, -280, 0));
  EXPECT_EQ(c[1], Vector3(660, -230, 0));
  EXPECT_EQ(c[2], Vector3(1360, -230, 0));
  EXPECT_EQ(c[3], Vector3(1360, -280, 0));
  // Moving the transform moves the anchored position; changing the pivot keeps it.
  child->transform().setLocalPosition({0, -300, 0});
  EXPECT_EQ(r.anchoredPosition(), Vector2(0, 0));
  r.setPivot({0, 0});
  EXPECT_EQ(r.anchoredPosition(), Vector2(0, 0));
}

TEST_F(Ui, NativeSizeAndAssetsByPath) {
  Resources::Register<Texture>("Textures/kit1", makeTexture("kit1", 512, 256));
  // The texture has to be registered before this line, because it is loaded here to build the
  // sprite.
  Resources::Register<Sprite>("Flags/Brazil", makeSprite("Brazil", {64, 48}, Resources::Load<Texture>("Textures/kit1")));
  auto sprite = Resources::Load<Sprite>("Flags/Brazil");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->texture->width, 512);
  EXPECT_EQ(Resources::Load<Sprite>("Flags/Nowhere"), nullptr);
  EXPECT_EQ(Resources::Load<Texture>("Flags/Brazil"), nullptr);  // another asset type

  GameObject* flag = GameObject::Create("Flag");
  auto& rt = flag->AddComponent<RectTransform>();
  auto& img = flag->AddComponent<Image>();
  img.SetNativeSize();  // no sprite: unchanged
  // The size a new RectTransform has before anything sets it.
  EXPECT_EQ(rt.sizeDelta(), Vector2(100, 100));
  img.setSprite(sprite);
  img.SetNativeSize();
  EXPECT_EQ(rt.sizeDelta(), Vector2(64, 48));
  // Drops the assets registered above, so they do not stay behind for other tests.
  Resources::Clear();
}

// MenuB counts as a screen although it has a parent, because that parent carries no canvas. The
// nested canvas is left out for the one above it, the last one for being inactive.
TEST_F(Ui, ScreensAreTheOutermostCanvases) {
  GameObject* a = GameObject::Create("MenuA");
  a->AddComponent<Canvas>();
  GameObject::Create("Nested", &a->transform())->AddComponent<Canvas>();
  GameObject* holder = GameObject::Create("Holder");
  GameObject* b = GameObject::Create("MenuB", &holder->transform());
  b->AddComponent<Canvas>();
  GameObject* c = GameObject::Create("Hidden");
  c->AddComponent<Canvas>();
  c->SetActive(false);
  auto roots = rootCanvases();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->name(), "MenuA");
  EXPECT_EQ(roots[1]->name(), "MenuB");
}

// The inner block ends the first engine before the second one starts, so the final check shows
// that nothing selected is carried over.
TEST(UiSelection, SelectedObjectIsPerEngineAndEmptiesOnDestroy) {
  {
    Engine e;
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
    GameObject* g = GameObject::Create("G");
    EventSystem::SetSelectedGameObject(g);
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), g);
    Destroy(g);
    // No engine step lies between: the selection reads as empty as soon as Destroy is called.
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
  }
  Engine e;
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

TEST_F(Ui, AScrollViewMovesItsContentAndReadsItsPositionFromIt) {
  // Runs the same checks with and without a separate viewport object, as the scroll range must
  // come out the same.
  for (bool withViewport : {false, true}) {
    SCOPED_TRACE(withViewport);
    ScrollList list(10, withViewport);  // 1000 high in a 200 high view: 800 to scroll
    EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1) << "content top at the view's top";
    // The position counts from the bottom, 1 being the top, so 0.25 means (1 - 0.25) * 800 = 600
    // of content offset.
    list.scroll->setVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(list.content->anchoredPosition().y, 600, 1e-3) << "three quarters of 800 scrolled";
    EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 0.25f, 1e-5);
    list.content->setAnchoredPosition({0, 800});
    EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 0, 1e-5) << "moving the content moves the position";
    // Cut to 0, which is the far end: the content stays at 800 and does not run past it.
    list.scroll->setVerticalNormalizedPosition(-3);
    EXPECT_NEAR(list.content->anchoredPosition().y, 800, 1e-3);
  }
  // A person's drag moves the content with the pointer, along the axes that scroll, within its ends.
  ScrollList dragged(10);
  dragged.root()->AddComponent<ScrollViewDrag>();
  e.step(1.0 / 60);
  ASSERT_TRUE(UiPointer::press(*dragged.root()));
  // 200 of the 800 that can scroll is a quarter, so the position falls from 1 to 0.75.
  UiPointer::moveTo(UiPointer::screenPoint(*dragged.root()) + Vector2{0, 200});
  EXPECT_NEAR(dragged.scroll->verticalNormalizedPosition(), 0.75f, 1e-5) << "content dragged up by a quarter";
  // Far more than the content can move, so it stops at its end.
  UiPointer::moveTo(UiPointer::screenPoint(*dragged.root()) + Vector2{0, 5000});
  EXPECT_NEAR(dragged.scroll->verticalNormalizedPosition(), 0, 1e-5);
  UiPointer::release();
  dragged.scroll->vertical = false;
  // With the axis on, this would pull the content back from 800 to 400, a position of 0.5; the
  // unchanged 0 shows the switch is obeyed.
  dragged.scroll->Drag({0, -400});
  EXPECT_NEAR(dragged.scroll->verticalNormalizedPosition(), 0, 1e-5) << "an axis that does not scroll stays";
  // Two rows are 200 high, the same as the view, so there is nothing to scroll and no content
  // offset from which a position could be read.
  ScrollList shortList(2);  // no larger than the view: the position is only kept
  shortList.scroll->setVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(shortList.scroll->verticalNormalizedPosition(), 0.5f);
  EXPECT_FLOAT_EQ(shortList.content->anchoredPosition().y, 0);
}
