#include "playtest/bot/bot.h"
#include "playtest/shots/studio.h"

namespace bw {
namespace {

// Nothing is staged here: these are moments of a game that the bot plays.
const ShotSeries kPlay("play", [](Studio& studio) {
  constexpr int kTurnsBetweenShots = 45;
  Bot bot(studio, {.turns = 6 * kTurnsBetweenShots});
  bot.TurnBegan.Subscribe(&studio, [&] {
    const int turn = bot.GetTally().Turns();
    if (turn == 0 || turn % kTurnsBetweenShots != 0) return;
    studio.Wait(1);
    studio.Shoot(fmt::format("{:03}", turn));
  });
  bot.Play();
});

}  // namespace
}  // namespace bw
