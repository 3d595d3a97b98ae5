#pragma once
// A Lumen for tests: it records what it is asked and leaves every outcome to the test, which
// answers loads and plays shown ads out step by step. Events still arrive through the frame
// loop, as from the real SDK.
//
//     auto ads = engine::LumenDouble::Install();
//     ads->MakeReady("inter", engine::AdFormat::Interstitial);
//     ... ads->Display("inter"); ads->Click("inter"); ads->Close("inter");
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/Lumen.h"

namespace engine {

class LumenDouble final : public Lumen {
public:
    // A fresh double installed as the current instance.
    static std::shared_ptr<LumenDouble> Install();

    // Frames between Initialize and OnSdkInitialized.
    void SetInitializeFrames(int frames) { initializeFrames_ = frames; }

    // Answers to loads in progress.
    void CompleteLoad(const std::string& adUnitId) { FinishLoad(adUnitId, true, 0); }
    void FailLoad(const std::string& adUnitId, std::int32_t errorCode) { FinishLoad(adUnitId, false, errorCode); }
    // Loads an ad for the unit at once (a banner unit must have been created).
    void MakeReady(const std::string& adUnitId, AdFormat format);

    // The show in progress.
    void Display(const std::string& adUnitId) { AdDisplayed(adUnitId); }
    void Click(const std::string& adUnitId) { AdClicked(adUnitId); }
    void Reward(const std::string& adUnitId, AdReward reward) { AdRewarded(adUnitId, std::move(reward)); }
    void Close(const std::string& adUnitId) { AdHidden(adUnitId); }
    void FailDisplay(const std::string& adUnitId, std::int32_t errorCode) { AdFailedToDisplay(adUnitId, errorCode); }

    // What was asked, in order: "load <unit>" and "show <unit>".
    const std::vector<std::string>& Requests() const { return requests_; }
    int LoadRequests(const std::string& adUnitId) const;
    int DebuggerShows() const { return debuggerShows_; }
    void ShowMediationDebugger() override { ++debuggerShows_; }

protected:
    void BeginLoad(const std::string& adUnitId, AdUnit& unit) override;
    void Present(const std::string& adUnitId, AdUnit& unit) override;

private:
    std::vector<std::string> requests_;
    int debuggerShows_ = 0;
};

}  // namespace engine
