/*
 * Table tests for the URL check that decides what may be requested and for the encoding of form
 * fields. The URL rows hold one rule: https may go to any host, plain http only to loopback, and
 * other schemes are refused. A failing row prints its own input, so new cases need just a new row.
 */
#include <gtest/gtest.h>

#include "platform/net/HttpForm.h"
#include "platform/net/HttpUrlPolicy.h"

namespace vyr {
namespace {

TEST(HttpUrlPolicyTest, HttpsAnywherePlainHttpOnlyToThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
        bool loopback;
    };
    // Loopback is judged by the parsed host, not by how the text begins: all of 127.x.x.x, ::1 and
    // its IPv4-mapped form count, while 127.0.0.1.example.com is an ordinary name.
    const Case cases[] = {
        {"https://time.example.com/helper/get_time_utc", true, false},
        {"HTTPS://Time.Example.com/x", true, false},
        {"https://127.0.0.1:8443/json/", true, true},
        {"http://127.0.0.1:8080/helper/get_time_utc", true, true},
        {"http://127.255.0.9/", true, true},
        {"http://localhost:1234/json/", true, true},
        {"http://LOCALHOST/", true, true},
        {"http://[::1]:8080/", true, true},
        {"http://[::ffff:127.0.0.1]/", true, true},
        {"http://example.com/", false, false},
        {"http://128.0.0.1/", false, false},
        {"http://10.0.0.1/", false, false},
        {"http://[::2]/", false, false},
        {"http://127.0.0.1.example.com/", false, false},
        {"http://localhost.example.com/", false, false},
        {"http://127.0.0.1@example.com/", false, false},
        {"http://example.com#@127.0.0.1/", false, false},
        {"ftp://127.0.0.1/", false, false},
        {"file:///etc/passwd", false, false},
        {"gopher://localhost/", false, false},
        {"example.com/json/", false, false},
        {"", false, false},
        {"https://exa mple.com/", false, false},
    };
    for (const auto& c : cases) {
        const HttpUrlVerdict verdict = HttpUrlPolicy::Check(c.url);
        EXPECT_EQ(verdict.allowed, c.allowed) << c.url << ": " << verdict.reason;
        // The loopback flag is compared only for allowed rows; in the refused ones the column has
        // no effect.
        if (c.allowed) {
            EXPECT_EQ(verdict.loopback, c.loopback) << c.url;
            EXPECT_FALSE(verdict.url.empty()) << c.url;
        } else {
            EXPECT_EQ(verdict.reason.rfind("Refused: ", 0), 0u) << c.url;
            // A refused verdict carries no URL, so there is nothing a caller could request by
            // mistake.
            EXPECT_TRUE(verdict.url.empty()) << c.url;
        }
    }
    // The length of 27 takes in the zero byte and the text after it. Built from a plain pointer,
    // the view would end at the zero and look like an allowed loopback URL.
    EXPECT_FALSE(
        HttpUrlPolicy::Check(std::string_view("http://127.0.0.1\0.evil.com/", 27)).allowed);
}

TEST(HttpFormTest, EscapesEverythingButUnreservedCharacters) {
    struct Case {
        std::string_view text;
        const char* expected;
    };
    // Escaping works on bytes: the two UTF-8 bytes c3 a9 become %C3%A9. The row with a zero byte
    // needs its explicit length.
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"&=+%?#/", "%26%3D%2B%25%3F%23%2F"},
        {"data[eventName]", "data%5BeventName%5D"},
        {"caf\xc3\xa9", "caf%C3%A9"},
        {std::string_view("\0\n", 2), "%00%0A"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpForm::Escape(c.text), c.expected) << c.text;
    // Fields keep their order and a repeated name is kept twice; an empty value still writes its
    // equals sign.
    EXPECT_EQ(HttpForm::Encode({{"a", ""}, {"b&c", "1=2"}, {"a", "x"}}), "a=&b%26c=1%3D2&a=x");
    EXPECT_EQ(HttpForm::Encode({}), "");
}

}  // namespace
}  // namespace vyr
