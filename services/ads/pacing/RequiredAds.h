#pragma once
// The trigger scripts need the ads manager and the pacing to exist when a button is
// pressed; without them the press fails with an error naming what the scene lacks.
#include "platform/core/Errors.h"
#include "services/ads/LumenAdsManager.h"
#include "services/ads/pacing/Interst.h"

inline LumenAdsManager& RequiredAdsManager() {
    if (LumenAdsManager* ads = LumenAdsManager::Instance()) return *ads;
    throw engine::InvalidOperationError("no LumenAdsManager is registered in the loaded scenes");
}

inline Interst& RequiredInterst() {
    if (Interst* pacing = Interst::Instance()) return *pacing;
    throw engine::InvalidOperationError("no Interst is registered in the loaded scenes");
}
