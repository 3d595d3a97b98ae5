#pragma once
// The provider over the Java info object of "vesper.social.Social": each getter is one
// argument-less call of the Java method of the same name with a lower-case first letter.
// Bridge failures (a missing class or method) reach the caller.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <string>

#include "platform/device/JavaValue.h"
#include "services/analytics/BaseInfoProvider.h"

namespace Vesper {

class AndroidInfoProvider : public BaseInfoProvider {
public:
    static const std::string VESPER_SOCIAL_JAVA_CLASS;

    // Asks the Java class for its info object with the current activity's application context.
    AndroidInfoProvider();

    std::string GetAdvertiserId() override { return Text("getAdvertiserId"); }
    std::string GetAppPkgName() override { return Text("getAppPkgName"); }
    std::string GetAttribution() override { return Text("getAttribution"); }
    std::int64_t GetAvlStorageSize() override { return Long("getAvlStorageSize"); }
    std::string GetCarrierName() override { return Text("getCarrierName"); }
    std::int64_t GetCpuCores() override { return Long("getCpuCores"); }
    std::string GetDevModelName() override { return Text("getDevModelName"); }
    std::string GetDevTimezone() override { return Text("getDevTimezone"); }
    std::string GetDevTimezoneAbv() override { return Text("getDevTimezoneAbv"); }
    std::string GetExtInfoVer() override { return Text("getExtInfoVer"); }
    std::int64_t GetExtStorageSize() override { return Long("getExtStorageSize"); }
    std::string GetLocale() override { return Text("getLocale"); }
    std::string GetOsVersion() override { return Text("getOsVersion"); }
    std::string GetPkgInfoVerName() override { return Text("getPkgInfoVerName"); }
    std::string GetPkgVerCode() override { return Text("getPkgVerCode"); }
    std::string GetScreenDensity() override { return Text("getScreenDensity"); }
    std::int64_t GetScreenHeight() override { return Long("getScreenHeight"); }
    std::int64_t GetScreenWidth() override { return Long("getScreenWidth"); }

private:
    std::string Text(const char* method) const;
    std::int64_t Long(const char* method) const;

    engine::JavaObjectRef socialObject;
};

}  // namespace Vesper
