#include "apps/dropstep-edit/ValidateCommand.h"

#include <stdexcept>
#include <string>

#include "gameplay/LevelManager.h"
#include "gameplay/LevelsSO.h"
#include "gameplay/bot/LevelValidator.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/ResourceLibrary.h"

int ValidateLevels(const EditOptions& options, std::ostream& out) {
    const auto list = engine::AssetDatabase::Current().LoadAs<LevelsSO>(options.list);
    if (!list) throw std::invalid_argument("'" + options.list + "' is not a level list (LevelsSO)");
    const auto ball = engine::ResourceLibrary::Load(LevelManager::kBallResource);
    if (!ball)
        throw std::invalid_argument(std::string("there is no ball template \"") + LevelManager::kBallResource + "\"");

    std::string failed;
    int failures = 0;
    const auto checks = LevelValidator::CheckList(*list, ball);
    for (const LevelCheck& check : checks) {
        out << LevelValidator::Describe(check);
        if (check.Passed()) continue;
        failed += (failed.empty() ? "" : ", ") + check.name;
        ++failures;
    }
    if (failures == 0) {
        out << "validate: all " << checks.size() << " levels of " << options.list << " can be won\n";
        return 0;
    }
    out << "validate: " << failures << " of " << checks.size() << " levels cannot be won: " << failed << "\n";
    return 1;
}
