// A route piece hidden between two points: the area reaching 1000 units to either side, the
// break between the feet, the marks at the feet of a single-line piece and the break marks across
// the sides of a double-line one.
#include "tarvo/routeedit/hidden/hide_two_points.h"

#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/routeedit/hidden/hide_marks.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::testing {
namespace {

class HideTwoPointsTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(CopySampleFolders({"System/破断記号"}));
        ASSERT_TRUE(host::FindOrAddLayer(Db(), L"_KX_HIDEMARK"));
        UseSettingsText("");
        SetHideMarkType(2);
    }
    void TearDown() override
    {
        SetHideMarkType(0);
        HideDrawingTest::TearDown();
    }
    host::ObjectId PieceFrom(const wchar_t* name, const host::Point3d& a, const host::Point3d& b,
                             std::vector<std::pair<host::Point3d, host::Point3d>> lines)
    {
        HidePartSpec spec;
        spec.name = name;
        spec.at = a;
        spec.lines = std::move(lines);
        spec.connects = spec.lengths = {a, b};
        spec.link = L"1|0|0|0|01|0|";
        spec.attributes = {{L"S401", L"2500"}, {L"PMSK", L"1"}};
        return Part(spec);
    }
    std::vector<HideMember> Marks(host::ObjectId piece) { return On(Lines(piece), L"_KX_HIDEMARK"); }
};

void ExpectNear(const host::Point3d& actual, const host::Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
}

TEST(TwoPointHideAreaTest, TheAreaReachesAThousandUnitsToEitherSide)
{
    const auto area = TwoPointHideArea({0, 0, 0}, {10, 0, 0}, {3, 1, 0}, {7, -1, 0});
    ASSERT_EQ(area.size(), 4u);
    // The direction runs from the end to the start (180°): +90 points down.
    ExpectNear(area[0], {3, -999, 0});
    ExpectNear(area[1], {3, 1001, 0});
    ExpectNear(area[2], {7, 999, 0});
    ExpectNear(area[3], {7, -1001, 0});
}

TEST_F(HideTwoPointsTest, ASingleLinePieceIsBrokenBetweenTheFeetWithAMarkAtEach)
{
    const host::ObjectId piece =
        PieceFrom(L"RT-P", {0, 0, 0}, {10, 0, 0}, {{{0, 0, 0}, {10, 0, 0}}});
    ASSERT_TRUE(HideBetweenTwoPoints(piece, {3, 0.5, 0}, {7, -0.5, 0}));
    ExpectRanges(On(Lines(piece), L"PIPE"), {{0, 3}, {7, 10}});
    // Square ticks (type 2) standing across the piece at x 3 and 7.
    const auto marks = Marks(piece);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[0].start.x, 3, 1e-6);
    EXPECT_NEAR(marks[0].end.x, 3, 1e-6);
    EXPECT_NEAR(marks[1].start.x, 7, 1e-6);
    EXPECT_NEAR(std::fabs(marks[1].start.y - marks[1].end.y), 2.0, 1e-6);
}

TEST_F(HideTwoPointsTest, ADoubleLinePieceGetsBreakMarksAcrossItsSidesAndNoTicks)
{
    const host::ObjectId piece = PieceFrom(L"RTM-D", {0, 0, 0}, {1000, 0, 0},
                                           {{{0, 100, 0}, {1000, 100, 0}}, {{0, -100, 0}, {1000, -100, 0}}});
    ASSERT_TRUE(HideBetweenTwoPoints(piece, {300, 20, 0}, {700, -20, 0}));
    ExpectRanges(On(Lines(piece), L"PIPE"), {{0, 300}, {0, 300}, {700, 1000}, {700, 1000}});
    // Two "D" marks of five lines, each running from side to side at one end of the stretch.
    const auto marks = Marks(piece);
    ASSERT_EQ(marks.size(), 10u);
    int atStart = 0, atEnd = 0;
    for (const HideMember& m : marks) {
        const bool onSide = std::fabs(std::fabs(m.start.y) - 100) < 1e-6 ||
                            std::fabs(std::fabs(m.end.y) - 100) < 1e-6;
        if (onSide && std::fabs(m.start.x - 300) < 1e-6)
            ++atStart;
        if (onSide && std::fabs(m.start.x - 700) < 1e-6)
            ++atEnd;
    }
    EXPECT_EQ(atStart, 2);
    EXPECT_EQ(atEnd, 2);
}

}  // namespace
}  // namespace tarvo::testing
