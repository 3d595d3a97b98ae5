#pragma once
// Interstitial pacing: keeps a minimum pause between two interstitials. "SavedTime" in the
// preference store holds the earliest local moment of the next one, as the current
// culture's general date-time text; a request before it does nothing. After each show (or
// failed show) the moment moves forward by the pause and the outcome goes to analytics.
// Text that does not parse (the culture changed its date format, say) counts as long past.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/core/Component.h"
#include "platform/reflect/Event.h"
#include "platform/reflect/Ref.h"
#include "services/ads/AdVocabulary.h"

class Interst : public engine::Component {
    DROPSTEP_OBJECT(Interst)
public:
    static constexpr const char* kSavedTimeKey = "SavedTime";

    static Interst* Instance() { return _instance.get(); }

    // Handed to the ads manager as the show callback: (isWatched, isClicked).
    engine::Event<bool, bool> OnInterstitialComplete;
    float interstitialTime = 0;  // the pause in seconds; set by each show that goes ahead
    AdPlacementTypes currentPlacement = AdPlacementTypes::skin_try;

    void OnCreate() override;

    void ShowInterstitial(float _interstitialTime, AdPlacementTypes _placement);
    void ResetInterTimer(bool isWatched, bool isClicked);

private:
    // Stores now plus the pause as the next allowed moment.
    void StoreNextMoment() const;

    static engine::Ref<Interst> _instance;
};
