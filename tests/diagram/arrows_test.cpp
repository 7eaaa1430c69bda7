// The arrows of the drawing: each leaves the node of an element at its
// edge and ends, its head's tip, at the edge of the node of the element's
// image.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "diagram/cycle_arrows.h"
#include "diagram/cycle_layout.h"

namespace {

using namespace diagram;

double Distance(const Point& a, const Point& b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

// Cycle lengths and the area they are laid out in; together they decide the node radius and so how
// short the arrows get.
struct TArrowCase {
    std::vector<int> Lengths;
    Size Area;
};

class ArrowsTest : public testing::TestWithParam<TArrowCase> {};

TEST_P(ArrowsTest, EveryArrowJoinsAnElementToItsImage)
{
    // Goes through the same steps as a drawing: layout, then a style from the node radius, then
    // the arrows of each cycle, then their outlines.
    const CycleLayout layout = LayOutCycles(GetParam().Lengths, GetParam().Area);
    const double radius = layout.NodeRadius;
    // With a radius of zero the distance checks below would say little.
    ASSERT_GT(radius, 0);
    const ArrowStyle style = StyleForNodes(radius);
    for (const CyclePlace& place : layout.Cycles) {
        const std::vector<ArcArrow> arrows = CycleArrows(place, radius);
        const std::size_t count = place.Nodes.size();
        ASSERT_EQ(arrows.size(), count == 1 ? 1u : count);
        for (std::size_t i = 0; i < arrows.size(); ++i) {
            const ArcArrow& arrow = arrows[i];
            ASSERT_LT(arrow.From, arrow.To);
            const Point& element = place.Nodes[i];
            // The last element's image is the first, so the index wraps round. In a cycle of
            // length 1 it wraps to the element itself, and its one arrow is a loop.
            const Point& image = place.Nodes[(i + 1) % count];
            // Being exactly one radius from the node's centre means that the arrow starts on the
            // node's edge; the tip is tested the same way against the image.
            EXPECT_NEAR(Distance(OnCircle(arrow.Centre, arrow.Radius, arrow.From), element), radius, 1e-9);
            const ArrowOutline outline = OutlineOf(arrow, style);
            EXPECT_NEAR(Distance(outline.Tip, image), radius, 1e-9);
            // The band stops under the head, and the head's base lies back
            // along the arrow, on both sides of it.
            EXPECT_LE(outline.End, arrow.To);
            // Even on a very short arrow the head may not push the band's end back past its start.
            EXPECT_GE(outline.End, arrow.From);
            // Equal distances from the tip keep the head symmetrical.
            EXPECT_NEAR(Distance(outline.HeadLeft, outline.Tip), Distance(outline.HeadRight, outline.Tip),
                        1e-9);
            EXPECT_LT(outline.Inner, outline.Outer);
            // Everything drawn stays inside the cycle's bounds.
            for (const Point& point : {outline.Tip, outline.HeadLeft, outline.HeadRight}) {
                EXPECT_GE(point.X, place.Bounds.Origin.X - 1e-9);
                EXPECT_LE(point.X, place.Bounds.Origin.X + place.Bounds.Size.Width + 1e-9);
                EXPECT_GE(point.Y, place.Bounds.Origin.Y - 1e-9);
                EXPECT_LE(point.Y, place.Bounds.Origin.Y + place.Bounds.Size.Height + 1e-9);
            }
        }
    }
}

// From a lone loop to crowded drawings with 30 elements in all, including thirty fixed elements in
// a small area, where nodes are smallest.
INSTANTIATE_TEST_SUITE_P(Shapes, ArrowsTest,
                         testing::Values(TArrowCase{{1}, {480, 480}}, TArrowCase{{2}, {480, 480}},
                                         TArrowCase{{3}, {480, 480}}, TArrowCase{{30}, {480, 480}},
                                         TArrowCase{{7, 6, 5, 4, 3, 2, 1, 1, 1}, {900, 200}},
                                         TArrowCase{std::vector<int>(15, 2), {330, 330}},
                                         TArrowCase{std::vector<int>(30, 1), {200, 150}}));

TEST(ArrowStyleTest, ThicknessFollowsTheNodesWithinBounds)
{
    // The width is a tenth of the radius but at least 1, and the head half the radius, kept
    // between 3 and 12. Radius 5 would give 0.5 and 2.5, so both are raised; 22 gives 2.2 and 11
    // untouched; 40 would give 20 and is cut to 12.
    EXPECT_EQ(StyleForNodes(5).Width, 1);
    EXPECT_EQ(StyleForNodes(5).HeadLength, 3);
    EXPECT_EQ(StyleForNodes(22).Width, 2.2);
    EXPECT_EQ(StyleForNodes(22).HeadLength, 11);
    EXPECT_EQ(StyleForNodes(40).HeadLength, 12);
}

}  // namespace
