// Open play on the real match scene with the player's side driven only through the stick and the
// ball's pass and shoot flags.
#include "match_fixture.h"

#include <cmath>
#include <map>
#include <set>

#include "host/animation/animator_controller.h"
#include "host/ui/stick.h"

using host::Vector2;
using host::Vector3;

namespace {

// The footballer's animator state behaviours are registered by the code that answers them.
bool stateBehavioursRegistered() {
  return host::StateBehaviourRegistry::Find("ActionSMB") && host::StateBehaviourRegistry::Find("CelebrationSMB");
}

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct OpenPlay : MatchFixture {
  host::OnScreenStick* stick = nullptr;
  std::set<std::string> holders;
  std::map<const Player*, std::pair<Player::Player_State, double>> since;  // state and when it began
  double longestWait = 0;
  std::string longestWho;
  int nonFinite = 0;

  // A stick on the screen, as the HUD shows it, and the kick-off taken by the pass flag.
  void start() {
    loadMatch();
    host::GameObject* s = host::GameObject::Create("Joystick");
    stick = &s->AddComponent<host::OnScreenStick>();
    frames(2);
    ball->pressiPhonePassButton = true;
    frames(3);
    ball->pressiPhonePassButton = false;
  }

  void watch(double now) {
    if (ball->owner) holders.insert(ball->owner->CompareTag("PlayerTeam1") ? "own" : "other");
    for (auto* list : {&game->players, &game->opponents})
      for (auto& g : *list) {
        const Player& p = *g->GetComponent<Player>();
        auto& [state, begun] = since[&p];
        if (state != p.state) {
          state = p.state;
          begun = now;
        }
        bool waits = p.state == Player::PASSING || p.state == Player::SHOOTING || p.state == Player::TACKLE ||
                     p.state == Player::CELEBRATION_WAITING;
        if (waits && now - begun > longestWait) {
          longestWait = now - begun;
          longestWho = g->name() + " in " + Player::stateName(p.state);
        }
      }
    e.forEachLiveObject([&](host::GameObject& g) {
      if (!finite(g.transform().position())) ++nonFinite;
    });
  }

  // A minute: the stick swept round every half second, pass tapped every 3 s, shoot held for
  // 0.8 s every 7 s.
  void playAMinute() {
    const int frames60 = 60 * 60;
    for (int f = 0; f < frames60; ++f) {
      double t = f / 60.0;
      float a = static_cast<float>(std::floor(t * 2) * 0.9);
      stick->Hold(Vector2(std::cos(a), std::sin(a)) * 0.8f);
      ball->pressiPhonePassButton = std::fmod(t, 3.0) < 0.1;
      ball->pressiPhoneShootButton = std::fmod(t, 7.0) > 6.2;
      frames(1);
      watch(t);
    }
  }
};

}  // namespace

TEST_F(OpenPlay, AMinuteOfPlayKeepsEveryTransformFiniteAndLogsNoProblem) {
  start();
  ASSERT_EQ(game->state, CoreGame::PLAYING);
  playAMinute();
  EXPECT_EQ(nonFinite, 0);
  EXPECT_TRUE(holders.count("own"));
  for (auto& l : host::Log::lines())
    if (l.level == host::LogLevel::Error) ADD_FAILURE() << "logged: " << l.text;
  for (auto* list : {&game->players, &game->opponents})
    for (auto& g : *list) {
      Vector3 p = g->transform().position();
      EXPECT_LT(std::abs(p.x), 42) << g->name();
      EXPECT_LT(std::abs(p.z), 58) << g->name();
    }
  EXPECT_NE(ball->inputPlayer.get(), nullptr);
  EXPECT_TRUE(ball->inputPlayer->CompareTag("PlayerTeam1"));
}

TEST_F(OpenPlay, NothingHangsAndTheBallChangesSides) {
  if (!stateBehavioursRegistered()) GTEST_SKIP() << "the footballer's animator state behaviours are not registered";
  start();
  playAMinute();
  EXPECT_LT(longestWait, 5) << longestWho;
  EXPECT_TRUE(holders.count("own") && holders.count("other"));
}

// Each state that waits for an animator bool leaves it once the animation's behaviour clears it.
TEST_F(OpenPlay, FootballersLeaveEveryWaitingState) {
  if (!stateBehavioursRegistered()) GTEST_SKIP() << "the footballer's animator state behaviours are not registered";
  struct Case {
    Player::Player_State state;
    const char* animation;
    float blend;
  };
  const Case cases[] = {{Player::PASSING, "action", 0}, {Player::SHOOTING, "action", 1},
                        {Player::TACKLE, "action", 3}, {Player::CELEBRATION_WAITING, "celebration", 2}};
  loadMatch();
  frames(2);
  game->state = CoreGame::GAME_OVER;  // nothing else changes their states
  for (size_t i = 0; i < std::size(cases); ++i) {
    Player& p = own(i + 2);
    p.playAnimation(cases[i].animation, cases[i].blend);
    p.SetState(cases[i].state);
  }
  std::vector<bool> left(std::size(cases), false);
  for (int f = 0; f < 5 * 60; ++f) {
    frames(1);
    for (size_t i = 0; i < std::size(cases); ++i) left[i] = left[i] || own(i + 2).state != cases[i].state;
  }
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_TRUE(left[i]) << Player::stateName(cases[i].state);
}
