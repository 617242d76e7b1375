/*
 * Turns shares of the remaining life into starting ages, and an age back into a stage.
 */
#include "characters/life_stages.h"

#include "engine/base/math.h"

namespace bw {
namespace {

constexpr std::array kShareOfLife{0.25F, 0.5F, 0.85F, 1.05F};
constexpr std::array<int, kEnumCount<LifeStage>> kStrengths{0, 10, 20, 10, 0, 0};

}  // namespace

LifeStageAges PlanLifeStages(int age, int remainingLife) {
  LifeStageAges ages;
  std::ranges::transform(kShareOfLife, ages.begin(), [=](float share) {
    // With age 0 and 20 years left the stages begin at 5, 10, 17 and 21.
    return age + RoundToInt(static_cast<float>(remainingLife) * share);
  });
  return ages;
}

LifeStage LifeStageAt(int age, const LifeStageAges& ages) {
  // A stage begins in the very year of its age: with those ages, 10 finds 17 at index 2, which is
  // Midlife. Past the last age the index is 4, Sage.
  const auto next = std::ranges::find_if(ages, [=](int start) { return start > age; });
  return static_cast<LifeStage>(next - ages.begin());
}

int LifeStageStrength(LifeStage stage) { return kStrengths[ToInt(stage)]; }

}  // namespace bw
