// The extinfo record: sixteen facts in a fixed order, as a bare JSON array.
#include <gtest/gtest.h>

#include "services/analytics/EmptyInfoProvider.h"

namespace {

TEST(ExtinfoTest, TheEmptyProviderGivesTheSixteenPlaceholderValues) {
    Vesper::EmptyInfoProvider provider;
    EXPECT_EQ(provider.GetExtinfo(),
              R"(["vs0","vesper.info.provider","100","v1","VesperOS","vesper","en_GB","GMT","NoCarrier",)"
              R"("1020","1980","2.0","8","5","1","0"])");
}

// The getters are reached through the virtual slots; "}" goes wherever it stands, quotes stay
// escaped, and text that looks like the record's own opening is taken out too.
TEST(ExtinfoTest, ValuesWithBracesAndQuotesAreWrittenAsTheTextFormSays) {
    struct Odd : Vesper::EmptyInfoProvider {
        std::string GetOsVersion() override { return "Vesper}OS \"1\""; }
        std::string GetDevModelName() override { return "{\"extinfo\":x"; }
        std::int64_t GetCpuCores() override { return -3; }
    } provider;
    EXPECT_EQ(provider.GetExtinfo(),
              R"(["vs0","vesper.info.provider","100","v1","VesperOS \"1\"","{\"extinfo\":x","en_GB","GMT",)"
              R"("NoCarrier","1020","1980","2.0","-3","5","1","0"])");
}

TEST(ExtinfoTest, TheRecordTextFormWorksOnAnyList) {
    EXPECT_EQ(Vesper::BaseInfoProvider::Extinfo{}.ToString(), "[]");
    EXPECT_EQ((Vesper::BaseInfoProvider::Extinfo{{"a}b", "c"}}).ToString(), R"(["ab","c"])");
}

}  // namespace
