/*
 * Send adds a request to the queue in memory, starts the Request coroutine for it and writes the
 * queue out as text through Store. The coroutine removes the request once the server answers
 * without an error; otherwise it stays for ResendAll, which reads the stored text back and passes
 * each request to TryResend. These methods share the queue in _container, so a change to it lasts
 * only if Store follows.
 */
#include "services/net/HTTPSender.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/Reachability.h"
#include "platform/net/Url.h"
#include "platform/reflect/Registration.h"
#include "services/config/CustomPrefs.h"

namespace Corvane {

namespace {
constexpr const char* kJsonParameter = "__json__";
constexpr int kAutoTries = 3;
constexpr double kAutoTryPause = 5.0;
}  // namespace

DROPSTEP_REFLECT_CLASS(HTTPSender, "Corvane.HTTPSender", engine::Component) {
    type.Property<&HTTPSender::Storage, &HTTPSender::SetStorage>("Storage")
        .Method<&HTTPSender::ResendAll>("ResendAll")
        .Method<&HTTPSender::Clear>("Clear");
}

std::string HTTPSender::Storage() const { return CustomPrefs::GetString(kStorageKey); }
// Changes the stored text only. A queue already in _container stays as it is and the next Store
// overwrites this text, unless ResendAll loads it first.
void HTTPSender::SetStorage(const std::string& value) { CustomPrefs::SetString(kStorageKey, value, true); }

HTTPRequestContainer& HTTPSender::Container() {
    if (!_container) {
        _container = Load();
        // _container is set by now, so the Container call inside Store returns at once instead of
        // loading again.
        if (Storage().empty()) Store();
    }
    return *_container;
}

HTTPRequestContainer HTTPSender::Load() {
    const std::string text = Storage();
    if (text.empty()) return {};
    HTTPRequestContainer container;
    try {
        container = HTTPRequestContainer::FromJson(text, kStorageKey);
    } catch (const engine::FormatError& e) {
        SetAside(text, e.what());
        SetStorage(HTTPRequestContainer().ToJson());
        return {};
    }
    for (const auto& request : container.Requests) {
        // Keeps nextId_ above the ids met so far. With nextId_ at 1 and stored ids 4 and 0, the
        // first raises nextId_ to 5, the second is given 5, and nextId_ ends at 6.
        if (request->Id == 0) request->Id = nextId_++;
        nextId_ = std::max(nextId_, request->Id + 1);
    }
    return container;
}

void HTTPSender::SetAside(const std::string& text, const std::string& reason) {
    std::string rejected = CustomPrefs::GetString(kRejectedKey);
    if (!rejected.empty()) rejected.push_back('\n');
    CustomPrefs::SetString(kRejectedKey, rejected + text, true);
    engine::Log::Error("The stored request queue is not valid and was set aside under \"" + std::string(kRejectedKey) +
                       "\"; the queue starts empty: " + reason);
}

void HTTPSender::Store() {
    Container().WriteJson(storeBuffer_);
    SetStorage(storeBuffer_);
}

std::shared_ptr<HTTPRequest> HTTPSender::FindQueued(const HTTPRequest& request) {
    const auto& queue = Container().Requests;
    auto it = std::find_if(queue.begin(), queue.end(), [&](const auto& r) { return r.get() == &request; });
    // ResendAll replaces the queued objects, so a coroutine that still holds an old one can match
    // only by id.
    if (it == queue.end() && request.Id != 0)
        it = std::find_if(queue.begin(), queue.end(), [&](const auto& r) { return r->Id == request.Id; });
    return it == queue.end() ? nullptr : *it;
}

void HTTPSender::Remove(const HTTPRequest& request) {
    if (const auto queued = FindQueued(request)) std::erase(Container().Requests, queued);
}

std::shared_ptr<engine::HttpTransfer> HTTPSender::MakeTransfer(const HTTPRequest& request) const {
    const HTTPRequest::Dictionary parameters = request.GetParameters();
    if (request.Method == MethodType::GET)
        return engine::HttpTransfer::Get(engine::Url::WithQuery(request.URI, engine::Url::EncodeQuery(parameters)));
    // If this parameter is present, its value becomes the whole body and the other parameters are
    // not sent. GET returns earlier and treats it like the rest.
    const auto json =
        std::find_if(parameters.begin(), parameters.end(), [](const auto& p) { return p.first == kJsonParameter; });
    if (json == parameters.end()) return engine::HttpTransfer::PostForm(request.URI, parameters);
    engine::Log::Warning("!!! JSON !!!: " + json->second);
    return engine::HttpTransfer::PostBody(request.URI, json->second);
}

void HTTPSender::Send(std::shared_ptr<HTTPRequest> request, bool isResend, bool isWithAutoTries) {
    if (!request) throw engine::ArgumentMissingError("HTTPSender.Send needs a request");
    if (request->Id == 0) request->Id = nextId_++;
    if (!isResend) Container().Requests.push_back(request);
    engine::Log::Warning("!!! URI !!!:" + request->URI);
    const auto webRequest = MakeTransfer(*request);
    engine::Log::Warning("!!!! HEADERS !!!");
    for (const auto& [name, value] : request->GetHeaders()) {
        engine::Log::Warning(name + " = " + value);
        webRequest->SetHeader(name, value);
    }
    StartRoutine(Request(webRequest, request, isWithAutoTries));
    Store();
}

engine::Routine HTTPSender::Request(std::shared_ptr<engine::HttpTransfer> webRequest,
                                    std::shared_ptr<HTTPRequest> request, bool withAutoTries) {
    const engine::ScopedRelease release(webRequest);
    webRequest->SetTimeout(REQUEST_TIMEOUT);
    co_await webRequest->Send();
    if (webRequest->TransportError()) {
        engine::Log::Warning(webRequest->ErrorText());
        co_return;
    }
    if (!webRequest->HttpError()) {
        Remove(*request);
        Store();
        engine::Log::Info("VALID !!!!: " + webRequest->Body());
        co_return;
    }
    engine::Log::Warning("ERROR !!!!: " + webRequest->Body());
    if (!withAutoTries) co_return;
    // Resends up to three times, with a pause of 5 game seconds before each. These sends have
    // automatic tries off, so none starts a loop of its own. When one succeeds, its own coroutine
    // removes the request, FindQueued returns null and this loop ends.
    for (int tries = kAutoTries;;) {
        co_await engine::GameSeconds{kAutoTryPause};
        const auto queued = FindQueued(*request);
        if (!queued) co_return;
        Send(queued, true, false);
        if (--tries < 1) co_return;
    }
}

void HTTPSender::TryResend(std::shared_ptr<HTTPRequest> request, bool withAutoTries) {
    if (!request) throw engine::ArgumentMissingError("HTTPSender.TryResend needs a request");
    --request->NumberAttempts;
    // The budget is spent before the check: a request with 2 attempts left is sent at 1 and at 0,
    // and the third call drops it at -1.
    if (request->NumberAttempts < 0) {
        Remove(*request);
        Store();
        return;
    }
    Send(std::move(request), true, withAutoTries);
}

void HTTPSender::ResendAll() {
    if (!engine::Network::IsReachable()) return;
    _container = Load();
    // Loops over a copy, because TryResend may erase from the queue itself.
    const std::vector<std::shared_ptr<HTTPRequest>> queued = _container->Requests;
    for (const auto& request : queued) TryResend(request, true);
    Store();
}

void HTTPSender::Clear() {
    // Answers still on their way find nothing to remove, and waiting retries stop at their next
    // FindQueued. nextId_ is not reset, so later requests do not take over the ids of cleared
    // ones.
    Container().Requests.clear();
    Store();
}

}  // namespace Corvane
