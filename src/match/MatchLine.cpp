/*
 * Joins the running match's clock and score, the ball's holder and the static pass and shot counts
 * into one string, reading them without changing any.
 */
#include "match/MatchLine.h"

#include "host/engine.h"
#include "host/log.h"
#include "match/Ball.h"
#include "match/CoreGame.h"
#include "state/GameStatsScript.h"

std::optional<std::string> MatchLine() {
  CoreGame* game = CoreGame::inGame.get();
  if (!game) return std::nullopt;
  // The ball may be missing while the match runs; both names then read "none" and the rest is
  // still reported.
  const Ball* ball = game->sphere.get();
  auto nameOf = [](const host::Ref<host::GameObject>& g) -> std::string { return g ? g->name() : "none"; };
  return host::str("state ", CoreGame::stateName(game->state), ", minute ", game->clockMinutes(), ", score ",
                   game->score_local, "-", game->score_visiting, ", time scale ", host::Time::timeScale(),
                   ", ball ", ball ? nameOf(ball->owner) : std::string("none"), ", controlled ",
                   ball ? nameOf(ball->inputPlayer) : std::string("none"), ", passes ", GameStatsScript::ownTeamPasses,
                   "-", GameStatsScript::otherTeamPasses, ", shots ", GameStatsScript::ownTeamAttacks, "-",
                   GameStatsScript::otherTeamAttacks);
}
