/*
 * Checks the JSON wrapper: its limit on nesting, its error messages and its handling of broken
 * UTF-8. The depth scan has to follow strings and escapes to tell structure from text, so several
 * inputs hide brackets in strings.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"

namespace vyr {
namespace {

// Repeats `open`, then places `inner` once, then repeats `close`: depth 2 gives [[]] by default,
// and {"a":{"a":1}} with the object arguments.
std::string Nested(int depth, const std::string& open = "[", const std::string& close = "]",
                   const std::string& inner = "") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(JsonTextTest, NestingBeyondTheBoundIsRefusedBeforeParsing) {
    // The bound is inclusive: 64 levels parse, 65 are refused.
    const int max = JsonText::MAX_DEPTH;
    EXPECT_TRUE(JsonText::Parse(Nested(max)));
    EXPECT_TRUE(JsonText::ParseOrdered(Nested(max, "{\"a\":", "}", "1")));

    std::string error;
    EXPECT_FALSE(JsonText::Parse(Nested(max + 1), &error));
    EXPECT_NE(error.find("deeper than 64"), std::string::npos) << error;
    // The texts that exhausted the stack: deep arrays, deep objects, mixed, as a record's
    // unknown member.
    for (const std::string& deep :
         {Nested(100'000), Nested(100'000, "{\"a\":", "}", "1"), Nested(50'000, "[{\"k\":", "}]"),
          "{\"bestScore\":1,\"junk\":" + Nested(100'000) + "}"}) {
        EXPECT_FALSE(JsonText::ParseOrdered(deep, &error));
        EXPECT_NE(error.find("deeper than"), std::string::npos);
    }
}

TEST(JsonTextTest, BracketsInsideStringsDoNotCount) {
    // 200 is well over the bound, so counting even one of these runs as nesting would make the
    // parse fail.
    const std::string brackets(200, '[');
    auto value = JsonText::Parse("{\"a\":\"" + brackets + "\",\"b\":\"\\\"" + brackets + "\\\\\"}");
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)["a"], brackets);
    // An escaped backslash closes the string; what follows counts again.
    EXPECT_TRUE(JsonText::NestsDeeperThan("[\"\\\\\"" + brackets, 64));
    // Here the backslash escapes the quote, the string stays open and the brackets are text,
    // leaving a depth of 1.
    EXPECT_FALSE(JsonText::NestsDeeperThan("[\"\\\"" + brackets, 64));
}

TEST(JsonTextTest, InvalidTextGivesTheParsersReasonAndWritingReplacesBadUtf8) {
    std::string error;
    for (const char* bad : {"", "{", "{\"a\":1} trailing", "[1,]", "{\"a\" 1}", "]]]]"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(JsonText::Parse(bad, &error));
        EXPECT_FALSE(error.empty());
    }
    // The byte C3 opens a two-byte UTF-8 sequence that never ends. Writing puts U+FFFD, the bytes
    // EF BF BD, in its place.
    nlohmann::ordered_json value = {{"name", "caf\xC3"}, {"n", 1}};
    EXPECT_EQ(JsonText::Write(value), "{\"name\":\"caf\xEF\xBF\xBD\",\"n\":1}");
}

}  // namespace
}  // namespace vyr
