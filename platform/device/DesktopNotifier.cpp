/*
 * Shows desktop notifications by starting the notify-send program without waiting for it. The
 * constructor looks the program up, and an empty path afterwards means notifications are
 * unavailable. Started children are remembered by process id and collected on later calls, so that
 * finished ones do not linger as zombies.
 */
#include "platform/device/DesktopNotifier.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

extern char** environ;

namespace engine {

namespace {

std::string FindOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string_view rest = path;
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        // Empty PATH entries are skipped, so the current folder is not searched on their account.
        if (folder.empty()) continue;
        const std::string candidate = std::string(folder) + "/" + std::string(program);
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

bool HasSessionBus() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return bus && *bus;
}

}  // namespace

DesktopNotifier::DesktopNotifier() {
    if (HasSessionBus()) program_ = FindOnPath("notify-send");
}

// Collects finished children without blocking; call WaitForAll first if the rest must end too.
DesktopNotifier::~DesktopNotifier() { Reap(); }

bool DesktopNotifier::Notify(const std::string& appName, const std::string& title, const std::string& message,
                             bool silent) {
    Reap();
    if (!Reachable()) return false;
    // The "--" ends the options, so a title starting with a dash is still read as text.
    std::vector<std::string> arguments{
        program_, "--app-name=" + appName, silent ? "--urgency=low" : "--urgency=normal", "--", title, message};
    std::vector<char*> argv;
    // These pointers refer into the strings above, which must stay unchanged until the spawn
    // returns.
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn returns an error number directly. Success means the program was started, not
    // that the notification appeared.
    if (posix_spawn(&child, program_.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    running_.push_back(child);
    return true;
}

void DesktopNotifier::WaitForAll() {
    for (const pid_t child : running_) waitpid(child, nullptr, 0);
    running_.clear();
}

void DesktopNotifier::Reap() {
    // With WNOHANG, waitpid gives 0 for a child still running, which is kept. A process id means
    // it was collected and -1 that it cannot be waited for; both are dropped.
    std::erase_if(running_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
