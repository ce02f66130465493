// The multi-wire note's geometry as numbers: the box of rows with the default sizes, the leader's
// angle steps, the marks round routes drawn either way, the box moved to the other side and
// back, and the settings read from WireTool.ini.
#include "AddIn/WireBundle/common/note/note_geometry.h"

#include "AddIn/WireBundle/common/wire_texts.h"

#include "host/base/paths.h"
#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

namespace {

namespace fs = std::filesystem;
using host::Point3d;
using wirebundle::note::NoteSizes;

// The tolerance absorbs the rounding of sine and cosine in the leader cases. A failure is reported
// at these lines, so callers that loop set a SCOPED_TRACE to show which case it was.
void ExpectNear(const Point3d& actual, const Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

TEST(NoteGeometry, ThreeRowsWithTheDefaultsMakeABoxOf13Point5)
{
    // With text height 2.0 and line spacing 2.5 the pitch is 4.5, so three rows reach 13.5 above
    // the anchor. The widest row, 30, plus the offset of 4 gives the width of 34.
    const Point3d anchor(100, 50, 0);
    const auto box = wirebundle::note::LayoutNoteBox(anchor, {20.0, 30.0, 25.0}, NoteSizes{}, 1.0);
    EXPECT_DOUBLE_EQ(box.pitch, 4.5);
    EXPECT_DOUBLE_EQ(box.textHeight, 2.0);
    EXPECT_DOUBLE_EQ(box.width, 34.0) << "the widest row plus the offset";
    // Three rows need four lines. They count from the bottom up, while the texts count from the
    // top down.
    ASSERT_EQ(box.lines.size(), 4u);
    for (std::size_t k = 0; k < box.lines.size(); ++k) {
        SCOPED_TRACE(k);
        ExpectNear(box.lines[k].start, {100, 50 + 4.5 * static_cast<double>(k), 0});
        ExpectNear(box.lines[k].end, {134, 50 + 4.5 * static_cast<double>(k), 0});
    }
    ASSERT_EQ(box.textPositions.size(), 3u);
    // Each baseline lies 1.0 above the lower line of its row: 9 + 1, 4.5 + 1 and 0 + 1.
    const double baselines[] = {10.0, 5.5, 1.0};  // the top row first
    for (std::size_t i = 0; i < 3; ++i)
        ExpectNear(box.textPositions[i], {104, 50 + baselines[i], 0});
    ExpectNear(box.farBorder.start, {134, 50, 0});
    ExpectNear(box.farBorder.end, {134, 63.5, 0});
    ExpectNear(box.nearBorder.end, {100, 63.5, 0});

    // The scale multiplies the sizes but not the row widths, which are taken as already measured:
    // the pitch is 4.5 * 10 = 45 and the width 20 + 4 * 10 = 60. The text starts at 100 + 40 and
    // 50 + 10.
    const auto scaled = wirebundle::note::LayoutNoteBox(anchor, {20.0}, NoteSizes{}, 10.0);
    EXPECT_DOUBLE_EQ(scaled.pitch, 45.0);
    EXPECT_DOUBLE_EQ(scaled.width, 60.0);
    ExpectNear(scaled.textPositions[0], {140, 60, 0});

    // With no rows the offset is not added either. One line of zero length remains at the anchor,
    // and the far border shrinks to the same point.
    const auto empty = wirebundle::note::LayoutNoteBox(anchor, {}, NoteSizes{}, 1.0);
    EXPECT_DOUBLE_EQ(empty.width, 0.0);
    ASSERT_EQ(empty.lines.size(), 1u);
    ExpectNear(empty.lines[0].end, anchor);
    ExpectNear(empty.farBorder.end, anchor);
    EXPECT_TRUE(empty.textPositions.empty());
}

TEST(NoteGeometry, TheLeaderSnapsToTheCorrectionAnglesSteps)
{
    struct Case {
        double cursorDeg, stepDeg;
        bool correction;
        double leaderDeg;
    };
    // The angle goes to the nearest multiple of the step: 7 / 15 is below a half and gives 0, 8 /
    // 15 is above it and gives 15, and 353 / 15 = 23.5 and a little more gives 24 * 15 = 360. The
    // case of 5 by 10 sits on the midpoint and is expected at 0.
    const Case cases[] = {
        {7, 15, true, 0}, {8, 15, true, 15}, {353, 15, true, 360},
        {5, 10, true, 0}, {7, 15, false, 7},  // the correction off: the cursor itself
    };
    // A start away from the origin shows that the angle is measured from the start point.
    const Point3d start(10, 10, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cursorDeg << " by " << c.stepDeg);
        NoteSizes sizes;
        sizes.correctionAngleDeg = c.stepDeg;
        sizes.angleCorrection = c.correction;
        const double rad = c.cursorDeg * std::numbers::pi / 180;
        const Point3d cursor(start.x + 50 * std::cos(rad), start.y + 50 * std::sin(rad), 0);
        const Point3d end = wirebundle::note::LeaderEnd(start, cursor, sizes);
        const double leaderRad = c.leaderDeg * std::numbers::pi / 180;
        // The leader keeps the cursor's distance of 50; the correction turns it without changing
        // its length.
        ExpectNear(end,
                   {start.x + 50 * std::cos(leaderRad), start.y + 50 * std::sin(leaderRad), 0});
    }
}

TEST(NoteGeometry, ARouteDrawnEitherWayGetsTheSameArcAndTick)
{
    const NoteSizes sizes;
    // The pick at (40, 7) is dropped square onto the route, which gives the base (40, 0). The tick
    // crosses there from y = -1 to y = 1.
    const auto forward =
        wirebundle::note::RouteMarksFor({0, 0, 0}, {100, 0, 0}, {40, 7, 0}, 1.0, sizes);
    const auto backward =
        wirebundle::note::RouteMarksFor({100, 0, 0}, {0, 0, 0}, {40, 7, 0}, 1.0, sizes);
    // Both results are optional and are dereferenced below, so the test has to stop here if either
    // is missing.
    ASSERT_TRUE(forward && backward);
    for (const auto* marks : {&*forward, &*backward}) {
        ExpectNear(marks->base, {40, 0, 0});
        EXPECT_DOUBLE_EQ(marks->arcMajorAxisDeg, 90.0);
        EXPECT_DOUBLE_EQ(marks->arcMajorRadius, 1.0);
        EXPECT_DOUBLE_EQ(marks->arcMinorRadius, 0.8);
        ExpectNear(marks->leaderStart, {40, 1, 0});  // the tick end with the greater y
    }
    // Reversing the route swaps the tick's ends. The leader start does not swap with them, because
    // it is picked by the greater y and not by the tick's direction.
    ExpectNear(forward->tick.start, backward->tick.end);
    ExpectNear(forward->tick.end, backward->tick.start);
    // The point is 29 away from the lower end and 31 from the upper one.
    ExpectNear(wirebundle::note::NearerTickEnd(forward->tick, {40, -30, 0}), {40, -1, 0});

    // A vertical route: the arc's major axis lies across it; a level tick's ends tie on y.
    const auto upward =
        wirebundle::note::RouteMarksFor({0, 0, 0}, {0, 100, 0}, {5, 30, 0}, 2.0, sizes);
    ASSERT_TRUE(upward);
    // The route runs at 90 degrees and the axis is square to it, given as 180 and not as 0. The
    // radius is the default 1.0 times the scale of 2.0.
    EXPECT_DOUBLE_EQ(upward->arcMajorAxisDeg, 180.0);
    EXPECT_DOUBLE_EQ(upward->arcMajorRadius, 2.0);
    // Since y does not decide between the ends here, x is left unchecked.
    EXPECT_NEAR(upward->leaderStart.y, 30.0, 1e-9);
    EXPECT_FALSE(wirebundle::note::RouteMarksFor({0, 0, 0}, {100, 0, 0}, {140, 7, 0}, 1.0, sizes))
        << "a foot beyond the piece: no note";
}

TEST(NoteGeometry, TheBoxGoesLeftOfTheAnchorAndBackExactly)
{
    const Point3d anchor(100, 50, 0);
    // Only x counts: a cursor level with the anchor's x belongs to the right side, and y = 80
    // makes no difference to the left one.
    EXPECT_EQ(wirebundle::note::SideOfCursor(anchor, {100, 0, 0}), 1);
    EXPECT_EQ(wirebundle::note::SideOfCursor(anchor, {99.9, 80, 0}), -1);
    const double width = 34.0;
    struct Case {
        const char* what;
        double factor, left, back;
    };
    // The shift is factor * width * side. The far border goes from 134 by twice the width to 66,
    // while a line from 100 to 134 moves once and lies between 66 and 100. The shifts are
    // relative, so they fit a box that is changing sides; applied twice the same way, they would
    // carry it too far.
    const Case cases[] = {
        {"lines and texts", 1, -34, 34},
        {"the far border", 2, -68, 68},
        {"the near border stays", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(wirebundle::note::SideShift(c.factor, width, -1), c.left);
        EXPECT_DOUBLE_EQ(wirebundle::note::SideShift(c.factor, width, 1), c.back);
        EXPECT_DOUBLE_EQ(134 + c.left + c.back, 134) << "there and back is exact";
    }
}

TEST(NoteGeometry, TheSizesComeFromTheBuildsNoteSection)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
    // The folder has the same name on every run, so keys left by an earlier run must go first.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const NoteSizes defaults =
        wirebundle::note::ReadNoteSizes(wirebundle::BuildKind::General, std::nullopt);
    EXPECT_DOUBLE_EQ(defaults.widthFactor, 0.8);
    EXPECT_DOUBLE_EQ(defaults.majorRadius, 1.0);
    EXPECT_DOUBLE_EQ(defaults.minorRadius, 0.8);
    const fs::path file = folder / "WireTool.ini";
    const std::wstring section = wirebundle::NoteSectionOf(wirebundle::BuildKind::General);
    for (const auto& [key, value] :
         {std::pair{L"文字高さ", L"3.0"}, std::pair{L"文字幅", L"1.5"},
          std::pair{L"楕円弧長径", L"2.5"}, std::pair{L"引出線角度補正", L"なし"}})
        ASSERT_TRUE(host::WriteProfileString(file, section, key, value));
    // The file stores a text width, and the factor is width over height: 1.5 / 3.0 = 0.5, against
    // 1.6 / 2.0 = 0.8 by default. Keys that were not written keep their defaults, so the minor
    // radius stays at 0.8 although the major one grew, and the line spacing at 2.5.
    const NoteSizes read = wirebundle::note::ReadNoteSizes(wirebundle::BuildKind::General, file);
    EXPECT_DOUBLE_EQ(read.textHeight, 3.0);
    EXPECT_DOUBLE_EQ(read.widthFactor, 0.5);
    EXPECT_DOUBLE_EQ(read.majorRadius, 2.5);
    EXPECT_DOUBLE_EQ(read.minorRadius, 0.8);
    EXPECT_FALSE(read.angleCorrection);
    EXPECT_DOUBLE_EQ(read.lineSpacing, 2.5);
}

}  // namespace
