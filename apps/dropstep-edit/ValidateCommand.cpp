/*
 * Checks a whole level list and turns the outcome into a report and an exit code. The ball
 * template is loaded first because every check needs it; LevelValidator then produces all results
 * before the first is printed. One CoinRule is used for both the description and the verdict, so
 * the two agree.
 */
#include "apps/dropstep-edit/ValidateCommand.h"

#include <stdexcept>
#include <string>

#include "gameplay/LevelManager.h"
#include "gameplay/bot/LevelValidator.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/ResourceLibrary.h"

namespace {

constexpr const char* kShippedList = "levels/Levels.asset.json";

// The list named on the command line (a path from the current folder), else the one under
// the assets folder.
std::filesystem::path ListFile(const EditOptions& options) {
    if (options.list) return *options.list;
    // Resolved against the asset root, so main sets --assets before calling this command.
    return engine::AssetDatabase::Current().Resolve(kShippedList);
}

}  // namespace

int ValidateLevels(const EditOptions& options, std::ostream& out) {
    const auto ball = engine::ResourceLibrary::Load(LevelManager::kBallResource);
    // An exception rather than a failed level: without the ball no level can be judged.
    if (!ball)
        throw std::invalid_argument(std::string("there is no ball template \"") + LevelManager::kBallResource + "\"");
    const CoinRule rule =
        options.allowUnreachableCoins ? CoinRule::UnreachableCoinsAllowed : CoinRule::EveryCoinReachable;
    const std::filesystem::path list = ListFile(options);

    std::string failed;
    int failures = 0;
    const auto checks = LevelValidator::CheckListFile(list, ball);
    for (const LevelCheck& check : checks) {
        out << LevelValidator::Describe(check, rule);
        if (check.Passed(rule)) continue;
        // Collects the names for the last line: two failures among three levels give "2 of 3
        // levels ... failed: A, B".
        failed += (failed.empty() ? "" : ", ") + check.name;
        ++failures;
    }
    if (failures == 0) {
        out << "validate: all " << checks.size() << " levels of " << list.string() << " passed\n";
        return 0;
    }
    out << "validate: " << failures << " of " << checks.size() << " levels of " << list.string()
        << " failed: " << failed << "\n";
    return 1;
}
