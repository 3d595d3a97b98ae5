// dropstep-edit: authoring commands on scene and template files, and level validation.
#include <exception>
#include <iostream>
#include <stdexcept>

#include "apps/dropstep-edit/CreateCommand.h"
#include "apps/dropstep-edit/AnalyticsCommand.h"
#include "apps/dropstep-edit/EditOptions.h"
#include "apps/dropstep-edit/RunCommand.h"
#include "apps/dropstep-edit/ServeCommand.h"
#include "apps/dropstep-edit/ValidateCommand.h"
#include "binding/diagnostics/SceneCheck.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/serialize/AssetDatabase.h"
#include "styles/ResourceBindingCheck.h"

namespace {

// Sets up only what the chosen command needs, in order: engine, asset root, then the command.
// Exceptions pass through to main.
int Dispatch(const EditOptions& options) {
    // Handled before the engine is built, since serving files does not use it.
    if (options.command == EditOptions::Command::Serve) return ServeFolder(options, std::cout);
    engine::Engine::Options settings;
    if (options.seed) settings.seed = *options.seed;
    engine::Engine engine(settings);
    // Has to precede the commands, which resolve their asset paths against this root.
    if (options.assets) engine::AssetDatabase::Current().SetRoot(*options.assets);
    if (options.command == EditOptions::Command::Validate) return ValidateLevels(options, std::cout);
    if (options.command == EditOptions::Command::Create) return CreateAsset(options, std::cout);
    if (options.command == EditOptions::Command::Analytics) {
        const std::filesystem::path data = options.dataDir ? *options.dataDir : engine::DefaultDataPath();
        return PrintAnalytics(data, options.since, std::cout, std::cerr);
    }
    if (options.command == EditOptions::Command::Check)
        return Tether::Diagnostics::CheckScene(engine, {options.file, 5, {&Hueset::CheckResourceBinding}}, std::cout);

    const auto dataDir = options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt;
    // Only run opens the preference store, because the authoring command may read or change
    // preferences.
    engine::Prefs::OpenDefault(dataDir);
    const int status = RunAuthoringCommand(engine, options, std::cout);
    // A failed flush turns success into 1, so lost preferences do not go unnoticed; a command that
    // throws never gets here.
    return engine::Prefs::Flush() ? status : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // A bare call is an error, with usage on stderr and code 2, whereas --help prints the same
    // text to stdout and returns 0.
    if (argc < 2) {
        std::cerr << EditOptions::Usage();
        return 2;
    }
    EditOptions options;
    // Only command line errors give code 2 and the hint. An invalid_argument thrown later, for
    // instance for a wrong file suffix, is caught below and gives 1.
    try {
        options = EditOptions::Parse(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::cerr << "dropstep-edit: " << e.what() << "\n" << EditOptions::Hint() << "\n";
        return 2;
    }
    if (options.command == EditOptions::Command::Help) {
        std::cout << EditOptions::Usage();
        return 0;
    }
    try {
        return Dispatch(options);
    } catch (const std::exception& e) {
        std::cerr << "dropstep-edit: " << e.what() << "\n";
        return 1;
    }
}
