// Who the player controls, who presses the ball and who the controller picks as receiver.
#include "match_fixture.h"

#include <functional>

#include "host/localization.h"
#include "host/ui/text.h"

using host::Vector3;

namespace {

struct Possession : MatchFixture {
  // The match loaded and held still (no state runs a step action), every footballer far away.
  void quiet() {
    loadMatch();
    frames(2);
    game->state = CoreGame::GAME_OVER;
    ball->owner = nullptr;
    ball->transform().setPosition({0, 0.11f, 0});
    for (size_t i = 0; i < 10; ++i) {
      own(i).transform().setPosition({-30, 0, 300.f + 10 * i});
      opp(i).transform().setPosition({30, 0, 300.f + 10 * i});
      own(i).state = opp(i).state = Player::RESTING;
    }
  }
  Vector3 fromBall(Vector3 d) const { return ball->transform().position() + d; }
  void put(Player& p, Vector3 offset) { p.transform().setPosition(fromBall(offset)); }
};

}  // namespace

TEST_F(Possession, SearchPlayerNearBallOverSelectableVisibleFootballers) {
  struct Case {
    const char* what;
    std::function<void(Possession&)> arrange;
    int expected;  // own index, -1 for nothing
  };
  const Case cases[] = {
      {"the nearest", [](Possession& f) { f.put(f.own(3), {2, 0, 0}); f.put(f.own(5), {0, 0, 3}); }, 3},
      {"a tie goes to the earlier in the list",
       [](Possession& f) { f.put(f.own(6), {0, 0, 2}); f.put(f.own(2), {-2, 0, 0}); }, 2},
      {"the nearest unselectable is skipped",
       [](Possession& f) { f.put(f.own(3), {1, 0, 0}); f.own(3).temporallyUnselectable = true; f.put(f.own(5), {0, 0, 3}); }, 5},
      {"all unselectable", [](Possession& f) { for (size_t i = 0; i < 10; ++i) f.own(i).temporallyUnselectable = true; }, -1},
      {"all hidden", [](Possession& f) { for (size_t i = 0; i < 10; ++i) f.own(i).gameObject().SetActive(false); }, -1},
      {"nobody within 1000", [](Possession& f) { for (size_t i = 0; i < 10; ++i) f.put(f.own(i), {0, 0, 1000.f + i}); }, -1},
  };
  quiet();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (size_t i = 0; i < 10; ++i) {
      own(i).temporallyUnselectable = false;
      own(i).gameObject().SetActive(true);
      own(i).transform().setPosition({-30, 0, 300.f + 10 * i});
    }
    c.arrange(*this);
    host::GameObject* found = game->SearchPlayerNearBall(game->players);
    EXPECT_EQ(found, c.expected < 0 ? nullptr : &own(static_cast<size_t>(c.expected)).gameObject());
  }
}

TEST_F(Possession, ControlPassesToTheNearestAtMostEveryTenthOfASecond) {
  quiet();
  game->state = CoreGame::PLAYING;  // read by the choice only
  put(own(4), {1, 0, 0});
  put(own(7), {0, 0, 2});
  // The commit: the nearest becomes the controlled footballer and is put in CONTROLLING.
  ball->timeToSelectAgain = 0.09f;
  ball->ActivateNearestPlayer();
  EXPECT_EQ(ball->inputPlayer.get(), &own(4).gameObject());
  EXPECT_EQ(own(4).state, Player::CONTROLLING);
  EXPECT_TRUE(near(ball->blobPlayerSelected->position(), own(4).transform().position()));
  // Within the next 0.1 s a nearer footballer changes nothing, and the ring stays put.
  put(own(7), {0, 0, 0.5f});
  for (int i = 0; i < 5; ++i) ball->ActivateNearestPlayer();
  EXPECT_EQ(ball->inputPlayer.get(), &own(4).gameObject());
  EXPECT_EQ(own(7).state, Player::RESTING);
  EXPECT_TRUE(near(ball->blobPlayerSelected->position(), own(4).transform().position()));
  // The next commit takes him; a footballer in an action keeps his state.
  own(7).state = Player::PASSING;
  for (int i = 0; i < 2; ++i) ball->ActivateNearestPlayer();
  EXPECT_EQ(ball->inputPlayer.get(), &own(7).gameObject());
  EXPECT_EQ(ball->lastInputPlayer.get(), &own(4).gameObject());
  EXPECT_EQ(own(7).state, Player::PASSING);
}

TEST_F(Possession, PressingOpponentRushesAFreeBallOrAMovingHolder) {
  quiet();
  game->state = CoreGame::PLAYING;
  put(opp(2), {3, 0, 0});
  put(opp(5), {0, 0, 5});
  put(opp(8), {0, 0, -2});
  opp(8).state = Player::TACKLE;  // sliding: never chosen, never reset
  // A free ball.
  ball->ActivateNearestOponent();
  EXPECT_EQ(opp(2).state, Player::STOLE_BALL);
  EXPECT_EQ(opp(2).timeToWaitStole, 3);
  EXPECT_EQ(opp(5).state, Player::MOVE_AUTOMATIC);
  EXPECT_EQ(opp(8).state, Player::TACKLE);
  // An own holder and the stick off centre.
  put(own(0), {-1, 0, 0});
  ball->owner = &own(0).gameObject();
  opp(2).timeToWaitStole = 0.5f;
  ball->fHorizontal = 0.3f;
  ball->ActivateNearestOponent();
  EXPECT_EQ(opp(2).state, Player::STOLE_BALL);
  EXPECT_EQ(opp(2).timeToWaitStole, 3);
  // Nobody within 100: everyone is sent back to support play and nobody presses.
  for (size_t i : {2u, 5u, 8u}) put(opp(i), {0, 0, 150.f + i});
  opp(2).timeToWaitStole = 1;
  ball->ActivateNearestOponent();
  EXPECT_EQ(opp(2).state, Player::MOVE_AUTOMATIC);
  EXPECT_EQ(opp(2).timeToWaitStole, 1);
}

TEST_F(Possession, PressingOpponentWaitsOneAndAHalfSecondsBesideAStillHolder) {
  loadMatch();
  frames(2);
  host::Input::pressKey(host::KeyCode::Z);
  for (int f = 0; f < 10 && game->state != CoreGame::PLAYING; ++f) frames(1);
  host::Input::releaseKey(host::KeyCode::Z);
  ASSERT_EQ(ball->owner.get(), &own(1).gameObject());
  frames(40);  // the kick-off pass has left
  // Everyone but the holder and one opponent off the pitch, so nothing else presses.
  for (size_t i = 0; i < 10; ++i) {
    if (i != 1) own(i).gameObject().SetActive(false);
    if (i != 4) opp(i).gameObject().SetActive(false);
  }
  own(1).transform().setPosition({0, 0, 10});
  ball->transform().setPosition({0, 0.11f, 9});
  opp(4).transform().setPosition({0, 0, 6});
  ball->owner = &own(1).gameObject();
  ball->BallRigidbody->setVelocity({});
  host::Input::setAxis("Horizontal", 0.5f);
  frames(1);
  ASSERT_EQ(opp(4).timeToWaitStole, 3);
  host::Input::setAxis("Horizontal", 0);
  frames(1);
  double held = 1.0 / 60;  // the frame that counted the wait down first
  for (; held < 1.4; held += 1.0 / 60) frames(1);
  EXPECT_EQ(opp(4).state, Player::WAITING_TO_STOLE_BALL) << "after " << held << " s";
  for (; held < 1.6; held += 1.0 / 60) frames(1);
  EXPECT_TRUE(opp(4).state == Player::STOLE_BALL || opp(4).state == Player::TACKLE) << "after " << held << " s";
}

TEST_F(Possession, SwitchPlayerWrapsAndReadsItsSlotAfterTheRefresh) {
  quiet();
  put(own(0), {0, 0, 10});
  put(own(1), {0, 0, 5});
  // From the last slot back to slot 0.
  game->selected = 3;
  game->switchPlayer();
  EXPECT_EQ(game->selected, 0);
  EXPECT_EQ(game->headerPlayer.get(), &own(0).gameObject());
  EXPECT_EQ(own(0).state, Player::CONTROLLING);
  EXPECT_EQ(game->spot->parent(), &own(0).transform());
  // Slot 1 was empty before the refresh, which fills it: the switch goes to it.
  game->nearestFourPlayers[1] = nullptr;
  game->switchPlayer();
  EXPECT_EQ(game->selected, 1);
  EXPECT_EQ(game->headerPlayer.get(), &own(1).gameObject());
  // The refresh never clears slots it does not write: a stale slot 2 keeps its footballer.
  game->nearestFourPlayers[2] = &own(9).gameObject();
  game->switchPlayer();
  EXPECT_EQ(game->headerPlayer.get(), &own(9).gameObject());
}

TEST_F(Possession, NearestOpponentSearchKeepsItsLastAnswerWhenNobodyIsNear) {
  quiet();
  put(opp(6), {4, 0, 0});
  game->switchAiPlayer();
  EXPECT_EQ(ball->nearestOpponent.get(), &opp(6).gameObject());
  EXPECT_EQ(game->aiSpot->parent(), &opp(6).transform());
  put(opp(6), {0, 0, 200});
  game->switchAiPlayer();
  EXPECT_EQ(ball->nearestOpponent.get(), &opp(6).gameObject());
}

TEST_F(Possession, PassCaptionFlipsOnTheOneBindingItHas) {
  loadMatch();
  host::GameObject* buttons = host::GameObject::Create("ActionButtons");
  host::GameObject* label = host::GameObject::Create("PassLabel", &buttons->transform());
  auto& text = label->AddComponent<host::Text>();
  text.setText("PASS");
  host::Localize* binding = &label->AddComponent<host::Localize>();
  game->actionButtons = buttons;
  game->passButtonHUDLabel = &text;
  frames(2);  // the kicker holds the ball: "PASS"
  EXPECT_EQ(text.text(), "PASS");
  game->state = CoreGame::GAME_OVER;
  for (int i = 0; i < 20; ++i) {
    ball->owner = i % 2 ? &own(1).gameObject() : nullptr;
    frames(2);
    EXPECT_EQ(text.text(), i % 2 ? "PASS" : "SLIDE");
  }
  EXPECT_EQ(label->GetComponents<host::Localize>().size(), 1u);
  EXPECT_EQ(label->GetComponent<host::Localize>(), binding) << "the same binding, never a new one";
  EXPECT_EQ(label->GetComponent<host::Localize>()->modifier, host::TermModifier::ToUpper);
}
