#pragma once
// An HTTP server on 127.0.0.1 at a free port, run on its own thread for one test. Routes
// answer from the test's handlers; every request is recorded as it arrived. A route may
// hold its answer until the test lets it go (a slow server without sleeping).
#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace net_testing {

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string target;  // path and query as sent
    std::string body;
    std::multimap<std::string, std::string> headers;
    bool HasHeader(const std::string& name) const { return headers.count(name) > 0; }
    std::string Header(const std::string& name) const;
};

class LoopbackServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path) const;

    void Get(const std::string& pattern, Handler handler);
    void Post(const std::string& pattern, Handler handler);
    // Answers every method of `pattern` with `status` and `body`.
    void Answer(const std::string& pattern, int status, std::string body);
    // Each request to `pattern` waits until Release(); then answers with `status`, `body`.
    void Hold(const std::string& pattern, int status, std::string body);
    void Release();
    // For handlers of the test's own: blocks the answering thread until Release().
    void WaitForRelease();

    std::vector<ReceivedRequest> Received() const;
    std::size_t Count() const;
    // Requests that came for `path` (without query).
    std::size_t Count(const std::string& path) const;

private:
    void Record(const httplib::Request& request);
    Handler Recording(Handler handler);

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool releasedFlag_ = false;
    std::vector<ReceivedRequest> received_;
};

// A port on 127.0.0.1 where nothing listens (connections are refused).
int ClosedPort();

}  // namespace net_testing
