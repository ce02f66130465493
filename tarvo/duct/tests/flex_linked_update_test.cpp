// The linked-drawing step after a flexible-duct route step: nothing outside a linked pair; in a
// section drawing the plan side of the route, the pair record keeping the palette's plan end; in
// a plan the section of the new parts drawn again, the pair record keeping the newest part and
// its end; which plan parts are drawn again; where a joined plan piece's end moves; the slope of
// an inclined plan piece; the stand levels after a level change and the plan counterparts of a
// route that starts at equipment.
#include "linked_mirror_fixture.h"
#include "hostutil/xdata_core.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/kduct/kduct_rise_states.h"
#include "tarvo/flexduct/linked/flex_linked_update.h"
#include "tarvo/flexduct/linked/flex_plan_counterparts.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/text.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// What the section builder was last asked for; calls counts the requests since the fixture reset
// the record.
struct SectionCall {
    host::ObjectIdList objects;
    std::wstring code;
    int calls = 0;
    int riseFirst = -1;  // the drag's first rise state while the builder ran
};
// A function-level static is shared by the recorder, which is a plain function, and the tests. It
// lives on between tests, so SetUp clears it.
SectionCall& LastSectionCall()
{
    static SectionCall call;
    return call;
}
// Runs in place of the real section builder and draws nothing. The rise state is read here, during
// the call, because it is switched off again before the step returns.
void RecordSectionCall(const host::ObjectIdList& objects, const std::wstring& code, double)
{
    LastSectionCall().objects = objects;
    LastSectionCall().code = code;
    LastSectionCall().riseFirst = KDuctCore_GetRiseFirst();
    ++LastSectionCall().calls;
}

// The request for a section piece to be rebuilt, and the id that the recorder is to hand back. A
// test sets answer before the step runs.
struct ReplaceCall {
    host::ObjectId piece, against, answer;
    int calls = 0;
};
ReplaceCall& LastReplaceCall()
{
    static ReplaceCall call;
    return call;
}
// Reports success with the prepared answer as the one new part, so the step goes on to link that
// part as if it had been built.
bool RecordReplaceCall(host::ObjectId piece, host::ObjectId against, host::ObjectIdList& made)
{
    LastReplaceCall().piece = piece;
    LastReplaceCall().against = against;
    ++LastReplaceCall().calls;
    made = {LastReplaceCall().answer};
    return true;
}

// Fixture for route steps in a linked pair of drawings. Section building goes to a recorder, and
// the palette starts with the letter A, along which section x and plan x run the same way. The
// step leaves its result in the palette's plan end, in the part list out and in the pair record,
// which the tests read.
class FlexLinkedUpdateTest : public SectionMirrorTest {
protected:
    void SetUp() override
    {
        SectionMirrorTest::SetUp();
        LastSectionCall() = {};
        duct::SetKDuctSectionFromPlanRoutine(RecordSectionCall);
        palette.m_sectionLetter = L"A";
    }
    void TearDown() override
    {
        // The routines and the step's flags are global, so they are cleared here; a later test
        // would otherwise call into the recorders of this one.
        duct::SetKDuctSectionFromPlanRoutine(nullptr);
        duct::SetSectionPieceReplaceRoutine(nullptr);
        flexduct::ResetFlexLinkedUpdate();
        SectionMirrorTest::TearDown();
    }
    static SecPlanRecord PairRecord(host::Document& document)
    {
        SecPlanRecord record;
        (void)CSecCtrl::FindPlanOfDocument(&record, &document);
        return record;
    }
    CKDuctView palette;
};

// The step runs in a third drawing that belongs to no pair. Neither the part list nor the record
// of the existing pair may change, and the direct call reports -1.
TEST_F(FlexLinkedUpdateTest, ADrawingOfNoPairIsLeftAloneAndKeepsNoRouteEnd)
{
    host::ObjectId piece;
    {
        // The locks are held only while the parts are built; the block ends before the step runs,
        // so the step has to take the locks it needs itself.
        const BuildLocks locks(*this);
        piece = duct->DuctPiece(L"RT-P01", {0, 0, 0}, {1000, 0, 0}, 400, 300, 2500);
    }
    host::Document* other = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(other, nullptr);
    RunIn(*other, [&] { KDuctCore_DragPart(nullptr, {piece}, palette, nullptr, 0, 0, &out); });
    EXPECT_EQ(LastSectionCall().calls, 0);
    EXPECT_TRUE(out.empty());
    // The route end is not noted in the pair of the other two drawings either, although the piece
    // itself lies in their plan.
    EXPECT_TRUE(PairRecord(*plan).lastObjectId.IsNull());
    EXPECT_EQ(KDuctCore_UpdateLinkedDrawing(nullptr, {piece}, palette, nullptr, 0, 0, nullptr), -1);
}

// In the plan the step hands the new part to the section builder and then stores the part and its
// end in the pair record, here the piece's second end at (1000, 0).
TEST_F(FlexLinkedUpdateTest, APlanStepDrawsItsSectionAgainAndKeepsTheNewestPartsEnd)
{
    host::ObjectId piece;
    {
        const BuildLocks locks(*this);
        piece = duct->DuctPiece(L"RT-P01", {0, 0, 0}, {1000, 0, 0}, 400, 300, 2500);
    }
    // An arrow instead of a letter: the step has to translate it before the builder sees it.
    palette.m_sectionLetter = L"←";
    RunIn(*plan, [&] { KDuctCore_DragPart(nullptr, {piece}, palette, nullptr, 0, 0, nullptr); });
    EXPECT_EQ(LastSectionCall().calls, 1);
    // With one part in the step, that part is itself what is drawn again.
    EXPECT_EQ(LastSectionCall().objects, host::ObjectIdList{piece});
    EXPECT_EQ(LastSectionCall().code, L"B") << "the arrow gives the direction code";
    EXPECT_EQ(LastSectionCall().riseFirst, 1) << "the first rise state is on while the section is drawn";
    EXPECT_EQ(KDuctCore_GetRiseFirst(), 0) << "and off again after it";
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
    const SecPlanRecord record = PairRecord(*plan);
    EXPECT_EQ(record.lastObjectId, piece);
    EXPECT_TRUE(NearPoint(record.lastPoint, {1000, 0, 0}));
}

// The end-on mark is an item in the parameter list of the plan piece. When the newest piece
// carries it, its section piece is replaced, measured against the section piece of the part before
// it.
TEST_F(FlexLinkedUpdateTest, AnEndOnPlanDuctRebuildsItsNeighboursSectionAgainstItsOwn)
{
    // Plan: a piece and, after it, an end-on duct piece; each has its section piece.
    host::ObjectId p1, p2, s1, s2, rebuilt;
    {
        const BuildLocks locks(*this);
        p1 = duct->DuctPiece(L"RT-P01", {0, 0, 0}, {1000, 0, 0}, 400, 300, 2500);
        p2 = duct->DuctPiece(L"RT-P02", {1000, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
        ASSERT_EQ(hostutil::WriteXDataStrings(p2, L"KX_DUCTPARA", {L"角ﾀﾞｸﾄ", L"断面:奥行ﾀﾞｸﾄ"}),
                  hostutil::XDataWrite::Written);
        s1 = SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0});
        s2 = SectionPiece(L"RT-S02", {1000, 2500, 0}, {1000, 2600, 0});
        // Stands ready as the recorder's answer. It lies where s2 lies but has its own handle, so
        // the link check can tell the two apart.
        rebuilt = SectionPiece(L"RT-S03", {1000, 2500, 0}, {1000, 2600, 0});
        // These links lead from each plan piece to its section piece; the step follows them to
        // find what to replace and against what.
        PointTo(p1, s1);
        PointTo(p2, s2);
    }
    LastReplaceCall() = {};
    LastReplaceCall().answer = rebuilt;
    duct::SetSectionPieceReplaceRoutine(RecordReplaceCall);
    RunIn(*plan, [&] { KDuctCore_DragPart(nullptr, {p1, p2}, palette, nullptr, 0, 0, nullptr); });
    // The newest piece alone goes to the builder: the part before it is a piece as well, so the
    // walk back through the route stops there.
    EXPECT_EQ(LastSectionCall().objects, host::ObjectIdList{p2});
    ASSERT_EQ(LastReplaceCall().calls, 1);
    EXPECT_EQ(LastReplaceCall().piece, s2);
    EXPECT_EQ(LastReplaceCall().against, s1);
    EXPECT_EQ(Record(rebuilt, L"KX_PLANE").front(), HandleOf(p2))
        << "the rebuilt piece is linked back to the end-on duct";

    // Without the end-on mark nothing is rebuilt.
    LastReplaceCall().calls = 0;
    ASSERT_EQ(hostutil::WriteXDataStrings(p2, L"KX_DUCTPARA", {L"角ﾀﾞｸﾄ"}),
              hostutil::XDataWrite::Written);
    RunIn(*plan, [&] { KDuctCore_DragPart(nullptr, {p1, p2}, palette, nullptr, 0, 0, nullptr); });
    EXPECT_EQ(LastReplaceCall().calls, 0);
}

// The other direction: a route drawn in the section gets its parts in the plan. The riser mark at
// the start is already linked to a plan riser, which gives the plan side its starting place.
TEST_F(FlexLinkedUpdateTest, ASectionRouteGetsItsPlanSideAndThePairKeepsThePalettesPlanEnd)
{
    // From the foot of a riser: the riser mark, a bend and a level piece of 1000 picked at 3000;
    // the plan riser is the riser mark's counterpart.
    host::ObjectIdList route;
    host::ObjectId planRiser;
    {
        const BuildLocks locks(*this);
        route.push_back(SectionSymbol(L"RBS-S01", {1000, 2500, 0}));
        route.push_back(SectionSymbol(L"RBL-S01", {1000, 3000, 0}));
        route.push_back(SectionPiece(L"RT-S02", {1000, 3000, 0}, {2000, 3000, 0}));
        planRiser = duct->Fitting(L"RBS-P01", {500, 500, 0}, {{500, 500, 0}},
                                  {L"角立ﾀﾞｸﾄ", L"VsNo:2", L"材質:0"}, 400, 300, 2500);
        group = duct->Group(L"RTGR00001", {planRiser});
        // The link from the section's riser mark to the plan riser; the step begins the plan side
        // from it.
        PointTo(route[0], planRiser);
    }
    drag.point = {2000, 3000, 0};
    // The step writes into the plan while the section is the drawing in use, so it has to change
    // the plan's lock for a time. The mode is noted first to show that it is restored.
    const host::LockMode planLock = plan->CurrentLock();
    RunIn(*section, [&] { KDuctCore_DragPart(&drag, route, palette, nullptr, 0, 0, &out); });
    // The first and last entries are used below, so a list that is too short must end the test
    // here.
    ASSERT_GE(out.size(), 3u);
    // The existing riser is listed first although it was not made by this step; the new piece
    // comes last.
    EXPECT_EQ(out[0], planRiser);
    const host::ObjectId piece = out.back();
    EXPECT_EQ(Record(piece, L"KX_PLANE").front(), HandleOf(route.back()));
    EXPECT_EQ(plan->CurrentLock(), planLock) << "the plan's lock is given back";
    EXPECT_EQ(LastSectionCall().calls, 0) << "a section step draws no section";
    const SecPlanRecord record = PairRecord(*plan);
    // The pair record and the palette must name the same plan end, because the next step may carry
    // on from either.
    EXPECT_EQ(record.lastObjectId, palette.m_planEndId);
    EXPECT_TRUE(NearPoint(record.lastPoint, palette.m_planEndPoint));
}

// Both rows build the same route and set the joint flag; the size flag alone decides whether the
// plan gets its side.
TEST_F(FlexLinkedUpdateTest, ASectionRouteOfAJointThatChangesSizeGetsNoPlanSide)
{
    struct Case {
        const char* what;
        bool sizeChange;
        bool planSide;
    };
    const Case cases[] = {
        {"a joint of one size", false, true},
        {"a joint to a run of another size", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // From the foot of a riser: the riser mark, a bend and a level piece; the plan riser is
        // the riser mark's counterpart.
        host::ObjectIdList route;
        {
            const BuildLocks locks(*this);
            route.push_back(SectionSymbol(L"RBS-S01", {1000, 2500, 0}));
            route.push_back(SectionSymbol(L"RBL-S01", {1000, 3000, 0}));
            route.push_back(SectionPiece(L"RT-S02", {1000, 3000, 0}, {2000, 3000, 0}));
            const host::ObjectId planRiser =
                duct->Fitting(L"RBS-P01", {500, 500, 0}, {{500, 500, 0}},
                              {L"角立ﾀﾞｸﾄ", L"VsNo:2", L"材質:0"}, 400, 300, 2500);
            // A second group name keeps the route of the second row apart from the first row's,
            // which is still in the drawing.
            group = duct->Group(c.sizeChange ? L"RTGR00002" : L"RTGR00001", {planRiser});
            PointTo(route[0], planRiser);
        }
        drag.point = {2000, 3000, 0};
        // The list is emptied so that parts from the row before can't satisfy or spoil the checks.
        out.clear();
        // Counting the plan's entities also finds parts that were drawn but not listed. The count
        // is taken after the riser is built, so the riser is not part of the difference.
        const std::size_t planBefore = ModelSpaceOf(*plan).size();
        {
            using flexduct::FlexLinkedFlags;
            // The scopes set a flag for the length of this block and then put it back. The step
            // has to run inside the block, and the flag must read 0 again after it.
            const flexduct::FlexLinkedFlagScope joint(&FlexLinkedFlags::creatingJoint, true);
            const flexduct::FlexLinkedFlagScope size(&FlexLinkedFlags::sizeChangeJoin,
                                                     c.sizeChange);
            RunIn(*section,
                  [&] { KDuctCore_DragPart(&drag, route, palette, nullptr, 0, 0, &out); });
        }
        if (c.planSide) {
            EXPECT_GE(out.size(), 3u);
            EXPECT_GT(ModelSpaceOf(*plan).size(), planBefore);
            ASSERT_FALSE(out.empty());
            EXPECT_EQ(Record(out.back(), L"KX_PLANE").front(), HandleOf(route.back()));
        } else {
            EXPECT_TRUE(out.empty());
            EXPECT_EQ(ModelSpaceOf(*plan).size(), planBefore) << "no fitting or piece in the plan";
            EXPECT_TRUE(Record(route.back(), L"KX_PLANE").empty());
        }
        EXPECT_EQ(flexduct::FlexLinkedUpdateFlags().sizeChangeJoin, 0);
    }
}

TEST_F(FlexLinkedUpdateTest, ASectionPieceDrawnOnFromAPlanPieceRedrawsItWithTheMovedEnd)
{
    // The plan piece (0,500)-(3000,500) at 2500 is joined; the section piece runs from 3000 to
    // 4000 along A. Its start meets the plan piece's second end, so the first end takes the drag
    // position: the plan piece runs from 4000 back to the joint.
    host::ObjectId planPiece;
    host::ObjectId sectionPiece;
    {
        const BuildLocks locks(*this);
        planPiece = duct->DuctPiece(L"RT-P01", {0, 500, 0}, {3000, 500, 0}, 400, 300, 2500);
        group = duct->Group(L"RTGR00001", {planPiece});
        sectionPiece = SectionPiece(L"RT-S01", {3000, 2650, 0}, {4000, 2650, 0});
    }
    // The fraction is there on purpose: the new plan piece runs from 3000 to the drag position and
    // its length S304 comes out as 1000, not 1001.
    drag.point = {4000.7, 2650, 0};
    // The handle is read before the step, because the plan piece it names is erased and replaced
    // during it.
    const std::wstring handle = HandleOf(planPiece);
    RunIn(*section,
          [&] { KDuctCore_DragPart(&drag, {sectionPiece}, palette, &handle, 0, 0, nullptr); });
    ASSERT_FALSE(palette.m_planEndId.IsNull());
    // The replacement is a new entity with a new handle, so both links have to be written again;
    // the checks below follow them in both directions.
    const host::ObjectId made = palette.m_planEndId;
    EXPECT_NE(made, planPiece);
    {
        const BuildLocks locks(*this);
        // An erased entity can't be opened, so an empty result here means that the piece is gone.
        auto old = host::OpenForRead<host::BlockReference>(planPiece);
        EXPECT_FALSE(old) << "the joined plan piece is replaced";
    }
    // The drag height 2650 less half of the piece height, 300 / 2 = 150, gives 2500.
    EXPECT_EQ(Attr(made, L"S401"), L"2500") << "the drag height less half the piece height";
    EXPECT_EQ(Attr(made, L"S304"), L"1000");
    EXPECT_TRUE(NearPoint(palette.m_planEndPoint, {4000, 500, 0}));
    EXPECT_EQ(Record(sectionPiece, L"KX_PLANE"), (host::StringList{HandleOf(made), L"A"}));
    EXPECT_EQ(Record(made, L"KX_PLANE").front(), HandleOf(sectionPiece));
    EXPECT_EQ(PairRecord(*plan).lastObjectId, made);
}

// A vertical section piece appears in the plan as a stand, a symbol at one point. Its levels come
// from the ends of the section piece: from 2500 up to 3500 gives S401 2500 and S304 1000.
TEST_F(FlexLinkedUpdateTest, ASectionPieceEndingAtAPlanStandGetsANewStandSpanningItsEnds)
{
    host::ObjectId oldStand;
    host::ObjectId rising;
    {
        const BuildLocks locks(*this);
        oldStand = duct->Fitting(L"RBS-P01", {500, 500, 0}, {{500, 500, 0}},
                                 {L"角立ﾀﾞｸﾄ", L"VsNo:2", L"材質:0"}, 400, 300, 2500);
        group = duct->Group(L"RTGR00001", {oldStand});
        // Rises from 2500, the level of the old stand, so that end has to become the stand's base
        // level.
        rising = SectionPiece(L"RT-S01", {1000, 2500, 0}, {1000, 3500, 0});
    }
    const std::wstring handle = HandleOf(oldStand);
    RunIn(*section, [&] { KDuctCore_DragPart(&drag, {rising}, palette, &handle, 0, 0, nullptr); });
    const host::ObjectId stand = palette.m_planEndId;
    ASSERT_FALSE(stand.IsNull());
    EXPECT_NE(stand, oldStand);
    {
        const BuildLocks locks(*this);
        EXPECT_FALSE(host::OpenForRead<host::BlockReference>(oldStand)) << "the old stand goes";
    }
    EXPECT_TRUE(NearPoint(InsertionOf(stand), {500, 500, 0}));
    EXPECT_EQ(Attr(stand, L"S401"), L"2500") << "the end nearer the old stand's level is first";
    EXPECT_EQ(Attr(stand, L"S304"), L"1000");
    // The old stand was the only member of the route group, so the new one has to be entered in
    // its place.
    EXPECT_TRUE(InDuctGroup(stand));
    EXPECT_EQ(Record(rising, L"KX_PLANE"), (host::StringList{HandleOf(stand), L"A"}));
    EXPECT_EQ(Record(stand, L"KX_PLANE").front(), HandleOf(rising));
    // The list is compared as a whole and must not be empty, as two empty lists would be equal
    // too.
    const host::StringList para = Record(rising, L"KX_DUCTPARA");
    ASSERT_FALSE(para.empty());
    EXPECT_EQ(para, Record(stand, L"KX_DUCTPARA")) << "the section piece takes the stand's list";
    EXPECT_NE(std::find(para.begin(), para.end(), L"複線PG:立ﾀﾞｸﾄ"), para.end());
}

TEST_F(FlexLinkedUpdateTest, ALevelChangeAgainstAPlanPieceGetsItsSymbolsAndCutsThePiece)
{
    // The section route rises from a level piece over two slope symbols and runs on level; its
    // first piece is seen in the plan as a piece across the route's plan direction at x 2000,
    // its last piece as the plan stand at (3000, 500).
    const host::ObjectIdList route = SectionRoute(true);
    // Crosses the route's plan line, y = 500, at x = 2000. That crossing is where the piece is cut
    // and where one of the two symbols is placed.
    host::ObjectId across;
    {
        const BuildLocks locks(*this);
        across = duct->DuctPiece(L"RT-P09", {2000, 0, 0}, {2000, 1000, 0}, 400, 300, 2500);
    }
    // Links the route to its plan side: the first piece to the piece across, the last piece to the
    // stand.
    PlanCounterparts(route, across);
    RunIn(*section, [&] { KDuctCore_DragPart(&drag, route, palette, nullptr, 0, 2, &out); });
    // Guards the two entries read next; the exact count follows further down, once their places
    // are known to be right.
    ASSERT_GE(out.size(), 2u);
    // The symbol of the last slope at the last piece's plan point, the other at the crossing.
    EXPECT_TRUE(NearPoint(InsertionOf(out[0]), {3000, 500, 0}));
    EXPECT_TRUE(NearPoint(InsertionOf(out[1]), {2000, 500, 0}));
    // The list runs backwards along the route: the last slope symbol, route[4], comes first and
    // the earlier one, route[2], second.
    EXPECT_EQ(Record(out[0], L"KX_PLANE").front(), HandleOf(route[4]));
    EXPECT_EQ(Record(out[1], L"KX_PLANE").front(), HandleOf(route[2]));
    for (const host::ObjectId id : out) {
        SCOPED_TRACE(host::ToUtf8(HandleOf(id)));
        EXPECT_TRUE(InDuctGroup(id));
    }
    // The plan piece between the two symbols, then the plan piece across cut at the crossing,
    // its first part linked with the route's first section part.
    ASSERT_EQ(out.size(), 5u);
    // Kind 1 is a straight piece, here the one that joins the two symbols.
    EXPECT_EQ(KDuctCore_GetPartKindDetail(out[2]), 1);
    // The piece across from y 0 to y 1000 is cut in two: one part starts at its old start, the
    // other at the crossing.
    EXPECT_TRUE(NearPoint(InsertionOf(out[3]), {2000, 0, 0}));
    EXPECT_TRUE(NearPoint(InsertionOf(out[4]), {2000, 500, 0}));
    // The original piece is gone, so the first section piece must now point to the first of the
    // two parts and that part back to it.
    EXPECT_EQ(Record(route.front(), L"KX_PLANE"), (host::StringList{HandleOf(out[3]), L"A"}));
    EXPECT_EQ(Record(out[3], L"KX_PLANE").front(), HandleOf(route.front()));
    {
        const BuildLocks locks(*this);
        EXPECT_FALSE(host::OpenForRead<host::BlockReference>(across)) << "the piece is cut";
    }
    EXPECT_EQ(LastSectionCall().calls, 0);
    EXPECT_EQ(host::DocumentManager::Get().Current(), section);
    // Updates are held back while the plan parts are replaced. A count left above 0 would keep
    // them off after the step.
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0) << "3D updates resume";
}

TEST_F(FlexLinkedUpdateTest, ALevelChangeFromAPlanStandWithoutALevelGivesItTheDragLevel)
{
    // The route's first piece is seen in the plan as a stand without S401 and S304; the route
    // holds three pieces, so the stand takes the drag level (3000 less half the 300 duct) and
    // "-", and a second stand goes at its place.
    const host::ObjectIdList route = SectionRoute(true);
    host::ObjectId stand;
    {
        const BuildLocks locks(*this);
        stand = duct->Fitting(L"RBS-P02", {1000, 500, 0}, {{1000, 500, 0}},
                              {L"角立ﾀﾞｸﾄ", L"VsNo:2", L"材質:0"}, 400, 300, 0);
        // Both are blanked explicitly, so that they read as empty whatever the builder wrote for
        // level 0.
        ASSERT_EQ(DuctCore_SetEntityAttr(stand, L"S401", L""), 0);
        ASSERT_EQ(DuctCore_SetEntityAttr(stand, L"S304", L""), 0);
    }
    PlanCounterparts(route, stand);
    RunIn(*section, [&] { KDuctCore_DragPart(&drag, route, palette, nullptr, 0, 2, &out); });
    // The drag height 3000 less half of the 300 duct gives 2850.
    EXPECT_EQ(Attr(stand, L"S401"), L"2850");
    EXPECT_EQ(Attr(stand, L"S304"), L"-");
    // The existing stand is listed among the results because its attributes were changed, though
    // it was not made anew.
    EXPECT_NE(std::find(out.begin(), out.end(), stand), out.end());
    // The first symbol at the last piece's plan point, the stand, a second stand at the stand's
    // place, the other symbol there and the plan piece between.
    ASSERT_GE(out.size(), 4u);
    EXPECT_TRUE(NearPoint(InsertionOf(out[0]), {3000, 500, 0}));
    // The old stand lies at the same point and is left out, so that new parts alone are counted.
    const auto atStand = std::count_if(out.begin(), out.end(), [&](host::ObjectId id) {
        return id != stand && NearPoint(InsertionOf(id), {1000, 500, 0});
    });
    EXPECT_EQ(atStand, 2) << "a second stand and the other symbol";
}

// Along C and D the section's x runs negative while the plan positions here are positive. The
// section ends are therefore taken as absolute values, and the drag's x changes its sign: -3000
// matches the plan end at 3000, and a drag to -4000.4 puts the new end at 4000.
TEST_F(FlexLinkedUpdateTest, AlongCAndDTheSectionTakesAbsolutePositionsAndTheDragEntersNegated)
{
    struct Case {
        const wchar_t* letter;
        Point3d u, v, end;
    };
    // D is C turned a quarter: the same lengths lie along y instead of x, with x 500 kept.
    const Case cases[] = {{L"C", {0, 500, 0}, {3000, 500, 0}, {4000, 500, 0}},
                          {L"D", {500, 0, 0}, {500, 3000, 0}, {500, 4000, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.letter));
        host::ObjectId planPiece;
        host::ObjectId sectionPiece;
        {
            const BuildLocks locks(*this);
            planPiece = duct->DuctPiece(L"RT-P01", c.u, c.v, 400, 300, 2500);
            group = duct->Group(L"*", {planPiece});
            sectionPiece = SectionPiece(L"RT-S01", {-3000, 2650, 0}, {-4000, 2650, 0});
        }
        palette.m_sectionLetter = c.letter;
        drag.point = {-4000.4, 2650, 0};
        const std::wstring handle = HandleOf(planPiece);
        RunIn(*section,
              [&] { KDuctCore_DragPart(&drag, {sectionPiece}, palette, &handle, 0, 0, nullptr); });
        // The end is read from the palette below; a null id means that no plan piece was made in
        // this row.
        ASSERT_FALSE(palette.m_planEndId.IsNull());
        EXPECT_TRUE(NearPoint(palette.m_planEndPoint, c.end))
            << palette.m_planEndPoint.x << "," << palette.m_planEndPoint.y;
        EXPECT_EQ(Attr(palette.m_planEndId, L"S304"), L"1000");
        // The letter is stored with the handle, so a later step can tell which way the section
        // looks at the plan.
        EXPECT_EQ(Record(sectionPiece, L"KX_PLANE"),
                  (host::StringList{HandleOf(palette.m_planEndId), c.letter}));
    }
}

// Equipment followed by a symbol and a piece, run as a level change: nothing is listed and the
// plan stays empty, not even the parts after the equipment being carried over.
TEST_F(FlexLinkedUpdateTest, APlanCounterpartIsMadeForNoRouteThatStartsAtEquipment)
{
    host::ObjectIdList route;
    {
        const BuildLocks locks(*this);
        route.push_back(sectionDuct->Equipment(L"KK-S01", {0, 2500, 0}, {{0, 2500, 0}}));
        route.push_back(SectionSymbol(L"RBS-S01", {1000, 2500, 0}));
        route.push_back(SectionPiece(L"RT-S02", {1000, 2500, 0}, {2000, 2500, 0}));
    }
    RunIn(*section, [&] { KDuctCore_DragPart(&drag, route, palette, nullptr, 0, 2, &out); });
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(ModelSpaceOf(*plan).size(), 0u);
}

// With equipment first, the plan piece starts at the counterpart's port and ends at the section
// position itself, not at the port plus the length: along A the end is (1500, 300) and not (1700,
// 300). Along B the 1500 becomes y and the port's x, 200, is kept.
TEST_F(FlexLinkedUpdateTest, ALevelPieceOnFromEquipmentBecomesAPlanPieceAlongTheLetter)
{
    // Section: equipment placed first at 0 and a level piece from it to 1500 at 2500.4; plan:
    // the equipment's counterpart at (200, 300).
    host::ObjectId planEquipment;
    host::ObjectIdList route;
    {
        const BuildLocks locks(*this);
        // The one port coincides with the insertion point, so the start of the plan piece is known
        // exactly.
        planEquipment = duct->Equipment(L"KK-P01", {200, 300, 0}, {{200, 300, 0}});
        group = duct->Group(L"RTGR00001", {planEquipment});
        route.push_back(sectionDuct->Equipment(L"KK-S01", {0, 2500.4, 0}, {{0, 2500.4, 0}}));
        route.push_back(SectionPiece(L"RT-S01", {0, 2500.4, 0}, {1500, 2500.4, 0}));
        PointTo(route[0], planEquipment);
    }
    struct Case {
        const wchar_t* letter;
        Point3d end;
    };
    const Case cases[] = {{L"A", {1500, 300, 0}}, {L"B", {200, 1500, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.letter));
        palette.m_sectionLetter = c.letter;
        // The palette still holds the end from the row before; clearing it shows that this row
        // made its own piece.
        palette.m_planEndId = {};
        RunIn(*section, [&] { KDuctCore_DragPart(&drag, route, palette, nullptr, 0, 0, nullptr); });
        const host::ObjectId made = palette.m_planEndId;
        ASSERT_FALSE(made.IsNull());
        EXPECT_TRUE(NearPoint(palette.m_planEndPoint, c.end))
            << palette.m_planEndPoint.x << "," << palette.m_planEndPoint.y;
        EXPECT_EQ(Attr(made, L"S401"), L"2500") << "the first end rounded, equipment first";
        EXPECT_EQ(Record(route.back(), L"KX_PLANE"),
                  (host::StringList{HandleOf(made), c.letter}));
        EXPECT_EQ(Record(made, L"KX_PLANE").front(), HandleOf(route.back()));
        EXPECT_TRUE(InDuctGroup(made));
        EXPECT_EQ(PairRecord(*plan).lastObjectId, made);
    }
}

// With equipment first the level is the section height rounded to a whole number. After another
// part half the depth comes off: 2500 - 300 / 2 = 2350. An inclined piece takes the middle of its
// two ends, (2000 + 3000) / 2 = 2500, without the half depth.
TEST(FlexLinkedUpdate, APlanPieceAfterAStartTakesItsLevelAndDirection)
{
    EXPECT_EQ(flexduct::FlexPieceLevelText(2500.5, 0, 300, 0, false), L"2501")
        << "equipment first: rounded half up, no half depth";
    EXPECT_EQ(flexduct::FlexPieceLevelText(2500.4, 0, 300, 0, false), L"2500");
    EXPECT_EQ(flexduct::FlexPieceLevelText(2500, 0, 300, 1, false), L"2350");
    EXPECT_EQ(flexduct::FlexPieceLevelText(2000, 3000, 300, 1, true), L"2500");
    // The letter adds a quarter turn for each step from A to D to the section direction; a section
    // piece drawn backwards, at 180, runs at 270 along B.
    EXPECT_DOUBLE_EQ(flexduct::FlexPlanPieceDirection(0, L"A"), 0);
    EXPECT_DOUBLE_EQ(flexduct::FlexPlanPieceDirection(0, L"B"), 90);
    EXPECT_DOUBLE_EQ(flexduct::FlexPlanPieceDirection(0, L"C"), 180);
    EXPECT_DOUBLE_EQ(flexduct::FlexPlanPieceDirection(0, L"D"), 270);
    EXPECT_DOUBLE_EQ(flexduct::FlexPlanPieceDirection(180, L"B"), 270);
}

// A vertical piece after equipment gives one stand and no plan piece, since it covers no distance
// in the plan. The levels are read from the section ends: base 2500, height 1000.
TEST_F(FlexLinkedUpdateTest, AVerticalPieceOnFromEquipmentStandsAtTheEquipmentsPlanPort)
{
    host::ObjectId planEquipment;
    host::ObjectIdList route;
    {
        const BuildLocks locks(*this);
        planEquipment = duct->Equipment(L"KK-P01", {200, 300, 0}, {{200, 300, 0}});
        group = duct->Group(L"RTGR00001", {planEquipment});
        route.push_back(sectionDuct->Equipment(L"KK-S01", {0, 2500, 0}, {{0, 2500, 0}}));
        route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {0, 3500, 0}));
        PointTo(route[0], planEquipment);
    }
    drag.point = {0, 3500, 0};
    RunIn(*section, [&] { KDuctCore_DragPart(&drag, route, palette, nullptr, 0, 0, &out); });
    const host::ObjectId stand = palette.m_planEndId;
    ASSERT_FALSE(stand.IsNull());
    // The stand is the only result; no joining piece is made between it and the equipment.
    EXPECT_EQ(out, host::ObjectIdList{stand});
    // The plan point (200, 300) takes x 0 from the drag and snaps back to the equipment's port.
    EXPECT_TRUE(NearPoint(InsertionOf(stand), {200, 300, 0}));
    EXPECT_EQ(Attr(stand, L"S401"), L"2500");
    EXPECT_EQ(Attr(stand, L"S304"), L"1000");
    EXPECT_TRUE(InDuctGroup(stand));
    EXPECT_EQ(Record(route.back(), L"KX_PLANE"), (host::StringList{HandleOf(stand), L"A"}));
    EXPECT_EQ(Record(stand, L"KX_PLANE").front(), HandleOf(route.back()));
}

TEST_F(FlexLinkedUpdateTest, AVerticalPieceOnFromASymbolStandsAtTheNearerEndOfItsPlanPiece)
{
    // Section: a symbol at 0 seen in the plan as the piece (0, 300)-(2000, 300); a vertical
    // piece rises from it, dragged out along A. The stand goes to the drag position and snaps to
    // the plan piece's nearer connection point, so a cut there leaves the piece whole.
    struct Case {
        double dragX;
        Point3d stand;
    };
    // Each case in its own plan row and route group.
    const Case cases[] = {{1500, {2000, 300, 0}}, {400, {0, 1300, 0}}};
    for (const Case& c : cases) {
        // The expected stand also sets the row: the plan piece is laid at the same y, 300 or 1300.
        const double y = c.stand.y;
        SCOPED_TRACE(c.dragX);
        host::ObjectId planPiece;
        host::ObjectIdList route;
        {
            const BuildLocks locks(*this);
            planPiece = duct->DuctPiece(L"RT-P01", {0, y, 0}, {2000, y, 0}, 400, 300, 2500);
            group = duct->Group(y < 1000 ? L"RTGR00001" : L"RTGR00002", {planPiece});
            route.push_back(SectionSymbol(L"RB-S01", {0, 2500, 0}));
            route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {0, 3500, 0}));
            PointTo(route[0], planPiece);
        }
        drag.point = {c.dragX, 3500, 0};
        out.clear();
        // Cleared for the same reason as the part list: a value from the first row would hide a
        // second row that made nothing.
        palette.m_planEndId = {};
        RunIn(*section, [&] { KDuctCore_DragPart(&drag, route, palette, nullptr, 0, 0, &out); });
        const host::ObjectId stand = palette.m_planEndId;
        ASSERT_FALSE(stand.IsNull());
        EXPECT_EQ(out, host::ObjectIdList{stand});
        EXPECT_TRUE(NearPoint(InsertionOf(stand), c.stand));
        EXPECT_TRUE(NearPoint(palette.m_planEndPoint, c.stand));
        EXPECT_EQ(Attr(stand, L"S401"), L"2500");
        EXPECT_EQ(Attr(stand, L"S304"), L"1000");
        EXPECT_TRUE(InDuctGroup(stand));
        EXPECT_EQ(Record(route.back(), L"KX_PLANE"), (host::StringList{HandleOf(stand), L"A"}));
        EXPECT_EQ(Record(stand, L"KX_PLANE").front(), HandleOf(route.back()));
        // Exactly one plan piece in the row, still spanning the whole run.
        const BuildLocks locks(*this);
        int pieces = 0;
        for (const host::ObjectId id : ModelSpaceOf(*plan)) {
            const std::vector<Point3d> ends = tarvo::duct::ConnectPointsOf(id);
            // The order of the tests matters: the number of ends is checked before the first end
            // is read. Parts of another kind, and the piece of the other row, are passed over.
            if (KDuctCore_GetPartKindDetail(id) != 1 || ends.size() != 2 ||
                std::abs(ends[0].y - y) > 1e-6)
                continue;
            ++pieces;
            // The stand sits on an end of the piece, so the length must still be the full 2000; a
            // cut would leave a shorter piece or a second one.
            EXPECT_NEAR(std::abs(ends[0].x - ends[1].x), 2000, 1e-6);
        }
        EXPECT_EQ(pieces, 1);
        EXPECT_EQ(host::DocumentManager::Get().Current(), section);
    }
}

// The drag value replaces the coordinate along the letter and the other one is kept: from (10, 20)
// with 700, A gives (700, 20) and B gives (10, 700). C and D take it negated. F is none of the
// four letters and lands where D does.
TEST(FlexLinkedUpdate, AVerticalPieceStandsAtTheDragPositionAlongTheLetter)
{
    struct Case {
        const wchar_t* letter;
        Point3d at;
        double angle;
    };
    const Case cases[] = {{L"A", {700, 20, 0}, 0},
                          {L"B", {10, 700, 0}, 90},
                          {L"C", {-700, 20, 0}, 180},
                          {L"D", {10, -700, 0}, 270},
                          {L"F", {10, -700, 0}, 270}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.letter));
        const flexduct::FlexStandPlace place = flexduct::FlexStandPlaceOf({10, 20, 0}, 700, c.letter);
        EXPECT_LT(place.point.DistanceTo(c.at), 1e-9);
        EXPECT_DOUBLE_EQ(place.angleDeg, c.angle);
    }
}

// Decides from part kinds alone, so the ids are made up and no drawing is needed. In the rows 0 is
// equipment, 1 a piece, 5 a stand and 52 a riser. The order of the result is checked too.
TEST(FlexLinkedUpdate, ThePlanPartsDrawnAgainFollowTheLastPartAndTheFlags)
{
    using flexduct::FlexLinkedFlags;
    using flexduct::FlexStepPart;
    const host::ObjectId e = host::ObjectId::Make(1, 11), p = host::ObjectId::Make(1, 12),
                         s = host::ObjectId::Make(1, 13), r = host::ObjectId::Make(1, 14),
                         q = host::ObjectId::Make(1, 15);
    struct Case {
        const char* name;
        std::vector<FlexStepPart> parts;
        FlexLinkedFlags flags;
        host::ObjectIdList expected;
    };
    // Builds a set with exactly one flag on, so each row shows the effect of that flag by itself.
    const auto flag = [](int FlexLinkedFlags::*member) {
        FlexLinkedFlags flags;
        flags.*member = 1;
        return flags;
    };
    // A route from equipment over two pieces to a stand. The same parts are used with different
    // flags, and without a flag the stand at the end stops the update.
    const std::vector<FlexStepPart> toStand{{e, 0}, {p, 1}, {q, 1}, {s, 5}};
    // The last row traced: from the newest piece q the walk goes back over the riser r, the stand
    // s and the equipment e and stops at the piece p. The stand is left out, the others are listed
    // in the order they were met, and q comes last, which gives r, e, q. For the duct join the
    // equipment is taken along with the last two parts, or the last three when the newest is of
    // kind 51.
    const Case cases[] = {
        {"one part itself", {{p, 1}}, {}, {p}},
        {"a stand at the end and no flag: nothing", toStand, {}, {}},
        {"the whole route", toStand, flag(&FlexLinkedFlags::wholeRouteUpdate), {e, p, q, s}},
        {"the duct join: equipment and the last two", toStand,
         flag(&FlexLinkedFlags::ductJoinFlag), {e, q, s}},
        {"the duct join without equipment: nothing", {{p, 1}, {s, 5}},
         flag(&FlexLinkedFlags::ductJoinFlag), {}},
        {"a joint: the newest", toStand, flag(&FlexLinkedFlags::creatingJoint), {s}},
        {"the segment drag: the newest", toStand, flag(&FlexLinkedFlags::skipPlanLinked), {s}},
        {"after kind 51 the last three", {{e, 0}, {p, 1}, {q, 1}, {r, 51}},
         flag(&FlexLinkedFlags::ductJoinFlag), {e, p, q, r}},
        {"back over stands and risers to the first piece", {{p, 1}, {e, 0}, {s, 5}, {r, 52}, {q, 1}},
         {}, {r, e, q}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(flexduct::FlexPartsToRegenerate(c.parts, c.flags), c.expected);
    }
}

// The end that touches the section piece is the joint and has to stay, so the other end is the one
// that moves. True means that the first end moves, because the section piece meets the second.
TEST(FlexLinkedUpdate, AJoinedPlanPieceMovesTheEndNearTheSectionPieceToTheDragPosition)
{
    // The plan piece u (0,500) - v (3000,500).
    const Point3d u{0, 500, 0}, v{3000, 500, 0};
    // Along A a section end at x 3000 meets v: the first end moves; within 0.005 of it too,
    // farther not, and a section piece away from v moves the second end.
    EXPECT_TRUE(flexduct::FlexJoinMovesFirstEnd({3000, 2500, 0}, {4000, 2500, 0}, u, v, L"A"));
    // The two x values lie on either side of the tolerance of 0.005, and here it is the section
    // piece's second end that meets v, so both of its ends are tested.
    EXPECT_TRUE(flexduct::FlexJoinMovesFirstEnd({-1000, 2500, 0}, {3000.004, 2500, 0}, u, v, L"A"));
    EXPECT_FALSE(flexduct::FlexJoinMovesFirstEnd({-1000, 2500, 0}, {3000.006, 2500, 0}, u, v, L"A"));
    EXPECT_FALSE(flexduct::FlexJoinMovesFirstEnd({-2000, 2500, 0}, {-1000, 2500, 0}, u, v, L"A"));
    // C and D take the section x as an absolute value.
    EXPECT_TRUE(flexduct::FlexJoinMovesFirstEnd({-1000, 2500, 0}, {-3000, 2500, 0}, u, v, L"C"));
    // The same ends as for C, but along A the sign counts: -3000 is far from 3000.
    EXPECT_FALSE(flexduct::FlexJoinMovesFirstEnd({-1000, 2500, 0}, {-3000, 2500, 0}, u, v, L"A"));
    // The same check for a plan piece along y; D again ignores the sign that B respects.
    const Point3d w{500, 0, 0}, k{500, 3000, 0};
    EXPECT_TRUE(flexduct::FlexJoinMovesFirstEnd({-3000, 2500, 0}, {-4000, 2500, 0}, w, k, L"D"));
    EXPECT_FALSE(flexduct::FlexJoinMovesFirstEnd({-3000, 2500, 0}, {-4000, 2500, 0}, w, k, L"B"));
    struct Case {
        const wchar_t* letter;
        Point3d moved;
    };
    const Case cases[] = {{L"A", {4000, 7, 0}}, {L"B", {5, 4000, 0}}, {L"C", {-4000, 7, 0}},
                          {L"D", {5, -4000, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.letter));
        // The end keeps its coordinate across the letter, 7 or 5, and takes the drag position
        // along it. For C and D the position is negated, so a drag to -4000 gives 4000 there.
        EXPECT_TRUE(flexduct::FlexMovedPlanEnd({5, 7, 0}, 4000, c.letter).DistanceTo(c.moved) < 1e-9);
    }
}

// The text is the horizontal run divided by the rise, with six decimals: 2000 / 1000 gives 2 and
// 500 / -1000 gives -0.5. A piece without rise would divide by zero and gets 0.000000 instead.
TEST(FlexLinkedUpdate, AnInclinedPieceTakesRunOverRiseWithTheSignOfItsFall)
{
    EXPECT_EQ(flexduct::FlexInclineText({0, 1000, 0}, {2000, 2000, 0}), L"2.000000");
    EXPECT_EQ(flexduct::FlexInclineText({0, 2000, 0}, {500, 1000, 0}), L"-0.500000");
    EXPECT_EQ(flexduct::FlexInclineText({0, 1000, 0}, {500, 1000, 0}), L"0.000000");
}

// The drag level is 3000 throughout. A stand with a numbered run keeps its level, and its run
// becomes the difference, 3000 - 2000 = 1000; a signed run is settled the same way when the route
// has two pieces. A stand without a level takes 3000 and a sign for the open side.
TEST(FlexLinkedUpdate, APlanStandTakesTheLevelsOfTheChange)
{
    struct Case {
        const char* name;
        const wchar_t* level;
        const wchar_t* run;
        int pieces;
        // Read from the rows: it picks + or - for a stand without a level in a route of two
        // pieces. With three pieces the sign is - although the far end is above.
        bool farAbove;
        const wchar_t* newLevel;
        const wchar_t* newRun;
    };
    const Case cases[] = {
        {"no level, two pieces, far end above", L"", L"", 2, true, L"3000", L"+"},
        {"no level, two pieces, far end below", L"", L"", 2, false, L"3000", L"-"},
        {"no level, three pieces", L"", L"", 3, true, L"3000", L"-"},
        {"a numbered run", L"2000", L"500", 3, true, L"2000", L"1000"},
        {"a signed run with two pieces", L"2000", L"+", 2, true, L"2000", L"1000"},
        {"a signed run with three pieces", L"2000", L"-", 3, true, L"3000", L"-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const flexduct::FlexStandLevels levels =
            flexduct::FlexStandLevelsAfterChange(c.level, c.run, 3000, c.pieces, c.farAbove);
        EXPECT_EQ(levels.level, c.newLevel);
        EXPECT_EQ(levels.run, c.newRun);
    }
}

// The turn is added to the direction and brought back below 360: 180 + 270 = 450 becomes 90.
TEST(FlexLinkedUpdate, TheLetterTurnsTheCounterpartDirection)
{
    EXPECT_DOUBLE_EQ(flexduct::FlexCounterpartDirection(0, L"A"), 0);
    EXPECT_DOUBLE_EQ(flexduct::FlexCounterpartDirection(0, L"B"), 90);
    EXPECT_DOUBLE_EQ(flexduct::FlexCounterpartDirection(0, L"C"), 180);
    EXPECT_DOUBLE_EQ(flexduct::FlexCounterpartDirection(0, L"D"), 270);
    EXPECT_DOUBLE_EQ(flexduct::FlexCounterpartDirection(180, L"D"), 90);
}

}  // namespace
}  // namespace tarvo::testing
