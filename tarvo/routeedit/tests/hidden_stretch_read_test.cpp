// A route piece's hidden stretches read back from its drawn lines: single lines broken in the
// middle or at an end, a gap holding a route symbol, double lines broken on both or one side, and
// a CIP pipe's inner line left out, and a cable rack's lines away from half its width.
#include "tarvo/routeedit/edit/hidden_stretch_quads.h"

#include "tarvo/app/tests/hide_fixture.h"

#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace tarvo::testing {
namespace {

struct StretchBox {
    double x0, x1, y0, y1;
};

// The axis-parallel boxes of the areas, four corners each.
std::vector<StretchBox> StretchBoxes(const std::vector<host::Point3d>& quads)
{
    std::vector<StretchBox> boxes;
    for (std::size_t at = 0; at + 4 <= quads.size(); at += 4) {
        StretchBox box{quads[at].x, quads[at].x, quads[at].y, quads[at].y};
        for (std::size_t i = at; i < at + 4; ++i) {
            box.x0 = std::min(box.x0, quads[i].x);
            box.x1 = std::max(box.x1, quads[i].x);
            box.y0 = std::min(box.y0, quads[i].y);
            box.y1 = std::max(box.y1, quads[i].y);
        }
        boxes.push_back(box);
    }
    return boxes;
}

void ExpectStretchBox(const StretchBox& box, const StretchBox& expected)
{
    EXPECT_NEAR(box.x0, expected.x0, 1e-6);
    EXPECT_NEAR(box.x1, expected.x1, 1e-6);
    EXPECT_NEAR(box.y0, expected.y0, 1e-6);
    EXPECT_NEAR(box.y1, expected.y1, 1e-6);
}

class HiddenStretchReadTest : public HideDrawingTest {
protected:
    // A single-line piece from (x0, 0) to (x1, 0) inserted at x0, whose connection and length
    // points stand at (0, 0) and (1000, 0).
    host::ObjectId SingleLine(double x0, double x1)
    {
        HidePartSpec spec;
        spec.lines = {{{x0, 0, 0}, {x1, 0, 0}}};
        spec.connects = spec.lengths = {{0, 0, 0}, {1000, 0, 0}};
        spec.link = L"1|0|0|0|01|0|";
        spec.attributes = {{L"S401", L"2500"}};
        return Part(spec);
    }
    // A double-line pipe "RTM-P" from (0, 0) to (1000, 0), sides at y ±50 and more lines given.
    host::ObjectId DoubleLine(const wchar_t* link,
                              std::vector<std::pair<host::Point3d, host::Point3d>> more = {})
    {
        HidePartSpec spec;
        spec.name = L"RTM-P";
        spec.lines = {{{0, 50, 0}, {1000, 50, 0}}, {{0, -50, 0}, {1000, -50, 0}}};
        spec.lines.insert(spec.lines.end(), more.begin(), more.end());
        spec.connects = spec.lengths = {{0, 0, 0}, {1000, 0, 0}};
        spec.link = link;
        spec.attributes = {{L"S401", L"2500"}, {L"S120", L"100"}};
        return Part(spec);
    }
    void Cut(host::ObjectId piece, double x0, double x1, double y0, double y1)
    {
        std::vector<host::Point3d> area{{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
        ASSERT_EQ(HideUnderQuads(piece, area), 0);
    }
    // Adds an entity to the piece's block (block coordinates).
    void AddToBlock(host::ObjectId piece, std::unique_ptr<host::Entity> entity, const wchar_t* layer)
    {
        ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        ASSERT_TRUE(reference);
        auto record = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(record);
        (void)entity->SetLayer(layer);
        ASSERT_TRUE(record->AppendEntity(std::move(entity)));
    }
};

TEST_F(HiddenStretchReadTest, AnUnbrokenSingleLineHasNoHiddenStretch)
{
    const host::ObjectId piece = SingleLine(0, 1000);
    std::vector<host::Point3d> quads{{1, 2, 3}};
    EXPECT_EQ(GetHiddenStretchQuads(piece, quads), -1);
    EXPECT_TRUE(quads.empty());
}

TEST_F(HiddenStretchReadTest, AGapInTheMiddleGivesOneAreaTwoWideAcrossTheLine)
{
    const host::ObjectId piece = SingleLine(0, 1000);
    Cut(piece, 400, 600, -100, 100);
    std::vector<host::Point3d> quads;
    ASSERT_EQ(GetHiddenStretchQuads(piece, quads), 0);
    const auto boxes = StretchBoxes(quads);
    ASSERT_EQ(quads.size(), 4u);
    ExpectStretchBox(boxes[0], {400, 600, -1, 1});
}

TEST_F(HiddenStretchReadTest, APieceAwayFromTheOriginGivesItsAreaInDrawingCoordinates)
{
    HidePartSpec spec;
    spec.at = {5000, 2000, 0};
    spec.lines = {{{5000, 2000, 0}, {6000, 2000, 0}}};
    spec.connects = spec.lengths = {{5000, 2000, 0}, {6000, 2000, 0}};
    spec.link = L"1|0|0|0|01|0|";
    const host::ObjectId piece = Part(spec);
    Cut(piece, 5300, 5500, 1900, 2100);
    std::vector<host::Point3d> quads;
    ASSERT_EQ(GetHiddenStretchQuads(piece, quads), 0);
    ASSERT_EQ(quads.size(), 4u);
    ExpectStretchBox(StretchBoxes(quads)[0], {5300, 5500, 1999, 2001});
}

TEST_F(HiddenStretchReadTest, AGapHoldingARouteSymbolIsNoHiddenStretch)
{
    const host::ObjectId piece = SingleLine(0, 1000);
    Cut(piece, 400, 600, -100, 100);
    AddToBlock(piece, std::make_unique<host::Text>(host::Point3d(500, 0, 0), L"G", 50.0),
               L"_KX_経路記号");
    std::vector<host::Point3d> quads;
    EXPECT_EQ(GetHiddenStretchQuads(piece, quads), -1);
    EXPECT_TRUE(quads.empty());
}

TEST_F(HiddenStretchReadTest, ABreakAtTheStartCountsOnlyWithAHiddenLineMarkThere)
{
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        // Drawn from 100 only: the stretch 0-100 was broken off at the piece's start.
        const host::ObjectId piece = SingleLine(100, 1000);
        if (marked)
            AddToBlock(piece, std::make_unique<host::PointEntity>(host::Point3d(100, 0, 0)),
                       L"_KX_HIDEMARK");
        std::vector<host::Point3d> quads;
        if (!marked) {
            EXPECT_EQ(GetHiddenStretchQuads(piece, quads), -1);
            continue;
        }
        ASSERT_EQ(GetHiddenStretchQuads(piece, quads), 0);
        ASSERT_EQ(quads.size(), 4u);
        ExpectStretchBox(StretchBoxes(quads)[0], {-0.1, 100, -1, 1});
    }
}

TEST_F(HiddenStretchReadTest, ADoubleLineBrokenOnBothSidesGivesAnAreaBeyondItsSides)
{
    const host::ObjectId piece = DoubleLine(L"1|0|0|0|01|0|");
    Cut(piece, 400, 600, -100, 100);
    std::vector<host::Point3d> quads;
    ASSERT_EQ(GetHiddenStretchQuads(piece, quads), 0);
    ASSERT_EQ(quads.size(), 4u);
    ExpectStretchBox(StretchBoxes(quads)[0], {400, 600, -51, 51});
}

TEST_F(HiddenStretchReadTest, ADoubleLineBrokenOnOneSideOnlyHasNoHiddenStretch)
{
    const host::ObjectId piece = DoubleLine(L"1|0|0|0|01|0|");
    Cut(piece, 400, 600, 0, 100);
    std::vector<host::Point3d> quads;
    EXPECT_EQ(GetHiddenStretchQuads(piece, quads), -1);
    EXPECT_TRUE(quads.empty());
}

TEST_F(HiddenStretchReadTest, ACipPipeLeavesOutLinesAwayFromHalfItsDrawnWidth)
{
    // An inner line at y 20, unbroken: a CIP pipe does not count it as a side; another pipe
    // takes it as its second side, which then has a different count from the first.
    for (const wchar_t* link : {L"1|0|0|0|CIP|0|", L"1|0|0|0|SGP|0|"}) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(link)));
        const host::ObjectId piece = DoubleLine(link, {{{0, 20, 0}, {1000, 20, 0}}});
        Cut(piece, 400, 600, 30, 100);
        Cut(piece, 400, 600, -100, -30);
        std::vector<host::Point3d> quads;
        if (std::wstring(link).find(L"CIP") == std::wstring::npos) {
            EXPECT_EQ(GetHiddenStretchQuads(piece, quads), -1);
            continue;
        }
        ASSERT_EQ(GetHiddenStretchQuads(piece, quads), 0);
        ASSERT_EQ(quads.size(), 4u);
        ExpectStretchBox(StretchBoxes(quads)[0], {400, 600, -51, 51});
    }
}

TEST_F(HiddenStretchReadTest, ACableRackLeavesOutLinesAwayFromHalfItsWidth)
{
    // A rack 300 wide (S121): sides at y ±150, an unbroken inner line at y 100 that is no side.
    HidePartSpec spec;
    spec.name = L"RTM-R";
    spec.lines = {{{0, 150, 0}, {1000, 150, 0}},
                  {{0, -150, 0}, {1000, -150, 0}},
                  {{0, 100, 0}, {1000, 100, 0}}};
    spec.connects = spec.lengths = {{0, 0, 0}, {1000, 0, 0}};
    spec.link = L"4|0|0|0|01|0|";
    spec.attributes = {{L"S401", L"2500"}, {L"S121", L"300"}};
    const host::ObjectId rack = Part(spec);
    Cut(rack, 400, 600, 120, 200);
    Cut(rack, 400, 600, -200, -120);
    std::vector<host::Point3d> quads;
    ASSERT_EQ(GetHiddenStretchQuads(rack, quads), 0);
    ASSERT_EQ(quads.size(), 4u);
    ExpectStretchBox(StretchBoxes(quads)[0], {400, 600, -151, 151});
}

TEST_F(HiddenStretchReadTest, ASingleLineWithASectionDrawingAndHiddenLineOutlinesReadsAsDoubleLine)
{
    struct Case {
        const wchar_t* sectionDrawing;
        bool outline;  // an entity on "_KX_HIDE" in the block
        int result;
    };
    const Case cases[] = {
        {L"S-1", true, -1},  // read as a double line, which has no second side
        {L"S-1", false, 0},
        {L"-", true, 0},
        {L"", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.sectionDrawing) + (c.outline ? " with outline" : ""));
        HidePartSpec spec;
        spec.lines = {{{0, 0, 0}, {1000, 0, 0}}};
        spec.connects = spec.lengths = {{0, 0, 0}, {1000, 0, 0}};
        spec.link = L"1|0|0|0|01|0|";
        spec.attributes = {{L"S401", L"2500"}, {L"SDWG", c.sectionDrawing}};
        const host::ObjectId piece = Part(spec);
        if (c.outline)
            AddToBlock(piece, std::make_unique<host::Line>(host::Point3d(0, -20, 0),
                                                           host::Point3d(1000, -20, 0)),
                       L"_KX_HIDE");
        Cut(piece, 400, 600, -10, 10);
        std::vector<host::Point3d> quads;
        EXPECT_EQ(GetHiddenStretchQuads(piece, quads), c.result);
        EXPECT_EQ(quads.size(), c.result == 0 ? 4u : 0u);
    }
}

}  // namespace
}  // namespace tarvo::testing
