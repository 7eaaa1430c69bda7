// The report's JSON values, written without building a json object, must
// be the bytes nlohmann/json's compact dump writes, invalid UTF-8 replaced.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "presentation/json_text.h"

using namespace presentation;

namespace {

// An indent of -1 gives the compact form and false leaves non-ASCII characters unescaped. The
// replace handler writes U+FFFD for invalid UTF-8, where the default handler would throw.
std::string Dumped(const std::string& text)
{
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Written(const std::string& text)
{
    std::string out = "x";  // appended to, never replaced
    AppendJsonString(out, text);
    // Dropping the x leaves just what was appended. Had the text been replaced, this would cut off
    // the opening quote and the comparison would fail.
    return out.substr(1);
}

TEST(JsonTextTest, StringsAsNlohmannWritesThem)
{
    // The explicit length 4 keeps the zero byte from ending the string. A cut-off sequence such as
    // e2 82 becomes one replacement character, not one per byte, and a byte that breaks a
    // sequence, like the parenthesis after c3, is still written itself.
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"", R"("")"},
        {"(1 2 3) (4) ", R"("(1 2 3) (4) ")"},
        {"a\"b\\c/", R"("a\"b\\c/")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\0\x01\x1f\x7f", 4), "\"\\u0000\\u0001\\u001f\x7f\""},
        {"città β", "\"città β\""},
        {"x\xffy", "\"x\xEF\xBF\xBDy\""},
        {"\xc3", "\"\xEF\xBF\xBD\""},
        {"a\xe2\x82", "\"a\xEF\xBF\xBD\""},
        {"\xc3(\n", "\"\xEF\xBF\xBD(\\n\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Written(c.text), c.json);
        // The literal fixes the expected bytes, and the dump confirms that the library agrees with
        // the literal.
        EXPECT_EQ(Written(c.text), Dumped(c.text));
    }
}

// Random byte strings, most of them ASCII with the bytes that need care
// mixed in: quotes, backslashes, control characters, lead and continuation
// bytes, whole UTF-8 characters.
TEST(JsonTextTest, RandomStringsAsNlohmannWritesThem)
{
    // The fixed seed repeats the same strings on every run, so the run number in a failure message
    // is enough to find the string again.
    std::mt19937 random(15);
    // The first four pieces must stay plain ASCII, since the draw below favours them by position.
    // Neighbouring pieces can join: c3 followed by 80 forms a valid character, while ed a0 80
    // encodes a surrogate and is invalid.
    const std::string pieces[] = {"a",
                                  "7",
                                  " ",
                                  "(",
                                  "\"",
                                  "\\",
                                  "\n",
                                  std::string(1, '\0'),
                                  "\x1b",
                                  "\x7f",
                                  "\xc3\xa0",
                                  "\xe2\x88\x98",
                                  "\xf0\x9f\x98\x80",
                                  "\x80",
                                  "\xc3",
                                  "\xe2\x88",
                                  "\xff",
                                  "\xed\xa0\x80"};
    for (int run = 0; run < 3000; ++run) {
        std::string text;
        const int length = static_cast<int>(random() % 12);
        // Two draws in three take one of the first four pieces, and the rest choose among all of
        // them.
        for (int i = 0; i < length; ++i)
            text += random() % 3 != 0 ? pieces[random() % 4] : pieces[random() % std::size(pieces)];
        ASSERT_EQ(Written(text), Dumped(text)) << run;
    }
}

TEST(JsonTextTest, IntegersAsNlohmannWritesThem)
{
    for (const std::int64_t value :
         {std::int64_t{0}, std::int64_t{-7}, std::int64_t{4620}, std::numeric_limits<std::int64_t>::min(),
          std::numeric_limits<std::int64_t>::max()}) {
        std::string out;
        AppendJsonInteger(out, value);
        EXPECT_EQ(out, nlohmann::json(value).dump());
    }
    // The largest unsigned value does not fit in int64_t, so it would come out wrong if it passed
    // through a signed type.
    for (const std::uint64_t value : {std::uint64_t{1}, std::numeric_limits<std::uint64_t>::max()}) {
        std::string out;
        AppendJsonInteger(out, value);
        EXPECT_EQ(out, nlohmann::json(value).dump());
    }
}

}  // namespace
