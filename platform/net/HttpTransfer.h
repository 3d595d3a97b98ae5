#pragma once
// One HTTP request and its answer. Made with Get, PostForm or PostBody, given headers and a
// time-out, then sent through the engine's HttpClient; it completes in a later frame (a
// routine may co_await it as a pending operation). After completion: a transport error
// (no connection, time-out, name resolution, TLS) with its text, or a status with the body;
// a status of 400 or more is an HTTP error. Release ends the transfer early and frees it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/PendingOperation.h"
#include "platform/net/Url.h"

namespace engine {

class Engine;
class HttpClient;

class HttpTransfer final : public PendingOperation, public std::enable_shared_from_this<HttpTransfer> {
public:
    enum class Method { Get, Post };
    using Headers = std::vector<std::pair<std::string, std::string>>;
    static constexpr int kMaxRedirects = 10;

    static std::shared_ptr<HttpTransfer> Get(std::string url);
    // An HTML form body (application/x-www-form-urlencoded), names and values escaped.
    static std::shared_ptr<HttpTransfer> PostForm(std::string url, const QueryParameters& fields);
    // The bytes as they are; no content type unless a header sets one.
    static std::shared_ptr<HttpTransfer> PostBody(std::string url, std::string body);

    HttpTransfer(Method method, std::string url, std::string body, std::string contentType);
    ~HttpTransfer() override;
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // A later header of the same name is sent as well; set headers before sending.
    void SetHeader(std::string name, std::string value) { headers_.emplace_back(std::move(name), std::move(value)); }
    // Whole seconds for the whole exchange; 0 waits without limit.
    void SetTimeout(int seconds) { timeoutSeconds_ = seconds; }
    // Hands the transfer to the current engine's client; returns itself for co_await.
    std::shared_ptr<HttpTransfer> Send();
    std::shared_ptr<HttpTransfer> Send(Engine& engine);
    // Stops a running transfer and frees what it holds; the results stay readable.
    void Release();

    Method GetMethod() const { return method_; }
    const std::string& UrlText() const { return url_; }
    const std::string& RequestBody() const { return body_; }
    const std::string& ContentType() const { return contentType_; }
    const Headers& RequestHeaders() const { return headers_; }
    int Timeout() const { return timeoutSeconds_; }
    bool IsSent() const { return sent_; }

    bool TransportError() const { return transportError_; }
    const std::string& ErrorText() const { return errorText_; }
    bool HttpError() const { return !transportError_ && status_ >= 400; }
    long Status() const { return status_; }
    const std::string& Body() const { return response_; }

    // Client side: the answer as it arrives, and the end of the exchange.
    void AppendResponse(const char* data, std::size_t size) { response_.append(data, size); }
    void FinishWithStatus(long status);
    void FinishWithError(std::string text);
    void Detach(HttpClient* client) { client_ = client; }

private:
    Method method_;
    std::string url_;
    std::string body_;
    std::string contentType_;
    Headers headers_;
    int timeoutSeconds_ = 0;
    bool sent_ = false;
    HttpClient* client_ = nullptr;  // while in flight

    bool transportError_ = false;
    std::string errorText_;
    long status_ = 0;
    std::string response_;
};

// Releases a transfer when it goes out of scope: on every way out of the routine awaiting
// it, also when the routine ends with its component before the answer came.
class ScopedRelease {
public:
    explicit ScopedRelease(std::shared_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}
    ~ScopedRelease() { transfer_->Release(); }
    ScopedRelease(const ScopedRelease&) = delete;
    ScopedRelease& operator=(const ScopedRelease&) = delete;

private:
    std::shared_ptr<HttpTransfer> transfer_;
};

}  // namespace engine
