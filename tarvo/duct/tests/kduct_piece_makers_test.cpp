// The flexible-duct piece makers: the hand-over between the duct engine and this one, the side
// drawn by section, plan and view code, the records carried over, the rounded length, the
// in-place redraws, the parameter writers, and a failed block creation that keeps the old piece.
#include "queued_models_3d.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"

#include "hostutil/blocks.h"
#include "hostutil/xdata_core.h"
#include "kduct_piece_fixture.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/piece/flexible_twins.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/flexduct/linked/flex_plan_counterparts.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/flex_part_services.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "tarvo/common/routines/part_reads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::flex::KDuctPieceState;
using host::Point3d;
using Items = std::vector<std::pair<std::wstring, std::wstring>>;

// The two sides differ, 500 and 300, so that a drawn width tells which of them a maker used. The
// flag adds one more item and changes nothing else, which lets a test compare the two kinds of
// piece directly.
Items FlexRectItems(bool flexible)
{
    Items items{{L"S016", L"KAKU"},
                {L"S121", L"500"},
                {L"S122", L"300"},
                {L"S401", L"2700"},
                {L"S303", L"SA"}};
    if (flexible)
        items.emplace_back(L"$P0K", L"1");
    return items;
}

// The S016 item has to stay first: the test for an unknown shape overwrites the value at index 0.
Items FlexRoundItems(bool flexible)
{
    Items items{{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2700"}, {L"S303", L"SA"}};
    if (flexible)
        items.emplace_back(L"$P0K", L"1");
    return items;
}

// The distance between the two side lines of a piece, across their direction.
double DrawnWidth(const PieceContent& content)
{
    // No real distance is negative, so a block with fewer than two lines cannot match an expected
    // width.
    if (content.lines.size() < 2)
        return -1.0;
    // Relies on the side lines being the first two lines of the block.
    const LineSeen& first = content.lines[0];
    const LineSeen& second = content.lines[1];
    const host::Vector3d along = first.end - first.start;
    const double length = std::hypot(along.x, along.y);
    // Side lines without length have no direction. Returning 0 here also avoids dividing by zero
    // below.
    if (length == 0.0)
        return 0.0;
    const host::Vector3d across = second.start - first.start;
    // The cross product divided by the length of the first line gives the perpendicular distance.
    // With along (1000, 0) and across (0, 500) it is 1000 * 500 / 1000 = 500. For parallel lines
    // it does not matter which end the second one starts from.
    return std::abs(along.x * across.y - along.y * across.x) / length;
}

class KDuctPieceMakers : public KDuctPieceTest {
protected:
    void SetUp() override
    {
        KDuctPieceTest::SetUp();
        // Done for each test after the base set-up, so the makers are registered before a test
        // calls either engine.
        duct::flex::RegisterKDuctPieceMakers();
    }

    // Writes a header with the item count, then one string per item with a column number rising
    // from 10. The five items of a flexible round piece give "5|RT-001|1.00|", then
    // "S016|MARU|2|1|10|1|" up to "$P0K|1|2|1|14|1|". A failed ASSERT leaves only this helper; the
    // calling test goes on.
    static void WriteItems(host::ObjectId id, const Items& items)
    {
        host::StringList record{host::Format(L"%d|RT-001|1.00|", static_cast<int>(items.size()))};
        int column = 10;
        for (const auto& [key, value] : items)
            record.push_back(key + L"|" + value + L"|2|1|" + std::to_wstring(column++) + L"|1|");
        ASSERT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, record),
                  hostutil::XDataWrite::Written);
    }

    // A laid-out double-line piece from a to b with the items and parameter list.
    host::ObjectId DoubleLine(const Items& items, const host::StringList& para, Point3d a,
                              Point3d b)
    {
        // The block is first laid out as a round 150 piece whatever the items say. A rectangular
        // width seen later therefore comes from the maker under test and not from this layout. The
        // items can be written only after placing, since they need the id.
        const host::ObjectId id = PlacePiece(KDuctPieceTest::Round(150.0, 0, a, b));
        WriteItems(id, items);
        // With an empty list nothing is written here, which gives tests a piece whose parameters
        // they did not set.
        if (!para.empty()) {
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_DUCTPARA", para),
                      hostutil::XDataWrite::Written);
        }
        return id;
    }

    // A missing record reads as an empty list, so the two cannot be told apart through this
    // helper.
    static host::StringList ParaOf(host::ObjectId id)
    {
        return hostutil::XDataStrings(id, L"KX_DUCTPARA").value_or(host::StringList{});
    }

    // Judged by whether the entity opens for reading, so a null id or any other failed open counts
    // as erased too.
    static bool Erased(host::ObjectId id) { return !host::OpenForRead<host::Entity>(id); }
};

// Runs the same job through both engines and compares the results, once for a duct piece and once
// for a flexible one. What the flexible piece looks like is then checked in numbers as well, since
// two equal results could both be wrong.
TEST_F(KDuctPieceMakers, EachEngineHandsTheOtherItsPieces)
{
    // The makers of both engines share one signature, so a single loop can call either through a
    // plain function pointer.
    struct Case {
        const char* what;
        bool flexible;
        int (*flexMaker)(host::ObjectId, host::Line*, Point3d, Point3d, host::ObjectId*, double*);
        int (*ductMaker)(host::ObjectId, host::Line*, Point3d, Point3d, host::ObjectId*, double*);
    };
    const Case cases[] = {
        {"duct piece, rebuild", false, &KDuctCore_RebuildPieceAlongLine,
         &duct::RebuildPieceAlongLine},
        {"duct piece, merge", false, &KDuctCore_MakePieceAlongLine, &duct::RebuildPieceFromLine},
        {"flexible piece, rebuild", true, &KDuctCore_RebuildPieceAlongLine,
         &duct::RebuildPieceAlongLine},
        {"flexible piece, merge", true, &KDuctCore_MakePieceAlongLine, &duct::RebuildPieceFromLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PieceContent> made;
        // Each maker gets a piece of its own, so the second result cannot depend on what the first
        // call did to its input.
        for (auto maker : {c.flexMaker, c.ductMaker}) {
            const host::ObjectId piece = DoubleLine(FlexRoundItems(c.flexible), {L"材質:2"},
                                                    Point3d(0, 0, 0), Point3d(2000, 0, 0));
            // Shorter than the 2000 piece on purpose: a length of 1500 shows that the maker
            // followed the line and not the old piece.
            host::Line line(Point3d(0, 0, 0), Point3d(1500, 0, 0));
            host::ObjectId id;
            double length = 0.0;
            ASSERT_EQ(maker(piece, &line, line.Start(), line.End(), &id, &length), 0);
            ASSERT_FALSE(id.IsNull());
            EXPECT_DOUBLE_EQ(length, 1500.0);
            made.push_back(ContentOf(id));
        }
        EXPECT_EQ(made[0].count, made[1].count) << "whichever engine is called";
        EXPECT_NEAR(DrawnWidth(made[0]), DrawnWidth(made[1]), 1e-9);
        if (c.flexible) {
            // The diameter item is 150 and the material entry is 2, so the side lines lie 150 + 50
            // = 200 apart.
            EXPECT_NEAR(DrawnWidth(made[0]), 200.0, 1e-9) << "material 2 is drawn 50 wider";
            // 1500 / 100 makes 15 spacings, and 14 ribs separate them; the two ends carry none.
            EXPECT_EQ(made[0].LinesOn(KXSLENDER_LAYER).size(), 14u) << "ribs of 1500 / 100";
        }
    }
}

// Rebuild, merge and in-place redraw do not choose the side in the same way, so each has its own
// expected width. 500 and 300 are the two sides from FlexRectItems.
TEST_F(KDuctPieceMakers, ARectangularPieceShowsTheSideTheDrawingSees)
{
    struct Case {
        const char* what;
        int section, plan, orientation;
        const wchar_t* view;
        Point3d end;
        double rebuilt;  // by KDuctCore_RebuildPieceAlongLine
        double merged;   // by KDuctCore_MakePieceAlongLine
        double redrawn;  // by KDuctCore_ReplaceRouteMarkBlock (this is no section drawing)
    };
    // Two rows matter most. With the section switch on, the redraw still gives 500, as it goes by
    // the drawing and not by the switch. For the vertical piece in view A the rebuild gives 500
    // but the merge 300, so the two makers must not be folded into one rule.
    const Case cases[] = {
        {"plan drawing", 0, 0, 0, L"A", Point3d(1000, 0, 0), 500, 500, 500},
        {"section switch on", 1, 0, 0, L"A", Point3d(1000, 0, 0), 300, 300, 500},
        {"drawn as plan", 1, 1, 0, L"A", Point3d(1000, 0, 0), 500, 500, 500},
        {"vertical, view B, alone, flat", 1, 0, 1, L"B", Point3d(0, 1000, 0), 300, 300, 500},
        {"vertical, view A, alone, flat", 1, 0, 1, L"A", Point3d(0, 1000, 0), 500, 300, 500},
        {"level, view B", 1, 0, 1, L"B", Point3d(1000, 0, 0), 300, 300, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The state is shared between calls, so each case sets all three switches and inherits
        // none from the row before.
        KDuctPieceState().sectionSwitch = c.section;
        KDuctPieceState().planSwitch = c.plan;
        KDuctPieceState().sectionOrientation = c.orientation;
        // A new piece for each of the three calls, because the redraw changes the piece it is
        // given. The two parameter entries are the "alone" and "flat" of the case names; the view
        // is the second string of KX_PLANE.
        const auto makePiece = [&] {
            const host::ObjectId piece = DoubleLine(
                FlexRectItems(true), {L"単独配置:1", L"複線角度:0.0"}, Point3d(0, 0, 0), c.end);
            EXPECT_EQ(hostutil::WriteXDataStrings(piece, L"KX_PLANE", {L"1A2", c.view}),
                      hostutil::XDataWrite::Written);
            return piece;
        };
        host::Line line(Point3d(0, 0, 0), c.end);
        host::ObjectId id;
        ASSERT_EQ(KDuctCore_RebuildPieceAlongLine(makePiece(), &line, line.Start(), line.End(), &id,
                                                  nullptr),
                  0);
        EXPECT_NEAR(DrawnWidth(ContentOf(id)), c.rebuilt, 1e-9) << "rebuilt";
        ASSERT_EQ(KDuctCore_MakePieceAlongLine(makePiece(), &line, line.Start(), line.End(), &id,
                                               nullptr),
                  0);
        EXPECT_NEAR(DrawnWidth(ContentOf(id)), c.merged, 1e-9) << "merged";
        // The redraw works on the piece itself, so the width is read back from the same id and not
        // from an output id.
        const host::ObjectId redrawn = makePiece();
        KDuctCore_ReplaceRouteMarkBlock(redrawn, &line, line.Start(), line.End(), 0, nullptr);
        EXPECT_NEAR(DrawnWidth(ContentOf(redrawn)), c.redrawn, 1e-9) << "redrawn in place";
    }
}

// The counterpart of the redrawn column in the test above: here the current drawing is linked as a
// section, and the same redraw now shows 300 unless the piece is drawn as plan.
TEST_F(KDuctPieceMakers, AnInPlaceRedrawInALinkedSectionDrawingShowsTheHeight)
{
    auto& manager = host::DocumentManager::Get();
    host::Document* plan = manager.Adopt(host::Database::CreateDefault());
    // The plan drawing is added first on its own, then once more with a section that points to the
    // fixture's document. That second call is what links the fixture's drawing as section A.
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
    const SecSection section{L"A", doc, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &section));
    // Both the current document and the working database have to be the section drawing before a
    // piece is made; otherwise the redraw would be judged against another drawing.
    ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
    host::SetWorkingDatabase(&doc->GetDatabase());
    struct Case {
        const char* what;
        int plan, orientation;
        const wchar_t* view;
        double width;
    };
    // The section switch is not part of these rows. The vertical piece still depends on its view:
    // 500 in view A, 300 in view B.
    const Case cases[] = {
        {"section drawing", 0, 0, L"A", 300},
        {"drawn as plan", 1, 0, L"A", 500},
        {"vertical, view A, alone, flat", 0, 1, L"A", 500},
        {"vertical, view B, alone, flat", 0, 1, L"B", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KDuctPieceState().planSwitch = c.plan;
        KDuctPieceState().sectionOrientation = c.orientation;
        const host::ObjectId piece =
            DoubleLine(FlexRectItems(true), {L"単独配置:1", L"複線角度:0.0"}, Point3d(0, 0, 0),
                       Point3d(0, 1000, 0));
        ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_PLANE", {L"1A2", c.view}),
                  hostutil::XDataWrite::Written);
        // 800 long against a piece of 1000, so the redraw has a new length to draw as well as a
        // side to choose.
        host::Line line(Point3d(0, 0, 0), Point3d(0, 800, 0));
        KDuctCore_ReplaceRouteMarkBlock(piece, &line, line.Start(), line.End(), 0, nullptr);
        EXPECT_NEAR(DrawnWidth(ContentOf(piece)), c.width, 1e-9);
    }
}

// The whole list is compared, so an entry too many, one lost or a changed order fails.
TEST_F(KDuctPieceMakers, TheRebuildCarriesTheDoubleLineAngleAndTheMaterial)
{
    struct Case {
        const char* what;
        host::StringList para;
        host::StringList expected;
    };
    // The new piece lists the material before the angle although the old one had them the other
    // way round, and the angle is written anew: "90.000000" becomes "90.0". A piece without an
    // angle does not gain one.
    const Case cases[] = {
        {"with an angle", {L"複線角度:90.000000", L"材質:3"}, {L"材質:3", L"複線角度:90.0"}},
        {"without one", {L"材質:1"}, {L"材質:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece =
            DoubleLine(FlexRoundItems(true), c.para, Point3d(0, 0, 0), Point3d(1000, 0, 0));
        host::Line line(Point3d(0, 0, 0), Point3d(800, 0, 0));
        host::ObjectId id;
        ASSERT_EQ(
            KDuctCore_RebuildPieceAlongLine(piece, &line, line.Start(), line.End(), &id, nullptr),
            0);
        EXPECT_EQ(ParaOf(id), c.expected);
    }
}

// A writer has to leave entries it does not know, such as A and B here, untouched and in their
// places, since the list is shared by several parameters.
TEST_F(KDuctPieceMakers, TheParameterWritersReplaceInPlaceOrAppend)
{
    const host::ObjectId piece = DoubleLine(FlexRoundItems(true), {L"A:1", L"材質:1", L"B:2"},
                                            Point3d(0, 0, 0), Point3d(1000, 0, 0));
    ASSERT_EQ(KDuctCore_SetMaterialNo(piece, 3), 0);
    EXPECT_EQ(ParaOf(piece), (host::StringList{L"A:1", L"材質:3", L"B:2"}));
    // No angle entry exists yet, so it goes to the end of the list. The material written before
    // had an entry and kept its position between A and B.
    ASSERT_EQ(KDuctCore_SetDoubleLineAngle(piece, 12.5), 0);
    EXPECT_EQ(ParaOf(piece), (host::StringList{L"A:1", L"材質:3", L"B:2", L"複線角度:12.5"}));
    ASSERT_EQ(KDuctCore_SetDoubleLineAngle(piece, 90.0), 0);
    EXPECT_EQ(ParaOf(piece).back(), L"複線角度:90.0");

    // Starts without a parameter list from the test: the writer has to produce a list with its own
    // entry alone.
    const host::ObjectId bare =
        DoubleLine(FlexRoundItems(true), {}, Point3d(0, 0, 0), Point3d(1000, 0, 0));
    ASSERT_EQ(KDuctCore_SetMaterialNo(bare, 2), 0);
    EXPECT_EQ(ParaOf(bare), (host::StringList{L"材質:2"}));
    // A null id is reported by -1, where a successful write returns 0.
    EXPECT_EQ(KDuctCore_SetMaterialNo(host::ObjectId(), 2), -1);
    EXPECT_EQ(KDuctCore_SetDoubleLineAngle(host::ObjectId(), 45.0), -1);
}

// The half is chosen to pin down the rounding: 1234.5 becomes 1235, while rounding halves to the
// even number would give 1234 and cutting off the fraction would too.
TEST_F(KDuctPieceMakers, LengthsAreRoundedToWholeNumbers)
{
    host::Line line(Point3d(0, 0, 0), Point3d(1234.5, 0, 0));
    for (auto maker : {&KDuctCore_MakePieceAlongLine, &KDuctCore_RebuildPieceAlongLine}) {
        const host::ObjectId piece =
            DoubleLine(FlexRoundItems(true), {}, Point3d(0, 0, 0), Point3d(2000, 0, 0));
        host::ObjectId id;
        double length = 0.0;
        ASSERT_EQ(maker(piece, &line, line.Start(), line.End(), &id, &length), 0);
        EXPECT_DOUBLE_EQ(length, 1235.0);
    }
    // The in-place redraw reports its length through its last argument and has to round as the two
    // makers do.
    const host::ObjectId piece =
        DoubleLine(FlexRoundItems(true), {}, Point3d(0, 0, 0), Point3d(2000, 0, 0));
    double length = 0.0;
    KDuctCore_ReplaceRouteMarkBlock(piece, &line, line.Start(), line.End(), 0, &length);
    EXPECT_DOUBLE_EQ(length, 1235.0);
}

// A maker that cannot create its block must report failure and hand back a null id, and a merge
// that gets no new piece must not erase the old one, or the route would lose a part. The second
// case runs the same calls with the table free, to show that the held table is what makes them
// fail.
TEST_F(KDuctPieceMakers, AFailedBlockCreationKeepsTheOldPiece)
{
    struct Case {
        const char* what;
        bool tableHeld;
    };
    for (const Case c : {Case{"block table held open", true}, Case{"as usual", false}}) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece =
            DoubleLine(FlexRoundItems(true), {L"材質:0"}, Point3d(0, 0, 0), Point3d(2000, 0, 0));
        host::ObjectId merged;
        // Starts as a valid id, so finding it null after a failure proves that the maker cleared
        // it.
        host::ObjectId direct = piece;
        int result = 0;
        {
            // While this is open for writing, a new block cannot be added to the table. The
            // optional lets one case hold it and the other not, and the inner scope releases it
            // before the results are checked.
            std::optional<host::Opened<host::BlockTable>> held;
            if (c.tableHeld)
                held.emplace(Db().OpenForWrite<host::BlockTable>(Db().BlockTableId()));
            host::Line line(Point3d(0, 0, 0), Point3d(1500, 0, 0));
            result = KDuctCore_RebuildPieceAlongLine(piece, &line, line.Start(), line.End(),
                                                     &direct, nullptr);
            // The failing merge has to run inside the scope, while the table is still held. The
            // other case does its merge further down.
            if (c.tableHeld) {
                merged = RuleComn_rootMerge(&KDuctCore_MakePieceAlongLine, piece, Point3d(0, 0, 0),
                                            Point3d(1500, 0, 0), 0, 2);
            }
        }
        if (c.tableHeld) {
            EXPECT_NE(result, 0);
            EXPECT_TRUE(direct.IsNull());
            EXPECT_TRUE(merged.IsNull());
            EXPECT_FALSE(Erased(piece)) << "the route keeps its piece";
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_FALSE(direct.IsNull());
            // The piece was already rebuilt directly above and is used here again: the old piece
            // is expected to be gone only after the merge.
            const host::ObjectId again = RuleComn_rootMerge(
                &KDuctCore_MakePieceAlongLine, piece, Point3d(0, 0, 0), Point3d(1500, 0, 0), 0, 2);
            EXPECT_FALSE(again.IsNull());
            EXPECT_TRUE(Erased(piece)) << "a made piece replaces the old one";
        }
    }
}

// An unknown S016 value is not an error: the call still returns 0 and makes a piece, reduced to
// its centre line.
TEST_F(KDuctPieceMakers, APieceOfNoKnownShapeIsItsCentreLineOnly)
{
    Items items = FlexRoundItems(true);
    // Overwrites the shape by position, which works because S016 is the first item.
    items[0].second = L"OVAL";
    const host::ObjectId piece =
        DoubleLine(items, {L"材質:3"}, Point3d(0, 0, 0), Point3d(2000, 0, 0));
    host::Line line(Point3d(0, 0, 0), Point3d(1500, 0, 0));
    host::ObjectId id;
    // The two points lie 100 inside the ends of the line, so the centre line checked below, from
    // 100 to 1400, shows that it follows the points and not the line.
    ASSERT_EQ(KDuctCore_RebuildPieceAlongLine(piece, &line, Point3d(100, 0, 0), Point3d(1400, 0, 0),
                                              &id, nullptr),
              0);
    const PieceContent content = ContentOf(id);
    // Three of the seven are lines, as checked next; the other four are entities of other kinds.
    EXPECT_EQ(content.count, 7u) << "no outline, caps, ribs, hatch or texts";
    ASSERT_EQ(content.lines.size(), 3u);
    // The two side lines are still in the block but have no length, so the centre line keeps index
    // 2.
    EXPECT_TRUE(SamePoint(content.lines[0].start, content.lines[0].end));
    EXPECT_TRUE(SamePoint(content.lines[1].start, content.lines[1].end));
    EXPECT_EQ(content.lines[2].layer, KXCENTERLINE_LAYER);
    EXPECT_TRUE(SamePoint(content.lines[2].start, Point3d(100, 0, 0)));
    EXPECT_TRUE(SamePoint(content.lines[2].end, Point3d(1400, 0, 0)));
}

// A piece made as a plain line keeps that form in both ways of changing it: redrawn in its own
// block, and made anew along a line.
TEST_F(KDuctPieceMakers, ASingleLinePieceIsRedrawnInItsOwnBlock)
{
    host::Line old(Point3d(0, 0, 0), Point3d(1000, 0, 0));
    host::ObjectId piece;
    ASSERT_EQ(RuleComn_rootBlock(&old, old.Start(), old.End(), &piece, nullptr), 0);
    WriteItems(piece, FlexRoundItems(true));

    // Moved, turned and longer than the old line, so position, direction and length must all be
    // renewed for the checks below to hold.
    host::Line line(Point3d(500, 500, 0), Point3d(500, 1700, 0));
    (void)line.SetLayer(L"DUCT");
    double length = 0.0;
    KDuctCore_ReplacePieceBlock(piece, &line, Point3d(500, 600, 0), Point3d(500, 1600, 0), 0,
                                &length);
    // Measured between the ends of the line, 500 to 1700, and not between the two points passed
    // in, which are 1000 apart.
    EXPECT_DOUBLE_EQ(length, 1200.0);
    {
        // Read in a scope of its own, so the reference is closed again before the content is read.
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        ASSERT_TRUE(reference);
        EXPECT_TRUE(SamePoint(reference->Position(), Point3d(500, 500, 0)));
    }
    const PieceContent content = ContentOf(piece);
    ASSERT_EQ(content.lines.size(), 1u);
    // Block coordinates are relative to the insertion point (500, 500): the line's end (500, 1700)
    // becomes (0, 1200), and the points at y 600 and 1600 become 100 and 1100.
    EXPECT_TRUE(SamePoint(content.lines[0].end, Point3d(0, 1200, 0)));
    EXPECT_TRUE(SamePoints(content.connectPoints, {Point3d(0, 0, 0), Point3d(0, 1200, 0)}));
    EXPECT_TRUE(SamePoints(content.otherPoints, {Point3d(0, 100, 0), Point3d(0, 1100, 0)}));

    host::ObjectId made;
    ASSERT_EQ(KDuctCore_MakePieceAlongLine(piece, &line, line.Start(), line.End(), &made, &length),
              0);
    EXPECT_FALSE(made.IsNull());
    EXPECT_TRUE(duct::PartNameOf(made).starts_with(L"RT"));
    EXPECT_FALSE(duct::PartNameOf(made).starts_with(L"RTM")) << "a single-line piece again";
    // The test wrote no parameters to this piece, so the material entry with 0 comes from the
    // maker.
    EXPECT_EQ(ParaOf(made), (host::StringList{L"材質:0"}));
}

// The rebuild swaps the new piece into the route list at the same index, erases the old one and
// leaves the neighbour alone.
TEST_F(KDuctPieceMakers, ARoutesFirstPieceIsRebuiltUpToItsLastPart)
{
    // The first piece from (0,0) to (1000,0), a hopper symbol beyond it whose connection points
    // are (1200,0) and (1400,0); the piece keeps its end away from the hopper.
    const host::ObjectId piece = DoubleLine(FlexRoundItems(true), {L"材質:2"}, Point3d(0, 0, 0),
                                            Point3d(1000, 0, 0));
    const host::ObjectId hopper =
        builder->PartAt(L"RBH-001", {1300, 0, 0}, {{1200, 0, 0}, {1400, 0, 0}}, 2);
    // From here on the requests for 3D models are collected, so that the end of the test can check
    // that the new piece alone was queued.
    HoldQueued3DModels();
    host::ObjectIdList route{piece, hopper};

    // The end rebuild of a riser route: the piece it takes is always the first.
    KDuctCore_RebuildEndPiece(KDuctCore_FindRiserPieceIndex(route), route);
    ASSERT_EQ(route.size(), 2u);
    EXPECT_NE(route[0], piece);
    EXPECT_EQ(route[1], hopper);
    EXPECT_TRUE(Erased(piece));
    Point3d start, end;
    ASSERT_EQ(RuleComn_rootPoint(route[0], start, end, false), 0);
    // The new piece may run in either direction. What counts is that it reaches from its old far
    // end to 1200, the nearer of the hopper's two connection points, and not to 1400.
    const bool forwards = start.IsEqualTo(Point3d(0, 0, 0)) && end.IsEqualTo(Point3d(1200, 0, 0));
    const bool backwards = end.IsEqualTo(Point3d(0, 0, 0)) && start.IsEqualTo(Point3d(1200, 0, 0));
    EXPECT_TRUE(forwards || backwards) << start.x << "," << start.y << " " << end.x << "," << end.y;
    EXPECT_EQ(TakeQueued3DModels(), (host::ObjectIdList{route[0]}));

    // Off the piece's axis, outside the list or against itself nothing changes.
    const host::ObjectId aside =
        builder->PartAt(L"RBH-002", {1300, 500, 0}, {{1200, 500, 0}, {1400, 500, 0}}, 2);
    // Index 1 is the part 500 off the axis, 0 is the piece itself, and 5 and -1 lie outside the
    // list of two. In each case both the list and the piece have to stay as they were.
    for (int index : {0, 1, 5, -1}) {
        SCOPED_TRACE(index);
        host::ObjectIdList other{route[0], aside};
        const host::ObjectIdList before = other;
        KDuctCore_RebuildFirstPartTo(index, other);
        EXPECT_EQ(other, before);
        EXPECT_FALSE(Erased(route[0]));
    }
}

// --- the part services' route-mark maker and size and level setter ---

double LongestLine(const PieceContent& content)
{
    // Stays 0 for a block without lines. Lengths are taken in the XY plane.
    double longest = 0.0;
    for (const LineSeen& line : content.lines)
        longest = std::max(longest, std::hypot(line.end.x - line.start.x,
                                               line.end.y - line.start.y));
    return longest;
}

// Gives an empty string when the lookup does not return 0. The rename in the next test needs this
// name of the block itself.
std::wstring BlockNameOfPart(host::ObjectId id)
{
    wchar_t name[260] = {};
    return ApiComn_GetIDByBlockName(id, name) == 0 ? std::wstring(name) : std::wstring();
}

// Success is 1 for this function, unlike the makers above, which return 0. The piece is changed
// under its own id, so the new block name is the visible sign of the redraw.
TEST_F(KDuctPieceMakers, TheRouteMarkMakerRedrawsInPlaceUnderAFreshName)
{
    const host::ObjectId piece =
        DoubleLine(FlexRoundItems(true), {}, Point3d(0, 0, 0), Point3d(1000, 0, 0));
    host::ObjectId replaced =
        DoubleLine(FlexRoundItems(true), {}, Point3d(0, 500, 0), Point3d(1000, 500, 0));
    // A part not named "RT..." keeps its name.
    ASSERT_EQ(KxComn_RenBlockName(BlockNameOfPart(replaced).c_str(), L"KK-0001"), 0);
    const std::wstring anonymous = PartNameOf(replaced);
    ASSERT_EQ(anonymous, L"KK-0001");
    // A new length of 1200 makes this a real redraw, so the unchanged name afterwards is not just
    // the result of nothing having happened.
    host::Line stretched(Point3d(0, 500, 0), Point3d(1200, 500, 0));
    EXPECT_EQ(KDuctCore_RemakeRouteMarkPiece(replaced, &stretched, stretched.Start(),
                                             stretched.End(), nullptr, nullptr),
              1);
    EXPECT_EQ(PartNameOf(replaced), anonymous);

    const std::wstring nameBefore = PartNameOf(piece);
    // rfind with position 0 can match only at the start, so a result of 0 means that the name
    // begins with the prefix.
    ASSERT_EQ(nameBefore.rfind(L"RT", 0), 0u) << nameBefore;
    host::Line line(Point3d(0, 0, 0), Point3d(1500, 0, 0));
    double length = 0.0;
    EXPECT_EQ(KDuctCore_RemakeRouteMarkPiece(piece, &line, line.Start(), line.End(), &replaced,
                                             &length),
              1);
    EXPECT_FALSE(Erased(piece)) << "the piece keeps its id";
    EXPECT_DOUBLE_EQ(length, 1500.0);
    EXPECT_NEAR(LongestLine(ContentOf(piece)), 1500.0, 1e-6);
    const std::wstring nameAfter = PartNameOf(piece);
    EXPECT_EQ(nameAfter.rfind(L"RTM", 0), 0u) << nameAfter;
    EXPECT_NE(nameAfter, nameBefore);
    // The second piece was passed as the one being replaced, and its id comes back null.
    EXPECT_TRUE(replaced.IsNull());

    // Without a replaced id nothing else is erased.
    EXPECT_EQ(KDuctCore_RemakeRouteMarkPiece(piece, &line, line.Start(), line.End(), nullptr,
                                             nullptr),
              1);
    EXPECT_FALSE(Erased(piece));
}

// Values and redraw are decided separately: a null size or level leaves that item as it was, and
// the number of points decides whether the piece is drawn again.
TEST_F(KDuctPieceMakers, TheSizeAndLevelSetterWritesByShapeAndRedrawsWithFourPoints)
{
    struct Case {
        const char* what;
        bool rectangular;
        const wchar_t* size;
        const wchar_t* level;
        std::size_t pointCount;
        const wchar_t* sizeItem;
        const wchar_t* sizeAfter;
        const wchar_t* levelAfter;
        double longestAfter;
    };
    // Expected lengths show the redraw: 1800 is the distance between the given points, 1000 the
    // length the piece was made with. The round piece takes its size in S120, the rectangular one
    // in S121.
    const Case cases[] = {
        {"round, both, redrawn", false, L"200", L"3000", 4, L"S120", L"200", L"3000", 1800.0},
        {"round, none given, three points", false, nullptr, nullptr, 3, L"S120", L"150", L"2700",
         1000.0},
        {"rectangular, size only", true, L"600", nullptr, 4, L"S121", L"600", L"2700", 1800.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece =
            DoubleLine(c.rectangular ? FlexRectItems(true) : FlexRoundItems(true), {},
                       Point3d(0, 0, 0), Point3d(1000, 0, 0));
        // One list serves all rows; the three-point case passes just the first three of these, so
        // the count is what differs and not the positions.
        const std::vector<Point3d> points{Point3d(0, 0, 0), Point3d(1800, 0, 0),
                                          Point3d(0, 0, 0), Point3d(1800, 0, 0)};
        KDuctCore_SetPartSizeLevel(
            piece, c.size, c.level,
            std::vector<Point3d>(points.begin(), points.begin() + c.pointCount));
        CAttributeData attributes;
        EXPECT_EQ(attributes.GetValueAttID(piece, c.sizeItem), c.sizeAfter);
        EXPECT_EQ(attributes.GetValueAttID(piece, L"S401"), c.levelAfter);
        // The size must go to the item that fits the shape. A rectangular piece that gained the
        // round one's item would carry two sizes.
        if (c.rectangular)
            EXPECT_TRUE(attributes.GetValueAttID(piece, L"S120").empty()) << "no S120 added";
        EXPECT_NEAR(LongestLine(ContentOf(piece)), c.longestAfter, 1e-6);
    }
}

}  // namespace
}  // namespace tarvo::testing
