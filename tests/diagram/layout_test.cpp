// The layout's room for labels: nodes grow to hold a long label whole when
// the area has room, labels shrink a little when only that makes them fit,
// and only then are they cut short; and the part of the area a picture
// keeps.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "diagram/cycle_layout.h"
#include "diagram/label_estimate.h"

namespace {

using namespace diagram;

// Labels whose widest is ems times the pixel size.
LabelMeasure Widest(double ems)
{
    return [ems](int pixelSize) { return ems * pixelSize; };
}

double Right(const Rect& rect)
{
    return rect.Origin.X + rect.Size.Width;
}

double Bottom(const Rect& rect)
{
    return rect.Origin.Y + rect.Size.Height;
}

bool Inside(const Rect& inner, const Rect& outer)
{
    const double slack = 1e-9;
    return inner.Origin.X >= outer.Origin.X - slack && inner.Origin.Y >= outer.Origin.Y - slack &&
           Right(inner) <= Right(outer) + slack && Bottom(inner) <= Bottom(outer) + slack;
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.Origin.X < Right(b) && b.Origin.X < Right(a) && a.Origin.Y < Bottom(b) && b.Origin.Y < Bottom(a);
}

// Every cycle inside the area, none over another.
void ExpectFits(const CycleLayout& layout, const std::vector<int>& lengths, const Size& area)
{
    ASSERT_EQ(layout.Cycles.size(), lengths.size());
    for (std::size_t k = 0; k < layout.Cycles.size(); ++k) {
        EXPECT_EQ(layout.Cycles[k].Nodes.size(), static_cast<std::size_t>(lengths[k]));
        EXPECT_TRUE(Inside(layout.Cycles[k].Bounds, {{0, 0}, area})) << "cycle " << k;
        for (std::size_t other = 0; other < k; ++other)
            EXPECT_FALSE(Overlap(layout.Cycles[other].Bounds, layout.Cycles[k].Bounds)) << other << ", " << k;
    }
}

enum class TRoom {
    AsUsual,  // the labels fit the usual nodes: nothing changes
    Grown,    // larger nodes, labels of the usual size, whole
    Shrunk,   // labels made smaller, but readable, to be whole
    Cut,      // no room even so: usual nodes, labels cut short
};

struct TRoomCase {
    const char* Name;
    std::vector<int> Lengths;
    Size Area;
    double Ems;  // the widest label's width per pixel of font size
    TRoom Room;
};

// Its name, rather than its bytes, some of which are padding.
void PrintTo(const TRoomCase& test, std::ostream* out)
{
    *out << test.Name;
}

class LabelRoomTest : public testing::TestWithParam<TRoomCase> {};

TEST_P(LabelRoomTest, LabelsAreWholeWhereverThereIsRoom)
{
    const TRoomCase& test = GetParam();
    const CycleLayout usual = LayOutCycles(test.Lengths, test.Area);
    const CycleLayout layout = LayOutCycles(test.Lengths, test.Area, Widest(test.Ems));
    ExpectFits(layout, test.Lengths, test.Area);
    const int usualSize = LabelPixelSize(usual.NodeRadius);
    EXPECT_EQ(usual.LabelPixelSize, usualSize);
    EXPECT_EQ(usual.LabelRoom, LabelWidth(usual.NodeRadius));
    EXPECT_EQ(layout.LabelRoom, LabelWidth(layout.NodeRadius));
    const bool whole = layout.LabelRoom >= test.Ems * layout.LabelPixelSize;
    switch (test.Room) {
    case TRoom::AsUsual:
        EXPECT_EQ(layout.NodeRadius, usual.NodeRadius);
        EXPECT_EQ(layout.LabelPixelSize, usualSize);
        EXPECT_TRUE(whole);
        break;
    case TRoom::Grown:
        EXPECT_GT(layout.NodeRadius, MaxNodeRadius);
        EXPECT_EQ(layout.LabelPixelSize, usualSize);
        EXPECT_TRUE(whole);
        break;
    case TRoom::Shrunk:
        EXPECT_LT(layout.LabelPixelSize, usualSize);
        EXPECT_GE(layout.LabelPixelSize, ReadableLabelPixelSize);
        EXPECT_GE(layout.NodeRadius, usual.NodeRadius);
        EXPECT_TRUE(whole);
        break;
    case TRoom::Cut:
        EXPECT_EQ(layout.NodeRadius, usual.NodeRadius);
        EXPECT_EQ(layout.LabelPixelSize, usualSize);
        EXPECT_FALSE(whole);
        break;
    }
    // The same cycles, in the same order, wherever they went.
    if (test.Room == TRoom::AsUsual || test.Room == TRoom::Cut) {
        for (std::size_t k = 0; k < usual.Cycles.size(); ++k)
            EXPECT_EQ(layout.Cycles[k].Nodes, usual.Cycles[k].Nodes);
    }
}

// "Milano" is about 3.3 ems in DejaVu Sans, "1" 0.64; a 30-letter element
// about 18.
INSTANTIATE_TEST_SUITE_P(
    Labels, LabelRoomTest,
    testing::Values(TRoomCase{"Digits", {3, 2, 1}, {480, 480}, 1.3, TRoom::AsUsual},
                    TRoomCase{"MilanoAndRoma", {2}, {480, 480}, 3.3, TRoom::Grown},
                    TRoomCase{"CitiesInSeveralCycles", {3, 2, 1, 1}, {900, 300}, 3.3, TRoom::Grown},
                    TRoomCase{"ThirtyShortWords", {30}, {480, 480}, 2.3, TRoom::Shrunk},
                    TRoomCase{"ThirtyCities", {30}, {480, 480}, 3.3, TRoom::Cut},
                    TRoomCase{"ThirtyLetters", {3, 2, 1, 1}, {480, 480}, 18, TRoom::Cut}),
    [](const testing::TestParamInfo<TRoomCase>& info) { return std::string(info.param.Name); });

// Whatever the cycles, the area and the labels: the cycles fit, nodes are
// never smaller nor labels larger than usual, labels no smaller than
// readable, and a label is cut short only in the usual layout.
TEST(LabelRoomPropertyTest, GrownLayoutsStillFit)
{
    std::mt19937 random(19);
    for (int round = 0; round < 300; ++round) {
        std::vector<int> lengths(std::uniform_int_distribution(1, 8)(random));
        for (int& length : lengths)
            length = std::uniform_int_distribution(1, 12)(random);
        const Size area{std::uniform_real_distribution(60.0, 1200.0)(random),
                        std::uniform_real_distribution(60.0, 900.0)(random)};
        const double ems = std::uniform_real_distribution(0.5, 20.0)(random);
        SCOPED_TRACE(testing::Message() << "round " << round << ", area " << area.Width << " by "
                                        << area.Height << ", " << ems << " ems");
        const CycleLayout usual = LayOutCycles(lengths, area);
        const CycleLayout layout = LayOutCycles(lengths, area, Widest(ems));
        ExpectFits(layout, lengths, area);
        const int usualSize = usual.LabelPixelSize;
        EXPECT_GE(layout.NodeRadius, usual.NodeRadius);
        EXPECT_LE(layout.LabelPixelSize, usualSize);
        EXPECT_GE(layout.LabelPixelSize, std::min(usualSize, ReadableLabelPixelSize));
        if (layout.LabelRoom < ems * layout.LabelPixelSize) {
            EXPECT_EQ(layout.NodeRadius, usual.NodeRadius);
            EXPECT_EQ(layout.LabelPixelSize, usualSize);
        }
    }
}

TEST(LabelEstimateTest, NoNarrowerThanCommonFonts)
{
    // DejaVu Sans, the widest of them: "Milano" 3.28 ems, "12" 1.27, "Wm"
    // 1.96, "α" 0.66.
    EXPECT_GE(EstimatedLabelEms("Milano"), 3.28);
    EXPECT_GE(EstimatedLabelEms("12"), 1.27);
    EXPECT_GE(EstimatedLabelEms("Wm"), 1.96);
    EXPECT_GE(EstimatedLabelEms("α"), 0.66);
    EXPECT_EQ(EstimatedLabelEms("αβ"), 2 * EstimatedLabelEms("α"));
    EXPECT_EQ(EstimatedLabelEms(""), 0);
}

struct TPictureCase {
    std::vector<int> Lengths;
    Size Area;
};

class PictureBoundsTest : public testing::TestWithParam<TPictureCase> {};

// The picture holds every cycle with the margin around it, where the area
// has room for the margin, in whole pixels, and nothing more.
TEST_P(PictureBoundsTest, CyclesAndTheirMarginOnly)
{
    const Size area = GetParam().Area;
    const CycleLayout layout = LayOutCycles(GetParam().Lengths, area, Widest(3.3));
    const Rect picture = PictureBounds(layout, area, PictureMargin);
    EXPECT_TRUE(Inside(picture, {{0, 0}, area}));
    for (const double value : {picture.Origin.X, picture.Origin.Y, Right(picture), Bottom(picture)})
        EXPECT_EQ(value, std::round(value));
    double left = area.Width, top = area.Height, right = 0, bottom = 0;
    for (const CyclePlace& place : layout.Cycles) {
        EXPECT_TRUE(Inside(place.Bounds, picture));
        left = std::min(left, place.Bounds.Origin.X);
        top = std::min(top, place.Bounds.Origin.Y);
        right = std::max(right, Right(place.Bounds));
        bottom = std::max(bottom, Bottom(place.Bounds));
    }
    // Each side the margin away from the cycles, a pixel more for whole
    // pixels, or at the area's edge.
    for (const auto& [gap, edge] : {std::pair{left - picture.Origin.X, picture.Origin.X},
                                    std::pair{top - picture.Origin.Y, picture.Origin.Y},
                                    std::pair{Right(picture) - right, area.Width - Right(picture)},
                                    std::pair{Bottom(picture) - bottom, area.Height - Bottom(picture)}}) {
        EXPECT_LE(gap, PictureMargin + 1);
        EXPECT_TRUE(gap >= PictureMargin || edge == 0) << gap;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PictureBoundsTest,
                         testing::Values(TPictureCase{{1}, {480, 480}}, TPictureCase{{2}, {601, 333}},
                                         TPictureCase{{3, 2, 1}, {900, 300}}, TPictureCase{{30}, {480, 480}},
                                         TPictureCase{std::vector<int>(30, 1), {200, 150}}));

TEST(PictureBoundsTest, NothingDrawnKeepsTheWholeArea)
{
    const Size area{300, 200};
    EXPECT_EQ(PictureBounds(LayOutCycles({}, area), area, PictureMargin), (Rect{{0, 0}, area}));
}

}  // namespace
