// The hidden-line marks drawn into a route piece's block: each mark type's shape at the first
// point of every pair, the pieces left without marks, the QMTOOL style and the chosen mark type
// the cutting reads.
#include "tarvo/routeedit/hidden/hide_marks.h"

#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/hide/hide_settings.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/routeedit/hidden/hide_settings_store.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

// One mark as drawn: its kind, its points in block coordinates (line ends, arc ends, polyline
// vertices) and its style.
struct PieceMarkDrawn {
    char kind = '?';  // 'l' line, 'a' arc, 'p' polyline
    std::vector<host::Point3d> points;
    std::wstring layer;
    int color = -1;
    host::LineWeight weight = host::LineWeight::ByLayer;
    bool visible = true;
    std::optional<host::StringList> data;
};

class HideMarksTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        ASSERT_TRUE(host::FindOrAddLayer(Db(), L"_KX_HIDEMARK"));
        UseSettingsText("");
        KxComn_SetScale(2.0);
    }
    host::ObjectIdList Members(host::ObjectId piece)
    {
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(piece))
            block = reference->BlockRecordId();
        if (auto record = host::OpenForRead<host::BlockRecord>(block))
            return record->EntityIds();
        return {};
    }
    // The members added after the first `before`.
    std::vector<PieceMarkDrawn> MarksAfter(host::ObjectId piece, std::size_t before)
    {
        std::vector<PieceMarkDrawn> marks;
        const host::ObjectIdList members = Members(piece);
        for (std::size_t i = before; i < members.size(); ++i) {
            PieceMarkDrawn mark;
            if (auto line = host::OpenForRead<host::Line>(members[i])) {
                mark.kind = 'l';
                mark.points = {line->Start(), line->End()};
            } else if (auto arc = host::OpenForRead<host::Arc>(members[i])) {
                mark.kind = 'a';
                mark.points = {*arc->StartPoint(), *arc->EndPoint()};
            } else if (auto pline = host::OpenForRead<host::Polyline>(members[i])) {
                mark.kind = 'p';
                for (int v = 0; v < pline->NumVerts(); ++v)
                    mark.points.push_back(*pline->PointAt(v));
            }
            if (auto entity = host::OpenForRead<host::Entity>(members[i])) {
                mark.layer = entity->Layer();
                mark.color = entity->ColorIndex();
                mark.weight = entity->GetLineWeight();
                mark.visible = entity->IsVisible();
            }
            mark.data = hostutil::XDataStrings(members[i], kHideMarkApp);
            marks.push_back(mark);
        }
        return marks;
    }
    // Draws marks of type on piece at points and gives what was added.
    std::vector<PieceMarkDrawn> Draw(int type, host::ObjectId piece, std::vector<host::Point3d> points,
                                const std::optional<std::wstring>& layer = L"PIPE")
    {
        const std::size_t before = Members(piece).size();
        DrawHideMarks(type, piece, points, layer);
        EXPECT_TRUE(points.empty());
        return MarksAfter(piece, before);
    }
};

void ExpectMarkPointNear(const host::Point3d& actual, const host::Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-6) << "y";
}

TEST_F(HideMarksTest, EachTypeDrawsItsShapeAtTheFirstPointOfThePair)
{
    // A piece along x, scale 2: tick lengths follow the scale, the block is at the origin.
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", L"1|0|0|0|01|0|");
    const double u = 2.0 / std::cos(std::numbers::pi / 6);
    const double r60 = std::numbers::pi / 3;

    auto tick = Draw(1, piece, {{400, 0, 0}, {600, 0, 0}});
    ASSERT_EQ(tick.size(), 1u);
    EXPECT_EQ(tick[0].kind, 'l');
    ExpectMarkPointNear(tick[0].points[0], {400 + u * std::cos(r60), u * std::sin(r60), 0});
    ExpectMarkPointNear(tick[0].points[1], {400 - u * std::cos(r60), -u * std::sin(r60), 0});
    EXPECT_EQ(tick[0].data, host::StringList{L"1"});
    EXPECT_EQ(tick[0].layer, L"PIPE");
    EXPECT_EQ(tick[0].weight, host::LineWeight::W000);
    EXPECT_TRUE(tick[0].visible);

    auto square = Draw(2, piece, {{400, 0, 0}, {600, 0, 0}});
    ASSERT_EQ(square.size(), 1u);
    ExpectMarkPointNear(square[0].points[0], {400, 2, 0});
    ExpectMarkPointNear(square[0].points[1], {400, -2, 0});

    auto curve = Draw(3, piece, {{400, 0, 0}, {600, 0, 0}});
    ASSERT_EQ(curve.size(), 2u);
    for (const PieceMarkDrawn& arc : curve) {
        EXPECT_EQ(arc.kind, 'a');
        // Both arcs end at the marked point.
        ExpectMarkPointNear(arc.points[1], {400, 0, 0});
    }
    EXPECT_EQ(curve[1].data, host::StringList{L"3"});
}

TEST_F(HideMarksTest, PairsMarkTheirFirstPointOnlyAndAnOddPointStandsAlone)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", L"1|0|0|0|01|0|");
    for (const auto& points : {std::vector<host::Point3d>{{100, 0, 0}, {200, 0, 0}, {500, 0, 0},
                                                          {600, 0, 0}},
                               std::vector<host::Point3d>{{100, 0, 0}, {200, 0, 0}, {500, 0, 0}}}) {
        SCOPED_TRACE(points.size());
        auto marks = Draw(2, piece, points);
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_NEAR(marks[0].points[0].x, 100, 1e-6);
        EXPECT_NEAR(marks[1].points[0].x, 500, 1e-6);
    }
}

TEST_F(HideMarksTest, ThePieceDirectionDoesNotTurnTheTicks)
{
    const host::ObjectId east = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", L"1|0|0|0|01|0|");
    const host::ObjectId west = Piece({1000, 0, 0}, {0, 0, 0}, L"2500", L"1", L"1|0|0|0|01|0|");
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        auto a = Draw(type, east, {{400, 0, 0}, {600, 0, 0}});
        auto b = Draw(type, west, {{400, 0, 0}, {600, 0, 0}});
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(b.size(), 1u);
        for (int end = 0; end < 2; ++end)
            ExpectMarkPointNear(b[0].points[end], a[0].points[end]);
    }
}

TEST_F(HideMarksTest, ATurnedPieceGetsItsMarkAtTheDrawingPoint)
{
    // A piece drawn along its block's x axis from (100, 200), its reference turned by a quarter:
    // it runs up the drawing. The mark at drawing point (100, 600) lies 400 along the block's x.
    HidePartSpec spec;
    spec.at = {100, 200, 0};
    spec.lines = {{{100, 200, 0}, {1100, 200, 0}}};
    spec.connects = spec.lengths = {{100, 200, 0}, {1100, 200, 0}};
    spec.link = L"1|0|0|0|01|0|";
    spec.attributes = {{L"S401", L"2500"}};
    const host::ObjectId piece = Part(spec);
    {
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        ASSERT_TRUE(reference);
        ASSERT_EQ(reference->SetRotationRad(std::numbers::pi / 2), host::Status::Ok);
    }
    auto square = Draw(2, piece, {{100, 600, 0}, {100, 800, 0}});
    ASSERT_EQ(square.size(), 1u);
    // Across the piece: along the block's y, through block point (400, 0).
    std::vector<host::Point3d> ends = square[0].points;
    ASSERT_EQ(ends.size(), 2u);
    if (ends[0].y > ends[1].y)
        std::swap(ends[0], ends[1]);
    ExpectMarkPointNear(ends[0], {400, -2, 0});
    ExpectMarkPointNear(ends[1], {400, 2, 0});
}

TEST_F(HideMarksTest, TheFlagHasOneShapeWithOrWithoutALayer)
{
    // The flag runs from the mark point towards its partner, then across the piece: the layer
    // argument chooses the layer and the data only.
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", L"1|0|0|0|01|0|");
    auto layered = Draw(kFlagHideMark, piece, {{400, 0, 0}, {600, 0, 0}});
    auto plain = Draw(kFlagHideMark, piece, {{400, 0, 0}, {600, 0, 0}}, std::nullopt);
    ASSERT_EQ(layered.size(), 1u);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(layered[0].kind, 'p');
    EXPECT_EQ(plain[0].kind, 'p');
    ASSERT_EQ(layered[0].points.size(), 3u);
    ASSERT_EQ(plain[0].points.size(), 3u);
    ExpectMarkPointNear(layered[0].points[0], {402, 0, 0});
    ExpectMarkPointNear(layered[0].points[1], {402, 1, 0});
    ExpectMarkPointNear(layered[0].points[2], {400, 0, 0});
    for (int v = 0; v < 3; ++v)
        ExpectMarkPointNear(plain[0].points[v], layered[0].points[v]);
    EXPECT_EQ(layered[0].layer, L"PIPE");
    EXPECT_EQ(layered[0].data, host::StringList{L"4"});
    EXPECT_EQ(plain[0].layer, L"_KX_HIDEMARK");
    EXPECT_EQ(plain[0].data, std::nullopt);
}

TEST_F(HideMarksTest, PiecesThatTakeNoMarks)
{
    struct Case {
        const char* what;
        const wchar_t* link;
        const wchar_t* name;
        std::size_t marks;
    };
    const Case cases[] = {
        {"a route piece", L"1|0|0|0|01|0|", L"RT-P", 1},
        {"a double-line piece", L"2|0|0|0|01|0|", L"RTM-D", 1},
        {"a link ending |1|", L"1|0|0|0|0|1|", L"RT-P", 0},
        {"no route piece", L"1|0|0|0|01|0|", L"KK-E", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", c.link, c.name);
        EXPECT_EQ(Draw(1, piece, {{400, 0, 0}, {600, 0, 0}}).size(), c.marks);
    }
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", L"1|0|0|0|01|0|");
    EXPECT_TRUE(Draw(1, piece, {}).empty());
}

TEST_F(HideMarksTest, TypeNoneDrawsInvisibleTicksOnlyWithQmTool)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", L"1|0|0|0|01|0|");
    EXPECT_TRUE(Draw(kNoHideMark, piece, {{400, 0, 0}, {600, 0, 0}}).empty());

    UseSettingsText("", "QMTOOL=ON\n");
    auto ticks = Draw(kNoHideMark, piece, {{400, 0, 0}, {600, 0, 0}});
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].kind, 'l');
    EXPECT_FALSE(ticks[0].visible);
    EXPECT_EQ(ticks[0].color, 0);
    EXPECT_EQ(ticks[0].weight, host::LineWeight::W015);
}

TEST_F(HideMarksTest, TheCuttingDrawsTheTypeChosenInTheTool)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", L"1|0|0|0|01|0|");
    const std::size_t before = Members(piece).size();
    std::vector<host::Point3d> points{{400, 0, 0}, {600, 0, 0}};
    DrawChosenHideMarks(piece, points);  // no MARK key
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(Members(piece).size(), before);

    ASSERT_TRUE(WriteHideChoice(kHideMarkChoice, L"3"));
    points = {{400, 0, 0}, {600, 0, 0}};
    DrawChosenHideMarks(piece, points);
    EXPECT_TRUE(points.empty());
    const auto marks = MarksAfter(piece, before);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].kind, 'a');
    EXPECT_EQ(marks[0].layer, L"PIPE");
    EXPECT_EQ(marks[0].data, host::StringList{L"3"});
}

TEST_F(HideMarksTest, TheMarkTypeInUseIsTheSettingsRecords)
{
    SetHideMarkType(3);
    EXPECT_EQ(GetHideMarkType(), 3);
    EXPECT_EQ(HideConfig().currentMarkType, 3);
    SetHideMarkType(0);
}

}  // namespace
}  // namespace tarvo::testing
