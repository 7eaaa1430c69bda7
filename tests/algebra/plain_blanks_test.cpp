// Spaces pasted from PDFs and web pages become plain blanks.

#include <gtest/gtest.h>

#include <string>

#include "algebra/plain_blanks.h"

using namespace algebra;

namespace {

TEST(PlainBlanksTest, UnicodeSpacesBecomeBlanksAndInvisibleOnesGo)
{
    const struct {
        std::string text, plain;
    } cases[] = {
        {"", ""},
        {"(1 2 3)", "(1 2 3)"},
        {"(1\u00a02\u00a03)(3\u00a04)", "(1 2 3)(3 4)"},
        {"a\u2000b\u2005c\u200ad\u202fe\u205ff\u3000g", "a b c d e f g"},
        {"(1\u200b 2)\u2060(\ufeff3 4)", "(1 2)(3 4)"},
        // Near neighbours stay: en quad's neighbours, the line separator,
        // an ellipsis, accented letters.
        {"\u1fff\u200c\u2028\u2026città", "\u1fff\u200c\u2028\u2026città"},
        // Invalid UTF-8 passes as it is, even where it looks like a space.
        {"\xc2 \xe2\x80 \xa0\xff(a)", "\xc2 \xe2\x80 \xa0\xff(a)"},
        {"\xe3\x80", "\xe3\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WithPlainBlanks(c.text), c.plain);
    }
}

}  // namespace
