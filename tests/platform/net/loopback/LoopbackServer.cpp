/*
 * Runs an HTTP server on a background thread and keeps a log of what it was asked. Each route
 * added here is wrapped so that the request is logged before its handler runs; a held route then
 * blocks its worker thread until the release. Worker threads and the test share the log and the
 * release flag, both guarded by one mutex. Shutdown must release the held workers before it stops
 * the server and joins the thread.
 */
#include "tests/platform/net/loopback/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace net_testing {

// A missing header and an empty one both give "", so HasHeader() tells them apart. Names are
// compared with case, unlike in the library's own header map.
std::string ReceivedRequest::Header(const std::string& name) const {
    const auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

LoopbackServer::LoopbackServer() {
    // The library listens with a backlog of a handful; many connections opened at once
    // would wait for the kernel to retry them. The socket is widened once bound.
    int listening = -1;
    // The callback writes to a local variable by reference, which works because binding below
    // calls it before the constructor returns.
    server_.set_socket_options([&listening](int socket) {
        listening = socket;
        // A custom callback replaces the library's default one, so the defaults are applied here
        // by hand.
        httplib::default_socket_options(socket);
    });
    // Enough answering threads for every request a test holds at once.
    server_.new_task_queue = [] { return new httplib::ThreadPool(256); };
    // One exchange per connection: no idle connection keeps the server from stopping.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the loopback server found no port");
    ::listen(listening, SOMAXCONN);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // The socket listens already; stop() only takes effect once the loop runs.
    while (!server_.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // A worker still waiting in a held route would keep the server's thread pool from finishing,
    // and the join below would hang.
    Release();
    server_.stop();
    thread_.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::Record(const httplib::Request& request) {
    ReceivedRequest received{request.method, request.path, request.target, request.body, {}};
    for (const auto& [name, value] : request.headers) received.headers.emplace(name, value);
    // The copy is built before locking, so the mutex is held only for the append.
    std::lock_guard lock(mutex_);
    received_.push_back(std::move(received));
}

LoopbackServer::Handler LoopbackServer::Recording(Handler handler) {
    return [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        // Recorded before the handler runs, so a held request already shows in Count() while its
        // answer waits.
        Record(request);
        handler(request, response);
    };
}

void LoopbackServer::Get(const std::string& pattern, Handler handler) { server_.Get(pattern, Recording(handler)); }
void LoopbackServer::Post(const std::string& pattern, Handler handler) { server_.Post(pattern, Recording(handler)); }

void LoopbackServer::Answer(const std::string& pattern, int status, std::string body) {
    Handler answer = [status, body](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, "text/plain");
    };
    Get(pattern, answer);
    Post(pattern, answer);
}

void LoopbackServer::Hold(const std::string& pattern, int status, std::string body) {
    Handler held = [this, status, body](const httplib::Request&, httplib::Response& response) {
        WaitForRelease();
        response.status = status;
        response.set_content(body, "text/plain");
    };
    Get(pattern, held);
    Post(pattern, held);
}

void LoopbackServer::Release() {
    {
        // Setting the flag under the mutex keeps a waiter from missing the notification between
        // testing the flag and going to sleep.
        std::lock_guard lock(mutex_);
        releasedFlag_ = true;
    }
    released_.notify_all();
}

void LoopbackServer::WaitForRelease() {
    std::unique_lock lock(mutex_);
    // The wait gives up the mutex while it sleeps, so other requests can still be recorded. The
    // flag is never reset: after one Release(), later waits return at once.
    released_.wait(lock, [this] { return releasedFlag_; });
}

std::vector<ReceivedRequest> LoopbackServer::Received() const {
    // Returns a copy made under the lock, which stays steady while workers append more requests.
    std::lock_guard lock(mutex_);
    return received_;
}

std::size_t LoopbackServer::Count() const {
    std::lock_guard lock(mutex_);
    return received_.size();
}

std::size_t LoopbackServer::Count(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(received_.begin(), received_.end(), [&](const auto& r) { return r.path == path; }));
}

int ClosedPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port asks the kernel to pick a free one at bind; getsockname then reads back
    // which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return ntohs(address.sin_port);
}

}  // namespace net_testing
