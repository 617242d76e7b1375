/*
 * Starts a game, compares its templates, sprites, clips and terms with what the source mentions,
 * and reports what does not match.
 */
#include "engine/storage/data.h"
#include "engine/text/localization.h"
#include "playtest/commands/commands.h"
#include "playtest/content/checks.h"
#include "playtest/content/mentions.h"

namespace bw {

void RunContent(const DriverOptions& options, Report& report) {
  Driver driver(options);
  // The check of the terms reads the areas of the world, so a game has to be running.
  driver.StartGame();
  const Mentions mentions(BRINDLEWICK_SOURCE_DIR);
  for (const Findings& findings :
       {CheckTemplates(), CheckSprites(mentions), CheckClips(mentions), CheckTerms(mentions)}) {
    report.AddProblems(findings);
  }
  for (const std::string& key : Data::UnreadKeys())
    report.AddProblems({key + " is not a key that the game reads."});
  report.AddProblems(driver.Problems());
  report.Set("sprites", Sprites::InFolder("").size());
  report.Set("terms", Localization::TextsOf(Localization::kDefaultLanguage).size());
}

}  // namespace bw
