/*
 * Checks, mostly through literal inputs and outputs, how a query is put into a URL and how text is
 * percent-encoded for one.
 */
#include "platform/net/Url.h"

#include <gtest/gtest.h>

namespace {

using engine::Url;

TEST(UrlTest, WithQueryReplacesOnlyTheQuery) {
    struct Case {
        const char* url;
        const char* query;
        const char* expected;
    };
    const Case cases[] = {
        {"http://h/p", "a=1&b=2", "http://h/p?a=1&b=2"},
        {"http://h/p?old=1", "a=1", "http://h/p?a=1"},
        {"http://h/p?old=1#top", "a=1", "http://h/p?a=1#top"},
        {"http://h/p#top?x", "a=1", "http://h/p?a=1#top?x"},
        {"http://h/p?old=1", "", "http://h/p"},
        {"http://h:8080/", "q", "http://h:8080/?q"},
    };
    for (const Case& c : cases) EXPECT_EQ(Url::WithQuery(c.url, c.query), c.expected) << c.url << " + " << c.query;
}

TEST(UrlTest, EscapeKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(Url::Escape("Az09-._~"), "Az09-._~");
    EXPECT_EQ(Url::Escape("a&b=c#d e+f/%"), "a%26b%3Dc%23d%20e%2Bf%2F%25");
    // Each byte of a multi-byte character is escaped separately.
    EXPECT_EQ(Url::Escape("\xC3\xA9"), "%C3%A9");
    EXPECT_EQ(Url::EncodeQuery({{"a", "1"}, {"b", "2"}}), "a=1&b=2");
    // Keys and values are escaped before joining, so their own separators cannot split a pair.
    EXPECT_EQ(Url::EncodeQuery({{"k&", "v=#"}}), "k%26=v%3D%23");
    EXPECT_EQ(Url::EncodeQuery({}), "");
}

}  // namespace
