#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "analysis/steps_text.h"

using namespace analysis;

namespace {

// Bytes around the cut at 255: the text is filler, then before (ending at
// the cut), then after (starting at the cut), then more pairs.
struct TCutCase {
    const char* name;
    std::string before;
    std::string after;
    std::size_t kept;  // the length of the text once cut
};

void PrintTo(const TCutCase& c, std::ostream* out)
{
    *out << c.name;
}

class StepsTextCutTest : public testing::TestWithParam<TCutCase> {};

// Appends the text as the tracing does, pairs of elements and blanks going
// on well past the cut, so that the byte after the cut must survive them.
TEST_P(StepsTextCutTest, KeepsOnlyWholeCharacters)
{
    const TCutCase& c = GetParam();
    const std::string filler(StepsText::Capacity - c.before.size(), 'f');
    StepsText steps;
    steps.Append(filler + c.before);
    steps.AppendElement(TElement(c.after));
    steps.AppendBlanks(3);
    for (int i = 0; i < 10; ++i) {
        steps.AppendElement(TElement("g"));
        steps.AppendBlanks(1);
        steps.AppendElement(TElement("h"));
        steps.AppendBlanks(3);
    }
    steps.Append(">  ");
    const std::string whole = filler + c.before + c.after + "   ";
    EXPECT_EQ(steps.Text(), whole.substr(0, c.kept));
}

// à is C3 A0, € is E2 82 AC, the G clef U+1D11E is F0 9D 84 9E.
const TCutCase cuts[] = {
    {"two_bytes_split_after_1", "\xC3", "\xA0", 254},
    {"three_bytes_split_after_1", "\xE2", "\x82\xAC", 254},
    {"three_bytes_split_after_2", "\xE2\x82", "\xAC", 253},
    {"four_bytes_split_after_1", "\xF0", "\x9D\x84\x9E", 254},
    {"four_bytes_split_after_2", "\xF0\x9D", "\x84\x9E", 253},
    {"four_bytes_split_after_3", "\xF0\x9D\x84", "\x9E", 252},
    {"character_ends_at_the_cut", "\xE2\x82\xAC", "x", 255},
    {"character_starts_at_the_cut", "x", "\xF0\x9D\x84\x9E", 255},
    {"characters_on_both_sides", "\xC3\xA0", "\xE2\x82\xAC", 255},
    {"ascii", "xyz", "abc", 255},
    // Invalid sequences: bytes are told apart by their range alone.
    {"stray_continuation_after_ascii", "a", "\x80", 255},
    {"lead_then_ascii_then_continuation",
     "\xC3"
     "a",
     "\xA9", 255},
    {"continuations_only", "\x80\x80\x80", "\x80\x80", 255},
    {"lead_four_bytes_back", "\xF0\x80\x80\x80", "\x80", 255},
    {"lead_ff_counts_as_a_lead", "\xFF", "\x80", 254},
    {"run_longer_than_its_lead_announces", "\xC3\xA9", "\x80", 253},
    {"lead_without_continuation_before_the_cut", "\xC3", "a", 255},
    {"two_leads_the_nearer_counts", "\xE2\xE2", "\x82", 254},
};

INSTANTIATE_TEST_SUITE_P(Cuts, StepsTextCutTest, testing::ValuesIn(cuts),
                         [](const testing::TestParamInfo<TCutCase>& info) { return info.param.name; });

}  // namespace
