// The undo keyword "U" of a duct route drawing, driven through the harness on the sample run: the
// last straight piece goes, with the fittings after the piece before it, which then runs on to
// where they stood; a riser symbol the route began on stays.
#include "route_commit_fixture.h"
#include "route_drag_harness.h"

#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/linked_doc_ops.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/section_link_helpers.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/route/route_undo.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/db/entities/line.h"
#include "host/db/database.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Undoes steps of a duct route and checks what is erased, what is rebuilt and where the drag
// starts again. Each test fills two lists, the parts placed so far and the objects of the route,
// then sends one undo step through the harness and reads both lists back. The undo works from the
// end of the placed parts, so their order matters. In linked plan and section drawings the pieces
// name their counterparts by handle in KX_PLANE data, and the undo must follow these links and
// return to the drawing it began in.
class RouteUndoTest : public RouteCommitTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteCommitTest::SetUp());
        drag->Data().drag = drag.get();
        // A drag in progress: a corner preview and the segment pair.
        ASSERT_EQ(Draw(0, {2200, 2000, 0}, {2200, 200, 0}, {3000, 2000, 0}), 0);
        (void)DuctCore_MakeDragLine({2200, 2000, 0}, {3000, 2000, 0}, &drag->Data(), &Palette());
    }
    // The parts placed by the route, oldest first. It is a reference to the palette's own list, so
    // a test sets up a history by assigning to it.
    host::ObjectIdList& Steps() { return duct::CommittedParts(Palette()); }
    // The route's objects can also hold what the route was begun on, such as the fan, which is not
    // a placed part and so is not undone.
    host::ObjectIdList& RouteObjects() { return Palette().m_routePieceIds; }
    // Runs one undo step. The harness is made anew each time, but the drag and the lists carry
    // over, so a second call goes on from the first.
    void Undo()
    {
        RouteDragHarness harness(*drag, Palette(), RouteObjects());
        (void)harness.Run(UndoStep());
    }
    // The drag starts again at point: its last entity a zero-length line there, the base point
    // there.
    ::testing::AssertionResult RestartsAt(host::Point3d point)
    {
        const auto* line = dynamic_cast<const host::Line*>(drag->At(drag->Length() - 1));
        if (line == nullptr)
            return ::testing::AssertionFailure() << "no segment line last";
        // All three points are compared with a tolerance of 0.01. A line that still had length, or
        // an old base point, would make the next segment start in the wrong place.
        if (line->Start().DistanceTo(point) > 0.01 || line->End().DistanceTo(point) > 0.01 ||
            drag->m_basePoint.DistanceTo(point) > 0.01)
            return ::testing::AssertionFailure()
                   << "line (" << line->Start().x << "," << line->Start().y << ") base ("
                   << drag->m_basePoint.x << "," << drag->m_basePoint.y << ")";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(RouteUndoTest, NothingIsUndoneUnlessTheLastPlacedPartIsAStraightPiece)
{
    struct Case {
        const char* what;
        host::ObjectIdList steps;
    };
    // In the second case a straight piece stands before the elbow, but the undo looks at the last
    // part alone and does not search back for it.
    const Case cases[] = {
        {"no step yet", {}},
        {"an elbow placed last", {run.piece1, run.elbow}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Steps() = c.steps;
        RouteObjects() = {run.fan, run.piece1, run.elbow};
        const int previews = drag->Length();
        Undo();
        EXPECT_EQ(Steps(), c.steps);
        EXPECT_EQ(RouteObjects(), (host::ObjectIdList{run.fan, run.piece1, run.elbow}));
        EXPECT_FALSE(run.piece1.IsErased());
        EXPECT_FALSE(run.elbow.IsErased());
        // The previews stay as well, so the drag in progress goes on as if nothing had been typed.
        EXPECT_EQ(drag->Length(), previews);
    }
}

TEST_F(RouteUndoTest, UndoErasesThePieceAndKeepsTheRiserSymbolItStartedFrom)
{
    const tarvo_test::SampleDuctSymbols symbols = tarvo_test::BuildSampleDuctSymbols(*duct);
    const host::ObjectId piece =
        duct->DuctPiece(L"RT-U01", {4000, 2000, 0}, {6000, 2000, 0}, 400, 300, 2500);
    // The start is read now because the undo erases the piece, and the drag has to restart at this
    // point.
    const host::Point3d start = RuleComn_getInsertPos(piece);
    // The riser symbol is in both lists like a placed part, so it is its kind, not its absence
    // from the list, that keeps it.
    Steps() = {symbols.riser, piece};
    RouteObjects() = {symbols.riser, piece};

    Undo();

    EXPECT_TRUE(piece.IsErased());
    EXPECT_FALSE(symbols.riser.IsErased());
    EXPECT_EQ(Steps(), (host::ObjectIdList{symbols.riser}));
    EXPECT_EQ(RouteObjects(), (host::ObjectIdList{symbols.riser}));
    EXPECT_EQ(drag->Length(), 2) << "the previews go; the segment pair is made anew";
    EXPECT_TRUE(RestartsAt(start));

    // A second "U" finds no straight piece last and leaves the symbol alone.
    Undo();
    EXPECT_FALSE(symbols.riser.IsErased());
    EXPECT_EQ(Steps(), (host::ObjectIdList{symbols.riser}));
}

TEST_F(RouteUndoTest, UndoBackToTheEarlierPieceRunsItOnToTheFittingsPlace)
{
    // The last piece and the elbow before it go, which leaves piece1 as the end of the route. It
    // ran from x = 500 to 2000, short of the elbow, and is extended to the corner at 2200.
    Steps() = {run.piece1, run.elbow, run.piece2};
    RouteObjects() = {run.fan, run.piece1, run.elbow, run.piece2};
    // A width unlike the piece's 400 makes it visible that the palette is filled again from the
    // piece.
    Palette().m_strSizeW = L"600";

    Undo();

    EXPECT_TRUE(run.piece2.IsErased());
    EXPECT_TRUE(run.elbow.IsErased());
    EXPECT_TRUE(run.piece1.IsErased()) << "rebuilt as a new piece";
    ASSERT_EQ(Steps().size(), 1u);
    const host::ObjectId rebuilt = Steps().front();
    EXPECT_FALSE(rebuilt.IsErased());
    // The rebuilt piece has a new id, which must replace the old one in both lists; otherwise they
    // would point to an erased object. The fan keeps its place in front.
    EXPECT_EQ(RouteObjects(), (host::ObjectIdList{run.fan, rebuilt}));
    EXPECT_TRUE(RunsFromTo(rebuilt, {500, 0, 0}, {2200, 0, 0}));
    EXPECT_EQ(Palette().m_strSizeW, L"400") << "the palette shows the piece the route ends with";
    EXPECT_DOUBLE_EQ(duct::DuctEngine().route.LastWidth, 400.0);
    EXPECT_GT(drag->Length(), 2) << "a corner preview at the joint";
    EXPECT_TRUE(RestartsAt({2200, 0, 0}));
}

TEST_F(RouteUndoTest, ASlopedPieceReachedIsUndoneWithTheStepBeforeIt)
{
    // Any slope the piece has is cleared first, so that the value set next is the one the undo
    // finds.
    DuctCore_ClearSlope(run.piece2);
    DuctCore_SetAttrValue(run.piece2, L"S402", L"0.1");
    ASSERT_EQ(Attr(run.piece2, L"S402"), L"0.1");
    // The undo takes the branch and the tee and reaches piece2. As that piece is sloped, the route
    // cannot stop there: piece2 and the elbow go too, and piece1 is extended to x = 2200.
    Steps() = {run.piece1, run.elbow, run.piece2, run.tee, run.branch};
    RouteObjects() = Steps();

    Undo();

    for (const host::ObjectId gone : {run.branch, run.tee, run.piece2, run.elbow}) {
        EXPECT_TRUE(gone.IsErased());
    }
    ASSERT_EQ(Steps().size(), 1u);
    EXPECT_EQ(RouteObjects(), Steps());
    EXPECT_TRUE(RunsFromTo(Steps().front(), {500, 0, 0}, {2200, 0, 0}));
    EXPECT_TRUE(RestartsAt({2200, 0, 0}));
}

TEST_F(RouteUndoTest, UndoingTheOnlyPieceGivesUpARiseAndKeepsTheLastRouteObject)
{
    // Only piece2 counts as placed, so there is no earlier piece to extend and the elbow before it
    // stays.
    Steps() = {run.piece2};
    RouteObjects() = {run.fan, run.piece1, run.elbow, run.piece2};
    duct::DuctRouteState& route = duct::DuctEngine().route;
    // A rise is made active and its buttons are enabled beforehand, so that the cleared values and
    // disabled buttons below are the work of the undo.
    route.RiseActive = 1;
    route.RiseMode = 2;
    for (const int id : ids::kRiseButtons)
        duct::controls::Enable(Control(id), true);

    Undo();

    EXPECT_TRUE(run.piece2.IsErased());
    EXPECT_FALSE(run.elbow.IsErased());
    EXPECT_TRUE(Steps().empty());
    // Of the four route objects only the one just before the erased piece is kept, as the object
    // the route now continues from.
    EXPECT_EQ(RouteObjects(), (host::ObjectIdList{run.elbow}));
    EXPECT_EQ(drag->Length(), 2);
    // The drag goes back to the start of piece2, not to the corner at y = 0, because the elbow is
    // still there.
    EXPECT_TRUE(RestartsAt({2200, 200, 0}));
    EXPECT_EQ(route.RiseActive, 0);
    EXPECT_EQ(route.RiseMode, 0);
    for (const int id : ids::kRiseButtons) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Control(id).IsEnabled());
    }
}

TEST_F(RouteUndoTest, InASectionTheErasedPiecesPlanCounterpartGoesToo)
{
    ASSERT_NO_FATAL_FAILURE(MakeLinkedSection());
    host::Document* plan = duct::LinkedDocumentOfCurrent();
    ASSERT_NE(plan, nullptr);
    host::ObjectId planPiece;
    host::ObjectId planOther;
    {
        // The plan is locked only while its pieces are built; the frame ends with this block,
        // before the undo opens the plan for itself.
        const duct::PlaneDocumentFrame open(plan, duct::PlaneDocumentFrame::Mode::LockOnly);
        ASSERT_TRUE(open.IsOpen());
        tarvo_test::DuctRouteBuilder planDuct(plan->GetDatabase());
        planPiece = planDuct.DuctPiece(L"RT-P1", {0, 0, 0}, {3000, 0, 0}, 400, 300, 2500);
        // This piece is not linked to anything. It shows that the undo erases by the link and
        // leaves the rest of the plan alone.
        planOther = planDuct.DuctPiece(L"RT-P2", {0, 1000, 0}, {3000, 1000, 0}, 400, 300, 2500);
    }
    // The link is the counterpart's handle as text, which is looked up in the other drawing.
    ASSERT_EQ(hostutil::WriteXDataStrings(run.piece2, L"KX_PLANE",
                                          {planPiece.GetHandle().ToText()}),
              hostutil::XDataWrite::Written);
    Steps() = {run.piece2};
    RouteObjects() = {run.piece2};

    Undo();

    EXPECT_TRUE(run.piece2.IsErased());
    EXPECT_TRUE(planPiece.IsErased());
    EXPECT_FALSE(planOther.IsErased());
    EXPECT_EQ(host::DocumentManager::Get().Current(), doc) << "the section is current again";
}

TEST_F(RouteUndoTest, TheCounterpartOfThePieceTheRouteNowEndsWithIsRebuiltAndLinkedBothWays)
{
    ASSERT_NO_FATAL_FAILURE(MakeLinkedSection());
    Fill(ids::kViewDirectionList, {L"A", L"B", L"C", L"D"});
    // The index counts from 0, so 2 selects "C", the direction expected in the plan piece's link
    // below.
    Choose(ids::kViewDirectionList, 2);
    host::Document* plan = duct::LinkedDocumentOfCurrent();
    ASSERT_NE(plan, nullptr);
    host::ObjectId planFirst;
    host::ObjectId planSecond;
    {
        const duct::PlaneDocumentFrame open(plan, duct::PlaneDocumentFrame::Mode::LockOnly);
        ASSERT_TRUE(open.IsOpen());
        tarvo_test::DuctRouteBuilder planDuct(plan->GetDatabase());
        planFirst = planDuct.DuctPiece(L"RT-Q1", {0, 0, 0}, {3000, 0, 0}, 400, 300, 2500);
        planSecond = planDuct.DuctPiece(L"RT-Q2", {3000, 0, 0}, {3000, 2000, 0}, 400, 300, 2500);
    }
    // Both straight pieces are linked, as the undo treats them differently: the counterpart of
    // piece2 is only erased, while that of piece1 is rebuilt.
    ASSERT_EQ(hostutil::WriteXDataStrings(run.piece1, L"KX_PLANE",
                                          {planFirst.GetHandle().ToText()}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(run.piece2, L"KX_PLANE",
                                          {planSecond.GetHandle().ToText()}),
              hostutil::XDataWrite::Written);
    Steps() = {run.piece1, run.elbow, run.piece2};
    RouteObjects() = {run.fan, run.piece1, run.elbow, run.piece2};
    duct::DuctRouteState& route = duct::DuctEngine().route;
    // These values describe the section. The undo also works in the plan on the way, so they are
    // set here to show that they come back unchanged.
    route.PlanView = 0;
    route.SectionStart = 1;
    route.SectionFlip = 1;

    Undo();

    ASSERT_EQ(Steps().size(), 1u);
    const host::ObjectId section = Steps().front();
    EXPECT_TRUE(planSecond.IsErased());
    EXPECT_TRUE(planFirst.IsErased()) << "rebuilt to its second length point";
    // The rebuilt plan piece has a new id, so the test finds it through the carry state, where the
    // undo leaves the last linked object and its end point.
    const host::ObjectId counterpart = duct::LinkedCarry().lastLinkedObject;
    ASSERT_FALSE(counterpart.IsNull());
    EXPECT_FALSE(counterpart.IsErased());
    const auto planLink = hostutil::XDataStrings(counterpart, L"KX_PLANE");
    ASSERT_TRUE(planLink.has_value());
    EXPECT_EQ(*planLink, (host::StringList{section.GetHandle().ToText(), L"C"}))
        << "the plan side names the section piece and carries the direction";
    const auto sectionLink = hostutil::XDataStrings(section, L"KX_PLANE");
    ASSERT_TRUE(sectionLink.has_value());
    // The section side holds the handle alone. The direction is stored on the plan side whichever
    // drawing the undo began in.
    EXPECT_EQ(*sectionLink, (host::StringList{counterpart.GetHandle().ToText()}));
    EXPECT_LT(duct::LinkedCarry().lastLinkedPoint.DistanceTo({3000, 0, 0}), 0.01);
    EXPECT_EQ(route.PlanView, 0) << "the route values are the section's again";
    EXPECT_EQ(route.SectionStart, 1);
    EXPECT_EQ(route.SectionFlip, 1);
    EXPECT_EQ(host::DocumentManager::Get().Current(), doc);
}

// The reverse of the test before: the route is drawn in the plan, and the counterparts lie in the
// section.
TEST_F(RouteUndoTest, InAPlanTheSectionCounterpartIsRebuiltAndThePlanPieceCarriesTheDirection)
{
    auto& manager = host::DocumentManager::Get();
    host::Document* section = manager.Adopt(host::Database::CreateDefault());
    // The plan is entered first on its own, then again with the section as its entry, which links
    // the two drawings.
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(doc));
    const SecSection entry{L"A", section, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(doc, &entry));
    // The plan has to be the current drawing before the undo, because the linked drawing is found
    // from the current one.
    ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
    Fill(ids::kViewDirectionList, {L"A", L"B", L"C", L"D"});
    // Index 1 selects "B" although the section is named "A", so the direction expected below can
    // only come from this list.
    Choose(ids::kViewDirectionList, 1);
    host::ObjectId sectionFirst;
    host::ObjectId sectionSecond;
    {
        const duct::PlaneDocumentFrame open(section, duct::PlaneDocumentFrame::Mode::LockOnly);
        ASSERT_TRUE(open.IsOpen());
        tarvo_test::DuctRouteBuilder sectionDuct(section->GetDatabase());
        // The first piece ends at x = 1700, where the second one begins, so the two form a corner
        // like the plan pieces they belong to.
        sectionFirst = sectionDuct.DuctPiece(L"RT-S1", {0, 2500, 0}, {1700, 2500, 0}, 400, 300,
                                             2500);
        sectionSecond = sectionDuct.DuctPiece(L"RT-S2", {1700, 2500, 0}, {1700, 4500, 0}, 400,
                                              300, 2500);
    }
    ASSERT_EQ(hostutil::WriteXDataStrings(run.piece1, L"KX_PLANE",
                                          {sectionFirst.GetHandle().ToText()}),
              hostutil::XDataWrite::Written);
    Steps() = {run.piece1, run.elbow, run.piece2};
    RouteObjects() = {run.fan, run.piece1, run.elbow, run.piece2};
    ASSERT_EQ(hostutil::WriteXDataStrings(run.piece2, L"KX_PLANE",
                                          {sectionSecond.GetHandle().ToText()}),
              hostutil::XDataWrite::Written);

    Undo();

    EXPECT_TRUE(sectionSecond.IsErased());

    ASSERT_EQ(Steps().size(), 1u);
    const host::ObjectId plan = Steps().front();
    const host::ObjectId counterpart = duct::LinkedCarry().lastLinkedObject;
    ASSERT_FALSE(counterpart.IsNull());
    // A new id shows that the counterpart was made again and that the carry state does not still
    // hold the old piece.
    EXPECT_NE(counterpart, sectionFirst) << "rebuilt to its second length point";
    const auto planLink = hostutil::XDataStrings(plan, L"KX_PLANE");
    ASSERT_TRUE(planLink.has_value());
    // The rebuilt plan piece must get its link anew, as the data written above was on the erased
    // piece1. Here it is the plan piece that carries the direction after the handle.
    EXPECT_EQ(*planLink, (host::StringList{counterpart.GetHandle().ToText(), L"B"}));
    const auto sectionLink = hostutil::XDataStrings(counterpart, L"KX_PLANE");
    ASSERT_TRUE(sectionLink.has_value());
    EXPECT_EQ(*sectionLink, (host::StringList{plan.GetHandle().ToText()}));
    EXPECT_EQ(manager.Current(), doc);
}

}  // namespace
}  // namespace tarvo::testing
