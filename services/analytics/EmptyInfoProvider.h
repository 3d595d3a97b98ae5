#pragma once
// A provider of fixed placeholder facts, for code that needs one without the Java info object.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "services/analytics/BaseInfoProvider.h"

namespace Vesper {

class EmptyInfoProvider : public BaseInfoProvider {
public:
    std::string GetAdvertiserId() override { return "0000-00-0000-0000"; }
    std::string GetAppPkgName() override { return "vesper.info.provider"; }
    std::string GetAttribution() override { return "0000-00-0000-0000"; }
    std::int64_t GetAvlStorageSize() override { return 1; }
    std::string GetCarrierName() override { return "NoCarrier"; }
    std::int64_t GetCpuCores() override { return 8; }
    std::string GetDevModelName() override { return "vesper"; }
    std::string GetDevTimezone() override { return "0"; }
    std::string GetDevTimezoneAbv() override { return "GMT"; }
    std::string GetExtInfoVer() override { return "vs0"; }
    std::int64_t GetExtStorageSize() override { return 5; }
    std::string GetLocale() override { return "en_GB"; }
    std::string GetOsVersion() override { return "VesperOS"; }
    std::string GetPkgInfoVerName() override { return "v1"; }
    std::string GetPkgVerCode() override { return "100"; }
    std::string GetScreenDensity() override { return "2.0"; }
    std::int64_t GetScreenHeight() override { return 1980; }
    std::int64_t GetScreenWidth() override { return 1020; }
};

}  // namespace Vesper
