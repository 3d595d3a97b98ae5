/*
 * Holds one request with its answer and passes it to an engine's client. A transfer can be sent
 * once; from then on the client shares ownership until the exchange ends, and client_ is set only
 * during that time.
 */
#include "platform/net/HttpTransfer.h"

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/net/HttpClient.h"

namespace engine {

namespace {
constexpr const char* kFormContentType = "application/x-www-form-urlencoded";
}

std::shared_ptr<HttpTransfer> HttpTransfer::Get(std::string url) {
    return std::make_shared<HttpTransfer>(Method::Get, std::move(url), std::string(), std::string());
}

std::shared_ptr<HttpTransfer> HttpTransfer::PostForm(std::string url, const QueryParameters& fields) {
    return std::make_shared<HttpTransfer>(Method::Post, std::move(url), Url::EncodeQuery(fields), kFormContentType);
}

std::shared_ptr<HttpTransfer> HttpTransfer::PostBody(std::string url, std::string body) {
    // The empty content type makes the client send none, unless the caller sets that header.
    return std::make_shared<HttpTransfer>(Method::Post, std::move(url), std::move(body), std::string());
}

HttpTransfer::HttpTransfer(Method method, std::string url, std::string body, std::string contentType)
    : method_(method), url_(std::move(url)), body_(std::move(body)), contentType_(std::move(contentType)) {}

HttpTransfer::~HttpTransfer() { Release(); }

std::shared_ptr<HttpTransfer> HttpTransfer::Send() { return Send(Engine::Current()); }

std::shared_ptr<HttpTransfer> HttpTransfer::Send(Engine& engine) {
    if (sent_) throw InvalidOperationError("the HTTP request to " + url_ + " was sent already");
    sent_ = true;
    // Needs a shared_ptr that already owns this object, as the three factories provide.
    auto self = shared_from_this();
    HttpClient::Of(engine).Start(self);
    return self;
}

void HttpTransfer::Release() {
    // Cancel does not call Complete. A second Release finds no client and does nothing.
    if (client_) client_->Cancel(*this);
    client_ = nullptr;
}

void HttpTransfer::FinishWithStatus(long status) {
    // The pointer is cleared and the result stored before Complete, so whoever it notifies reads
    // the final state, and a Release from there has nothing to cancel.
    client_ = nullptr;
    status_ = status;
    Complete();
}

void HttpTransfer::FinishWithError(std::string text) {
    client_ = nullptr;
    transportError_ = true;
    errorText_ = std::move(text);
    Complete();
}

}  // namespace engine
