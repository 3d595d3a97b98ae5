/*
 * Checks how a request holds its dictionaries, as parallel lists of keys and values, and how a
 * container of requests is written to JSON and read back. The JSON is compared as exact text, so a
 * change in member order, spacing or escaping fails here.
 */
#include "services/net/HTTPRequest.h"

#include <gtest/gtest.h>

#include "services/net/HTTPRequestContainer.h"

namespace {

using Corvane::HTTPRequest;
using Corvane::HTTPRequestContainer;
using Corvane::MethodType;

TEST(HTTPRequestTest, DictionariesAreKeptInOrderAndALaterDuplicateWins) {
    const HTTPRequest request("http://h/", {{"b", "1"}, {"a", "2"}, {"b", "3"}}, {{"X", "1"}}, MethodType::POST, 7);
    EXPECT_EQ(request.ParameterKeys, (std::vector<std::string>{"b", "a", "b"}));
    EXPECT_EQ(request.ParameterValues, (std::vector<std::string>{"1", "2", "3"}));
    // The lists keep both "b" entries, but the dictionary built from them has one: it stays in
    // first place and takes the later value, 3.
    EXPECT_EQ(request.GetParameters(), (HTTPRequest::Dictionary{{"b", "3"}, {"a", "2"}}));
    EXPECT_EQ(request.GetHeaders(), (HTTPRequest::Dictionary{{"X", "1"}}));
    EXPECT_EQ(request.NumberAttempts, 7);
    EXPECT_EQ(HTTPRequest("u").NumberAttempts, HTTPRequest::DEFAULT_NUMBER_ATTEMPS);
}

TEST(HTTPRequestTest, TheStoredFormHasTheMembersInOrderAndReadsBack) {
    HTTPRequestContainer container;
    container.Requests.push_back(
        std::make_shared<HTTPRequest>("http://h/p", HTTPRequest::Dictionary{{"__json__", "{\"a\":\"\\\"\"}"}},
                                      HTTPRequest::Dictionary{{"K", "v"}}, MethodType::POST, 3));
    // The Id is set by hand so that the expected text is fixed.
    container.Requests.back()->Id = 9;
    const std::string text = container.ToJson();
    // The parameter is itself JSON, so its quotes are escaped a second time inside the stored
    // string. POST is stored as the number 1.
    EXPECT_EQ(text,
              R"({"Requests":[{"NumberAttempts":3,"Method":1,"URI":"http://h/p","ParameterKeys":["__json__"],)"
              R"("ParameterValues":["{\"a\":\"\\\"\"}"],"ParameterHeaderKeys":["K"],"ParameterHeaderValues":["v"],)"
              R"("Id":9}]})");
    const auto read = HTTPRequestContainer::FromJson(text, "storage");
    ASSERT_EQ(read.Requests.size(), 1u);
    EXPECT_EQ(read.ToJson(), text);
    EXPECT_EQ(HTTPRequestContainer().ToJson(), R"({"Requests":[]})");
}

}  // namespace
