// The wire-count mark: its ticks, arc, earth tick and count text by count and earth switch at
// 1:100, and the snap of the cursor to a wiring route of straight and arc pieces (readable
// direction, nearest piece, nothing beyond the pieces).
#include "count_marks_fixture.h"
#include "tarvo/annotation/count_marks.h"


#include "host/db/color.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>

namespace tarvo::testing {
namespace {

namespace annotation = tarvo::annotation;
// The expected lengths below are multiples of this: a tick of 200, a text height of 200 and an arc
// radius of 100.
constexpr double kCountSize = 100.0;  // the mark size at 1:100
constexpr double kCountTestDegree = std::numbers::pi / 180.0;

// One part of a mark as a sentence: "tick 850,500", "earth 1150,500", "arc 1000,500",
// "text 12 1000,700".
std::string DescribeCountPart(const host::Entity& entity, const host::Point3d& at)
{
    // The place is written relative to the snap point and the fixed properties are checked on the
    // way. An entity that is no line, arc or text leaves the string empty, which matches no row.
    std::ostringstream out;
    auto place = [&](const host::Point3d& p) {
        // Rounding to whole units keeps floating-point noise out of the string: 49.9999999 reads
        // as 50, and a tiny negative value as 0 and not as -0.
        out << std::lround(p.x - at.x) << "," << std::lround(p.y - at.y);
    };
    if (const auto* line = dynamic_cast<const host::Line*>(&entity)) {
        // Taken from end to start, so the order of the end points matters. A tick drawn the other
        // way round would give -120 instead of 60 degrees and be reported as an unknown stroke.
        const host::Vector3d stroke = line->Start() - line->End();
        const long degrees = std::lround(std::atan2(stroke.y, stroke.x) / kCountTestDegree);
        out << (degrees == 60 ? "tick " : degrees == 120 ? "earth " : "stroke? ");
        place(host::Point3d{(line->Start().x + line->End().x) / 2, (line->Start().y + line->End().y) / 2, 0});
        EXPECT_NEAR(stroke.Length(), 2 * kCountSize, 1e-9);
    } else if (const auto* arc = dynamic_cast<const host::Arc*>(&entity)) {
        out << "arc ";
        place(arc->Center());
        EXPECT_NEAR(arc->Radius(), kCountSize, 1e-9);
        // Running counterclockwise from 45 to 315 degrees, the arc leaves a gap of 90 degrees
        // centred on the route's direction. The fixed angles hold because the marks described here
        // are made at angle 0.
        EXPECT_NEAR(arc->StartAngleRad(), 45 * kCountTestDegree, 1e-9);
        EXPECT_NEAR(arc->EndAngleRad(), 315 * kCountTestDegree, 1e-9);
    } else if (const auto* text = dynamic_cast<const host::Text*>(&entity)) {
        out << "text " << host::ToUtf8(text->TextString()) << " ";
        place(text->AlignmentPoint());
        EXPECT_NEAR(text->Height(), 2 * kCountSize, 1e-9);
    }
    // Colour 3 is the value CountMarkParts passes in, so this checks that each part takes over the
    // given colour.
    EXPECT_EQ(entity.ColorIndex(), 3);
    EXPECT_EQ(entity.GetLineWeight(), host::LineWeight::W000);
    return out.str();
}

// Makes the mark at angle 0 and keeps the order in which MakeCountMark returns the parts, so the
// rows fix that order as well as the places.
std::vector<std::string> CountMarkParts(const wchar_t* count, bool earth, const host::Point3d& at)
{
    std::vector<std::string> parts;
    for (const auto& entity : annotation::MakeCountMark(count, earth, at, 0.0, 3,
                                                        annotation::MakeCountMarkSizes(kCountSize, 0.8)))
        parts.push_back(DescribeCountPart(*entity, at));
    return parts;
}

// Texts are made in the working drawing's text style: the fixture gives one.
class CountMarkTest : public AnnoPlacementTest {};

TEST_F(CountMarkTest, TheMarkFollowsTheCountAndTheEarthSwitch)
{
    using Parts = std::vector<std::string>;
    struct Row {
        const wchar_t* count;
        bool earth;
        Parts parts;  // relative to the snap point, the route running along +x
    };
    // Ticks stand 100 apart. Without earth they are centred on the snap point: three begin at (3 -
    // 1) x 50 = 100 and step down to -100. With earth the earth tick takes +150 and the others
    // start at -150 and run backwards, giving -150, -250 and -350. The arc and the single tick
    // with text also move to -150. Text without a leading number counts as 0 and gives the arc; a
    // negative count gives nothing, not even the earth tick.
    const Row rows[] = {
        {L"0", false, {"arc 0,0"}},
        {L"0", true, {"arc -150,0", "earth 150,0"}},
        {L"1", false, {"tick 0,0"}},
        {L"2", false, {"tick 50,0", "tick -50,0"}},
        {L"3", false, {"tick 100,0", "tick 0,0", "tick -100,0"}},
        {L"3", true, {"tick -150,0", "tick -250,0", "tick -350,0", "earth 150,0"}},
        {L"1", true, {"tick -150,0", "earth 150,0"}},
        {L"12", false, {"tick 0,0", "text 12 0,200"}},
        {L"12", true, {"tick -150,0", "text 12 -150,200", "earth 150,0"}},
        // Kept as the count reads: a leading number counts, the text is written as typed.
        {L"5x", false, {"tick 0,0", "text 5x 0,200"}},
        {L"x", false, {"arc 0,0"}},
        {L"-1", false, {}},
        {L"-1", true, {}},
    };
    // Away from the origin, so that a part placed without regard to the snap point shows up as a
    // wrong offset.
    const host::Point3d snap{1000, 500, 0};
    for (const Row& row : rows) {
        SCOPED_TRACE(host::ToUtf8(row.count) + (row.earth ? " with earth" : ""));
        EXPECT_EQ(CountMarkParts(row.count, row.earth, snap), row.parts);
    }
}

TEST_F(CountMarkTest, TheTextStandsLeftOfTheDirectionAndTurnsWithIt)
{
    // At 90 degrees the route runs up, and its left side is -x. The text, 200 to the left, must
    // therefore move from (0, 200) to (-200, 0) and turn by the same angle.
    const auto mark = annotation::MakeCountMark(L"7", false, {0, 0, 0}, 90 * kCountTestDegree, 1,
                                                annotation::MakeCountMarkSizes(kCountSize, 0.8));
    // The tick comes first and the text second; the indexes below rely on this.
    ASSERT_EQ(mark.size(), 2u);
    const auto* text = dynamic_cast<const host::Text*>(mark[1].get());
    ASSERT_NE(text, nullptr);
    EXPECT_NEAR(text->AlignmentPoint().x, -2 * kCountSize, 1e-9);
    EXPECT_NEAR(text->AlignmentPoint().y, 0.0, 1e-9);
    EXPECT_NEAR(text->RotationRad(), 90 * kCountTestDegree, 1e-9);
    EXPECT_NEAR(text->WidthFactor(), 0.8, 1e-9);
    EXPECT_EQ(mark[0]->Linetype(), L"CONTINUOUS");
}

TEST_F(CountMarkTest, SizesAreMultiplesOfTheDrawingScale)
{
    // With a size of 50 the half pitch is 50 / 2 = 25, the earth offset 1.5 x 50 = 75, and text
    // height and offset are 2 x 50 = 100. The width factor passes through unscaled.
    const annotation::CountMarkSizes sizes = annotation::MakeCountMarkSizes(50.0, 0.7);
    EXPECT_DOUBLE_EQ(sizes.tickHalfLength, 50.0);
    EXPECT_DOUBLE_EQ(sizes.halfPitch, 25.0);
    EXPECT_DOUBLE_EQ(sizes.earthOffset, 75.0);
    EXPECT_DOUBLE_EQ(sizes.textHeight, 100.0);
    EXPECT_DOUBLE_EQ(sizes.textOffset, 100.0);
    EXPECT_DOUBLE_EQ(sizes.widthFactor, 0.7);
}

class CountSnapTest : public CountMarkDrawingTest {};

TEST_F(CountSnapTest, TheCursorSnapsToTheNearestPieceInItsReadableDirection)
{
    const host::ObjectId leftToRight = Wire({0, 0, 0}, {6000, 0, 0}, 2);
    const host::ObjectId rightToLeft = Wire({6000, 1000, 0}, {0, 1000, 0}, 4);
    // Drawn from top to bottom, so its raw direction is 270 degrees; the row below expects the
    // readable 90.
    const host::ObjectId vertical = Wire({8000, 3000, 0}, {8000, 0, 0});
    const host::ObjectId arc = ArcPiece({10000, 0, 0});
    const host::ObjectIdList route = {leftToRight, rightToLeft, vertical, arc};
    struct Row {
        const char* what;
        host::Point3d cursor;
        // Empty when no snap is expected; degrees and color are then not compared.
        std::optional<host::Point3d> snap;
        double degrees;
        int color;
    };
    // The x and y offset of the point at 45 degrees on the radius-1000 arc, about 707.1.
    const double d = 1000.0 / std::sqrt(2.0);
    // In the first row the cursor is 300 from the lower wire and 700 from the upper, so colour 2
    // wins; at y = 800 the upper is 200 away and colour 4 wins. On the arc at 45 degrees the
    // tangent is 135 or 315, and 315 is the readable one. In the last row the line through the
    // centre runs at -45 and 135 degrees, both outside the sweep from 0 to 90.
    const Row rows[] = {
        {"a left-to-right piece reads at 0", {2000, 300, 0}, host::Point3d{2000, 0, 0}, 0, 2},
        {"a right-to-left piece reads as one from left to right", {2000, 800, 0},
         host::Point3d{2000, 1000, 0}, 0, 4},
        {"a vertical piece gives 90", {8200, 1200, 0}, host::Point3d{8000, 1200, 0}, 90, 256},
        {"the arc meets the line from its centre through the cursor", {10000 + 2 * d, 2 * d, 0},
         host::Point3d{10000 + d, d, 0}, 315, 5},
        {"the line runs through the centre both ways", {10000 - d, -d, 0},
         host::Point3d{10000 + d, d, 0}, 315, 5},
        {"away from the arc's sweep and beyond every piece end", {11000, -1000, 0}, std::nullopt, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::optional<annotation::CountSnap> snap = annotation::FindCountSnap(route, row.cursor);
        ASSERT_EQ(snap.has_value(), row.snap.has_value());
        if (!snap)
            continue;
        EXPECT_NEAR(snap->point.x, row.snap->x, 1e-6);
        EXPECT_NEAR(snap->point.y, row.snap->y, 1e-6);
        // The remainder folds the difference into -180 to 180 degrees, so an angle of -45 equals
        // the expected 315.
        EXPECT_NEAR(std::remainder(snap->angleRad / kCountTestDegree - row.degrees, 360.0), 0.0, 1e-9);
        EXPECT_EQ(snap->colorIndex, row.color);
    }
}

TEST_F(CountSnapTest, OfEquallyNearPiecesTheFirstStaysAndPiecesWithoutPortsArePassedOver)
{
    const host::ObjectId lower = Wire({0, 0, 0}, {6000, 0, 0}, 1);
    const host::ObjectId upper = Wire({0, 1000, 0}, {6000, 1000, 0}, 2);
    kxcomn_test::PartSpec bare;  // a line but no connection points
    bare.name = L"RT-X";
    bare.codeLayerLines.emplace_back(L"0", host::Point3d{6000, 0, 0});
    bare.at = {0, 500, 0};
    bare.linkKind = 3;
    const host::ObjectId portless = builder->Place(bare);
    // The cursor is 500 from both wires. Swapping the list swaps the winner, so a later piece must
    // be strictly nearer to replace an earlier one.
    auto snap = annotation::FindCountSnap({lower, upper}, {3000, 500, 0});
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->colorIndex, 1);
    snap = annotation::FindCountSnap({upper, lower}, {3000, 500, 0});
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->colorIndex, 2);
    // The portless line is only 50 from the cursor and the upper wire 450, yet the snap must go to
    // the wire at y = 1000.
    snap = annotation::FindCountSnap({portless, upper}, {3000, 550, 0});
    ASSERT_TRUE(snap);
    EXPECT_NEAR(snap->point.y, 1000.0, 1e-9) << "the nearer piece has no connection points";
    EXPECT_FALSE(annotation::FindCountSnap({}, {0, 0, 0}));
}

}  // namespace
}  // namespace tarvo::testing
