#pragma once
// The shared part of the info providers: the getters left to each provider (in
// alphabetical slot order), and the extinfo record assembled from them.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <string>
#include <vector>

#include "platform/reflect/Registration.h"
#include "services/analytics/IInfoProvider.h"

namespace Vesper {

class BaseInfoProvider : public IInfoProvider {
public:
    // The serialisable extinfo record; its text form is the bare JSON array.
    struct Extinfo {
        std::vector<std::string> extinfo;
        // The record's JSON with every "{\"extinfo\":" and every "}" removed, so a "}"
        // inside a value goes too.
        std::string ToString() const;
    };

    std::string GetAdvertiserId() override = 0;
    std::string GetAppPkgName() override = 0;
    std::string GetAttribution() override = 0;
    std::int64_t GetAvlStorageSize() override = 0;
    std::string GetCarrierName() override = 0;
    std::int64_t GetCpuCores() override = 0;
    std::string GetDevModelName() override = 0;
    std::string GetDevTimezone() override = 0;
    std::string GetDevTimezoneAbv() override = 0;
    std::string GetExtInfoVer() override = 0;
    std::int64_t GetExtStorageSize() override = 0;
    std::string GetLocale() override = 0;
    std::string GetOsVersion() override = 0;
    std::string GetPkgInfoVerName() override = 0;
    std::string GetPkgVerCode() override = 0;
    std::string GetScreenDensity() override = 0;
    std::int64_t GetScreenHeight() override = 0;
    std::int64_t GetScreenWidth() override = 0;

    // The sixteen facts in the record's order, the 64-bit ones as decimal text.
    std::string GetExtinfo() override;

protected:
    BaseInfoProvider() = default;
};

DROPSTEP_DECLARE_TYPE(BaseInfoProvider::Extinfo);

}  // namespace Vesper
