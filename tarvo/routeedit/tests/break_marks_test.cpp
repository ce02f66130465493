// Break marks: the symbol a route gets, the symbol drawings read into blocks of their own and
// copied into the route piece's block, the oriented variants, the marks at a hidden stretch and
// the route-edit engine's marks through the drawing installed at load.
#include "tarvo/routeedit/hidden/break_mark_placement.h"
#include "tarvo/routeedit/hidden/break_mark_symbols.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/routeedit/edit/rebuild/end_hide_marks.h"
#include "tarvo/routeedit/hidden/hide_marks.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

struct MarkLine {
    host::Point3d start, end;  // in the route block's coordinates
    int color = -1;
    bool visible = true;
};

class BreakMarksTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(CopySampleFolders({"System/破断記号"}));
        UseSettingsText("");
        KxComn_SetScale(1.0);
        SetHideMarkType(1);
        Settings().ormundCustomer = false;
    }
    void TearDown() override
    {
        SetHideMarkType(0);
        Settings().ormundCustomer = false;
        routeedit::SetBreakMarkDrawer(nullptr);
        HideDrawingTest::TearDown();
    }
    // A double-line piece "RTM-D" from a to b with the KX_LINK kind and attributes.
    host::ObjectId Duct(const host::Point3d& a, const host::Point3d& b, const wchar_t* link,
                        std::vector<std::pair<std::wstring, std::wstring>> attributes,
                        const wchar_t* name = L"RTM-D")
    {
        HidePartSpec spec;
        spec.name = name;
        spec.at = a;
        spec.lines = {{a + host::Vector3d(0, 100, 0), b + host::Vector3d(0, 100, 0)},
                      {a - host::Vector3d(0, 100, 0), b - host::Vector3d(0, 100, 0)}};
        spec.connects = {a, b};
        spec.lengths = {a, b};
        spec.link = link;
        spec.attributes = std::move(attributes);
        return Part(spec);
    }
    // The lines of the piece's block on "_KX_HIDEMARK".
    std::vector<MarkLine> Marks(host::ObjectId piece)
    {
        std::vector<MarkLine> marks;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : record->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id);
                line && line->Layer() == L"_KX_HIDEMARK")
                marks.push_back({line->Start(), line->End(), line->ColorIndex(), line->IsVisible()});
        return marks;
    }
    int BreakBlocks()
    {
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        int count = 0;
        for (const host::ObjectId id : table->Records())
            if (auto record = host::OpenForRead<host::BlockRecord>(id);
                record && record->Name().starts_with(L"KXBREAK"))
                ++count;
        return count;
    }
    bool HasLayer(const wchar_t* name)
    {
        auto table = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        return table->Has(name);
    }
    static bool HasLine(const std::vector<MarkLine>& marks, const host::Point3d& a,
                        const host::Point3d& b)
    {
        auto near = [](const host::Point3d& p, const host::Point3d& q) {
            return std::hypot(p.x - q.x, p.y - q.y) < 1e-6;
        };
        return std::any_of(marks.begin(), marks.end(), [&](const MarkLine& m) {
            return (near(m.start, a) && near(m.end, b)) || (near(m.start, b) && near(m.end, a));
        });
    }
};

TEST_F(BreakMarksTest, TheSymbolFollowsTheMarkTypeOrTheRouteKind)
{
    EXPECT_EQ(SingleLineBreakSymbol(1), L"P");
    EXPECT_EQ(SingleLineBreakSymbol(2), L"H");
    EXPECT_EQ(SingleLineBreakSymbol(3), L"S");
    EXPECT_EQ(SingleLineBreakSymbol(0), L"S");

    struct Case {
        const wchar_t* link;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        bool ormund, hiddenLineCommands;
        const wchar_t* symbol;
    };
    const Case cases[] = {
        {L"1|0|0|0|01|0|", {}, false, false, L"D"},
        {L"2|0|0|0|01|0|", {{L"S016", L"kaku"}}, false, false, L"Z"},
        {L"2|0|0|0|01|0|", {{L"S016", L""}, {L"S041", L"KAKU"}}, false, false, L"Z"},
        {L"2|0|0|0|01|0|", {{L"S016", L"MARU"}, {L"S041", L"KAKU"}}, false, false, L"D"},
        {L"4|0|0|0|01|0|", {}, true, true, L"Z"},
        {L"4|0|0|0|01|0|", {}, true, false, L"x"},
        {L"4|0|0|0|01|0|", {}, false, true, L"x"},
        {L"7|0|0|0|01|0|", {}, false, false, L"x"},
    };
    for (const Case& c : cases) {
        Settings().ormundCustomer = c.ormund;
        const host::ObjectId duct = Duct({0, 0, 0}, {1000, 0, 0}, c.link, c.attributes);
        EXPECT_EQ(DoubleLineBreakSymbol(duct, c.hiddenLineCommands, L"x"), c.symbol) << c.link;
    }
}

TEST_F(BreakMarksTest, SingleLinePiecesAreRouteBlocksBeginningRtButNotRtmWithAttributes)
{
    EXPECT_TRUE(IsSingleLineRoutePiece(Piece({0, 0, 0}, {100, 0, 0}, L"2500")));
    EXPECT_FALSE(
        IsSingleLineRoutePiece(Piece({0, 0, 0}, {100, 0, 0}, L"2500", L"1", L"1|0|", L"RTM-P")));
    EXPECT_FALSE(IsSingleLineRoutePiece(Equipment()));
    HidePartSpec bare;
    bare.lines = {{{0, 0, 0}, {100, 0, 0}}};
    EXPECT_FALSE(IsSingleLineRoutePiece(Part(bare)));
}

TEST_F(BreakMarksTest, MidpointsSamePointsAndTheInsideTest)
{
    const std::vector<host::Point3d> box{{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}};
    EXPECT_TRUE(BreakMark_IsInsidePolygon({40, 20, 0}, box));
    EXPECT_FALSE(BreakMark_IsInsidePolygon({140, 20, 0}, box));
    EXPECT_FALSE(BreakMark_IsInsidePolygon({-40, 20, 0}, box));
    const host::Point3d m = BreakMark_MidPoint({0, 2, 4}, {10, 6, 8});
    EXPECT_DOUBLE_EQ(m.x, 5);
    EXPECT_DOUBLE_EQ(m.y, 4);
    EXPECT_DOUBLE_EQ(m.z, 6);
    EXPECT_TRUE(BreakMark_SamePoint2d({1, 1, 0}, {1.009, 0.991, 50}));
    EXPECT_FALSE(BreakMark_SamePoint2d({1, 1, 0}, {1.011, 1, 0}));
}

TEST_F(BreakMarksTest, ARectangularDuctGetsAStretchedZMarkInItsOwnBlock)
{
    KxComn_SetScale(50.0);
    const host::ObjectId duct = Duct({1000, 0, 0}, {3000, 0, 0}, L"2|0|0|0|01|0|",
                                     {{L"S016", L"KAKU"}});
    (void)host::OpenForWrite<host::Entity>(duct)->SetColorIndex(3);
    // Across the duct at x = 2000: the mark is 200 wide, turned to lie along y.
    ASSERT_EQ(BreakMark_DrawBetweenPoints({2000, -100, 0}, {2000, 100, 0}, {3000, 0, 0}, duct), 0);
    const std::vector<MarkLine> marks = Marks(duct);
    ASSERT_EQ(marks.size(), 7u);
    for (const MarkLine& m : marks)
        EXPECT_EQ(m.color, 0);
    // In block coordinates (the block sits at 1000, 0): the zigzag's ends on the two outlines and
    // the side lines stretched 3 × 50 beyond them, whatever the width.
    EXPECT_TRUE(HasLine(marks, {1000, -100, 0}, {1000, -20, 0}));
    EXPECT_TRUE(HasLine(marks, {1000, -100, 0}, {1000, -250, 0}));
    EXPECT_TRUE(HasLine(marks, {1000, 100, 0}, {1000, 250, 0}));
    EXPECT_EQ(BreakBlocks(), 1);
    // The symbol's own layers stay while the kept "KXBREAK" definition draws on them.
    for (const wchar_t* layer : {L"1", L"2", L"4"})
        EXPECT_TRUE(HasLayer(layer)) << host::ToUtf8(layer);

    ASSERT_EQ(BreakMark_DrawBetweenPoints({2500, -100, 0}, {2500, 100, 0}, {3000, 0, 0}, duct), 0);
    EXPECT_EQ(Marks(duct).size(), 14u);
    EXPECT_EQ(BreakBlocks(), 2);  // one definition per placement
}

TEST_F(BreakMarksTest, NoMarkOnASingleLinePieceOrBetweenPointsWithinOneUnit)
{
    const host::ObjectId pipe = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", L"1|0|0|0|01|0|");
    EXPECT_EQ(BreakMark_DrawBetweenPoints({500, -100, 0}, {500, 100, 0}, {0, 0, 0}, pipe), 0);
    EXPECT_TRUE(Marks(pipe).empty());
    const host::ObjectId duct = Duct({0, 0, 0}, {1000, 0, 0}, L"1|0|0|0|01|0|", {});
    EXPECT_EQ(BreakMark_DrawBetweenPoints({500, 0, 0}, {500.5, 0.5, 0}, {0, 0, 0}, duct), 0);
    EXPECT_TRUE(Marks(duct).empty());
    EXPECT_EQ(BreakBlocks(), 0);
}

TEST_F(BreakMarksTest, WithQmToolTheVariantFollowsTheSideOfTheReferencePoint)
{
    UseSettingsText("", "QMTOOL=ON");
    SetHideMarkType(0);
    const host::ObjectId duct = Duct({0, 0, 0}, {1000, 0, 0}, L"1|0|0|0|01|0|", {});
    // First to second runs up across a piece along x: a quarter turn from the piece, so the far
    // end to the right gives "DD" (flag on the lower outline), the one to the left "DB".
    ASSERT_EQ(BreakMark_DrawBetweenPoints({500, -100, 0}, {500, 100, 0}, {1000, 0, 0}, duct), 0);
    std::vector<MarkLine> marks = Marks(duct);
    ASSERT_EQ(marks.size(), 6u);
    EXPECT_TRUE(HasLine(marks, {500, -100, 0}, {540, -100, 0}));
    // Mark type 0 under QMTOOL: the pieces are there but invisible.
    for (const MarkLine& m : marks)
        EXPECT_FALSE(m.visible);

    const host::ObjectId other = Duct({0, 0, 0}, {1000, 0, 0}, L"1|0|0|0|01|0|", {});
    ASSERT_EQ(BreakMark_DrawBetweenPoints({500, -100, 0}, {500, 100, 0}, {0, 0, 0}, other), 0);
    marks = Marks(other);
    ASSERT_EQ(marks.size(), 6u);
    EXPECT_TRUE(HasLine(marks, {500, 100, 0}, {540, 100, 0}));

    // Without the variant's drawing the plain "D" is used.
    std::filesystem::remove(Installation() / "System" / "破断記号" / "DB.dxf");
    const host::ObjectId third = Duct({0, 0, 0}, {1000, 0, 0}, L"1|0|0|0|01|0|", {});
    ASSERT_EQ(BreakMark_DrawBetweenPoints({500, -100, 0}, {500, 100, 0}, {0, 0, 0}, third), 0);
    EXPECT_EQ(Marks(third).size(), 5u);
}

TEST_F(BreakMarksTest, AHiddenStretchIsMarkedAcrossItsEndsOnly)
{
    const host::ObjectId duct = Duct({0, 0, 0}, {1000, 0, 0}, L"1|0|0|0|01|0|", {});
    // Four points whose first and third run across the piece: one mark, centred between them.
    const std::vector<host::Point3d> across{{400, 100, 0}, {600, 100, 0}, {400, -100, 0},
                                            {600, -100, 0}};
    SetHideMarkType(0);
    BreakMark_DrawAtHidePoints(across, duct);
    EXPECT_TRUE(Marks(duct).empty()) << "no mark type and no QMTOOL";
    SetHideMarkType(1);
    BreakMark_DrawAtHidePoints({across.begin(), across.begin() + 3}, duct);
    EXPECT_TRUE(Marks(duct).empty()) << "fewer than four points";
    BreakMark_DrawAtHidePoints({{400, 100, 0}, {600, 100, 0}, {600, 100, 0}, {400, 100, 0}},
                               duct);
    EXPECT_TRUE(Marks(duct).empty()) << "a cut along the piece";

    BreakMark_DrawAtHidePoints(across, duct);
    std::vector<MarkLine> marks = Marks(duct);
    ASSERT_EQ(marks.size(), 5u);
    // The zigzag's straight ends lie on x = 400 from each outline.
    EXPECT_TRUE(HasLine(marks, {400, 100, 0}, {400, 20, 0}));
    EXPECT_TRUE(HasLine(marks, {400, -100, 0}, {400, -20, 0}));

    // Eight points: the second mark stands where the line through the seventh point along the
    // first mark's points meets the piece's axis, turned half round.
    const host::ObjectId second = Duct({0, 0, 0}, {1000, 0, 0}, L"1|0|0|0|01|0|", {});
    BreakMark_DrawAtHidePoints({{400, 100, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {400, -100, 0},
                                {0, 0, 0}, {700, 50, 0}, {0, 0, 0}},
                               second);
    marks = Marks(second);
    ASSERT_EQ(marks.size(), 10u);
    EXPECT_TRUE(HasLine(marks, {700, 100, 0}, {700, 20, 0}));
    EXPECT_TRUE(HasLine(marks, {700, -100, 0}, {700, -20, 0}));

    const host::ObjectId pipe = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", L"1|0|0|0|01|0|");
    BreakMark_DrawAtHidePoints(across, pipe);
    EXPECT_TRUE(Marks(pipe).empty()) << "a single-line piece";
}

TEST_F(BreakMarksTest, TheRouteEditMarksDrawTheSymbolOnceInstalled)
{
    const host::ObjectId duct = Duct({0, 0, 0}, {1000, 0, 0}, L"1|0|0|0|01|0|", {});
    routeedit::DrawBreakMark({300, -100, 0}, {300, 100, 0}, {1000, 0, 0}, duct);
    EXPECT_TRUE(Marks(duct).empty());
    InstallBreakMarkDrawing();
    routeedit::DrawBreakMark({300, -100, 0}, {300, 100, 0}, {1000, 0, 0}, duct);
    const std::vector<MarkLine> marks = Marks(duct);
    ASSERT_EQ(marks.size(), 5u);
    EXPECT_TRUE(HasLine(marks, {300, -100, 0}, {300, -20, 0}));
}

}  // namespace
}  // namespace tarvo::testing
