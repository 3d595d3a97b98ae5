/*
 * Drives HTTP transfers through one curl multi handle, a step per frame. Start only queues a
 * transfer; Pump turns queued ones into curl handles, lets curl move data and then announces those
 * that ended. A Flight owns the curl handle and its header list and shares the transfer, into
 * which curl's write callback appends the body. The transfer holds a bare pointer back to the
 * client, set by Start and cleared when it completes, is cancelled or loses its client.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/net/HttpTransfer.h"

namespace engine {

namespace {

// Every engine gets its client as it is made, so transfers move from the first frame.
[[maybe_unused]] const bool kInstalled = (Engine::AddExtension([](Engine& e) { HttpClient::Of(e); }), true);

// curl's global set-up must come before its other calls, and several engines may each make a
// client, so the flag belongs to the process and not to a client.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// curl calls this for each chunk of the body. Returning anything but the number of bytes offered
// would make curl abort the transfer with a write error.
std::size_t ReceiveBody(char* data, std::size_t size, std::size_t count, void* transfer) {
    static_cast<HttpTransfer*>(transfer)->AppendResponse(data, size * count);
    return size * count;
}

// Header names are compared without regard to case, so a caller's "content-type" counts as
// "Content-Type".
bool HasHeader(const HttpTransfer::Headers& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& header) {
        return std::equal(header.first.begin(), header.first.end(), name.begin(), name.end(),
                          [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    });
}

// One transfer in flight: its curl handle and what the handle points into.
struct Flight {
    std::shared_ptr<HttpTransfer> transfer;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};

    // The handle goes before the header list it refers to. A handle that was added to the multi
    // handle must have been removed from it by now.
    ~Flight() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

void AddHeader(Flight& flight, const std::string& line) {
    flight.headers = curl_slist_append(flight.headers, line.c_str());
}

// curl keeps pointers to the error buffer, the header list and the transfer, so the Flight must
// stay at one address while its handle lives. Holding flights by unique_ptr ensures that when the
// vector grows.
void Configure(Flight& flight) {
    HttpTransfer& transfer = *flight.transfer;
    CURL* easy = flight.easy;
    curl_easy_setopt(easy, CURLOPT_URL, transfer.UrlText().c_str());
    // Keeps curl from using signals for its time-outs, which would not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &flight);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, flight.error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &ReceiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(HttpTransfer::kMaxRedirects));
    // The limit is repeated for redirects, so an answer cannot lead the transfer to another scheme
    // curl knows, such as file.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // 0 means no limit to curl, and a negative time-out is raised to that.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(std::max(0, transfer.Timeout())));
    if (transfer.GetMethod() == HttpTransfer::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size must be set before the body: COPYPOSTFIELDS then copies that many bytes instead
        // of stopping at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.RequestBody().size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, transfer.RequestBody().c_str());
        // curl would name a form type for any body; a raw body goes without one unless asked.
        if (!HasHeader(transfer.RequestHeaders(), "Content-Type"))
            AddHeader(flight, "Content-Type: " + transfer.ContentType());
        // A name with nothing after its colon removes that header. Without this curl may send
        // "Expect: 100-continue" with a larger body and wait for the server's go-ahead. The empty
        // content type of a raw body works by the same rule.
        AddHeader(flight, "Expect:");
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    for (const auto& [name, value] : transfer.RequestHeaders()) AddHeader(flight, name + ": " + value);
    if (flight.headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, flight.headers);
}

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<HttpTransfer>> starting;  // sent since the last pump
    std::vector<std::unique_ptr<Flight>> flights;

    Impl() {
        InitCurlOnce();
        multi = curl_multi_init();
        if (!multi) throw InvalidOperationError("the HTTP client could not start");
    }
    // Transfers can outlive the client, so queued and running ones both lose their pointer to it;
    // a later Release would otherwise call a destroyed client. They are not completed. The easy
    // handles are removed and freed before the multi handle is.
    ~Impl() {
        for (const auto& transfer : starting) transfer->Detach(nullptr);
        for (const auto& flight : flights) {
            curl_multi_remove_handle(multi, flight->easy);
            flight->transfer->Detach(nullptr);
        }
        flights.clear();
        curl_multi_cleanup(multi);
    }

    void Launch(const std::shared_ptr<HttpTransfer>& transfer,
                std::vector<std::pair<std::shared_ptr<HttpTransfer>, std::string>>& failed);

    // Hands the flight over to the caller, who frees the curl handle by dropping it; null when no
    // flight has this handle.
    std::unique_ptr<Flight> Take(CURL* easy) {
        const auto it = std::find_if(flights.begin(), flights.end(), [&](const auto& f) { return f->easy == easy; });
        if (it == flights.end()) return nullptr;
        std::unique_ptr<Flight> flight = std::move(*it);
        flights.erase(it);
        curl_multi_remove_handle(multi, easy);
        return flight;
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}
HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Of(Engine& engine) {
    if (auto* client = engine.FindSystem<HttpClient>()) return *client;
    auto client = std::make_shared<HttpClient>();
    engine.AddSystem(client);
    return *client;
}

// Detach just stores the pointer it is given, so here it ties the transfer to this client, and a
// Release before the next pump finds its way to Cancel.
void HttpClient::Start(const std::shared_ptr<HttpTransfer>& transfer) {
    // The handle is made at the next pump, which is when curl would first act on it anyway;
    // a transfer released before then costs nothing more.
    transfer->Detach(this);
    impl_->starting.push_back(transfer);
}

// Failures are collected instead of announced, because a listener could start or cancel transfers
// while Pump is still launching the rest. A flight that fails is freed on return.
void HttpClient::Impl::Launch(const std::shared_ptr<HttpTransfer>& transfer,
                              std::vector<std::pair<std::shared_ptr<HttpTransfer>, std::string>>& failed) {
    auto flight = std::make_unique<Flight>();
    flight->transfer = transfer;
    flight->easy = curl_easy_init();
    if (!flight->easy) {
        failed.emplace_back(transfer, "the HTTP client could not make a request");
        return;
    }
    Configure(*flight);
    if (const CURLMcode code = curl_multi_add_handle(multi, flight->easy); code != CURLM_OK) {
        failed.emplace_back(transfer, curl_multi_strerror(code));
        return;
    }
    flights.push_back(std::move(flight));
}

void HttpClient::Cancel(HttpTransfer& transfer) {
    const auto waiting = std::find_if(impl_->starting.begin(), impl_->starting.end(),
                                      [&](const auto& t) { return t.get() == &transfer; });
    if (waiting != impl_->starting.end()) {
        transfer.Detach(nullptr);
        impl_->starting.erase(waiting);
        return;
    }
    const auto it = std::find_if(impl_->flights.begin(), impl_->flights.end(),
                                 [&](const auto& f) { return f->transfer.get() == &transfer; });
    if (it == impl_->flights.end()) return;
    transfer.Detach(nullptr);
    // The returned flight is dropped at once, which closes the request; no completion is
    // announced.
    impl_->Take((*it)->easy);
}

void HttpClient::Pump() {
    std::vector<std::pair<std::shared_ptr<HttpTransfer>, std::string>> failed;
    // The queue is swapped for an empty one, so a transfer that a listener starts further down
    // waits for the next pump.
    for (const auto& transfer : std::exchange(impl_->starting, {})) impl_->Launch(transfer, failed);
    for (auto& [transfer, text] : failed) transfer->FinishWithError(std::move(text));
    if (impl_->flights.empty()) return;
    int running = 0;
    // Does what the sockets allow and returns without waiting; bodies arrive through ReceiveBody
    // during this call. The count it fills in is not used, as ended transfers are read from the
    // message queue.
    curl_multi_perform(impl_->multi, &running);
    // Handles are taken out before any completion is announced: a listener may start or
    // release transfers.
    std::vector<std::pair<std::unique_ptr<Flight>, CURLcode>> done;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued))
        if (message->msg == CURLMSG_DONE)
            if (auto flight = impl_->Take(message->easy_handle))
                done.emplace_back(std::move(flight), message->data.result);
    for (auto& [flight, result] : done) {
        // Keeps the transfer alive once the flight is reset, which happens before the announcement
        // so that listeners run with the curl handle already freed.
        const std::shared_ptr<HttpTransfer> transfer = flight->transfer;
        if (result == CURLE_OK) {
            // Any finished exchange ends here, so a 404 is a status and not a transport error.
            long status = 0;
            curl_easy_getinfo(flight->easy, CURLINFO_RESPONSE_CODE, &status);
            flight.reset();
            transfer->FinishWithStatus(status);
        } else {
            // curl's buffer is more specific than the general text for the code but may be empty.
            // The text is copied before the reset frees the buffer.
            std::string text = flight->error[0] ? flight->error : curl_easy_strerror(result);
            flight.reset();
            transfer->FinishWithError(std::move(text));
        }
    }
}

void HttpClient::WaitForActivity(double seconds) {
    // Queued transfers have no sockets to wait for until a pump launches them, so they must not be
    // held up here.
    if (impl_->flights.empty() || !impl_->starting.empty() || seconds <= 0) return;
    // Rounds to the nearest millisecond: 0.0166 s gives 16.6 + 0.5 = 17.1, cut to 17.
    curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(seconds * 1000.0 + 0.5), nullptr);
}

std::size_t HttpClient::InFlight() const { return impl_->starting.size() + impl_->flights.size(); }

void HttpClient::SampleInput(Engine&) {
    // Waiting comes first, so that what arrives meanwhile is handled in this same frame.
    if (frameWait_ > 0) WaitForActivity(frameWait_);
    Pump();
}

}  // namespace engine
