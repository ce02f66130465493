// The undo keyword of the flexible-duct route drag in one drawing: the last piece goes, with the
// fittings and symbols back to the piece before them, which runs on to where they began and
// becomes the current route (its material, sizes and height); the
// rubber band starts again there; a riser symbol the route started on stays; a sloped piece
// takes the step before it along, except in a section drawing.
#include "queued_models_3d.h"
#include "tarvo/flexduct/route/kduct_route_undo.h"

#include "kduct_drag_fixture.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "hostutil/xdata_core.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Items = std::vector<std::pair<std::wstring, std::wstring>>;

// The straight preview the undo draws at the restored end: its elbow and joint.
const std::vector<std::wstring> kUndoCornerPreviews = {L"LXX", L"BXX"};

// Diameter and height are passed as text because the record keeps them so; a height such as
// "2700.6" can then show where the fraction is kept and where it is dropped.
Items RoundFlexItems(const wchar_t* diameter, const wchar_t* height)
{
    return {{L"S016", L"MARU"}, {L"S120", diameter}, {L"S401", height}, {L"$P0K", L"1"}};
}

// Each test draws a route, puts its ids into the palette's two lists and calls Undo(). m_undoIds
// decides what can be undone; m_routePartIds may also begin with a part that was there before the
// drag. Both have to lose the erased parts and take the id of a re-made piece.
class KDuctRouteUndo : public KDuctDragTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KDuctDragTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(PrepareDrag());
        // Keeps the queued 3D models back so that a test can ask with TakeQueued3DModels() which
        // pieces were queued.
        HoldQueued3DModels();
    }

    // The default diameter equals the palette's own "150", so a test that wants to see a size
    // taken over has to draw its piece with another one.
    host::ObjectId FlexPiece(const wchar_t* name, Point3d a, Point3d b,
                             const wchar_t* diameter = L"150", const wchar_t* height = L"2500")
    {
        return builder->Piece(name, a, b, 2, RoundFlexItems(diameter, height));
    }
    // A symbol (elbow "RBL", riser "RBS", hopper "RBH") at `at` with connection marks.
    host::ObjectId Symbol(const wchar_t* name, Point3d at, const std::vector<Point3d>& marks)
    {
        return builder->PartAt(name, at, marks, 2, {{L"$P0K", L"1"}});
    }

    void Undo() { KDuctCore_UndoLastSegment(&drag->Data(), &palette); }

    // The drag goes on from point: a fresh rubber band there is its last preview (after the
    // band's piece block), the fitting previews tagged fittingTags before them, and the base
    // point is there.
    ::testing::AssertionResult RestartsAt(const Point3d& point,
                                          const std::vector<std::wstring>& fittingTags = {})
    {
        // The band must be the last preview; without it there is no start or end to compare below.
        const host::Line* band = RubberBand();
        if (band == nullptr)
            return ::testing::AssertionFailure() << "no rubber band last";
        // Two are always expected, the band's piece block and the band itself. With the elbow and
        // joint tags of a restored corner the count is 4, so leftovers of the earlier previews
        // fail here.
        const int previews = static_cast<int>(fittingTags.size()) + 2;
        if (drag->Length() != previews)
            return ::testing::AssertionFailure()
                   << drag->Length() << " previews, not " << previews;
        for (std::size_t i = 0; i < fittingTags.size(); ++i) {
            std::wstring text;
            (void)drag->At(static_cast<int>(i), nullptr, &text);
            // The tag is the text up to the first space; a text without a space is compared whole.
            if (text.substr(0, text.find(L' ')) != fittingTags[i])
                return ::testing::AssertionFailure()
                       << "preview " << i << " is " << host::ToUtf8(text);
        }
        // The fresh band has no length yet: both its ends lie on the base point. That point is
        // kept in the drag and in the palette, and the two must agree or the next piece would not
        // start where the band does.
        if (!Near(band->Start(), point) || !Near(band->End(), point) ||
            !Near(drag->m_basePoint, point) || !Near(palette.m_dragBasePoint, point))
            return ::testing::AssertionFailure()
                   << "band (" << band->Start().x << "," << band->Start().y << ") base ("
                   << drag->m_basePoint.x << "," << drag->m_basePoint.y << ")";
        return ::testing::AssertionSuccess();
    }
    // Direction counts: a piece drawn from b to a fails, although it covers the same line.
    static ::testing::AssertionResult RunsFromTo(host::ObjectId piece, const Point3d& a,
                                                 const Point3d& b)
    {
        Point3d start;
        Point3d end;
        // Anything but 0 means the id is no route piece, and the two points are then not looked
        // at.
        if (RuleComn_rootPoint(piece, start, end, false) != 0)
            return ::testing::AssertionFailure() << "no route piece";
        if (!Near(start, a) || !Near(end, b))
            return ::testing::AssertionFailure() << "runs (" << start.x << "," << start.y
                                                 << ") to (" << end.x << "," << end.y << ")";
        return ::testing::AssertionSuccess();
    }
    static bool Near(const Point3d& a, const Point3d& b) { return a.DistanceTo(b) < 0.01; }

    // Makes the test drawing a section drawing of a new plan, current and working.
    void MakeSectionOfNewPlan()
    {
        // The role is asserted as well, since the sloped-piece rule depends on it and a drawing
        // still taken for a plan would fail later with a misleading message.
        ASSERT_NO_FATAL_FAILURE(MakeLinkedSection());
        ASSERT_EQ(CSecCtrl::GetDocumentRole(doc), CSecCtrl::kSectionDrawingRole);
    }
};

// An undo starts from a piece at the end of m_undoIds. With an empty list or an elbow last it
// changes neither list, erases nothing and leaves the previews as they are.
TEST_F(KDuctRouteUndo, NothingIsUndoneUnlessTheLastPartMadeIsAPiece)
{
    const host::ObjectId piece = FlexPiece(L"RT-001", {0, 0, 0}, {1000, 0, 0});
    const host::ObjectId elbow = Symbol(L"RBL-001", {1000, 0, 0}, {{1000, 0, 0}, {1000, 100, 0}});
    struct Case {
        const char* what;
        host::ObjectIdList undo;
    };
    const Case cases[] = {
        {"nothing made yet", {}},
        {"an elbow made last", {piece, elbow}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        palette.m_undoIds = c.undo;
        // Filled in both rows, so the empty row also shows that the undo does not fall back on the
        // route list.
        palette.m_routePartIds = {piece, elbow};
        const int previews = drag->Length();
        EXPECT_EQ(Relay(DRAGMSG_UNDO, {500, 500, 0}), 1) << "the relay answers an undo with 1";
        EXPECT_EQ(palette.m_undoIds, c.undo);
        EXPECT_EQ(palette.m_routePartIds, (host::ObjectIdList{piece, elbow}));
        EXPECT_FALSE(piece.IsErased());
        EXPECT_FALSE(elbow.IsErased());
        EXPECT_EQ(drag->Length(), previews);
    }
}

// The undo list holds just the new piece, while the route list may start with RT-010, on which the
// route began. That piece must survive and stay in the route list; the band returns to (0, y),
// where the new piece began, in both rows.
TEST_F(KDuctRouteUndo, UndoingTheOnlyPieceKeepsTheLastRemainingRoutePartAndRestartsAtItsStart)
{
    struct Case {
        const char* what;
        bool startedOnAPart;
    };
    const Case cases[] = {
        {"route started on an existing piece", true},
        {"route started on an empty point", false},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A row of its own for each case, as RT-010 of the first row stays in the drawing.
        const double y = 1000.0 * row++;
        const host::ObjectId existing = FlexPiece(L"RT-010", {-800, y, 0}, {0, y, 0});
        const host::ObjectId piece = FlexPiece(L"RT-011", {0, y, 0}, {1200, y, 0});
        palette.m_undoIds = {piece};
        palette.m_routePartIds =
            c.startedOnAPart ? host::ObjectIdList{existing, piece} : host::ObjectIdList{piece};

        Undo();

        EXPECT_TRUE(piece.IsErased());
        EXPECT_FALSE(existing.IsErased());
        EXPECT_TRUE(palette.m_undoIds.empty());
        EXPECT_EQ(palette.m_routePartIds,
                  c.startedOnAPart ? host::ObjectIdList{existing} : host::ObjectIdList{});
        EXPECT_TRUE(RestartsAt({0, y, 0}));
    }
}

// The riser is a symbol before the last piece, just as an elbow would be, but no piece comes
// before it. It therefore stays in both lists, and the band starts again at its point.
TEST_F(KDuctRouteUndo, TheRiserSymbolTheRouteStartedOnStays)
{
    const host::ObjectId riser = Symbol(L"RBS-001", {400, 300, 0}, {{400, 300, 0}});
    const host::ObjectId piece = FlexPiece(L"RT-001", {400, 300, 0}, {2000, 300, 0});
    palette.m_undoIds = {riser, piece};
    palette.m_routePartIds = {riser, piece};

    Undo();

    EXPECT_TRUE(piece.IsErased());
    EXPECT_FALSE(riser.IsErased());
    EXPECT_EQ(palette.m_undoIds, (host::ObjectIdList{riser}));
    EXPECT_EQ(palette.m_routePartIds, (host::ObjectIdList{riser}));
    EXPECT_TRUE(RestartsAt({400, 300, 0}));

    // Another undo finds no piece last and leaves the symbol alone.
    Undo();
    // The list now ends with a symbol, so this second undo is the same do-nothing case as an elbow
    // made last.
    EXPECT_FALSE(riser.IsErased());
    EXPECT_EQ(palette.m_undoIds, (host::ObjectIdList{riser}));
}

// The first piece stopped at 800 to leave room for the elbow inserted at 1000. With the elbow gone
// it is re-made from 0 to 1000, closing the gap, and its id replaces the old one in both lists.
TEST_F(KDuctRouteUndo, AfterAnElbowThePieceBeforeRunsOnToTheElbowWithItsSizesAndHeight)
{
    const host::ObjectId first = FlexPiece(L"RT-001", {0, 0, 0}, {800, 0, 0}, L"200", L"2700.6");
    const host::ObjectId elbow = Symbol(L"RBL-001", {1000, 0, 0}, {{800, 0, 0}, {1000, 200, 0}});
    const host::ObjectId second = FlexPiece(L"RT-002", {1000, 200, 0}, {1000, 1500, 0});
    palette.m_undoIds = {first, elbow, second};
    palette.m_routePartIds = {first, elbow, second};
    // The palette must differ from the piece's 200 beforehand, or the check after the undo would
    // prove nothing.
    ASSERT_EQ(palette.m_strSizeD, L"150");
    // The group is made before the undo, so the new piece has to be put into it in place of the
    // erased one.
    const host::ObjectId group = builder->Group(L"*", {first, elbow, second});

    Undo();

    EXPECT_TRUE(second.IsErased());
    EXPECT_TRUE(elbow.IsErased());
    EXPECT_TRUE(first.IsErased()) << "re-made as a new piece";
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(palette.m_undoIds.size(), 1u);
    const host::ObjectId remade = palette.m_undoIds.front();
    EXPECT_FALSE(remade.IsErased());
    EXPECT_EQ(palette.m_routePartIds, (host::ObjectIdList{remade}));
    EXPECT_TRUE(RunsFromTo(remade, {0, 0, 0}, {1000, 0, 0})) << "to the elbow's insertion point";
    EXPECT_EQ(RuleComn_getGroupID(remade, 2), group) << "keeps its route group";
    // The palette takes the record's text as it stands, "2700.6", while the numeric heights below
    // become 2700.
    EXPECT_EQ(palette.m_strSizeD, L"200");
    EXPECT_EQ(palette.m_strFL, L"2700.6");
    const auto& state = State();
    EXPECT_EQ(state.startHeight, 2700.0) << "the fraction is dropped";
    EXPECT_EQ(state.previousHeight, 2700.0);
    EXPECT_EQ(state.currentHeight, 2700.0);
    EXPECT_EQ(state.startDiameter, 200.0);
    // The re-made piece is the one model queued; the erased parts must not be among them.
    EXPECT_EQ(TakeQueued3DModels(), (host::ObjectIdList{remade}));
    EXPECT_TRUE(RestartsAt({1000, 0, 0}, kUndoCornerPreviews));
}

// Besides sizes and heights, the number after the colon in the piece's KX_DUCTPARA record becomes
// both the current and the previous material, and its height becomes the engine's current level.
TEST_F(KDuctRouteUndo, ThePieceTheRouteRunsOnFromBecomesTheCurrentRoute)
{
    const host::ObjectId first = FlexPiece(L"RT-001", {0, 0, 0}, {800, 0, 0}, L"200", L"2700");
    ASSERT_EQ(hostutil::WriteXDataStrings(first, L"KX_DUCTPARA", {L"丸ﾀﾞｸﾄ", L"材質:3"}),
              hostutil::XDataWrite::Written);
    const host::ObjectId elbow = Symbol(L"RBL-001", {1000, 0, 0}, {{800, 0, 0}, {1000, 200, 0}});
    const host::ObjectId second = FlexPiece(L"RT-002", {1000, 200, 0}, {1000, 1500, 0});
    palette.m_undoIds = {first, elbow, second};
    palette.m_routePartIds = {first, elbow, second};
    // A reference to the shared state, so the undo's writes are seen after the call. Both numbers
    // start at 0, so the 3 can come only from the piece's record.
    auto& dragState = duct::flex::KDuctDragSetupState().drag;
    dragState.currentMaterialNumber = dragState.previousMaterialNumber = 0;

    Undo();

    ASSERT_EQ(palette.m_undoIds.size(), 1u);
    const host::ObjectId remade = palette.m_undoIds.front();
    EXPECT_EQ(dragState.currentMaterialNumber, 3) << "the reopened piece's material";
    EXPECT_EQ(dragState.previousMaterialNumber, 3);
    EXPECT_EQ(duct::flex::KDuctEngine().currentLevel, 2700);
    // The piece's own sizes and height stay as they are.
    EXPECT_EQ(palette.m_strSizeD, L"200");
    EXPECT_EQ(palette.m_strFL, L"2700");
    // The values go from the piece to the palette and not back: the palette's 150 must not end up
    // on the re-made piece.
    EXPECT_EQ(duct::AttrText(remade, L"S120"), L"200");
}

// No fitting lies between the two pieces, so the first already ends at (1000, 0), where the second
// began. It keeps its id and is not re-made, and no elbow or joint preview is drawn before the
// band.
TEST_F(KDuctRouteUndo, APieceAfterAStraightPieceGoesAloneAndTheBandStartsWhereItBegan)
{
    const host::ObjectId first = FlexPiece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, L"200");
    const host::ObjectId second = FlexPiece(L"RT-002", {1000, 0, 0}, {1000, 900, 0});
    palette.m_undoIds = {first, second};
    palette.m_routePartIds = {first, second};

    Undo();

    EXPECT_TRUE(second.IsErased());
    EXPECT_FALSE(first.IsErased()) << "the piece before is left as it is";
    EXPECT_EQ(palette.m_undoIds, (host::ObjectIdList{first}));
    EXPECT_EQ(palette.m_routePartIds, (host::ObjectIdList{first}));
    EXPECT_EQ(palette.m_strSizeD, L"150") << "nothing is taken over";
    EXPECT_TRUE(RestartsAt({1000, 0, 0}));
}

// A hopper may sit beside the line of the piece before it, here 40 off. Running that piece on to
// the hopper's own point would bend it out of line, so the point is first dropped square onto the
// line: (1000, 40) becomes (1000, 0).
TEST_F(KDuctRouteUndo, AHopperAfterAPieceBringsTheUndoPointOntoThatPiecesLine)
{
    const host::ObjectId first = FlexPiece(L"RT-001", {0, 0, 0}, {800, 0, 0});
    const host::ObjectId hopper = Symbol(L"RBH-001", {1000, 40, 0}, {{800, 0, 0}, {1200, 40, 0}});
    const host::ObjectId elbow = Symbol(L"RBL-001", {1000, 40, 0}, {{800, 0, 0}, {1200, 40, 0}});
    const host::ObjectId second = FlexPiece(L"RT-002", {1200, 40, 0}, {2000, 40, 0});
    struct Case {
        const char* what;
        // Counted back from the end of the undo list: 1 is the last part, and 2 in {first, hopper,
        // second} is the hopper.
        int n;
        host::ObjectIdList undo;
        Point3d point, expected;
    };
    // The point moves when the part at n is a hopper with a piece before it. In the other rows,
    // including n = 3 on a list of two, it has to come back unchanged.
    const Case cases[] = {
        {"the hopper last", 1, {first, hopper}, {1000, 40, 0}, {1000, 0, 0}},
        {"the hopper before the last", 2, {first, hopper, second}, {1200, 40, 0}, {1200, 0, 0}},
        {"an elbow is no hopper", 1, {first, elbow}, {1000, 40, 0}, {1000, 40, 0}},
        {"no piece before the hopper", 1, {hopper}, {1000, 40, 0}, {1000, 40, 0}},
        {"a piece where the hopper should be", 1, {hopper, first}, {1000, 40, 0}, {1000, 40, 0}},
        {"past the list's start", 3, {first, hopper}, {1000, 40, 0}, {1000, 40, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        palette.m_undoIds = c.undo;
        Point3d point = c.point;
        // `point` is both input and output, hence the copy of the row's value.
        KDuctCore_ProjectUndoPoint(c.n, palette, point);
        EXPECT_TRUE(Near(point, c.expected)) << point.x << "," << point.y;
    }

    // Through the undo: the piece before the hopper ends on its own line, not at the hopper.
    palette.m_undoIds = {first, hopper, second};
    // The elbow is left out of the list here, so the hopper alone lies between the two pieces.
    palette.m_routePartIds = palette.m_undoIds;
    Undo();
    EXPECT_TRUE(hopper.IsErased());
    ASSERT_EQ(palette.m_undoIds.size(), 1u);
    EXPECT_TRUE(RunsFromTo(palette.m_undoIds.front(), {0, 0, 0}, {1000, 0, 0}));
    EXPECT_TRUE(RestartsAt({1000, 0, 0}, kUndoCornerPreviews));
}

// The undo of RT-003 takes elbow RBL-002 and reaches the sloped RT-002. In a plan it does not stop
// there: RT-002 and RBL-001 go too, and RT-001 is re-made up to (1000, y). In a section drawing it
// stops at RT-002, which is re-made up to (1000, y + 2000).
TEST_F(KDuctRouteUndo, ASlopedPieceTakesTheStepBeforeItAlongExceptInASectionDrawing)
{
    struct Case {
        const char* what;
        bool section;
    };
    const Case cases[] = {{"plan drawing", false}, {"section drawing", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The plan row has to come first, because the test drawing stays a section drawing from
        // here on.
        if (c.section) {
            ASSERT_NO_FATAL_FAILURE(MakeSectionOfNewPlan());
        }
        // Keeps the second route clear of the piece the plan row leaves in the same drawing.
        const double y = c.section ? 5000.0 : 0.0;
        const host::ObjectId first = FlexPiece(L"RT-001", {0, y, 0}, {800, y, 0});
        const host::ObjectId elbow1 =
            Symbol(L"RBL-001", {1000, y, 0}, {{800, y, 0}, {1000, y + 200, 0}});
        // The S402 entry is all that sets this piece apart from the others; without it the undo
        // would stop here in a plan as well.
        auto sloped = RoundFlexItems(L"150", L"2500");
        sloped.emplace_back(L"S402", L"0.1");
        const host::ObjectId second =
            builder->Piece(L"RT-002", {1000, y + 200, 0}, {1000, y + 1800, 0}, 2, sloped);
        const host::ObjectId elbow2 =
            Symbol(L"RBL-002", {1000, y + 2000, 0}, {{1000, y + 1800, 0}, {1200, y + 2000, 0}});
        const host::ObjectId third = FlexPiece(L"RT-003", {1200, y + 2000, 0}, {3000, y + 2000, 0});
        palette.m_undoIds = {first, elbow1, second, elbow2, third};
        palette.m_routePartIds = palette.m_undoIds;

        Undo();

        EXPECT_TRUE(third.IsErased());
        EXPECT_TRUE(elbow2.IsErased());
        EXPECT_TRUE(second.IsErased()) << "re-made or erased";
        if (c.section) {
            // First piece, first elbow and the re-made sloped piece, whose new id stands at index
            // 2. The count is asserted before the list is indexed.
            ASSERT_EQ(palette.m_undoIds.size(), 3u);
            EXPECT_FALSE(first.IsErased());
            EXPECT_FALSE(elbow1.IsErased());
            EXPECT_EQ(palette.m_undoIds[0], first);
            EXPECT_TRUE(RunsFromTo(palette.m_undoIds[2], {1000, y + 200, 0}, {1000, y + 2000, 0}));
            EXPECT_TRUE(RestartsAt({1000, y + 2000, 0}, kUndoCornerPreviews));
        } else {
            EXPECT_TRUE(elbow1.IsErased());
            ASSERT_EQ(palette.m_undoIds.size(), 1u);
            EXPECT_TRUE(RunsFromTo(palette.m_undoIds[0], {0, y, 0}, {1000, y, 0}));
            EXPECT_TRUE(RestartsAt({1000, y, 0}, kUndoCornerPreviews));
        }
        // The route began with the first piece made, so the two lists stay equal in both rows.
        EXPECT_EQ(palette.m_routePartIds, palette.m_undoIds);
    }
}

// A level change still counting down is dropped by an undo: request, countdown and direction all
// return to 0. The level buttons are switched off only if the undo list is empty afterwards as
// well.
TEST_F(KDuctRouteUndo, TheLevelChangeCountdownIsClearedAndTheLevelButtonsGoWithTheLastPiece)
{
    struct Case {
        const char* what;
        bool onlyPiece;
        bool buttonsAfter;
    };
    const Case cases[] = {
        {"the undo list empties", true, false},
        {"a piece is left", false, true},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double y = 1000.0 * row++;
        const host::ObjectId first = FlexPiece(L"RT-001", {0, y, 0}, {800, y, 0});
        const host::ObjectId second = FlexPiece(L"RT-002", {800, y, 0}, {1600, y, 0});
        // In the first row RT-001 is drawn but not listed, so undoing RT-002 empties the list; in
        // the second row it remains.
        palette.m_undoIds =
            c.onlyPiece ? host::ObjectIdList{second} : host::ObjectIdList{first, second};
        palette.m_routePartIds = palette.m_undoIds;
        // All three values and the buttons are set anew for each row, since the undo of the row
        // before has cleared them.
        palette.m_levelChangeRequest = 2;
        palette.m_levelButtonsEnabled = true;
        State().levelChangeCountdown = 1;
        State().levelChangeDirection = 2;

        Undo();

        EXPECT_EQ(palette.m_levelChangeRequest, 0);
        EXPECT_EQ(State().levelChangeCountdown, 0);
        EXPECT_EQ(State().levelChangeDirection, 0);
        EXPECT_EQ(palette.m_levelButtonsEnabled, c.buttonsAfter);
    }

    // Without a countdown the request is not the undo's to clear.
    const host::ObjectId piece = FlexPiece(L"RT-003", {0, 5000, 0}, {800, 5000, 0});
    // The countdown is 0 after the loop's last undo. The list empties here too, yet the buttons
    // stay on, so an empty list alone does not switch them off.
    palette.m_undoIds = palette.m_routePartIds = {piece};
    palette.m_levelChangeRequest = 3;
    palette.m_levelButtonsEnabled = true;
    Undo();
    EXPECT_EQ(palette.m_levelChangeRequest, 3);
    EXPECT_TRUE(palette.m_levelButtonsEnabled);
}

}  // namespace
}  // namespace tarvo::testing
