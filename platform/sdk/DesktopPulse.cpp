/*
 * Turns analytics calls into JSON lines that wait in memory until a write succeeds. LogEvent and
 * SetUserProperty stamp the time and encode the line at the call itself, then hand it to Keep, so
 * a line written much later still carries the moment it was logged. Write gates on initialisation
 * and empties the list only after the file has accepted the whole batch.
 */
#include "platform/sdk/DesktopPulse.h"

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/time/DateTime.h"

namespace engine {

namespace {

nlohmann::ordered_json Line(const char* kind, std::string_view name, const std::string& session) {
    nlohmann::ordered_json line;
    line["kind"] = kind;
    line["name"] = name;
    line["time"] = DateTime::UtcNow().ToIsoString();
    line["session"] = session;
    return line;
}

// A float is written with the digits that identify it ("1.52", not "1.5199999809265137").
template <class T> nlohmann::ordered_json Json(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return std::strtod(std::string(digits, end).c_str(), nullptr);
    } else {
        return value;
    }
}

std::string Encode(const nlohmann::ordered_json& line) {
    // Indent -1 keeps the object on one line. The replace handler puts U+FFFD in place of invalid
    // UTF-8, where the default handler would throw.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

DesktopPulse::DesktopPulse(std::filesystem::path file, std::string sessionId)
    : file_(std::move(file)), sessionId_(std::move(sessionId)) {}

void DesktopPulse::Initialize(std::string_view apiKey) {
    // An empty key leaves the flag as it was, so it does not undo an earlier initialisation.
    if (apiKey.empty()) {
        Log::Error("Pulse: an empty API key does not initialise the SDK");
        return;
    }
    initialized_ = true;
}

void DesktopPulse::LogEvent(std::string_view name, const PulseProperties& properties) {
    nlohmann::ordered_json line = Line("event", name, sessionId_);
    // Starts as an explicit object so that an event without properties gives {} and not null.
    nlohmann::ordered_json encoded = nlohmann::ordered_json::object();
    for (const auto& [key, value] : properties) std::visit([&, &key = key](const auto& v) { encoded[key] = v; }, value);
    line["properties"] = std::move(encoded);
    Keep(Encode(line), name);
}

void DesktopPulse::SetUserProperty(std::string_view name, std::string_view value) {
    nlohmann::ordered_json line = Line("user_property", name, sessionId_);
    line["value"] = value;
    Keep(Encode(line), name);
}

void DesktopPulse::Keep(std::string line, std::string_view name) {
    if (logEnabled_) Log::Info("Pulse: " + std::string(name));
    pending_.push_back(std::move(line));
}

bool DesktopPulse::Write() {
    // Waiting for initialisation counts as success here: nothing failed, and the lines stay in
    // order.
    if (!initialized_ || pending_.empty()) return true;
    std::string lines;
    // Joining the lines lets the batch share one Append, and so one disk sync.
    for (const auto& line : pending_) lines += line;
    std::string error;
    if (!file_.Append(lines, error)) {
        Log::Error("Pulse: could not write " + std::to_string(pending_.size()) + " calls to '" + File().string() +
                   "': " + error + "; they stay pending");
        return false;
    }
    pending_.clear();
    return true;
}

void DesktopPulse::Suspending() {
    Write();
    if (!initialized_ && !pending_.empty())
        Log::Warning("Pulse: " + std::to_string(pending_.size()) +
                     " calls were not sent because the SDK was never initialised");
}

}  // namespace engine
