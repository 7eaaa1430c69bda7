// The drawing's colours on any background and text colour: rings and
// arrows stand out, labels read.

#include <gtest/gtest.h>

#include <random>

#include "diagram/colour.h"
#include "diagram/cycle_colours.h"

namespace {

using namespace diagram;

TEST(ColourTest, ContrastOfKnownPairs)
{
    struct TCase {
        Colour A, B;
        double Ratio;
    };
    // Black on white gives the largest possible ratio, (1 + 0.05) / (0 + 0.05) = 21, and a colour
    // on itself the smallest, 1.
    const TCase cases[] = {
        {Black, White, 21},
        {White, White, 1},
        {FromRgb8(0x76, 0x76, 0x76), White, 4.54},
        {FromRgb8(0xef, 0xef, 0xef), White, 1.15},
    };
    for (const TCase& c : cases) {
        // The expected ratios are rounded to two decimals, hence the tolerance.
        EXPECT_NEAR(ContrastRatio(c.A, c.B), c.Ratio, 0.005);
        // Exact equality: the order of the two colours must not matter at all.
        EXPECT_EQ(ContrastRatio(c.A, c.B), ContrastRatio(c.B, c.A));
    }
}

TEST(ColourTest, HexTextAndHsl)
{
    EXPECT_EQ(HexText(FromRgb8(0x12, 0xab, 0xff)), "#12abff");
    // Lightness 128 is a hair over one half: Qt's numbers, which
    // qt_colour_agreement_tests check in full.
    EXPECT_EQ(HexText(FromHsl(0, 255, 128)), "#ff0101");
    EXPECT_EQ(HexText(FromHsl(120, 255, 128)), "#01ff01");
    EXPECT_EQ(HexText(FromHsl(600, 255, 128)), "#0101ff");  // 240 degrees
    // Without saturation the hue has no effect, and lightness 51 is 0x33 in each channel.
    EXPECT_EQ(HexText(FromHsl(77, 0, 51)), "#333333");
}

TEST(ColourTest, ReadableOnTakesTheFirstThatReads)
{
    // Too pale to read on white but clear on a dark background, so the same candidate is rejected
    // in the first two checks and taken in the third.
    const Colour grey = FromRgb8(0x99, 0x99, 0x99);
    EXPECT_EQ(ReadableOn(White, {grey, FromRgb8(0x22, 0x22, 0x22)}), FromRgb8(0x22, 0x22, 0x22));
    // When no candidate reads, the answer falls back to black or white, whichever suits the
    // background.
    EXPECT_EQ(ReadableOn(White, {grey}), Black);
    EXPECT_EQ(ReadableOn(FromRgb8(0x10, 0x10, 0x40), {grey}), grey);
    EXPECT_EQ(ReadableOn(FromRgb8(0x10, 0x10, 0x40), {FromRgb8(0x30, 0x30, 0x30)}), White);
}

TEST(ColourTest, MixedAndOver)
{
    EXPECT_EQ(Mixed(Black, White, 0), Black);
    EXPECT_EQ(Mixed(Black, White, 1), White);
    EXPECT_EQ(HexText(Mixed(Black, White, 0.5)), "#808080");
    Colour halfRed = FromRgb8(255, 0, 0);
    // Alpha has 16 bits, so 0x8000 of 0xffff is a hair over one half. White's share of green and
    // blue is then just under 127.5, giving 7f where the even mix above gives 80.
    halfRed.Alpha = 0x8000;
    EXPECT_EQ(HexText(Over(halfRed, White)), "#ff7f7f");
}

// Seeded random backgrounds and text colours, translucent text included:
// every cycle's ring stands out from the background, and its labels read
// on its fill.
TEST(CycleColoursTest, ReadableOnAnyBackground)
{
    // A fixed seed, so that a failing trial comes back on the next run of the same build.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> channel(0, 255);
    for (int trial = 0; trial < 300; ++trial) {
        const Colour background = FromRgb8(channel(random), channel(random), channel(random));
        Colour text = FromRgb8(channel(random), channel(random), channel(random));
        // Multiplying by 0x101 spreads 0 to 255 over the full 16 bits: 255 becomes 65535, fully
        // opaque, and 0 stays fully transparent.
        text.Alpha = static_cast<std::uint16_t>(channel(random) * 0x101);
        for (int index = 0; index < 30; ++index) {
            const CycleColours colours = ColoursOfCycle(index, background, text);
            ASSERT_GE(ContrastRatio(colours.Ring, background), MinimumGraphicContrast)
                << HexText(background) << " cycle " << index;
            // Labels are measured against the cycle's fill, not the background, since that is what
            // lies behind them.
            ASSERT_GE(ContrastRatio(colours.Label, colours.Fill), MinimumTextContrast)
                << HexText(background) << " on " << HexText(text) << " cycle " << index;
        }
    }
}

// Only consecutive indices are compared, on a light and on a dark background; cycles further apart
// may share a colour.
TEST(CycleColoursTest, NeighboursDifferInHue)
{
    for (const Colour background : {White, FromRgb8(0x12, 0x14, 0x17)})
        for (int index = 1; index < 30; ++index)
            EXPECT_NE(CycleColour(index, background), CycleColour(index - 1, background));
}

}  // namespace
