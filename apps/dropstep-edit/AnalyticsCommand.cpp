/*
 * Merges two files of one JSON record per line into a single table ordered by time. PrintAnalytics
 * lets ReadFile append the rows of both files to one shared vector, then filters and sorts it, so
 * that PrintTable can measure the final rows before it writes the first. Complaints about the
 * input go to the error stream, apart from the table. One readable file is enough to go on.
 */
#include "apps/dropstep-edit/AnalyticsCommand.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/sdk/AnalyticsFiles.h"

namespace {

struct Row {
    std::string time;
    // "tally" or "pulse", with " (user)" appended for a user_property record.
    std::string sdk;
    std::string session;
    std::string event;
    std::string details;
};

// Strings are taken bare because dump would put quotes round them; other values print as JSON,
// such as 3 or true.
std::string Scalar(const nlohmann::ordered_json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// "key=value, key=value" in the recorded order.
std::string Details(const nlohmann::ordered_json& line) {
    // A "value" member wins over parameters and properties: the number 12 gives "= 12".
    if (line.contains("value")) return "= " + Scalar(line["value"]);
    const char* member = line.contains("parameters") ? "parameters" : "properties";
    std::string text;
    // Indexing a const JSON object requires the key to exist, so contains has to be tested first.
    if (!line.contains(member) || !line[member].is_object()) return text;
    for (const auto& [key, value] : line[member].items()) {
        if (!text.empty()) text += ", ";
        text += key + "=" + Scalar(value);
    }
    return text;
}

// A missing or non-string member becomes an empty cell rather than an exception.
std::string Text(const nlohmann::ordered_json& line, const char* member) {
    return line.contains(member) && line[member].is_string() ? line[member].get<std::string>() : "";
}

// Reads one SDK's file; false when it does not exist.
bool ReadFile(const std::filesystem::path& file, const std::string& sdk, std::vector<Row>& rows, std::ostream& errors) {
    std::ifstream in(file);
    if (!in) return false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank lines count too, so the number in an error message matches the line in the file.
        ++number;
        if (line.empty()) continue;
        // With false as the last argument a syntax error yields a discarded value instead of an
        // exception, so a bad line costs only itself.
        const auto json = nlohmann::ordered_json::parse(line, nullptr, false);
        if (json.is_discarded() || !json.is_object() || !json.contains("name")) {
            errors << file.string() << ":" << number << ": not an event record; skipped\n";
            continue;
        }
        const std::string kind = Text(json, "kind");
        rows.push_back({Text(json, "time"), kind == "user_property" ? sdk + " (user)" : sdk, Text(json, "session"),
                        Text(json, "name"), Details(json)});
    }
    return true;
}

void PrintTable(const std::vector<Row>& rows, std::ostream& out) {
    const char* headers[] = {"time", "sdk", "session", "event", "details"};
    // The starting widths are the lengths of the headings; details needs none because nothing
    // follows it.
    std::size_t widths[4] = {4, 3, 7, 5};
    for (const auto& r : rows) {
        widths[0] = std::max(widths[0], r.time.size());
        widths[1] = std::max(widths[1], r.sdk.size());
        widths[2] = std::max(widths[2], r.session.size());
        widths[3] = std::max(widths[3], r.event.size());
    }
    auto line = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                    const std::string& e) {
        // setw holds for the next output only, so it is set again for each padded cell.
        out << std::left << std::setw(static_cast<int>(widths[0])) << a << "  "
            << std::setw(static_cast<int>(widths[1])) << b << "  " << std::setw(static_cast<int>(widths[2])) << c
            << "  " << std::setw(static_cast<int>(widths[3])) << d << "  " << e << "\n";
    };
    line(headers[0], headers[1], headers[2], headers[3], headers[4]);
    for (const auto& r : rows) line(r.time, r.sdk, r.session, r.event, r.details);
    out << rows.size() << (rows.size() == 1 ? " event\n" : " events\n");
}

}  // namespace

int PrintAnalytics(const std::filesystem::path& dataFolder, const std::optional<std::string>& since, std::ostream& out,
                   std::ostream& errors) {
    std::vector<Row> rows;
    const bool tally = ReadFile(engine::AnalyticsFiles::Tally(dataFolder), "tally", rows, errors);
    const bool pulse = ReadFile(engine::AnalyticsFiles::Pulse(dataFolder), "pulse", rows, errors);
    if (!tally && !pulse) {
        errors << "no analytics files in '" << engine::AnalyticsFiles::Folder(dataFolder).string() << "'\n";
        return 1;
    }
    // ISO times compare correctly as text. With "2026-12-24", an event at "2026-12-24T00:00" is
    // the longer string and stays, while "2026-12-23T23:59" goes. A row without a time sorts below
    // any non-empty limit and is dropped.
    if (since) std::erase_if(rows, [&](const Row& r) { return r.time < *since; });
    // Stable, so rows with equal times keep their file order, tally before pulse.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.time < b.time; });
    PrintTable(rows, out);
    return 0;
}
