#pragma once
// The device, application and attribution facts a social SDK's "extinfo" record is made
// of, one getter per fact. Operations in slot order.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>
#include <string>

namespace Vesper {

class IInfoProvider {
public:
    virtual ~IInfoProvider() = default;

    virtual std::string GetAttribution() = 0;
    virtual std::string GetAdvertiserId() = 0;
    virtual std::string GetAppPkgName() = 0;
    virtual std::string GetPkgVerCode() = 0;
    virtual std::string GetPkgInfoVerName() = 0;
    virtual std::string GetExtInfoVer() = 0;
    virtual std::string GetOsVersion() = 0;
    virtual std::string GetDevModelName() = 0;
    virtual std::string GetLocale() = 0;
    virtual std::string GetDevTimezoneAbv() = 0;
    virtual std::string GetCarrierName() = 0;
    virtual std::int64_t GetScreenWidth() = 0;
    virtual std::int64_t GetScreenHeight() = 0;
    virtual std::string GetScreenDensity() = 0;
    virtual std::int64_t GetCpuCores() = 0;
    virtual std::int64_t GetExtStorageSize() = 0;
    virtual std::int64_t GetAvlStorageSize() = 0;
    virtual std::string GetDevTimezone() = 0;
    // The extinfo record's text: a JSON array of sixteen strings.
    virtual std::string GetExtinfo() = 0;
};

}  // namespace Vesper
