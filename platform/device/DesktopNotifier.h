#pragma once
// The desktop's notification service, reached through the `notify-send` program when it is
// on the PATH and a session bus is there to carry its message. Titles and messages travel
// as separate program arguments, never through a shell.
#include <sys/types.h>
#include <string>
#include <vector>

namespace engine {

class DesktopNotifier {
public:
    // Looks for the program once.
    DesktopNotifier();
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    bool Reachable() const { return !program_.empty(); }
    // Returns whether the notification was handed over.
    bool Notify(const std::string& appName, const std::string& title, const std::string& message, bool silent);
    // Waits until every program started so far has finished.
    void WaitForAll();

private:
    // Collects the programs that have finished, without waiting for the others.
    void Reap();

    std::string program_;
    std::vector<pid_t> running_;
};

}  // namespace engine
