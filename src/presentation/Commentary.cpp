/*
 * Turns match events into lines of text. Say checks the commentary switch and passes the kind to
 * the running instance, where changeState draws a line number and lineFor composes the text from
 * the teams, the ball's owner, the level and the clock. The result ends in voice and in the log;
 * no sound is played here. The sound service's goal event takes the same path through a listener
 * registered at start.
 */
#include "presentation/Commentary.h"

#include "host/log.h"
#include "host/random.h"
#include "match/Ball.h"
#include "match/CoreLevels.h"
#include "presentation/ScorerTimeHUD.h"
#include "services/PluginCallBacksManager.h"
#include "sound/SoundEffectManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

host::Ref<Commentary> Commentary::commentary;

namespace {

// The name of the ball's owner when he is one of the player's footballers.
const std::string* ownOwnerName() {
  Ball* ball = Ball::share.get();
  host::GameObject* owner = ball ? ball->owner.get() : nullptr;
  // Null for a loose ball or an opponent's, which makes the callers fall back to general wording.
  // The pointer leads into the object's own name, so use it at once and do not keep it.
  return owner && owner->CompareTag("PlayerTeam1") ? &owner->name() : nullptr;
}

// The statement of the challenge level being played ("" without one).
std::string levelStatement() {
  const CoreLevels* levels = CoreLevels::instance.get();
  return levels && levels->cur_LevelLoaded ? levels->cur_LevelLoaded->statement : std::string();
}

// A named function, so that the same address can be given to both remove and add.
void sayGoal() { Commentary::Say(Commentary::goal); }

// The match clock's whole minutes.
int clockMinutes() {
  const ScorerTimeHUD* clock = ScorerTimeHUD::share.get();
  return clock ? clock->minutes : 0;
}

}  // namespace

Commentary::Commentary() {
  exposeMethod("changeState", [this](const host::MethodArg& a) {
    // An argument that is not an int is ignored. The number itself is not checked here; lineFor
    // refuses values it does not know.
    if (const int* k = std::get_if<int>(&a)) changeState(static_cast<commentStates>(*k));
  });
}

void Commentary::Start() {
  // The instance started last takes over all later calls of Say.
  commentary = this;
  // The sound service's goal commentary, heard once whichever commentary started last.
  SoundEffectManager::onGoalCommentary.remove(&sayGoal);
  // The listener holds no instance but goes through Say, so it obeys the switch and reaches
  // whichever commentary is current.
  SoundEffectManager::onGoalCommentary.add(&sayGoal);
}

void Commentary::Say(commentStates kind) {
  PluginCallBacksManager* receiver = PluginCallBacksManager::instance.get();
  // A missing receiver counts as switched off.
  if (!receiver || !receiver->isCommentaryOn) return;
  if (Commentary* c = commentary.get()) c->changeState(kind);
}

void Commentary::changeState(commentStates currentState) {
  // The upper bound is exclusive, giving 1 to 4. The draw repeats until it differs from the last
  // number, whatever kind that was for: after a 3 only 1, 2 or 4 can come. The initial 0 rules out
  // nothing.
  int r = host::Random::Range(1, 5);
  while (r == randomVoices) r = host::Random::Range(1, 5);
  randomVoices = r;
  // The line is built in kept storage, so that a line in play allocates nothing.
  if (lineFor(currentState, r, line_)) {
    // Copied only when a line was found, so a kind without lines leaves the previous text in
    // voice.
    voice = line_;
    host::Log::Debug("commentary: ", voice);
  }
  StartCoroutine(comment(voice));
}

// The argument views voice, which the next event may overwrite during the wait, so code added
// after the wait must not rely on it.
host::Routine Commentary::comment(std::string_view /*voiceComment*/) { co_await host::WaitForSeconds(0.3f); }

// Reads shared match state but changes only out, and leaves even that untouched when it returns
// false. Kinds with a single fixed text ignore r.
bool Commentary::lineFor(commentStates kind, int r, std::string& out) {
  const std::string& team1 = ControllerScript::team1Name;
  const std::string& team2 = ControllerScript::team2Name;
  const std::string* own = ownOwnerName();
  auto pick = [&out](std::initializer_list<const char*> lines, int r) {
    // r counts from 1, so r = 3 takes the third entry. There is no range check: each list passed
    // in needs four entries and r must lie in 1 to 4.
    out = *(lines.begin() + (r - 1));
    return true;
  };
  switch (kind) {
    case welcome:
      // Number 4 differs from the others only by a second space before the first team's name.
      out = std::string("Hello & welcome to the international football stadium. All set for the clash between ") +
            (r == 4 ? " " : "") + team1 + " & " + team2;
      return true;
    case start:
      out = GameConstants::TutorialOnHai ? " Lets do some training"
                                         : " Both teams are energetic & ready for the clash. Time to Kick  off. ";
      return true;
    case passing:
      // Both choices are string views, so the assignment copies the characters into the storage
      // out already has instead of making a temporary string.
      if (r == 1) out = own ? std::string_view(*own) : std::string_view("excellent pass");
      else if (r == 2) out = " excellent pass.";
      else if (r == 3) out = own ? std::string_view(*own) : std::string_view("he is heading towards the goal");
      else out = " good move";
      return true;
    case kick:
      // Numbers 1 and 2 give the bare name, 3 adds words to it, and 4 ignores the owner. Without
      // an own footballer on the ball, 1 to 3 all give the same general line.
      if (r <= 2) out = own ? std::string_view(*own) : std::string_view("ball heading towards the goal post");
      else if (r == 3 && own) out.assign(*own).append(" has shoot the ball.");
      else if (r == 3) out = "ball heading towards the goal post";
      else out = " oh great shoot, its never be that easy. ";
      return true;
    case goalieKick: out = "Goalkeeper kicking the ball"; return true;
    case corner: out = "he is getting ready for the corner kick"; return true;
    case header: out = " header?"; return true;
    case readyForPenalty:
      return pick({"he is getting ready for the penalty ", "Can he hit the ball in the post? ",
                   " Player is warming up, will he be able to score?  ", "Crowd is chanting, full packed house. "},
                  r);
    case penaltyGoal:
      return pick({"brilliant goal, team is having fun with their team mates ", "that was amazing shoot into the post ",
                   " oh that was booosted into the post. time to celebrate  ",
                   "brilliant stuff by the footballer, look at his celebration. Excellent skills "},
                  r);
    case penaltyMiss:
      return pick({" oh my god, can't be more worse then this for his team ",
                   "he couldn't dodge the keeper, excellent stuff, other team is celebrating this save.",
                   " amazing save by the keeper, great skills. ",
                   " great anticipation, goalkeeper had very intelligently saved a goal for his team  "},
                  r);
    case lastMinutes: out = "half is almost getting over"; return true;
    case win:
      // Numbers 1 and 4 share the last wording. The texts treat team 1 as the winner, and the loss
      // line below treats team 2 as the winner.
      if (r == 2) out = " a comprehensive win over  " + team2 + ", Well deserved. We are looking forward for another great match.";
      else if (r == 3) out = " a very good win by  " + team1 + ", crowd are applausing both teams for their efforts.";
      else out = " a very good win over  " + team2 + ", Well deserved.";
      return true;
    case loss:
      out = " Both teams have shown excellent skills, but  " + team2 + " has good win over " + team1;
      return true;
    case goal:
      return pick({"brilliant goal, players are having fun with their team mates ",
                   "that was amazing shoot into the post,  Excellent skills ",
                   " oh that was booosted into the post. time to celebrate  ",
                   "brilliant stuff by the footballer, look at his celebration. "},
                  r);
    case replay:
      out = "Crowd gone mad, have a look at the replay," + std::string(26, ' ') +
            "he did the tremendous move to score a goal. Great movement.  ";
      return true;
    case challenges:
      // The level number is team2 exactly as stored. With team2 = 5, no level loaded and the clock
      // at 12, the line is "Training Level: 5! and 12 minutes has been passed! Good Luck!".
      out = "Training Level: " + std::to_string(ControllerScript::team2) + "! " + levelStatement() + "and " +
            std::to_string(clockMinutes()) + " minutes has been passed! Good Luck!";
      return true;
    case penaltyChallenge:
      out = "Training Level: " + std::to_string(ControllerScript::team2) + "! " + levelStatement() +
            "! Get ready for penalty kick!  Good Luck!";
      return true;
    case challengeCompleted: out = "Good win ! Both teams played very well ! New Challenge unlocked"; return true;
    // The kinds none, playing, foul, save, draw and snatch end here, as do numbers outside the
    // enum.
    default: return false;
  }
}
