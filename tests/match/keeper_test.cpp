// The keepers: the dive decision and its kinds, one dive per shot, catches and parries at the
// body, holding and throwing, the dive watchdog, the goal kick and the throw's flights.
#include "match_fixture.h"

#include <cmath>

#include "content/match/pitch.h"
#include "host/physics/collider.h"
#include "match/GoalKeeperJumper.h"

using host::Vector3;

namespace {

// Gives the tests a keeper, his jumper and ways to shoot at him. Distances and velocities are
// mostly given in the keeper's own frame, so z is ahead of him and a negative z velocity flies at
// him, whichever way he faces in the world.
struct Keepers : MatchFixture {
  GoalKeeper* k = nullptr;
  // The dive decision sits on a child object of the keeper, so it is looked up among his children
  // after each load.
  GoalKeeperJumper* jumper = nullptr;

  // Loaded and placed for the kick-off, then held still: the keepers' own rules still run.
  void still() {
    loadMatch();
    frames(2);
    game->state = CoreGame::GAME_OVER;
    ball->owner = nullptr;
    ball->lastBallOwner = nullptr;
    k = keeper(game->goalKeeperOwn);
    jumper = k->GetComponentInChildren<GoalKeeperJumper>();
    ASSERT_NE(jumper, nullptr);
  }
  static GoalKeeper* keeper(const host::Ref<host::GameObject>& g) { return g->GetComponent<GoalKeeper>(); }
  // Takes all twenty footballers out of play; both keepers stay.
  void hideFootballers() {
    for (size_t i = 0; i < 10; ++i) {
      own(i).gameObject().SetActive(false);
      opp(i).gameObject().SetActive(false);
    }
  }
  // The ball at a point of the keeper's own frame, flying with a velocity given in that frame.
  void ballAt(GoalKeeper& gk, Vector3 local, Vector3 localVelocity) {
    // A point also takes the keeper's position into account, a velocity his rotation alone. So {0,
    // 0, 5} with {0, 0, -12.5} is a ball 5 ahead of him coming straight at him.
    host::Transform& t = gk.transform();
    ball->BallRigidbody->setIsKinematic(false);
    ball->transform().setPosition(t.TransformPoint(local));
    ball->BallRigidbody->setVelocity(t.TransformDirection(localVelocity));
  }
  // A shot in open play at the held-still keeper, alone on the pitch, last touched by footballer 3 of
  // his own side or of the opponents.
  void shotAtTheKeeper(Vector3 local, Vector3 localVelocity, bool byOwnSide) {
    still();
    hideFootballers();
    // Set after still(), which leaves the match at GAME_OVER.
    game->state = CoreGame::PLAYING;
    // Marks a shot on its way. A dive uses the mark up, so it has to be raised again for every
    // shot.
    game->hasShooted = true;
    ballAt(*k, local, localVelocity);
    // The shot's velocity is also kept in the game, and a parry is worked out from that, not from
    // the ball's speed on contact.
    game->ballvelocity = ball->BallRigidbody->velocity();
    ball->lastBallOwner = &(byOwnSide ? own(3) : opp(3)).gameObject();
  }
  // The match scene unloaded and its statics reset, for the next case of a loop.
  void unloadMatch() {
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
  // One physics step and nothing more.
  void step() { e.step(0.02); }
  static bool diving(const GoalKeeper& gk) { return gk.state == GoalKeeper::JUMP || gk.state == GoalKeeper::STRAIGHT; }
};

}  // namespace

// The reach ends at 10: 9.9 dives, 10 does not. The speed needed grows with the distance: 10.5 is
// enough from 1.5 away, while 11 is still too slow from 5.
TEST_F(Keepers, DiveTriggerByDistanceAndSpeed) {
  struct Case {
    float distance, speed;
    bool dives;
  };
  const Case cases[] = {{5, 11, false},   {5, 12.5f, true}, {1.5f, 10, false},
                        {1.5f, 10.5f, true}, {9.9f, 13, true}, {10, 13, false}};
  still();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " away at " << c.speed);
    // A dive changes the state, the trigger mark and the shot mark, so all three are put back
    // before each case.
    k->state = GoalKeeper::RESTING;
    jumper->isBallTriggered = false;
    game->hasShooted = true;
    ballAt(*k, {0, 0, c.distance}, {0, 0, -c.speed});
    // Called directly, with no frame in between, so the ball is still at the exact distance of the
    // table.
    jumper->Update();
    EXPECT_EQ(diving(*k), c.dives);
    EXPECT_EQ(game->hasShooted, !c.dives) << "a dive takes the shot";
  }
  // His own kick or throw he does not dive at.
  k->state = GoalKeeper::RESTING;
  jumper->isBallTriggered = false;
  game->hasShooted = true;
  // The same 5 away at 12.5 made him dive in the table; the last owner is the one thing that
  // differs.
  ball->lastBallOwner = &k->gameObject();
  ballAt(*k, {0, 0, 5}, {0, 0, -12.5f});
  jumper->Update();
  EXPECT_FALSE(diving(*k));
}

TEST_F(Keepers, DiveKindByThePredictedPoint) {
  struct Case {
    float x, y;
    const char* animation;
    float blend;
  };
  // More than 0.4 to a side is a side dive, with blend 2 from height 1 upwards and 0 below. Up to
  // 0.4, that value included, he jumps straight: blend 0 above 2.7, 1 above 2.3, 3 above 1.8 and 2
  // for the rest.
  const Case cases[] = {
      {-0.41f, 0.99f, "JumpLeft", 0}, {-2, 1, "JumpLeft", 2},    {0.41f, 0.5f, "JumpRight", 0},
      {3, 2.2f, "JumpRight", 2},      {0.4f, 2.71f, "Straight", 0}, {-0.4f, 2.7f, "Straight", 1},
      {0, 2.31f, "Straight", 1},      {0, 2.3f, "Straight", 3},    {0, 1.81f, "Straight", 3},
      {0, 1.8f, "Straight", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    auto dive = GoalKeeperJumper::diveFor({c.x, c.y, 0.5f});
    EXPECT_STREQ(dive.animation, c.animation);
    EXPECT_EQ(dive.blend, c.blend);
  }
  // Through the keeper: a shot 2 to his left at height 1 starts the high left dive, his body
  // lying along his right axis.
  still();
  host::Animator* anim = k->animator.get();
  game->hasShooted = true;
  ballAt(*k, {-2, 1, 5}, {0, 0, -12.5f});
  jumper->Update();
  EXPECT_EQ(k->state, GoalKeeper::JUMP);
  EXPECT_TRUE(anim->GetBool("JumpLeft"));
  EXPECT_EQ(anim->GetFloat("Blend"), 2);
  // Direction 0 lays the capsule along his local x axis; 1, checked after the dive, is upright.
  EXPECT_EQ(k->capsuleCollider->direction(), 0);
  EXPECT_LT(jumper->decideToJump.x, -0.4f);
  // The dive plays, clears its bool and stands him up again; he then goes for the ball.
  seconds(2);
  EXPECT_FALSE(anim->GetBool("JumpLeft"));
  EXPECT_EQ(k->capsuleCollider->direction(), 1);
  EXPECT_NE(k->state, GoalKeeper::JUMP);
}

TEST_F(Keepers, OneShotStartsOneDiveOfEitherKeeper) {
  still();
  GoalKeeper* other = keeper(game->goalKeeperOpponent);
  // Both keepers in reach of the same shot.
  other->transform().SetPositionAndRotation(k->transform().TransformPoint({3, 0, 0}), k->transform().rotation());
  // One mark shared by both keepers: the first to dive clears it, and the other then finds no
  // shot.
  game->hasShooted = true;
  // Halfway between the two, who stand 3 apart side by side and face the same way.
  ballAt(*k, {1.5f, 1, 5}, {0, 0, -12.5f});
  frames(1);
  // Neither keeper is named, so the order in which they are updated may change.
  EXPECT_EQ(int(diving(*k)) + int(diving(*other)), 1);
  EXPECT_FALSE(game->hasShooted);
}

TEST_F(Keepers, SideDiveHoldsASlowBallAndParriesAFastOneStraightSaveHoldsAll) {
  struct Case {
    int32_t state;
    float speed;
    bool holds;
  };
  const Case cases[] = {{GoalKeeper::JUMP, 4.9f, true}, {GoalKeeper::JUMP, 8, false}, {GoalKeeper::STRAIGHT, 8, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << GoalKeeper::stateName(c.state) << " at " << c.speed);
    still();
    hideFootballers();
    // The dive is held where it is: no animation moves him, his bool stays set.
    k->animator->setEnabled(false);
    k->animator->SetBool(c.state == GoalKeeper::JUMP ? "JumpLeft" : "Straight", true);
    k->state = c.state;
    k->jumpState = true;
    // Only the side dive lays the body down; for the straight save it stays upright.
    if (c.state == GoalKeeper::JUMP) k->setLying();
    // Recorded as 20 while the ball really comes at 8, so the 10 expected after the parry can only
    // be half of the recorded shot.
    game->ballvelocity = k->transform().TransformDirection({0, 0, -20});
    // Without gravity the ball keeps its height of 0.91 and meets the body at the speed given in
    // the table.
    ball->BallRigidbody->setUseGravity(false);
    ballAt(*k, {0, 0.91f, 0.9f}, {0, 0, -c.speed});
    // Ends at the first sign of a hold. A parry shows none, so there all ten steps run, 0.2 s,
    // long enough for the ball to arrive and come away.
    for (int i = 0; i < 10 && !k->despeje && ball->owner.get() != &k->gameObject(); ++i) step();
    // Seen from the keeper, a positive z means that the ball is leaving him.
    Vector3 v = k->transform().InverseTransformDirection(ball->BallRigidbody->velocity());
    if (c.holds) {
      step();
      step();  // the ball leaves the body for the hand
      EXPECT_EQ(ball->owner.get(), &k->gameObject());
      EXPECT_TRUE(ball->BallRigidbody->isKinematic());
      EXPECT_LT((ball->transform().position() - k->hand_bone->position()).magnitude(), 1e-3f);
    } else {
      EXPECT_FALSE(k->despeje);
      EXPECT_NEAR(v.z, 10, 0.5f) << "half the shot, sent back the way it came";
      EXPECT_EQ(game->lastTouched.get(), &k->gameObject());
    }
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

// Writes timeToWaitForThrow directly to skip most of the wait. Each step adds 0.02, so the values
// are set just short of the moment to be tested.
TEST_F(Keepers, HoldsThreeSecondsWalkingHomeThenThrowsToTheMateAhead) {
  still();
  hideFootballers();
  Player& near = own(4);
  Player& ahead = own(5);
  host::Transform& kt = k->transform();
  kt.setPosition(kt.position() + kt.forward() * 2);  // away from his spot
  k->state = GoalKeeper::GET_BALL;
  k->timeToWaitForThrow = 1.4f;
  step();
  EXPECT_EQ(ball->owner.get(), &k->gameObject());
  Vector3 before = kt.position();
  // From 1.42 these twenty steps lead to 1.82, well into the time in which he walks.
  for (int i = 0; i < 20; ++i) step();
  // In his own frame his spot's distance from the origin is his distance from it, here after the
  // walk and before it.
  EXPECT_LT(kt.InverseTransformPoint(k->initial_Position).magnitude(), (before - k->initial_Position).magnitude())
      << "between 1.5 s and 2.3 s he walks back to his spot";
  k->timeToWaitForThrow = 2.97f;
  step();
  EXPECT_EQ(k->state, GoalKeeper::GET_BALL) << "2.99 s";
  k->timeToWaitForThrow = 2.99f;
  step();
  EXPECT_EQ(k->state, GoalKeeper::PASS_HAND) << "3.01 s";
  EXPECT_TRUE(GoalKeeper::keeperThrow);
  EXPECT_TRUE(k->animator->GetBool("throw"));
  // Facing the centre, he throws to the mate more than 2 ahead rather than the one nearest the ball.
  step();
  // Brought back only now, so that neither could disturb the hold or the walk.
  near.gameObject().SetActive(true);
  ahead.gameObject().SetActive(true);
  // One mate is 1 ahead, too close to be chosen; the other is 8 ahead.
  near.transform().setPosition(kt.TransformPoint({0.5f, 0, 1}));
  ahead.transform().setPosition(kt.TransformPoint({-1, 0, 8}));
  // Both start in a neutral state, so WAITING_FOR_PASS can only come from the throw.
  near.SetState(Player::RESTING);
  ahead.SetState(Player::RESTING);
  // The ball is kinematic while he holds it, so the loop ends with the release, or after 3 s.
  for (int i = 0; i < 150 && ball->BallRigidbody->isKinematic(); ++i) step();
  EXPECT_EQ(ahead.state, Player::WAITING_FOR_PASS);
  EXPECT_NE(near.state, Player::WAITING_FOR_PASS);
  EXPECT_FALSE(GoalKeeper::keeperThrow && ball->owner.get() == &k->gameObject());
  step();
  EXPECT_EQ(k->state, GoalKeeper::GO_ORIGIN_GOALKEEPER) << "and goes home";
  EXPECT_NE(ball->owner.get(), &k->gameObject());
}

// Calls the choice itself, without the throw. It returns the receiver's position and also sets him
// waiting for the pass; both are checked, since the two must name the same footballer.
TEST_F(Keepers, ThrowReceiverChoice) {
  still();
  hideFootballers();
  host::Transform& kt = k->transform();
  ball->transform().setPosition(kt.TransformPoint({0, 1, 0.5f}));
  struct Case {
    const char* what;
    std::vector<std::pair<size_t, Vector3>> placed;  // own footballer, spot in the keeper's frame
    int expected;                                     // index, or -1 for nobody
  };
  // In the first row 1.9 ahead is not enough, and of the other two the one at {0, 0, 3} is nearer
  // than the one at {4, 0, 6}. In the second row nobody is more than 2 ahead, which leaves own(0).
  const Case cases[] = {
      {"the nearest of those more than 2 ahead", {{2, {0, 0, 1.9f}}, {3, {4, 0, 6}}, {4, {0, 0, 3}}}, 4},
      {"nobody ahead: the first of his side's list", {{2, {0, 0, -3}}, {3, {1, 0, 1}}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the footballers placed for the previous row.
    for (size_t i = 0; i < 10; ++i) own(i).gameObject().SetActive(false);
    own(0).gameObject().SetActive(true);
    // The head of the list stands 20 behind the keeper, so he is chosen as the fallback and never
    // for his position.
    own(0).transform().setPosition(kt.TransformPoint({0, 0, -20}));
    for (auto& [i, at] : c.placed) {
      own(i).gameObject().SetActive(true);
      own(i).transform().setPosition(kt.TransformPoint(at));
      own(i).state = Player::RESTING;
    }
    own(0).state = Player::RESTING;
    Vector3 to = k->SetPlayerToPassWithHand();
    Player& chosen = own(static_cast<size_t>(c.expected));
    EXPECT_EQ(to, chosen.transform().position());
    EXPECT_EQ(chosen.state, Player::WAITING_FOR_PASS);
  }
  // With nobody on his side he throws towards the centre spot.
  k->players.clear();
  host::Log::clear();
  EXPECT_EQ(k->SetPlayerToPassWithHand(), centre());
  EXPECT_TRUE(host::Log::contains("nobody of his side to throw to"));
}

TEST_F(Keepers, ADiveThatNeverPlaysIsCancelledAfterTwoSecondsWhateverTheLastDiveLeft) {
  still();
  hideFootballers();
  k->animator->setEnabled(false);  // the dive's animation never begins
  k->jumpState = true;             // left over from an earlier dive
  game->hasShooted = true;
  ballAt(*k, {1, 1, 5}, {0, 0, -12.5f});
  jumper->Update();
  // Stops the ball in the air, so that no touch can end the dive before the watchdog does.
  ball->BallRigidbody->setIsKinematic(true);
  ASSERT_EQ(k->state, GoalKeeper::JUMP);
  // Starting a dive clears the mark left by the earlier one; the watchdog must not take this dive
  // for one that has already played.
  EXPECT_FALSE(k->jumpState);
  seconds(1.9);
  EXPECT_TRUE(k->animator->GetBool("JumpRight")) << "not yet";
  // 2.2 s after the start, past the limit of 2.
  seconds(0.3);
  EXPECT_FALSE(k->animator->GetBool("JumpRight"));
  EXPECT_EQ(k->capsuleCollider->direction(), 1);
  frames(2);
  EXPECT_NE(k->state, GoalKeeper::JUMP);
}

TEST_F(Keepers, DefenceShiftAndTheCornerStance) {
  still();
  // The player's keeper at +48 moves 0.2 back with defence 30; the opponent's stays with 50.
  GoalKeeper* other = keeper(game->goalKeeperOpponent);
  GameConstants::PLAYER_DEFENCE_VALUE = 30;
  GameConstants::ENEMY_DEFENCE_VALUE = 50;
  k->transform().setPosition({0, 0, 48});
  other->transform().setPosition({0, 0, -48});
  // Called directly, so the shift starts from exactly 48 and not from where the scene placed him.
  k->setKeeperPositions();
  other->setKeeperPositions();
  EXPECT_FLOAT_EQ(k->transform().position().z, 48.2f);
  EXPECT_FLOAT_EQ(other->transform().position().z, -48);
  // While a corner is lined up he only faces the ball, however near it is.
  game->state = CoreGame::CORNER_CHASING;
  game->timeToChangeState = 100;  // the controller waits
  ball->BallRigidbody->setIsKinematic(true);
  ball->transform().setPosition(k->transform().TransformPoint({2, 0.11f, 3}));
  step();
  EXPECT_EQ(k->state, GoalKeeper::RESTING);
  // The ball is 2 beside and 3 ahead, 3.6 away on the ground. Once he faces it, nearly all of that
  // lies along his z axis; without turning it would still be 3.
  EXPECT_GT(k->transform().InverseTransformPoint(ball->transform().position()).z, 3.5f) << "facing it";
  game->state = CoreGame::GAME_OVER;
  step();
  // The ball has not moved: the same 3.6 that he merely watched during the corner now makes him
  // run.
  EXPECT_EQ(k->state, GoalKeeper::STOLE_BALL) << "in play he rushes at a ball within 8";
}

TEST_F(Keepers, GoalKickLandsInTheFarHalfOnThePitch) {
  for (bool ownKeeper : {false, true}) {
    SCOPED_TRACE(ownKeeper ? "the player's keeper" : "the opponent's keeper");
    still();
    hideFootballers();
    ball->BallRigidbody->setDrag(0.5f);  // open play
    // Names the keeper who takes the kick; the GOAL_KICK state below then runs by itself.
    game->goalKeeper = ownKeeper ? game->goalKeeperOwn : game->goalKeeperOpponent;
    game->state = CoreGame::GOAL_KICK;
    GoalKeeper* kicker = keeper(game->goalKeeper);
    // The sign of the kicker's own half: the player's keeper stands at +z, the opponent's at -z.
    float side = ownKeeper ? 1 : -1;
    bool rose = false;
    Vector3 landing{};
    for (int f = 0; f < 10 * 60; ++f) {
      frames(1);
      Vector3 p = ball->transform().position();
      if (p.y > 1) rose = true;
      // Low counts as landed only after the ball has been above 1, otherwise the ball waiting on
      // the ground would end the loop at once.
      if (rose && p.y < 0.3f) {
        landing = p;
        break;
      }
    }
    ASSERT_TRUE(rose) << "the ball was never kicked";
    EXPECT_EQ(game->state, CoreGame::PLAYING);
    EXPECT_EQ(kicker->state, GoalKeeper::RESTING);
    // A keeper at +z has to land the ball at a negative z, and the other way round, so the product
    // is negative for both.
    EXPECT_LT(landing.z * side, 0) << "in the far half: " << landing;
    EXPECT_LT(std::abs(landing.z), content::pitch::kHalfLength);
    EXPECT_LT(std::abs(landing.x), content::pitch::kHalfWidth);
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

TEST_F(Keepers, HandThrowReachesItsReceiver) {
  for (float distance : {8.f, 15.f, 25.f}) {
    SCOPED_TRACE(testing::Message() << "a receiver " << distance << " away");
    still();
    hideFootballers();
    ball->BallRigidbody->setDrag(0.5f);
    host::Transform& kt = k->transform();
    k->state = GoalKeeper::GET_BALL;
    // The next step makes it 3.01 and starts the throw.
    k->timeToWaitForThrow = 2.99f;
    step();
    step();
    ASSERT_EQ(k->state, GoalKeeper::PASS_HAND);
    Player& mate = own(5);
    mate.gameObject().SetActive(true);
    // 3 to the side as well, so a throw straight ahead would pass him by more than 2.
    mate.transform().setPosition(kt.TransformPoint({3, 0, distance}));
    mate.SetState(Player::RESTING);
    Vector3 at = mate.transform().position();
    float closest = 1000;
    for (int i = 0; i < 200; ++i) {
      step();
      Vector3 p = ball->transform().position();
      // Counts the ball only once it has left the hand and is below 1.8. The distance is taken
      // flat, so flying high over him does not pass for reaching him.
      if (!ball->BallRigidbody->isKinematic() && p.y < 1.8f)
        closest = std::min(closest, Vector3::Distance({p.x, 0, p.z}, {at.x, 0, at.z}));
    }
    EXPECT_LT(closest, 2) << "it passes him low enough to be taken";
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

TEST_F(Keepers, AKeeperWithoutHandBodyOrCentreSaysSoOnceAndHoldsTheBallAtHimself) {
  still();
  // Removed before the new keeper is created, so that he starts without a centre spot.
  game->center = nullptr;
  host::Log::clear();
  host::GameObject* bare = host::GameObject::Create("BareKeeper");
  bare->setTag("GoalKeeper");
  bare->transform().setPosition({20, 0, 20});
  GoalKeeper& gk = bare->AddComponent<GoalKeeper>();
  frames(2);
  for (const char* what : {"has no bone mixamorig:RightHand", "has no body collider", "has no centre spot"})
    EXPECT_EQ(host::Log::count(what), 1) << what;
  // Holding needs the hand bone on every step. Without one the ball goes to his own position, and
  // the messages must still number one each after three more frames.
  gk.state = GoalKeeper::GET_BALL;
  frames(3);
  EXPECT_EQ(ball->owner.get(), bare);
  EXPECT_TRUE(near(ball->transform().position(), bare->transform().position()));
  for (const char* what : {"has no bone mixamorig:RightHand", "has no body collider", "has no centre spot"})
    EXPECT_EQ(host::Log::count(what), 1) << what;
}

TEST_F(Keepers, ALowShotBesideHimMeetsHisDivingBody) {
  for (float side : {-1.f, 1.f}) {
    SCOPED_TRACE(side < 0 ? "to his left" : "to his right");
    // The ball starts 8 away at speed 16 and so reaches him after about half a second; it was last
    // touched by his own side.
    shotAtTheKeeper({1.4f * side, 0.3f, 8}, {0, 1, -16}, true);
    bool dived = false, touched = false;
    for (int f = 0; f < 60 && !touched; ++f) {
      frames(1);
      dived = dived || k->state == GoalKeeper::JUMP;
      // The touch is read from the game's record of the last toucher, which also ends the loop.
      touched = game->lastTouched.get() == &k->gameObject();
    }
    EXPECT_TRUE(dived);
    EXPECT_TRUE(touched) << "the ball meets his body lying along the ground";
    EXPECT_EQ(game->score_visiting, 0);
    unloadMatch();
  }
}

TEST_F(Keepers, AFastShotBesideHimIsTippedOverTheBarForACorner) {
  for (float side : {-1.f, 1.f}) {
    SCOPED_TRACE(side < 0 ? "to his left" : "to his right");
    // At speed 25 the 8 units take 0.32 s. The opponents touch it last before him, so his parry is
    // what makes the ball a corner.
    shotAtTheKeeper({1.2f * side, 0.8f, 8}, {0, 1, -25}, false);
    bool touched = false;
    // -1 means not yet crossed. Only the first crossing is kept, since the ball goes on falling
    // behind the line.
    float overLine = -1;  // the ball's height where it crosses his goal line
    // Ends as soon as the match leaves PLAYING, so the state checked below is the first one to
    // follow the parry.
    for (int f = 0; f < 180 && game->state == CoreGame::PLAYING; ++f) {
      frames(1);
      touched = touched || game->lastTouched.get() == &k->gameObject();
      const Vector3 at = ball->transform().position();
      if (overLine < 0 && std::abs(at.z) > content::pitch::kHalfLength) overLine = at.y;
    }
    EXPECT_TRUE(touched);
    EXPECT_FALSE(k->despeje) << "parried, not held";
    EXPECT_GT(overLine, content::pitch::kGoalHeight) << "over the bar";
    EXPECT_EQ(game->state, CoreGame::CORNER);
    EXPECT_EQ(game->score_visiting, 0);
    unloadMatch();
  }
}
