#pragma once
// Runs a piece of a test in a forked child, for conditions a test must not impose on its
// own process (a file-size limit, a dropped user id). The child's result comes back as text.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace engine::test {

// The text `body` returns, or a line saying how the child ended when it did not return.
inline std::string RunInChild(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        ::close(fds[0]);
        const std::string result = body();
        std::size_t written = 0;
        while (written < result.size()) {
            const auto n = ::write(fds[1], result.data() + written, result.size() - written);
            if (n <= 0) ::_exit(3);
            written += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string result;
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        result += "[child ended with status " + std::to_string(status) + "]";
    return result;
}

}  // namespace engine::test
