#pragma once
// A Tally that keeps every report in memory and counts the sends, for tests to read.
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/Tally.h"

namespace engine {

class TallyRecorder final : public Tally {
public:
    struct Report {
        std::string name;
        TallyParameters parameters;
        int sendsBefore = 0;  // how many sends came before this report
    };

    // A fresh recorder started as the current instance.
    static std::shared_ptr<TallyRecorder> Install();

    void ReportEvent(std::string_view name, TallyParameters parameters) override {
        reports_.push_back({std::string(name), std::move(parameters), sends_});
    }
    void SendNow() override { ++sends_; }

    const std::vector<Report>& Reports() const { return reports_; }
    int Sends() const { return sends_; }

private:
    std::vector<Report> reports_;
    int sends_ = 0;
};

}  // namespace engine
