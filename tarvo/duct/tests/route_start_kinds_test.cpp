// The route start on each kind of located object of the sample run, driven through the callback
// list: where the segment starts, which first preview is drawn, what the route state takes from
// the object; and the start on a sloped piece.
#include "route_drag_harness.h"
#include "route_preview_fixture.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/linked_doc_ops.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/core/route_start_reset.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/piece/route_start_attrs.h"
#include "tarvo/duct/route/route_join_services.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/route/route_start_links.h"
#include "tarvo/duct/route/route_start_steps.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/state/duct_route_state.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/editor/document_manager.h"
#include "host/ui/message.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

// Drives a route start on located objects through the drag's callback list and compares the state
// it leaves behind. A start writes to the shared engine, palette and linked-carry state, so the
// cases call Restart, then Pick, and then read the segment's start, the route state, the preview
// and the palette's controls. Tests with a second drawing work on it inside a PlaneDocumentFrame
// and tie parts together by the handle in a KX_PLANE record. Points count as the same when they
// are less than 0.01 apart.
bool SameStartPoint(const host::Point3d& a, const host::Point3d& b)
{
    return a.DistanceTo(b) < 0.01;
}

class RouteStartKindsTest : public RoutePreviewTest {
protected:
    void SetUp() override
    {
        // An ASSERT leaves only the function it stands in, so a fatal failure in the base set-up
        // has to be passed on here; otherwise the lines below would work with a drag and builders
        // that may not exist.
        ASSERT_NO_FATAL_FAILURE(RoutePreviewTest::SetUp());
        KxComn_SetScale(100.0);
        Restart();
        symbols = tarvo_test::BuildSampleDuctSymbols(*duct);
    }
    // A new route command: the set-up and the drag's zero-length segment pair.
    void Restart()
    {
        DuctCore_PrepareRouteEngine();
        // The drag and the picked objects are emptied before the new pair is made, so that nothing
        // from the route before is taken for this one's segment.
        drag->RemoveAll(1);
        routeObjects.clear();
        (void)DuctCore_MakeDragLine({}, {}, &drag->Data(), &Palette());
        drag->Data().drag = drag.get();
    }
    duct::DuctRouteState& Route() { return duct::DuctEngine().route; }
    // The result is that of the last callback run. A 0 does not prove that the route started: a
    // refused oblique piece also answers 0, so tests look at the picked objects or the callback
    // list as well.
    int Pick(host::ObjectId object, host::Point3d at)
    {
        RouteDragHarness harness(*drag, Palette(), routeObjects);
        return harness.Run(PickAt(object, at)).lastResult;
    }
    // The moving segment is the last entity of the drag; the cast gives null when that entity is
    // not a line.
    const host::Line* Segment() const
    {
        return dynamic_cast<const host::Line*>(drag->At(drag->Length() - 1));
    }
    // The result code is dropped, so a caller sees only the text and cannot tell a failed read
    // from an empty item.
    static std::wstring Attr(host::ObjectId id, const wchar_t* item)
    {
        std::wstring value;
        DuctCore_GetAttrValue(id, item, value);
        return value;
    }

    host::ObjectIdList routeObjects;
    tarvo_test::SampleDuctSymbols symbols;
};

TEST_F(RouteStartKindsTest, EachKindStartsTheSegmentWhereItJoinsAndDrawsItsFirstPreview)
{
    struct Case {
        const char* what;
        // The sample ids are members of two structs, so a row names its object by a pointer to
        // member. Exactly one of the two pointers is set in each row, and the loop picks the
        // struct by testing runPart.
        host::ObjectId tarvo_test::SampleDuctRun::*runPart;
        host::ObjectId tarvo_test::SampleDuctSymbols::*symbol;
        host::Point3d pick;
        host::Point3d start;
        int situation;  // the preview drawn first; -1 none
    };
    using R = tarvo_test::SampleDuctRun;
    using S = tarvo_test::SampleDuctSymbols;
    // The start depends on free ports. The fan, picked at (450, 50), starts at its port (500, 0).
    // The elbow has pieces at both ports, so a pick at (2250, -50) starts a branch at the symbol
    // point (2200, 0). The tee still has its port at (2200, 2400) open and starts there without a
    // preview.
    const Case cases[] = {
        {"equipment: its port nearest the pick", &R::fan, nullptr, {450, 50, 0}, {500, 0, 0}, 16},
        {"elbow: a branch at the symbol", &R::elbow, nullptr, {2250, -50, 0}, {2200, 0, 0}, 2},
        {"tee with a free port: that port", &R::tee, nullptr, {2250, 2250, 0}, {2200, 2400, 0},
         -1},
        {"riser symbol: its port", nullptr, &S::riser, {4050, 2050, 0}, {4000, 2000, 0}, 18},
        {"reducer without its option: the nearest port", nullptr, &S::reducer, {4150, 50, 0},
         {4200, 0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        const host::ObjectId object = c.runPart != nullptr ? run.*c.runPart : symbols.*c.symbol;
        // Set to -1 because that is also the value expected when no preview is drawn; the number
        // left by the row before would otherwise remain.
        duct::DuctEngine().preview.situation = -1;
        EXPECT_EQ(Pick(object, c.pick), 0);
        ASSERT_EQ(routeObjects, (host::ObjectIdList{object}));
        EXPECT_EQ(Route().StartObject, object);
        // A start that succeeds hands over to the next step, so the continuing callback now heads
        // the list.
        EXPECT_EQ(duct::RouteCallbacks().front(), &DuctCore_ContinueRoute);
        EXPECT_EQ(duct::DuctEngine().preview.situation, c.situation);
        // The route's own preview kind is compared only where a preview was drawn.
        if (c.situation >= 0) {
            EXPECT_EQ(Route().PreviewKind, c.situation);
        }
        ASSERT_NE(Segment(), nullptr);
        EXPECT_TRUE(SameStartPoint(Segment()->Start(), c.start));
        EXPECT_TRUE(SameStartPoint(drag->m_basePoint, c.start));
        // The located ids have to be used up by the start, or the same pick would still be waiting
        // for the next step.
        EXPECT_TRUE(drag->Data().locate.ids.empty());
    }
}

TEST_F(RouteStartKindsTest, EquipmentTakesItsLevelAndARiserChoiceFlagsTheRiserStart)
{
    Fill(ids::kRiserList, {L"無", L"有", L"有(下)"});
    // Entry 1 is chosen before the pick, because the start reads the choice from the list and
    // turns it into EquipmentRiserStart.
    Choose(ids::kRiserList, 1);
    EXPECT_EQ(Pick(run.fan, {450, 50, 0}), 0);
    EXPECT_DOUBLE_EQ(Route().FittingStartHeight, 2500.0);
    EXPECT_EQ(Route().EquipmentRiserStart, 1);
    // The port's own riser code does not overwrite the choice the route was started with.
    EXPECT_EQ(SelectedText(ids::kRiserList), L"有");
}

TEST_F(RouteStartKindsTest, ARiserSymbolStandingAloneGivesUpItsLevelAndLendsItsSizes)
{
    // The width 600 and branch mode 5 are values the symbol does not have, so 400 and 0 afterwards
    // must come from the start.
    Palette().m_strSizeW = L"600";
    Palette().m_nBranchMode = 5;
    EXPECT_EQ(Pick(symbols.riser, {4050, 2050, 0}), 0);
    EXPECT_EQ(Palette().m_nBranchMode, 0) << "the route runs on the symbol's centre";
    // The level is emptied on the symbol in the drawing, not only in the route state.
    EXPECT_EQ(Attr(symbols.riser, L"S401"), L"");
    EXPECT_EQ(Palette().m_strSizeW, L"400");
    EXPECT_DOUBLE_EQ(Route().PieceWidth, 400.0);
    EXPECT_DOUBLE_EQ(Route().StartSymbolDepth, 300.0);
    // No piece is joined to this symbol in the sample, and the count taken at the start is 0.
    EXPECT_EQ(Route().StartSymbolCount, 0);
    EXPECT_EQ(duct::DuctPaletteGlobals().riserSymbolStart, 1);
    EXPECT_EQ(duct::DuctPaletteGlobals().guideIndex, -1);

    // The next route, from equipment, starts with both cleared.
    Restart();
    EXPECT_EQ(Pick(run.fan, {450, 50, 0}), 0);
    EXPECT_EQ(duct::DuctPaletteGlobals().riserSymbolStart, 0);
    EXPECT_EQ(duct::DuctPaletteGlobals().guideIndex, 0);
}

TEST_F(RouteStartKindsTest, AHopperJoinedAtBothEndsStartsABranchWithItsOption)
{
    // The two pieces end at the reducer's ports, (3800, 0) and (4200, 0), and the group joins all
    // three, so neither port is free.
    const host::ObjectId before =
        duct->DuctPiece(L"RT-H1", {3000, 0, 0}, {3800, 0, 0}, 400, 300, 2500);
    const host::ObjectId after =
        duct->DuctPiece(L"RT-H2", {4200, 0, 0}, {5000, 0, 0}, 400, 300, 2500);
    (void)duct->Group(L"*", {before, symbols.reducer, after});
    struct Case {
        const char* option;
        int situation;
        host::Point3d start;
    };
    // With the option on, the branch starts half way between the ports, (3800 + 4200) / 2 = 4000.
    // With it off, the pick at x 4150 goes to the nearest port, x 4200, and no preview is drawn.
    const Case cases[] = {
        {"KATABUNNKIFROMHOPPER=ON\n", 25, {4000, 0, 0}},
        {"KATABUNNKIFROMHOPPER=OFF\n", -1, {4200, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        UseOptions(std::string("REDUCER=ON\n") + c.option);
        Restart();
        duct::DuctEngine().preview.situation = -1;
        EXPECT_EQ(Pick(symbols.reducer, {4150, 50, 0}), 0);
        EXPECT_EQ(duct::DuctEngine().preview.situation, c.situation);
        ASSERT_NE(Segment(), nullptr);
        EXPECT_TRUE(SameStartPoint(Segment()->Start(), c.start));
        // A branch also keeps both port positions and the joined level; the row without a branch
        // makes no claim about these fields.
        if (c.situation == 25) {
            EXPECT_EQ(Route().HopperBranch, 1);
            EXPECT_EQ(Route().DragMode, 1);
            EXPECT_DOUBLE_EQ(Route().JoinedHeight, 2500.0);
            EXPECT_TRUE(SameStartPoint(Route().HopperBranchPoint1, {3800, 0, 0}));
            EXPECT_TRUE(SameStartPoint(Route().HopperBranchPoint2, {4200, 0, 0}));
        }
    }
}

TEST_F(RouteStartKindsTest, ASlopedPieceStartsItsRiseFromHalfWayUpTheSlope)
{
    // S401 3000, S304 0, length points 2000 apart; picked near its first connection point.
    struct Case {
        const wchar_t* slope;
        const wchar_t* height;
        int preview;
        int riseMode;
    };
    // Half of the 2000 long slope at 0.1 adds 2000 x 0.1 / 2 = 100 to the level: 3000 + 100 =
    // 3100, and 2900 for -0.1. The rise takes preview 13 with mode 2, the fall preview 12 with
    // mode 1.
    const Case cases[] = {{L"0.1", L"3100", 13, 2}, {L"-0.1", L"2900", 12, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.slope));
        Restart();
        const host::ObjectId piece =
            duct->Piece(L"RT-SLOPE", {6000, 0, 0}, {8000, 0, 0}, 2,
                        {{L"S016", L"KAKU"},
                         {L"S121", L"400"},
                         {L"S122", L"300"},
                         {L"S401", L"3000"},
                         {L"S304", L"0"},
                         {L"S402", c.slope}});
        EXPECT_EQ(Pick(piece, {6100, 50, 0}), 0);
        EXPECT_EQ(Route().PreviewKind, c.preview);
        EXPECT_EQ(duct::DuctEngine().preview.situation, c.preview);
        EXPECT_EQ(Route().RiseMode, c.riseMode);
        EXPECT_EQ(Route().RiseActive, 1);
        // The texts match exactly because SlopeStartHeight is a whole number type; a double would
        // print as 3100.000000.
        EXPECT_EQ(std::to_wstring(Route().SlopeStartHeight), c.height);
        EXPECT_EQ(Palette().m_strFL, c.height);
        EXPECT_EQ(Palette().m_nLevelChange, c.riseMode) << "the palette's rise button";
        EXPECT_EQ(Palette().m_strRiseHeight, c.height);
    }
}

TEST_F(RouteStartKindsTest, APieceStartNotesAThreeDCentreOffItsDepthAndBecomesTheReference)
{
    struct Case {
        const wchar_t* centre;  // KX_CENTER3D element 0; S122 is 300
        int flagged;
    };
    // The record's first element is compared with the depth S122: 450 against 300 sets the flag,
    // 300 against 300 clears it.
    const Case cases[] = {{L"450", 1}, {L"300", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.centre));
        Restart();
        // Starting from 1 makes the second row show that the start clears the flag and does not
        // merely leave it.
        duct::DuctPaletteGlobals().center3D = 1;  // left by an earlier route
        const host::ObjectId piece =
            duct->Piece(L"RT-C3D", {6000, 0, 0}, {8000, 0, 0}, 2,
                        {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"},
                         {L"S401", L"2500"}});
        ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_CENTER3D", {c.centre, L"0", L"0"}),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(Pick(piece, {6100, 50, 0}), 0);
        EXPECT_EQ(duct::DuctPaletteGlobals().center3D, c.flagged);
        EXPECT_EQ(duct::DuctEngine().lastStraightPiece.id, piece);
        // Index 2 holds the height text, here S122; index choices matter because the width is 400.
        EXPECT_EQ(duct::DuctEngine().lastStraightPiece.sizeTexts[2], L"300");
    }
}

TEST_F(RouteStartKindsTest, ASectionStartOnAPieceTiesTheRouteToItsPlanCounterpart)
{
    ASSERT_NO_FATAL_FAILURE(MakeLinkedSection());
    host::Document* plan = duct::LinkedDocumentOfCurrent();
    ASSERT_NE(plan, nullptr);
    host::ObjectId planPiece;
    {
        // The plan is not the current drawing, so its parts are made while this frame holds it.
        // The braces end the frame before the pick, which has to run with the section current.
        const duct::PlaneDocumentFrame open(plan, duct::PlaneDocumentFrame::Mode::LockOnly);
        ASSERT_TRUE(open.IsOpen());
        tarvo_test::DuctRouteBuilder planDuct(plan->GetDatabase());
        planPiece = planDuct.DuctPiece(L"RT-PL1", {0, 5000, 0}, {3000, 5000, 0}, 400, 300, 2500);
    }
    struct Case {
        const wchar_t* letter;  // the direction letter of the piece's own KX_PLANE record
        double x, y;            // the linked point kept, w being (500, 0)
    };
    // With w at (500, 0), letter A keeps x as 500, C turns it to -500 and B carries it into y. The
    // 5000 is the y of the plan piece.
    const Case cases[] = {{L"A", 500, 5000}, {L"C", -500, 5000}, {L"B", 0, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.letter));
        Restart();
        ASSERT_EQ(hostutil::WriteXDataStrings(run.piece1, L"KX_PLANE",
                                              {planPiece.GetHandle().ToText(), c.letter}),
                  hostutil::XDataWrite::Written);
        ASSERT_EQ(hostutil::RemoveXData(run.piece1, L"KX_ROTATE3D"),
                  hostutil::XDataWrite::Written);
        // Cleared for each letter, so that the linked object and point can only come from this
        // start.
        duct::LinkedCarry() = duct::LinkedCarryState{};
        EXPECT_EQ(Pick(run.piece1, {1000, 50, 0}), 0);
        EXPECT_EQ(duct::LinkedCarry().lastLinkedObject, planPiece);
        const host::Point3d kept = duct::LinkedCarry().lastLinkedPoint;
        const host::Point3d w = Segment()->Start();
        if (std::string(Utf8(c.letter)) == "B") {
            EXPECT_NEAR(kept.y, w.x, 0.01);
        } else {
            EXPECT_NEAR(kept.x, std::string(Utf8(c.letter)) == "C" ? -w.x : w.x, 0.01);
            EXPECT_NEAR(kept.y, 5000.0, 0.01) << "the plan piece's point keeps its y";
        }
        SecPlanRecord record;
        int index = -1;
        // The answer is 2 when the drawing is a section of the plan found, and index is its place
        // in the record's lists; the plan itself gets 1, as a later test shows.
        ASSERT_EQ(CSecCtrl::FindPlanOfDocument(&record, doc, &index), 2);
        // An index still at -1 becomes the largest size_t in the cast, so this check also stops
        // the reads below when no index was set.
        ASSERT_GT(record.objectIds.size(), static_cast<std::size_t>(index));
        EXPECT_EQ(record.objectIds[static_cast<std::size_t>(index)], run.piece1);
        EXPECT_TRUE(SameStartPoint(record.origins[static_cast<std::size_t>(index)], w));
    }
}

// A riser symbol of the section (own direction "C") whose plan counterpart is a piece along
// y 5000 carrying the direction letter, or none, in its own KX_PLANE record.
class RouteStartRiserSideTest : public RouteStartKindsTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteStartKindsTest::SetUp());
        // This call makes the current drawing a section, and only then does
        // LinkedDocumentOfCurrent give the plan.
        ASSERT_NO_FATAL_FAILURE(MakeLinkedSection());
        plan = duct::LinkedDocumentOfCurrent();
        ASSERT_NE(plan, nullptr);
        {
            const duct::PlaneDocumentFrame open(plan, duct::PlaneDocumentFrame::Mode::LockOnly);
            ASSERT_TRUE(open.IsOpen());
            tarvo_test::DuctRouteBuilder planDuct(plan->GetDatabase());
            planPiece =
                planDuct.DuctPiece(L"RT-RS1", {0, 5000, 0}, {3000, 5000, 0}, 400, 300, 2500);
        }
        // The symbol points to the plan piece and carries its own letter C. The record pointing
        // back is written by GivePlanLetter, which the tests call before they use the link.
        ASSERT_EQ(hostutil::WriteXDataStrings(symbols.riser, L"KX_PLANE",
                                              {planPiece.GetHandle().ToText(), L"C"}),
                  hostutil::XDataWrite::Written);
        Fill(ids::kViewDirectionList, {L"A", L"B", L"C", L"D"});
    }
    // The plan piece's own record: the symbol's handle and the letter (none when empty).
    void GivePlanLetter(const std::wstring& letter)
    {
        host::StringList record{symbols.riser.GetHandle().ToText()};
        if (!letter.empty())
            record.push_back(letter);
        // The record goes onto a part of the plan, so the plan is held open for the write although
        // the section stays current.
        const duct::PlaneDocumentFrame open(plan, duct::PlaneDocumentFrame::Mode::LockOnly);
        ASSERT_TRUE(open.IsOpen());
        ASSERT_EQ(hostutil::WriteXDataStrings(planPiece, L"KX_PLANE", record),
                  hostutil::XDataWrite::Written);
    }
    // The point the symbol's link gives in the plan.
    host::Point3d LinkPoint()
    {
        host::Point3d point;
        host::ObjectId linked;
        // The link is resolved again from the records, so the tests compare with the link itself
        // and not with what the start stored.
        EXPECT_EQ(KxceComn_GetPlaneLink(symbols.riser, *plan, &point, &linked), 0);
        EXPECT_EQ(linked, planPiece);
        return point;
    }

    host::Document* plan = nullptr;
    host::ObjectId planPiece;
};

TEST_F(RouteStartRiserSideTest, TheSectionDirectionFollowsTheLetterOfThePlanCounterpart)
{
    struct Case {
        const wchar_t* planLetter;  // "" for a record without one
        const wchar_t* direction;   // the section direction the start takes
        bool xFromStart;            // the kept point's x is the start's, else the link point's
    };
    // The plan piece's letter wins over the symbol's C, and only the record without a letter falls
    // back to C. F keeps the link point's x, the others take the start's. F is also not among the
    // four entries filled into the list, yet the list shows it afterwards.
    const Case cases[] = {{L"A", L"A", true},  {L"B", L"B", true}, {L"D", L"D", true},
                          {L"F", L"F", false}, {L"", L"C", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.planLetter));
        Restart();
        ASSERT_NO_FATAL_FAILURE(GivePlanLetter(c.planLetter));
        duct::LinkedCarry() = duct::LinkedCarryState{};
        EXPECT_EQ(Pick(symbols.riser, {4050, 2050, 0}), 0);
        EXPECT_EQ(Route().SectionDirection, c.direction);
        EXPECT_EQ(SelectedText(ids::kViewDirectionList), c.direction);
        EXPECT_EQ(duct::LinkedCarry().lastLinkedObject, planPiece);
        const host::Point3d link = LinkPoint();
        const host::Point3d kept = duct::LinkedCarry().lastLinkedPoint;
        const double w = Segment()->Start().x;
        EXPECT_NEAR(kept.x, c.xFromStart ? w : link.x, 0.01);
        // If both x values rounded to the same number, the check on the kept point would pass
        // whichever of them the start had used.
        EXPECT_NE(std::lround(link.x), std::lround(w)) << "the two readings stay apart";
        EXPECT_NEAR(kept.y, link.y, 0.01);
    }
}

TEST_F(RouteStartRiserSideTest, AStoredSectionStartPointIsReportedAndBecomesTheLinkedPoint)
{
    const host::Point3d stored{1234, 5678, 0};
    struct Case {
        const wchar_t* planLetter;
        bool stored;
    };
    // The third row expects no stored point although the second stored one, so the point must be
    // gone again by then.
    const Case cases[] = {{L"B", false}, {L"B", true}, {L"F", false}, {L"F", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.planLetter) + (c.stored ? " stored" : " not stored"));
        duct::ResetEngineForRouteStart();
        ASSERT_NO_FATAL_FAILURE(GivePlanLetter(c.planLetter));
        // Entry 2 is C, so a B or F in the list afterwards must come from the plan piece's letter.
        Choose(ids::kViewDirectionList, 2);
        if (c.stored)
            SetSectionRouteStartPoint(stored);
        // The answer tells whether a section start point was stored. The direction list takes the
        // plan's letter in both cases.
        const int result = DuctCore_TakeRiserSideFromLink(symbols.riser, &Palette());
        EXPECT_EQ(result, c.stored ? 1 : 0);
        EXPECT_EQ(SelectedText(ids::kViewDirectionList), c.planLetter);

        // The symbol's tie to its plan counterpart as the riser start makes it at w.
        const host::Point3d w{4000, 2000, 0};
        Route().SectionDirection = c.planLetter;
        duct::LinkedCarry() = duct::LinkedCarryState{};
        duct::RouteStartCall call{drag->Data(), *drag, Palette(), Route(), routeObjects,
                                  symbols.riser, w, true};
        // The last argument passes that answer on. When it is true, the linked point is the stored
        // (1234, 5678), whatever the letter.
        duct::TakeRiserSymbolLink(call, w, result != 0);
        EXPECT_EQ(duct::LinkedCarry().lastLinkedObject, planPiece);
        const host::Point3d link = LinkPoint();
        // Without a stored point, B takes x 4000 from w and y and z from the link point, while F
        // takes the link point unchanged.
        const host::Point3d expected = c.stored               ? stored
                                       : c.planLetter == std::wstring(L"F")
                                           ? link
                                           : host::Point3d{w.x, link.y, link.z};
        EXPECT_TRUE(SameStartPoint(duct::LinkedCarry().lastLinkedPoint, expected))
            << duct::LinkedCarry().lastLinkedPoint.x << "," << duct::LinkedCarry().lastLinkedPoint.y;
    }
}

TEST_F(RouteStartRiserSideTest, OutsideASectionDrawingTheSideIsNotTaken)
{
    ASSERT_NO_FATAL_FAILURE(GivePlanLetter(L"B"));
    Choose(ids::kViewDirectionList, 2);
    // With a point stored, the same call would answer 1 in a section, so the two 0 answers below
    // come from the missing palette and from the plan being the current drawing.
    SetSectionRouteStartPoint({1, 2, 0});
    EXPECT_EQ(DuctCore_TakeRiserSideFromLink(symbols.riser, nullptr), 0);
    EXPECT_EQ(SelectedText(ids::kViewDirectionList), L"C");
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*plan), host::Status::Ok);
    EXPECT_EQ(DuctCore_TakeRiserSideFromLink(symbols.riser, &Palette()), 0);
    EXPECT_EQ(SelectedText(ids::kViewDirectionList), L"C");
    // The section is made current again, so the fixture ends with the drawing it had made current.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
}

TEST_F(RouteStartKindsTest, AStartWithoutALinkedCounterpartLeavesNoLinkedObject)
{
    duct::LinkedCarry().lastLinkedObject = run.tee;  // left by an earlier route
    duct::LinkedCarry().lastLinkedPoint = {1, 2, 0};
    // The fan has no link, so the start has to reset both the id and the point; otherwise this
    // route would go on with the tee of the route before.
    EXPECT_EQ(Pick(run.fan, {450, 50, 0}), 0);
    EXPECT_TRUE(duct::LinkedCarry().lastLinkedObject.IsNull());
    EXPECT_TRUE(SameStartPoint(duct::LinkedCarry().lastLinkedPoint, {}));
}

TEST_F(RouteStartKindsTest, TheInitialAngleOptionTurnsTheDragToThePiece)
{
    ASSERT_EQ(hostutil::RemoveXData(run.piece2, L"KX_ROTATE3D"), hostutil::XDataWrite::Written);
    struct Case {
        const char* option;
        double angle;
    };
    // The sample's piece2 runs along y, so with the option on the drag's base angle becomes 90
    // degrees, and with it off the 0 set before the pick stays.
    const Case cases[] = {{"ROUTE_INITANGLE=ON\n", 90.0}, {"ROUTE_INITANGLE=OFF\n", 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        UseOptions(std::string("REDUCER=ON\n") + c.option);
        Restart();
        // Set after Restart in each row, so the 90 of the first row cannot carry over into the
        // second.
        drag->SetBaseAngle(0.0);
        EXPECT_EQ(Pick(run.piece2, {2200, 1000, 0}), 0);
        EXPECT_NEAR(drag->m_baseAngle, c.angle, 1e-6);
    }
}

TEST_F(RouteStartKindsTest, ASectionStartOnALevelPieceSetsTheSectionSwitches)
{
    ASSERT_NO_FATAL_FAILURE(MakeLinkedSection());
    ASSERT_EQ(hostutil::RemoveXData(run.piece1, L"KX_ROTATE3D"), hostutil::XDataWrite::Written);
    EXPECT_EQ(Pick(run.piece1, {1000, 50, 0}), 0);
    EXPECT_EQ(Route().SectionStart, 1);
    EXPECT_EQ(routeObjects, (host::ObjectIdList{run.piece1}));
    struct Switch {
        int id;
        const wchar_t* label;
    };
    // The two checks are switched on and locked together and get a label of one character; a check
    // that was only ticked could still be changed by hand.
    for (const Switch& s : {Switch{ids::kHopperElbowCheck, L"エ"}, Switch{ids::kElbowKindCheck, L"異"}}) {
        SCOPED_TRACE(s.id);
        EXPECT_TRUE(Checked(s.id));
        EXPECT_FALSE(Control(s.id).IsEnabled());
        EXPECT_EQ(Control(s.id).Text(), s.label);
    }
}

TEST_F(RouteStartKindsTest, ASectionStartTakesThePartsLevelAndViewDirection)
{
    ASSERT_NO_FATAL_FAILURE(MakeLinkedSection());
    Fill(ids::kViewDirectionList, {L"A", L"B", L"C", L"D"});
    struct Case {
        const wchar_t* view;
        const wchar_t* direction;
    };
    // The letter after the handle in the elbow's own record becomes the route's direction. F is
    // taken as well, although the list was filled with A to D only.
    const Case cases[] = {{L"C", L"C"}, {L"B", L"B"}, {L"F", L"F"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.view));
        Restart();
        const host::ObjectId elbow = duct->Fitting(L"RBL-V1", {6000, 0, 0}, {{6000, 0, 0}},
                                                   {L"角エルボ"}, 400, 300, 2700);
        ASSERT_EQ(hostutil::WriteXDataStrings(elbow, L"KX_PLANE", {L"1A2", c.view}),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(Pick(elbow, {6000, 0, 0}), 0);
        EXPECT_EQ(Route().SectionDirection, c.direction);
        // The level is the 2700 the elbow was built with, taken over into the palette's level
        // text.
        EXPECT_EQ(Palette().m_strFL, L"2700");
    }
}

TEST_F(RouteStartKindsTest, ASectionStartOnAVerticalPieceGivesAPlanPieceWithoutLevelTheAssumedOne)
{
    ASSERT_NO_FATAL_FAILURE(MakeLinkedSection());
    host::Document* plan = duct::LinkedDocumentOfCurrent();
    ASSERT_NE(plan, nullptr);
    host::ObjectId planPiece;
    {
        const duct::PlaneDocumentFrame open(plan, duct::PlaneDocumentFrame::Mode::LockOnly);
        ASSERT_TRUE(open.IsOpen());
        tarvo_test::DuctRouteBuilder planDuct(plan->GetDatabase());
        // The empty S401 is the condition under test: a plan piece without a level is given one by
        // the start, together with a new S304.
        planPiece = planDuct.Piece(L"RT-PLAN", {0, 0, 0}, {3000, 0, 0}, 2,
                                   {{L"S016", L"KAKU"}, {L"S401", L""}, {L"S304", L"0"},
                                    {L"SELV", L"0"}});
    }
    // The record holds only the handle, with no direction letter.
    ASSERT_EQ(hostutil::WriteXDataStrings(run.piece2, L"KX_PLANE",
                                          {planPiece.GetHandle().ToText()}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::RemoveXData(run.piece2, L"KX_ROTATE3D"), hostutil::XDataWrite::Written);

    EXPECT_EQ(Pick(run.piece2, {2200, 1000, 0}), 0);

    EXPECT_EQ(Route().SectionStart, 1);
    EXPECT_EQ(Route().SectionFlip, 0) << "a piece with no double-line angle is seen as drawn";
    // The picked piece in the section gets its slope item written as 0.
    EXPECT_EQ(Attr(run.piece2, L"S402"), L"0");
    // The start wrote to a part of the other drawing, so that drawing is held open again to read
    // the result.
    const duct::PlaneDocumentFrame frame(plan, duct::PlaneDocumentFrame::Mode::LockOnly);
    EXPECT_EQ(Attr(planPiece, L"S401"), L"4000");
    EXPECT_EQ(Attr(planPiece, L"S304"), L"-5200");
}

TEST_F(RouteStartKindsTest, ASectionStartOnAnObliquePieceWithoutFreeEndsAsksForAVerticalOne)
{
    ASSERT_NO_FATAL_FAILURE(MakeLinkedSection());
    // The elbows at both ends, grouped with the piece, leave it no free end. The piece runs from
    // (6000, 0) to (7000, 1000), so it is neither level nor vertical.
    const host::ObjectId left = duct->Fitting(L"RBL-O1", {6000, 0, 0}, {{6000, 0, 0}}, {L"角エルボ"},
                                              400, 300, 2500);
    const host::ObjectId piece =
        duct->DuctPiece(L"RT-OBL", {6000, 0, 0}, {7000, 1000, 0}, 400, 300, 2500);
    const host::ObjectId right = duct->Fitting(L"RBL-O2", {7000, 1000, 0}, {{7000, 1000, 0}},
                                               {L"角エルボ"}, 400, 300, 2500);
    (void)duct->Group(L"*", {left, piece, right});
    ASSERT_EQ(hostutil::RemoveXData(piece, L"KX_ROTATE3D"), hostutil::XDataWrite::Written);
    // Emptied first, so that the message found below was written by this pick.
    host::Transcript::Get().Clear();
    // The answer is still 0; the refusal shows in the message, in the empty object list and in the
    // start callback that is still in the list for another pick.
    EXPECT_EQ(Pick(piece, {6500, 500, 0}), 0);
    EXPECT_NE(host::Transcript::Get().Text().find(L"垂直方向の経路をロケートしてください。"),
              std::wstring::npos);
    EXPECT_TRUE(routeObjects.empty());
    EXPECT_TRUE(drag->Data().locate.ids.empty());
    EXPECT_TRUE(duct::HasRouteCallback(&DuctCore_StartRoute)) << "the route has not started";
}

TEST_F(RouteStartKindsTest, AnElbowOrTeeBranchesOnlyWhenJoinedAtEveryPort)
{
    // An elbow joined at its west port only, and a tee joined at all three.
    const host::ObjectId elbow =
        duct->Fitting(L"RBL-F01", {2200, -5000, 0}, {{2000, -5000, 0}, {2200, -4800, 0}},
                      {L"角エルボ", L"VsNo:1", L"W1:400", L"H1:300", L"W2:400", L"H2:300"}, 400,
                      300, 2500);
    // The piece ends at the elbow's west port, and the port at (2200, -4800) stays free. One free
    // port is enough for the route to go on from there and not to branch.
    const host::ObjectId west =
        duct->DuctPiece(L"RT-F01", {500, -5000, 0}, {2000, -5000, 0}, 400, 300, 2500);
    (void)duct->Group(L"*", {west, elbow});
    const host::ObjectId tee = duct->Fitting(
        L"RBT-F02", {2200, -8000, 0}, {{2200, -8200, 0}, {2200, -7800, 0}, {2000, -8000, 0}},
        {L"角T管", L"VsNo:1", L"W1:400", L"H1:300", L"W2:400", L"H2:300", L"Z2:0", L"W3:400",
         L"H3:300"},
        400, 300, 2500);
    // The three pieces end exactly at the tee's three ports, so none is free. The segment then
    // starts at the symbol point (2200, -8000), with preview 3.
    const host::ObjectId south =
        duct->DuctPiece(L"RT-F03", {2200, -9500, 0}, {2200, -8200, 0}, 400, 300, 2500);
    const host::ObjectId north =
        duct->DuctPiece(L"RT-F04", {2200, -7800, 0}, {2200, -6500, 0}, 400, 300, 2500);
    const host::ObjectId side =
        duct->DuctPiece(L"RT-F05", {2000, -8000, 0}, {500, -8000, 0}, 400, 300, 2500);
    (void)duct->Group(L"*", {south, tee, north, side});
    struct Case {
        const char* what;
        host::ObjectId object;
        host::Point3d pick;
        host::Point3d start;
        int situation;
    };
    const Case cases[] = {
        {"elbow with a free port: that port", elbow, {2250, -4950, 0}, {2200, -4800, 0}, -1},
        {"tee joined everywhere: a cross at the symbol", tee, {2250, -7950, 0}, {2200, -8000, 0},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        duct::DuctEngine().preview.situation = -1;
        EXPECT_EQ(Pick(c.object, c.pick), 0);
        EXPECT_EQ(duct::DuctEngine().preview.situation, c.situation);
        ASSERT_NE(Segment(), nullptr);
        EXPECT_TRUE(SameStartPoint(Segment()->Start(), c.start));
    }
}

TEST_F(RouteStartKindsTest, AnElbowStartTakesTheSizeOfTheArmItDoesNotContinue)
{
    // West arm (port 1) 400 x 300, north arm (port 2) 250 x 200; both joined.
    const host::ObjectId elbow =
        duct->Fitting(L"RBL-G01", {2200, -5000, 0}, {{2000, -5000, 0}, {2200, -4800, 0}},
                      {L"角エルボ", L"VsNo:1", L"W1:400", L"H1:300", L"W2:250", L"H2:200"}, 400,
                      300, 2500);
    const host::ObjectId west =
        duct->DuctPiece(L"RT-G01", {500, -5000, 0}, {2000, -5000, 0}, 400, 300, 2500);
    const host::ObjectId north =
        duct->DuctPiece(L"RT-G02", {2200, -4800, 0}, {2200, -3000, 0}, 250, 200, 2500);
    (void)duct->Group(L"*", {west, elbow, north});
    struct Case {
        const char* what;
        host::Point3d pick;
        const wchar_t* width;
        const wchar_t* height;
    };
    // A pick to the east runs straight on from the west arm, so the size comes from the north arm,
    // 250 x 200. A pick to the south runs on from the north arm and takes the west arm's 400 x
    // 300.
    const Case cases[] = {
        {"east, against the west arm: the north arm's size", {2300, -5000, 0}, L"250", L"200"},
        {"south, against the north arm: the west arm's size", {2200, -5100, 0}, L"400", L"300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // A size of 600 x 500 belongs to neither arm, so a start that left the palette alone would
        // fail both rows.
        Palette().m_strSizeW = L"600";
        Palette().m_strSizeH = L"500";
        EXPECT_EQ(Pick(elbow, c.pick), 0);
        EXPECT_EQ(Palette().m_strSizeW, c.width);
        EXPECT_EQ(Palette().m_strSizeH, c.height);
    }
}

TEST_F(RouteStartKindsTest, APlanStartSnapsAtTheDuctEntryOfTheDrawingAids)
{
    for (const double angle : {15.0, 30.0}) {
        SCOPED_TRACE(angle);
        Restart();
        // Entry 1 is the duct's angle. It is set after Restart and before the pick, because the
        // start copies it to the drag.
        DrawingAidValues().angles[1] = angle;
        EXPECT_EQ(Pick(run.fan, {450, 50, 0}), 0);
        EXPECT_DOUBLE_EQ(drag->m_snapAngle, angle);
    }
    // The drawing aids are shared values, so they are reset to keep the last angle from reaching
    // other tests.
    ResetDrawingAids();
}

TEST_F(RouteStartKindsTest, ASectionStartOnEquipmentSnapsAtTheSectionAngle)
{
    // 45, or for the RVM variant the section option angle, else the duct drawing-aid angle.
    ASSERT_NO_FATAL_FAILURE(MakeLinkedSection());
    // With 30 here, 20 in the option and the fixed 45, the snap angle tells which source was used.
    // The standard variant gives 45 although the option is present.
    DrawingAidValues().angles[1] = 30.0;
    struct Case {
        const char* what;
        bool rvm;
        const char* option;
        double snap;
    };
    const Case cases[] = {
        {"standard", false, "SECTIONOPTIONANGLE=20", 45.0},
        {"RVM with the option", true, "SECTIONOPTIONANGLE=20", 20.0},
        {"RVM without it", true, "", 30.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseSettingsText(c.rvm ? "[CUSTOM]\nCUSTOMNAME=RVM" : "",
                        std::string("SDUCT_SYMBOL=ON\n3DRAISESPECIALLY=OFF\nREDUCER=ON\n") +
                            c.option);
        // The settings text has changed, so cached file contents are dropped before Restart; a
        // start could otherwise still read the row before.
        host::ClearFileCache();
        Restart();
        EXPECT_EQ(Pick(run.fan, {450, 50, 0}), 0);
        EXPECT_EQ(Route().SectionStart, 1);
        EXPECT_DOUBLE_EQ(drag->m_snapAngle, c.snap);
    }
    ResetDrawingAids();
}

TEST_F(RouteStartKindsTest, AStartHandsItsAttributeRowsToTheCommit)
{
    // Both options have to be on for the attribute rows to be taken over; the second half of the
    // test turns both off.
    duct::DuctOptions().sharedRouteAttributes = true;
    duct::DuctOptions().ductRouteAttributes = true;
    // A marker row, to show that the start replaces the list and does not add to it.
    duct::DuctEngine().routeCommit.routeAttrs = {L"stale"};
    EXPECT_EQ(Pick(run.elbow, {2250, -50, 0}), 0);
    const host::StringList rows = duct::RouteStartAttrRows();
    ASSERT_FALSE(rows.empty()) << "the elbow's own rows at least";
    // The commit gets the same rows twice, for the route's own pieces and for the transition.
    EXPECT_EQ(duct::DuctEngine().routeCommit.routeAttrs, rows);
    EXPECT_EQ(duct::DuctEngine().routeCommit.transitionAttrs, rows);

    // Without the transfer the next route carries nothing over.
    duct::DuctOptions().sharedRouteAttributes = false;
    duct::DuctOptions().ductRouteAttributes = false;
    // The rows of the first start are still held by the engine at this point, so the empty lists
    // below show that they were dropped.
    Restart();
    EXPECT_EQ(Pick(run.elbow, {2250, -50, 0}), 0);
    EXPECT_TRUE(duct::DuctEngine().routeCommit.routeAttrs.empty());
    EXPECT_TRUE(duct::DuctEngine().routeCommit.transitionAttrs.empty());
}

TEST_F(RouteStartKindsTest, ASingleLineRouteFromARiserSymbolTakesThePalettesOwnRouteTable)
{
    // The sample's choices lead to no route table inside the library, so the table formed
    // again from them is empty; a double-line route keeps the table the palette had.
    struct Case {
        bool doubleLine;
        const wchar_t* table;
    };
    const Case cases[] = {{true, L"kept"}, {false, L""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doubleLine);
        Restart();
        UseDoubleLine(c.doubleLine);
        // Written after Restart and just before the pick, so only the start itself can have
        // changed it.
        Palette().m_strPartsTable = L"kept";
        EXPECT_EQ(Pick(symbols.riser, {4050, 2050, 0}), 0);
        EXPECT_EQ(Palette().m_strPartsTable, c.table);
    }
}

TEST_F(RouteStartKindsTest, ASectionStartMeasuresTheRouteFrameFromItsPlanCounterpart)
{
    ASSERT_NO_FATAL_FAILURE(MakeLinkedSection());
    host::Document* plan = duct::LinkedDocumentOfCurrent();
    ASSERT_NE(plan, nullptr);
    host::ObjectId level;
    host::ObjectId oblique;
    {
        const duct::PlaneDocumentFrame open(plan, duct::PlaneDocumentFrame::Mode::LockOnly);
        ASSERT_TRUE(open.IsOpen());
        tarvo_test::DuctRouteBuilder planDuct(plan->GetDatabase());
        // The level piece lies at y 700, which is the spacing expected for it. The oblique one
        // starts at y 900 but has no single offset along its length.
        level = planDuct.DuctPiece(L"RT-FR1", {0, 700, 0}, {3000, 700, 0}, 400, 300, 2500);
        oblique = planDuct.DuctPiece(L"RT-FR2", {0, 900, 0}, {2000, 2900, 0}, 400, 300, 2500);
    }
    struct Case {
        const char* what;
        host::ObjectId counterpart;
        double spacing;
    };
    const Case cases[] = {{"a level plan piece: its origin's offset", level, 700.0},
                          {"an oblique plan piece: not measured", oblique, -1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        duct::DuctEngine().routeFrame = duct::RouteFrame{};
        // A mark for a spacing that was never measured: it is still -1 after a start whose plan
        // counterpart is oblique.
        duct::DuctEngine().routeFrame.spacing = -1.0;
        const host::ObjectId elbow = duct->Fitting(L"RBL-FR", {6000, 0, 0}, {{6000, 0, 0}},
                                                   {L"角エルボ"}, 400, 300, 2700);
        ASSERT_EQ(hostutil::WriteXDataStrings(elbow, L"KX_PLANE",
                                              {c.counterpart.GetHandle().ToText(), L"A"}),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(Pick(elbow, {6000, 0, 0}), 0);
        EXPECT_NEAR(duct::DuctEngine().routeFrame.spacing, c.spacing, 1e-6);
    }
}

// The current drawing as a plan with one section drawing, which the tests fill.
class RouteStartPlanTest : public RouteStartKindsTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteStartKindsTest::SetUp());
        auto& manager = host::DocumentManager::Get();
        section = manager.Adopt(host::Database::CreateDefault());
        // The plan is entered first on its own and the section is then added to it as entry A. The
        // plan has to be current again before LinkedDocumentOfCurrent can give the section.
        ASSERT_TRUE(CSecCtrl::AddSectionDocument(doc));
        const SecSection entry{L"A", section, 0.0, {}, {}};
        ASSERT_TRUE(CSecCtrl::AddSectionDocument(doc, &entry));
        ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
        ASSERT_EQ(duct::LinkedDocumentOfCurrent(), section);
        duct::LinkedCarry() = duct::LinkedCarryState{};
    }
    // Calls make with a builder on the section's database while a frame holds that drawing, and
    // returns the id made there. When the frame does not open it returns a null id, which the
    // callers assert against, since gtest's ASSERT macros cannot stand in a function that returns
    // a value.
    template <typename Make>
    host::ObjectId InSection(Make make)
    {
        const duct::PlaneDocumentFrame open(section, duct::PlaneDocumentFrame::Mode::LockOnly);
        if (!open.IsOpen())
            return {};
        tarvo_test::DuctRouteBuilder builder(section->GetDatabase());
        return make(builder);
    }
    // Ties one way only: the first part gets the handle of the second, without a direction letter,
    // and the second is not changed.
    static void LinkTo(host::ObjectId from, host::ObjectId to)
    {
        ASSERT_EQ(hostutil::WriteXDataStrings(from, L"KX_PLANE", {to.GetHandle().ToText()}),
                  hostutil::XDataWrite::Written);
    }

    host::Document* section = nullptr;
};

TEST_F(RouteStartPlanTest, ARiserSymbolTakesItsCounterpartsLevelAndAPieceCounterpartIsKept)
{
    struct Case {
        const char* what;
        bool piece;
        const wchar_t* level;
    };
    // Both counterparts hand over their level, 3200 or 3300, but only a piece is kept as the
    // linked object; for a riser symbol the id stays null.
    const Case cases[] = {{"a riser symbol in the section", false, L"3200"},
                          {"a piece in the section", true, L"3300"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        const int level = c.piece ? 3300 : 3200;
        const host::ObjectId counterpart = InSection([&](tarvo_test::DuctRouteBuilder& b) {
            return c.piece ? b.DuctPiece(L"RT-SEC1", {4000, 0, 0}, {4000, 2000, 0}, 400, 300, level)
                           : b.Fitting(L"RBS-SEC1", {4000, 0, 0}, {{4000, 0, 0}},
                                       {L"角ダクト", L"VsNo:1"}, 400, 300, level);
        });
        ASSERT_FALSE(counterpart.IsNull());
        ASSERT_NO_FATAL_FAILURE(LinkTo(symbols.riser, counterpart));
        EXPECT_EQ(Pick(symbols.riser, {4050, 2050, 0}), 0);
        EXPECT_EQ(Palette().m_strFL, c.level);
        EXPECT_EQ(duct::LinkedCarry().lastLinkedObject,
                  c.piece ? counterpart : host::ObjectId{});
    }
}

TEST_F(RouteStartPlanTest, EquipmentTakesTheLinkPointOfItsSectionCounterpart)
{
    const host::ObjectId counterpart = InSection([](tarvo_test::DuctRouteBuilder& b) {
        // The symbol stands at (700, 2500) and its port at (900, 2500). The linked point expected
        // below is the symbol's, not the port's.
        return b.Equipment(L"KK-SEC1", {700, 2500, 0}, {{900, 2500, 0}});
    });
    ASSERT_FALSE(counterpart.IsNull());
    ASSERT_NO_FATAL_FAILURE(LinkTo(run.fan, counterpart));
    duct::LinkedCarry().lastLinkedObject = run.tee;  // left by an earlier route
    EXPECT_EQ(Pick(run.fan, {450, 50, 0}), 0);
    // The start takes the counterpart's point but keeps no linked object, so the tee left by the
    // earlier route has to go.
    EXPECT_TRUE(duct::LinkedCarry().lastLinkedObject.IsNull());
    EXPECT_TRUE(SameStartPoint(duct::LinkedCarry().lastLinkedPoint, {700, 2500, 0}));
}

TEST_F(RouteStartPlanTest, ASlopedStartTakesTheSectionStartPointFromThePartAtItsFarEnd)
{
    // The piece rises from (6000, 0) to (8000, 0); an elbow joins its far end, and the elbow's
    // plane block has ports at x 7000 and 8000.
    const host::ObjectId piece = duct->Piece(L"RT-SLF", {6000, 0, 0}, {8000, 0, 0}, 2,
                                             {{L"S016", L"KAKU"}, {L"S121", L"400"},
                                              {L"S122", L"300"}, {L"S401", L"3000"},
                                              {L"S402", L"0.1"}});
    const host::ObjectId elbow = duct->Fitting(L"RBL-SLF", {8000, 0, 0}, {{8000, 0, 0}},
                                               {L"角エルボ"}, 400, 300, 3000);
    (void)duct->Group(L"*", {piece, elbow});
    // Of this block's ports, (7000, 9000) and (8000, 9100), the second becomes the section start
    // point; its x is that of the slope's far end, 8000.
    const host::ObjectId plane = duct->Fitting(L"RBL-PLN", {7500, 9000, 0},
                                               {{7000, 9000, 0}, {8000, 9100, 0}}, {L"角エルボ"},
                                               400, 300, 3000);
    // The link sits on the elbow and not on the picked piece, so the start has to go through the
    // part joined at the far end to find it.
    ASSERT_NO_FATAL_FAILURE(LinkTo(elbow, plane));
    EXPECT_EQ(Pick(piece, {6100, 50, 0}), 0);
    EXPECT_EQ(Route().RiseActive, 1);
    EXPECT_TRUE(SameStartPoint(Route().SectionStartPoint, {8000, 9100, 0}))
        << Route().SectionStartPoint.x << "," << Route().SectionStartPoint.y;
}

TEST_F(RouteStartPlanTest, APieceStartInThePlanCorrectsTheLinkPointByTheSectionsDirection)
{
    struct Case {
        const wchar_t* letter;  // the direction letter of the section piece's KX_PLANE record
        bool byY;               // V.x takes w.y instead of w.x
        double sign;
    };
    // The section piece's letter decides the x of the linked point: A gives the x of w, B its y,
    // and D its y with the sign turned.
    const Case cases[] = {{L"A", false, 1.0}, {L"B", true, 1.0}, {L"D", true, -1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.letter));
        Restart();
        const host::ObjectId counterpart = InSection([](tarvo_test::DuctRouteBuilder& b) {
            return b.DuctPiece(L"RT-SEC2", {100, 2500, 0}, {2000, 2500, 0}, 400, 300, 2500);
        });
        ASSERT_FALSE(counterpart.IsNull());
        {
            // Links are needed both ways: piece2 leads to the counterpart, and the counterpart's
            // own record carries the direction letter.
            const duct::PlaneDocumentFrame open(section, duct::PlaneDocumentFrame::Mode::LockOnly);
            ASSERT_EQ(hostutil::WriteXDataStrings(counterpart, L"KX_PLANE",
                                                  {run.piece2.GetHandle().ToText(), c.letter}),
                      hostutil::XDataWrite::Written);
        }
        ASSERT_NO_FATAL_FAILURE(LinkTo(run.piece2, counterpart));
        ASSERT_EQ(hostutil::RemoveXData(run.piece2, L"KX_ROTATE3D"),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(Pick(run.piece2, {2200, 1000, 0}), 0);
        const host::Point3d w = Segment()->Start();
        EXPECT_EQ(duct::LinkedCarry().lastLinkedObject, counterpart);
        EXPECT_NEAR(duct::LinkedCarry().lastLinkedPoint.x, c.sign * (c.byY ? w.y : w.x), 0.01);
        SecPlanRecord record;
        // Here the current drawing is the plan itself, so the answer is 1, and the start is noted
        // in the first entry of the record's lists.
        ASSERT_EQ(CSecCtrl::FindPlanOfDocument(&record, doc), 1);
        ASSERT_FALSE(record.objectIds.empty());
        EXPECT_EQ(record.objectIds.front(), run.piece2);
        EXPECT_TRUE(SameStartPoint(record.origins.front(), w));
    }
}

// A palette noting the route style refreshes it is sent.
class RefreshCountingDuctView : public CDuctView {
public:
    RefreshCountingDuctView() : CDuctView(nullptr, false) {}
    int refreshes = 0;
    host::LResult OnMessage(host::Message& m) override
    {
        // The message is counted and then handed on, so the palette still reacts to it as the
        // plain view does.
        refreshes += m.id == duct::duct_view::kRouteStyleRefresh ? 1 : 0;
        return CDuctView::OnMessage(m);
    }
};

class RouteStartRefreshTest : public RouteStartKindsTest {
protected:
    std::unique_ptr<CDuctView> MakePalette() override
    {
        // Replaces the fixture's palette by the counting one; the static_cast in Refreshes relies
        // on this being the type made.
        return std::make_unique<RefreshCountingDuctView>();
    }
    int Refreshes() { return static_cast<RefreshCountingDuctView&>(Palette()).refreshes; }
};

TEST_F(RouteStartRefreshTest, ASectionStartOnEquipmentClearsTheRiserAndRefreshesTheRouteStyle)
{
    Fill(ids::kRiserList, {L"無", L"有", L"有(下)"});
    struct Case {
        bool section;
        int refreshes;
    };
    // The plan row has to come first, because MakeLinkedSection turns the drawing into a section
    // and nothing turns it back within the test.
    const Case cases[] = {{false, 0}, {true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        if (c.section) {
            ASSERT_NO_FATAL_FAILURE(MakeLinkedSection());
        }
        Restart();
        Choose(ids::kRiserList, 1);
        // Restart and Choose may send messages of their own, so only the difference across the
        // pick is compared.
        const int before = Refreshes();
        EXPECT_EQ(Pick(run.fan, {450, 50, 0}), 0);
        EXPECT_EQ(Route().SectionStart, c.section ? 1 : 0);
        EXPECT_EQ(Refreshes() - before, c.refreshes);
        if (c.section) {
            // Entry 1 was chosen before the pick; in a section the equipment start puts the list
            // back to entry 0.
            EXPECT_EQ(SelectedText(ids::kRiserList), L"無");
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
