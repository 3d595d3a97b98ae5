#pragma once
// Sends HTTP requests and keeps every request not yet answered with success in a queue
// stored under "storage", so it can be sent again later, also after a restart. After an
// HTTP error a send may retry by itself (three times, 5 s apart); ResendAll resends the
// whole stored queue, spending one unit of each request's budget.
//
// Decisions beyond the plain queue: GET parameters go out percent-encoded; requests carry
// an id across reloads, so an answer arriving after ResendAll reloaded the queue still
// removes its request; a stored queue that cannot be read is logged and set aside under
// "storage_rejected" (appended, one text per line) instead of being lost or failing each
// launch; a request dropped by TryResend is stored as dropped at once.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gameplay/Singleton.h"
#include "platform/core/Routine.h"
#include "services/net/HTTPRequestContainer.h"

namespace engine {
class HttpTransfer;
}

namespace Corvane {

class HTTPSender : public Singleton<HTTPSender> {
    DROPSTEP_OBJECT(HTTPSender)
public:
    static constexpr std::int32_t REQUEST_TIMEOUT = 60;
    static constexpr const char* kStorageKey = "storage";
    static constexpr const char* kRejectedKey = "storage_rejected";

    std::string Storage() const;
    void SetStorage(const std::string& value);

    void Send(std::shared_ptr<HTTPRequest> request, bool isResend = false, bool isWithAutoTries = false);
    engine::Routine Request(std::shared_ptr<engine::HttpTransfer> webRequest, std::shared_ptr<HTTPRequest> request,
                            bool withAutoTries = false);
    void TryResend(std::shared_ptr<HTTPRequest> request, bool withAutoTries = false);
    void ResendAll();
    void Clear();

    // The queue as it is in memory (loaded on first use).
    const std::vector<std::shared_ptr<HTTPRequest>>& Queued() { return Container().Requests; }

private:
    HTTPRequestContainer& Container();
    HTTPRequestContainer Load();
    void Store();
    void SetAside(const std::string& text, const std::string& reason);
    // The queued request that is `request` itself, else the one with its id (after a reload).
    std::shared_ptr<HTTPRequest> FindQueued(const HTTPRequest& request);
    void Remove(const HTTPRequest& request);
    std::shared_ptr<engine::HttpTransfer> MakeTransfer(const HTTPRequest& request) const;

    std::optional<HTTPRequestContainer> _container;
    std::int64_t nextId_ = 1;
    std::string storeBuffer_;  // the queue's text, rewritten in place at each store
};

}  // namespace Corvane
