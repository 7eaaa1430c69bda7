// The drawing's colour arithmetic gives Qt's numbers to the bit: the
// desktop hands its QColors over and paints what comes back, and its
// pictures must not change by a pixel for it.

#include <gtest/gtest.h>

#include <QColor>
#include <random>

#include "diagram/colour.h"

namespace {

using namespace diagram;

Colour Plain(const QColor& colour)
{
    const QRgba64 channels = colour.rgba64();
    return {channels.red(), channels.green(), channels.blue(), channels.alpha()};
}

// Every hue and lightness, at the saturations the drawing uses and the
// ends of the range.
TEST(QtColourAgreementTest, Hsl)
{
    for (const int saturation : {0, 1, 128, 170, 190, 254, 255})
        for (int hue = 0; hue < 360; ++hue)
            for (int lightness = 0; lightness < 256; ++lightness)
                ASSERT_EQ(FromHsl(hue, saturation, lightness),
                          Plain(QColor::fromHsl(hue, saturation, lightness)))
                    << hue << " " << saturation << " " << lightness;
}

// Qt's own mixing: float channels in, fromRgbF out; and the 8-bit names.
TEST(QtColourAgreementTest, MixingAndNames)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> channel(0, 0xffff);
    std::uniform_real_distribution<double> share(0, 1);
    for (int trial = 0; trial < 100000; ++trial) {
        const QColor from = QColor::fromRgba64(channel(random), channel(random), channel(random));
        const QColor to = QColor::fromRgba64(channel(random), channel(random), channel(random));
        const double part = share(random);
        const auto mix = [part](float a, float b) { return a + (b - a) * part; };
        const QColor mixed = QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                                              mix(from.blueF(), to.blueF()));
        ASSERT_EQ(Mixed(Plain(from), Plain(to), part), Plain(mixed));
        ASSERT_EQ(HexText(Plain(from)), from.name().toStdString());
    }
}

}  // namespace
