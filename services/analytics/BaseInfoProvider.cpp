/*
 * Gathers the getters' answers into an ordered list, serialises it as a one-field JSON record and
 * strips the wrapper.
 */
#include "services/analytics/BaseInfoProvider.h"

#include "platform/serialize/Records.h"

namespace Vesper {

DROPSTEP_REFLECT_RECORD(BaseInfoProvider::Extinfo, "Vesper.BaseInfoProvider.Extinfo") {
    type.Field<&BaseInfoProvider::Extinfo::extinfo>("extinfo");
}

namespace {

void RemoveAll(std::string& text, std::string_view part) {
    // The search resumes at the erase position because the following text has moved there. The
    // part must not be empty: that would match at the same place forever.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

std::string BaseInfoProvider::Extinfo::ToString() const {
    std::string text = engine::serialize::ToJson(*this);
    // {"extinfo":["a","b"]} becomes ["a","b"]} here and ["a","b"] after the next line. The match
    // is literal, so it must agree with the registered field name and ToJson's spacing.
    RemoveAll(text, "{\"extinfo\":");
    RemoveAll(text, "}");
    return text;
}

std::string BaseInfoProvider::GetExtinfo() {
    Extinfo record;
    // Values carry no names in the array, so position alone identifies them; keep the order.
    record.extinfo = {GetExtInfoVer(),
                      GetAppPkgName(),
                      GetPkgVerCode(),
                      GetPkgInfoVerName(),
                      GetOsVersion(),
                      GetDevModelName(),
                      GetLocale(),
                      GetDevTimezoneAbv(),
                      GetCarrierName(),
                      std::to_string(GetScreenWidth()),
                      std::to_string(GetScreenHeight()),
                      GetScreenDensity(),
                      std::to_string(GetCpuCores()),
                      std::to_string(GetExtStorageSize()),
                      std::to_string(GetAvlStorageSize()),
                      GetDevTimezone()};
    return record.ToString();
}

}  // namespace Vesper
