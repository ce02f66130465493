// The rising mirroring when a section route is replayed over plan counterparts that exist: the
// plan piece's ends put back on the section piece, the counterpart of the last piece kept, the
// bend before a hopper replayed; and a route begun on a plan part keeping that part until the
// new counterpart stands.
#include "linked_mirror_fixture.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/section_mirror_common.h"
#include "tarvo/duct/linked/section_mirror_pieces.h"
#include "tarvo/duct/linked/section_mirror_rising_steps.h"

#include "host/base/numbers.h"
#include "host/editor/view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The scope has to put back the value it found, not simply write false. The nested block tells the
// two apart, and the throw covers the exit through unwinding.
TEST(SectionReconstructionScope, SetsTheFlagAndPutsItBackOnEveryWayOut)
{
    // LinkedCarry() is state shared between tests, so the starting value is set here rather than
    // assumed.
    duct::LinkedCarry().sectionReconstruction = false;
    {
        const duct::SectionReconstructionScope replay;
        EXPECT_TRUE(duct::LinkedCarry().sectionReconstruction);
        {
            // On entry the flag is already true, so this scope must remember true. If its end
            // wrote false, the rest of the outer replay would run as an ordinary mirroring.
            const duct::SectionReconstructionScope nested;
            EXPECT_TRUE(duct::LinkedCarry().sectionReconstruction);
        }
        EXPECT_TRUE(duct::LinkedCarry().sectionReconstruction) << "the outer replay still runs";
    }
    EXPECT_FALSE(duct::LinkedCarry().sectionReconstruction);
    try {
        const duct::SectionReconstructionScope replay;
        // Unwinding destroys the scope before the handler is entered, so the check after the try
        // block sees the flag as the destructor left it.
        throw std::runtime_error("replay failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(duct::LinkedCarry().sectionReconstruction) << "a failed replay clears it";
}

// Adds to the base fixture what a replay needs: a clean flag after each test, one call that runs
// the mirroring, and helpers that follow links into the plan and build or count stands there.
class SectionMirrorReplayTest : public SectionMirrorTest {
protected:
    void TearDown() override
    {
        // Cleared before the base teardown, and also after a test that left early on a failed
        // ASSERT, so the next test does not start as a replay.
        duct::LinkedCarry().sectionReconstruction = false;
        SectionMirrorTest::TearDown();
    }
    // Runs the mirroring inside the section document with the plan as its target. It reads drag,
    // which the caller sets first, and fills out and view. It does not empty out, so a test that
    // mirrors more than once clears it between runs. A null start means that the route was not
    // begun on a plan part.
    void MirrorPieces(const host::ObjectIdList& route, const std::wstring& side,
                      const duct::MirrorStart* start = nullptr)
    {
        RunIn(*section, [&] {
            DuctCore_MirrorSectionPieces(&drag, route, *plan, side, &view, {}, &out, start);
        });
    }
    // The first string of the KX_PLANE record is a handle, and it is looked up in the plan's
    // database, so the argument must be a section object. A missing record, text that is no handle
    // and a handle the plan cannot resolve all give a null id, which callers test with IsNull().
    host::ObjectId PlanObjectOf(host::ObjectId sectionObject)
    {
        const host::StringList link = Record(sectionObject, L"KX_PLANE");
        if (link.empty())
            return {};
        const auto handle = host::Handle::FromText(link[0]);
        if (!handle)
            return {};
        return plan->GetDatabase().IdFromHandle(*handle).ValueOr(host::ObjectId());
    }
    // Makes a 400 x 300 stand whose only connect point is its insertion point. The rise is written
    // to S304 afterwards, because Fitting() takes the bottom but no rise.
    host::ObjectId PlanStand(const Point3d& at, int bottom, const wchar_t* rise)
    {
        const host::ObjectId stand = duct->Fitting(
            L"RBS-P02", at, {at}, {L"角立ﾀﾞｸﾄ", L"VsNo:2", L"材質:0"}, 400, 300, bottom);
        // The whole attribute list is read, changed and written back, so what Fitting() stored
        // beside S304 stays in the record.
        host::StringList attrs = Record(stand, L"KX_ATTR");
        // The pattern takes the key and then the value: a rise of 1000 added as a new entry gives
        // S304|1000|2|1|99|1|.
        duct::SetOrAppendAttr(attrs, L"S304", rise, L"%s|%s|2|1|99|1|");
        // EXPECT rather than ASSERT, since a gtest ASSERT returns without a value and cannot stand
        // in a function that returns an id.
        EXPECT_EQ(hostutil::WriteXDataStrings(stand, L"KX_ATTR", attrs),
                  hostutil::XDataWrite::Written);
        return stand;
    }
    // Counts by the prefix RBS in the plan's model space. A stand tee named RBSTD-P1 has that
    // prefix too, so the number means stands alone only for routes that make no such tee.
    int PlanStandCount()
    {
        int count = 0;
        for (host::ObjectId id : ModelSpaceOf(*plan))
            if (duct::PartNameOf(id).starts_with(L"RBS"))
                ++count;
        return count;
    }
    static bool IsGone(host::ObjectId id) { return id.IsErased(); }

    host::ViewParams view;
};

TEST_F(SectionMirrorReplayTest, TheReplayPutsThePlanPiecesFarEndBackOnTheSectionPiece)
{
    // The section piece before the bend runs from 0 to 1000 at 2500 with the bend at its end.
    struct Case {
        const char* name;
        const wchar_t* side;
        bool replay;
        // These are plan points: both ends of the existing plan piece and the point where it meets
        // the bend's plan part.
        Point3d planFrom, planTo, link;
        // The ends expected back, in plan coordinates.
        Point3d start, end;
        // Not the index of the end that changed: in the last row the start goes from 0 to -1000
        // and moved is still 1. In this table 0 comes with startEnd true and 1 with startEnd
        // false.
        int moved;
        bool startEnd;
    };
    // The section piece is the same in every row, so side, replay and the plan points alone
    // decide. On side A the section's x carries over, so a plan piece from 0 to 800 is stretched
    // by 200 to the bend at 1000. On side C x changes sign and the bend lies at -1000, while y
    // stays at 500 on both sides.
    const Case cases[] = {
        {"no replay: the end moves to the bend",
         L"A",
         false,
         {0, 500, 0},
         {800, 500, 0},
         {800, 500, 0},
         {0, 500, 0},
         {1000, 500, 0},
         1,
         false},
        {"replay: the start off the section start goes back to it",
         L"A",
         true,
         {200, 500, 0},
         {1000, 500, 0},
         {1000, 500, 0},
         {0, 500, 0},
         {1000, 500, 0},
         0,
         true},
        {"replay: the end short of the section end goes to it",
         L"A",
         true,
         {0, 500, 0},
         {700, 500, 0},
         {700, 500, 0},
         {0, 500, 0},
         {1000, 500, 0},
         1,
         false},
        {"replay on side C counts against x",
         L"C",
         true,
         {-200, 500, 0},
         {-1000, 500, 0},
         {-1000, 500, 0},
         {0, 500, 0},
         {-1000, 500, 0},
         0,
         true},
        {"side C without a replay moves the start",
         L"C",
         false,
         {0, 500, 0},
         {-800, 500, 0},
         {-800, 500, 0},
         {-1000, 500, 0},
         {-800, 500, 0},
         1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each round and held through the fitting call below, which works on the two
        // pieces just built.
        const BuildLocks locks(*this);
        const host::ObjectId sectionPiece = SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0});
        const host::ObjectId planPiece =
            duct->DuctPiece(L"RT-P01", c.planFrom, c.planTo, 400, 300, 2500);
        // The two points belong to different drawings: c.link is where the plan piece meets the
        // bend, while {1000, 2500, 0} is the bend itself in the section.
        const duct::rising::PlanEnds ends = duct::rising::FitPlanEndsToBend(
            sectionPiece, planPiece, c.link, {1000, 2500, 0}, c.side, c.replay);
        EXPECT_TRUE(NearPoint(ends.start, c.start)) << ends.start.x << "," << ends.start.y;
        EXPECT_TRUE(NearPoint(ends.end, c.end)) << ends.end.x << "," << ends.end.y;
        EXPECT_EQ(ends.moved, c.moved);
        EXPECT_EQ(ends.startEnd, c.startEnd);
    }
}

TEST_F(SectionMirrorReplayTest, TheReplayKeepsTheStandTheLastPieceHas)
{
    // A level piece, an elbow and a vertical last piece whose plan stand exists: the replay makes
    // the plan fitting again but keeps that stand, linked to the last piece and newest in the list.
    host::ObjectIdList route;
    host::ObjectId planPiece, existing;
    {
        const BuildLocks locks(*this);
        route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}));
        route.push_back(SectionSymbol(L"RBL-S01", {1000, 2500, 0}));
        route.push_back(SectionPiece(L"RT-S02", {1000, 2500, 0}, {1000, 3500, 0}));
        planPiece = duct->DuctPiece(L"RT-P01", {0, 500, 0}, {1000, 500, 0}, 400, 300, 2500);
        // The figures match the route: the bottom is the level duct's height less half its depth,
        // 2500 - 300 / 2 = 2350, and the rise is the length of the vertical piece, 3500 - 2500 =
        // 1000.
        existing = PlanStand({1000, 500, 0}, 2350, L"1000");
        group = duct->Group(L"RTGR00001", {planPiece, existing});
        // Only the two straight pieces are linked. The elbow has no counterpart yet, so a plan
        // object found for it afterwards was made by the replay.
        PointTo(route[0], planPiece);
        PointTo(route[2], existing);
    }
    drag.point = {1000, 3500, 0};
    {
        // The block ends the scope right after the call, so the second mirroring further down runs
        // with the flag off.
        const duct::SectionReconstructionScope replay;
        MirrorPieces(route, L"A");
    }
    EXPECT_EQ(PlanStandCount(), 1) << "no second stand";
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), existing);
    // The two directions differ: the section piece's record holds the handle and the side, the
    // plan stand's record only the handle back.
    EXPECT_EQ(Record(route[2], L"KX_PLANE"), (host::StringList{HandleOf(existing), L"A"}));
    EXPECT_EQ(Record(existing, L"KX_PLANE"), host::StringList{HandleOf(route[2])});
    EXPECT_FALSE(PlanObjectOf(route[1]).IsNull()) << "the bend has its plan fitting again";
    EXPECT_EQ(duct::LinkedCarry().lastLinkedObject, existing);

    // Without the replay the same route gets a new stand.
    out.clear();
    // The route is mirrored again with the links the replay left. The kept stand is not reused
    // this time, and the count of 2 shows that it stays in the plan beside the new one.
    MirrorPieces(route, L"A");
    EXPECT_EQ(PlanStandCount(), 2);
    ASSERT_FALSE(out.empty());
    EXPECT_NE(out.back(), existing);
}

// A sloped plan stand tee: the view block routine names it as that family does and gives it a
// 45-degree angle.
int g_standTeeBlocks = 0;
// Stands in for the view block routine and then hands the request on to MarkedViewBlock. The
// counter gives every block its own name and is not reset between the cases. The prefix RBSTD-
// matters, because the test finds the tee among the new objects by it.
bool SlopedStandTeeViewBlock(duct::ViewBlockRequest& request)
{
    request.blockName = L"RBSTD-P" + std::to_wstring(++g_standTeeBlocks);
    request.ductPara.push_back(L"A2:45");
    return MarkedViewBlock(request);
}

// Both cases build the same route and plan parts anew, so the flag alone decides whether the
// existing sloped piece is refitted in place or a new one is drawn.
TEST_F(SectionMirrorReplayTest, TheReplayRefitsTheSlopedPieceAtAStandTee)
{
    duct::SetViewBlockRoutine(SlopedStandTeeViewBlock);
    struct Case {
        const char* name;
        bool replay;
    };
    const Case cases[] = {{"replay: the old sloped piece is refitted", true},
                          {"no replay: a new sloped piece", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out.clear();
        host::ObjectIdList route;
        host::ObjectId planPiece, sloped;
        {
            const BuildLocks locks(*this);
            route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}));
            route.push_back(SectionSymbol(L"RBST-S01", {1000, 2500, 0}));
            // Rises 500 over a run of 500, which is the 45 degrees the view block routine reports.
            // In the plan the same piece is seen from above and runs level from x 1000 to 1500.
            route.push_back(SectionPiece(L"RT-S02", {1000, 2500, 0}, {1500, 3000, 0}));
            planPiece = duct->DuctPiece(L"RT-P01", {0, 500, 0}, {1000, 500, 0}, 400, 300, 2500);
            sloped = duct->DuctPiece(L"RT-P05", {1000, 500, 0}, {1500, 500, 0}, 400, 300, 2700);
            group = duct->Group(L"RTGR00001", {planPiece, sloped});
            PointTo(route[0], planPiece);
            PointTo(route[2], sloped);
        }
        drag.point = {1500, 3000, 0};
        // Copied before the run: a refit keeps the object's id, so the earlier values could not be
        // read from it afterwards.
        const host::StringList slopedAttrs = Record(sloped, L"KX_ATTR");
        const std::vector<Point3d> slopedLengths = duct::LengthPointsOf(sloped);
        if (c.replay) {
            const duct::SectionReconstructionScope replay;
            MirrorPieces(route, L"A");
        } else {
            MirrorPieces(route, L"A");
        }
        // Stops the test before back() is called on an empty list, which would be undefined.
        ASSERT_FALSE(out.empty());
        const host::ObjectId made = out.back();
        EXPECT_EQ(Record(route[2], L"KX_PLANE")[0], HandleOf(made));
        if (c.replay) {
            // The same id, so the piece was changed in place and links that name its handle still
            // hold.
            EXPECT_EQ(made, sloped);
            // Rebuilt from its first end to the stand tee's port, its length points kept.
            const auto tee = std::find_if(out.begin(), out.end(), [](host::ObjectId id) {
                return duct::PartNameOf(id).starts_with(L"RBSTD-");
            });
            // Has to be an ASSERT, because the iterator is dereferenced next.
            ASSERT_NE(tee, out.end());
            const std::vector<Point3d> teePorts = duct::ConnectPointsOf(*tee);
            const std::vector<Point3d> ends = duct::ConnectPointsOf(sloped);
            const std::vector<Point3d> lengths = duct::LengthPointsOf(sloped);
            ASSERT_EQ(teePorts.size(), 1u);
            ASSERT_EQ(ends.size(), 2u);
            ASSERT_EQ(lengths.size(), 2u);
            EXPECT_TRUE(NearPoint(ends[0], {1000, 500, 0}));
            // Connect points and length points are checked apart: the connect end follows the
            // tee's port, while the length points must still be those copied before the run.
            EXPECT_LT(ends[1].DistanceTo(teePorts[0]), 1e-6);
            EXPECT_TRUE(NearPoint(lengths[0], slopedLengths[0]));
            EXPECT_TRUE(NearPoint(lengths[1], slopedLengths[1]));
            EXPECT_EQ(Record(sloped, L"KX_ATTR"), slopedAttrs) << "its heights and slope stay";
        } else {
            EXPECT_NE(made, sloped);
            EXPECT_TRUE(duct::PartNameOf(made).starts_with(L"RT"));
            const std::vector<Point3d> ends = duct::ConnectPointsOf(sloped);
            ASSERT_EQ(ends.size(), 2u);
            EXPECT_TRUE(NearPoint(ends[0], {1000, 500, 0})) << "the old piece stays";
            EXPECT_TRUE(NearPoint(ends[1], {1500, 500, 0}));
            const host::StringList attrs = Record(made, L"KX_ATTR");
            // Matched as the whole stored string, so a change in any of its fields fails the test,
            // not only a change of the value 1.
            EXPECT_NE(std::find(attrs.begin(), attrs.end(), L"S402|1|6|1|99|1|"), attrs.end());
        }
    }
}

int g_replayFortyFiveBlocks = 0;
// Works like SlopedStandTeeViewBlock, but names the block after the 45-degree bend and keeps its
// own counter.
bool ReplayFortyFiveViewBlock(duct::ViewBlockRequest& request)
{
    request.blockName = L"RB45L-P" + std::to_wstring(++g_replayFortyFiveBlocks);
    request.ductPara.push_back(L"A2:45");
    return MarkedViewBlock(request);
}

// The counterpart of the stand tee case: here the replay does not refit the old sloped piece but
// draws a new one, moves the link to it and erases the old.
TEST_F(SectionMirrorReplayTest, TheReplayOfASlopedPieceLeavesOnePlanPieceForIt)
{
    // At a 45-degree bend the replay draws the sloped plan piece again; the one it had goes.
    duct::SetViewBlockRoutine(ReplayFortyFiveViewBlock);
    host::ObjectIdList route;
    host::ObjectId planPiece, sloped;
    {
        const BuildLocks locks(*this);
        route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}));
        route.push_back(SectionSymbol(L"RB45L-S01", {1000, 2500, 0}));
        route.push_back(SectionPiece(L"RT-S02", {1000, 2500, 0}, {1500, 3000, 0}));
        planPiece = duct->DuctPiece(L"RT-P01", {0, 500, 0}, {1000, 500, 0}, 400, 300, 2500);
        sloped = duct->DuctPiece(L"RT-P05", {1000, 500, 0}, {1500, 500, 0}, 400, 300, 2700);
        group = duct->Group(L"RTGR00001", {planPiece, sloped});
        PointTo(route[0], planPiece);
        PointTo(route[2], sloped);
    }
    drag.point = {1500, 3000, 0};
    {
        const duct::SectionReconstructionScope replay;
        MirrorPieces(route, L"A");
    }
    ASSERT_FALSE(out.empty());
    const host::ObjectId made = out.back();
    EXPECT_NE(made, sloped);
    EXPECT_TRUE(duct::PartNameOf(made).starts_with(L"RT"));
    // The link has to move along with the replacement, or the section piece would still name the
    // erased one.
    EXPECT_EQ(Record(route[2], L"KX_PLANE")[0], HandleOf(made));
    EXPECT_TRUE(IsGone(sloped)) << "no second plan piece for the sloped section piece";
    EXPECT_FALSE(IsGone(made));
}

// The section route of the hopper replay: a level piece, an elbow, a vertical run up to the
// hopper at 2500 and the piece above it; the level piece's plan counterpart ends short of the
// bend and the piece above has its plan stand from 2800.
class SectionMirrorHopperReplayTest : public SectionMirrorReplayTest {
protected:
    // Appends to route, so route must be empty on entry; a test that builds twice clears it first.
    // The tests rely on the resulting places: 0 level piece, 1 bend, 2 vertical run, 3 hopper, 4
    // piece above. With firstLinked false the level piece gets no plan counterpart, which is
    // enough to stop the replay.
    void Build(bool firstLinked)
    {
        const BuildLocks locks(*this);
        route.push_back(SectionPiece(L"RT-S01", {0, 1000, 0}, {1000, 1000, 0}));
        route.push_back(SectionSymbol(L"RBL-S01", {1000, 1000, 0}));
        route.push_back(SectionPiece(L"RT-S02", {1000, 1000, 0}, {1000, 2500, 0}));
        route.push_back(SectionSymbol(L"RBH-S01", {1000, 2500, 0}));
        route.push_back(SectionPiece(L"RT-S03", {1000, 2500, 0}, {1000, 3000, 0}));
        // Ends at 800, 200 short of the bend at 1000, so the replay has something to extend.
        planPiece = duct->DuctPiece(L"RT-P01", {0, 500, 0}, {800, 500, 0}, 400, 300, 1000);
        // The bottom at 2800 and the rise of 200 reach 3000, the top of the last section piece.
        above = PlanStand({1000, 500, 0}, 2800, L"200");
        group = duct->Group(L"RTGR00001", {planPiece, above});
        if (firstLinked)
            PointTo(route[0], planPiece);
        // Linked in every case. Bend, vertical run and hopper are left without links, so their
        // counterparts can only come from the replay.
        PointTo(route[4], above);
        drag.point = {1000, 3000, 0};
    }
    host::ObjectIdList route;
    host::ObjectId planPiece, above;
};

TEST_F(SectionMirrorHopperReplayTest, TheBendBeforeTheHopperIsReplayed)
{
    Build(true);
    {
        const duct::SectionReconstructionScope replay;
        MirrorPieces(route, L"A");
    }
    // Read through the links rather than from out, so each check also proves that the section
    // piece was linked to its new plan part.
    const host::ObjectId hopperFitting = PlanObjectOf(route[3]);
    const host::ObjectId bendFitting = PlanObjectOf(route[1]);
    const host::ObjectId stand = PlanObjectOf(route[2]);
    ASSERT_FALSE(hopperFitting.IsNull()) << "the hopper is mirrored first";
    ASSERT_FALSE(bendFitting.IsNull());
    ASSERT_FALSE(stand.IsNull());
    EXPECT_NE(hopperFitting, bendFitting);
    EXPECT_EQ(Attr(hopperFitting, L"S401"), L"2500") << "at the hopper's height";
    EXPECT_EQ(Attr(bendFitting, L"S401"), L"1000") << "at the bend's height";
    EXPECT_TRUE(NearPoint(InsertionOf(bendFitting), {1000, 500, 0}));
    EXPECT_TRUE(NearPoint(InsertionOf(hopperFitting), {1000, 500, 0}));

    // The vertical run becomes a stand from the bottom of the duct at the bend up to the hopper.
    EXPECT_TRUE(duct::PartNameOf(stand).starts_with(L"RBS"));
    EXPECT_NE(stand, above);
    EXPECT_TRUE(NearPoint(InsertionOf(stand), {1000, 500, 0}));
    // The level duct runs at 1000 and is 300 deep, so its bottom is 1000 - 150 = 850.
    EXPECT_DOUBLE_EQ(host::WtoF(Attr(stand, L"S401")), 850.0);
    // Measured between the route's points, 2500 - 1000 = 1500, and not from the bottom at 850,
    // which would give 1650.
    EXPECT_DOUBLE_EQ(host::WtoF(Attr(stand, L"S304")), 1500.0);
    EXPECT_EQ(Record(route[2], L"KX_PLANE"), (host::StringList{HandleOf(stand), L"A"}));
    EXPECT_EQ(Record(stand, L"KX_PLANE"), host::StringList{HandleOf(route[2])});
    // The stand above the hopper now rises from the hopper.
    EXPECT_DOUBLE_EQ(host::WtoF(Attr(above, L"S304")), 300.0);

    // The level piece's plan counterpart reaches the bend's fitting.
    const host::ObjectId rebuilt = PlanObjectOf(route[0]);
    ASSERT_FALSE(rebuilt.IsNull());
    std::vector<Point3d> ends;
    {
        // The locks cover only this read; ends is declared outside the block so that the checks
        // can follow once they are released.
        const BuildLocks locks(*this);
        ends = duct::LengthPointsOf(rebuilt);
    }
    ASSERT_EQ(ends.size(), 2u);
    // Either end may be the one at the bend, as the order of the length points is not part of what
    // is tested.
    EXPECT_TRUE(NearPoint(ends[0], {1000, 500, 0}) || NearPoint(ends[1], {1000, 500, 0}));

    for (host::ObjectId id : {hopperFitting, bendFitting, stand})
        EXPECT_TRUE(InDuctGroup(id)) << host::ToUtf8(duct::PartNameOf(id));
    ASSERT_FALSE(out.empty());
    // The replayed stand is the newest object although the route goes on past the hopper: the
    // stand above it is changed in place and not made again.
    EXPECT_EQ(out.back(), stand);
    EXPECT_EQ(duct::LinkedCarry().lastLinkedObject, stand);
    EXPECT_NEAR(view.center.x, 1000.0, 1e-6);
    EXPECT_NEAR(view.center.y, 500.0, 1e-6);
}

TEST_F(SectionMirrorHopperReplayTest, ARouteBegunOnAPlanStandPutsTheReplayedStandThere)
{
    Build(true);
    // Kind 5 is a route begun on a plan stand, and the point lies well away from the plan piece,
    // so a part placed by the start cannot be mistaken for one placed by the bend.
    const duct::MirrorStart start{5, {4000, 4000, 0}, 0};
    {
        const duct::SectionReconstructionScope replay;
        MirrorPieces(route, L"A", &start);
    }
    const host::ObjectId bendFitting = PlanObjectOf(route[1]);
    const host::ObjectId stand = PlanObjectOf(route[2]);
    ASSERT_FALSE(bendFitting.IsNull());
    ASSERT_FALSE(stand.IsNull());
    EXPECT_TRUE(NearPoint(InsertionOf(bendFitting), {4000, 4000, 0}));
    EXPECT_TRUE(NearPoint(InsertionOf(stand), {4000, 4000, 0}));
    EXPECT_TRUE(NearPoint(InsertionOf(PlanObjectOf(route[3])), {1000, 500, 0}))
        << "the hopper stays at the plan piece's end";
    // The view follows the replayed stand to the start point instead of staying at the plan
    // piece's end.
    EXPECT_NEAR(view.center.x, 4000.0, 1e-6);
}

// The replay can stop early, for want of a counterpart, or late, when the stand fails. Either way
// no new object, link or changed height may stay behind.
TEST_F(SectionMirrorHopperReplayTest, AReplayThatStopsLeavesThePlanAsItWas)
{
    struct Case {
        const char* name;
        bool firstLinked;
        bool failingStand;
    };
    const Case cases[] = {
        {"the piece before the bend has no plan counterpart", false, false},
        {"the stand cannot be made", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        route.clear();
        out.clear();
        Build(c.firstLinked);
        // Set in each round. The first case passes null, so there the missing link is the only
        // reason to stop.
        duct::SetStandInsertRoutine(c.failingStand ? FailingStandInsert : nullptr);
        // Taken after Build(), so the parts of the route's own set-up are counted and only
        // leftovers of the replay would change the number.
        const std::size_t planBefore = ModelSpaceOf(*plan).size();
        // The suspension is on before the replay starts, which lets the check after it show that a
        // stopped replay gives the caller's setting back instead of switching it off.
        KxceComn_Suspend3D(1, false);
        {
            const duct::SectionReconstructionScope replay;
            MirrorPieces(route, L"A");
        }
        EXPECT_EQ(Queue3D().gbl3DSuspend, 1);
        KxceComn_Suspend3D(0, false);
        EXPECT_EQ(ModelSpaceOf(*plan).size(), planBefore);
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(Record(route[1], L"KX_PLANE").empty());
        EXPECT_TRUE(Record(route[3], L"KX_PLANE").empty());
        EXPECT_FALSE(IsGone(planPiece));
        // A completed replay raises this to 300, so 200 shows that the change to the stand above
        // was not left behind either.
        EXPECT_DOUBLE_EQ(host::WtoF(Attr(above, L"S304")), 200.0);
    }
}

// No reconstruction scope is opened here, so what happens to the earlier fitting depends on the
// start and on whether the stand succeeds.
TEST_F(SectionMirrorReplayTest, ARouteBegunOnAPlanPartKeepsItUntilTheNewStandStands)
{
    // The bend already has a plan counterpart; a route begun on a plan piece (start kind 1) or a
    // plan stand (5) replaces it, but only once the stand of the last piece is made.
    struct Case {
        const char* name;
        int startKind;
        bool failingStand;
    };
    const Case cases[] = {
        {"begun on a plan piece, stand made", 1, false},
        {"begun on a plan piece, stand fails", 1, true},
        {"begun on a plan stand, stand fails", 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out.clear();
        host::ObjectIdList route;
        host::ObjectId planPiece, earlier;
        {
            const BuildLocks locks(*this);
            route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}));
            route.push_back(SectionSymbol(L"RBL-S01", {1000, 2500, 0}));
            route.push_back(SectionPiece(L"RT-S02", {1000, 2500, 0}, {1000, 3500, 0}));
            planPiece = duct->DuctPiece(L"RT-P01", {0, 500, 0}, {800, 500, 0}, 400, 300, 2500);
            // Stands at 800, where the plan piece ends, and is linked to the elbow below, so the
            // mirroring finds a counterpart it has to replace.
            earlier = duct->Fitting(L"RBL-P09", {800, 500, 0}, {{800, 500, 0}},
                                    {L"角立ﾀﾞｸﾄ", L"VsNo:2", L"材質:0"}, 400, 300, 2500);
            group = duct->Group(L"RTGR00001", {planPiece, earlier});
            PointTo(route[0], planPiece);
            PointTo(route[1], earlier);
        }
        drag.point = {1000, 3500, 0};
        duct::SetStandInsertRoutine(c.failingStand ? FailingStandInsert : nullptr);
        const duct::MirrorStart start{c.startKind, {4000, 4000, 0}, 0};
        MirrorPieces(route, L"A", &start);
        if (c.failingStand) {
            EXPECT_FALSE(IsGone(earlier)) << "the user's plan part stays";
            // The old link must survive as well: a kept fitting that the elbow no longer names
            // would be lost to later mirrorings.
            EXPECT_EQ(Record(route[1], L"KX_PLANE"), host::StringList{HandleOf(earlier)});
            EXPECT_TRUE(out.empty());
        } else {
            EXPECT_TRUE(IsGone(earlier)) << "replaced by the new plan fitting";
            // Followed from the elbow again, to show that the link now names the new fitting and
            // not the erased one.
            const host::ObjectId fitting = PlanObjectOf(route[1]);
            ASSERT_FALSE(fitting.IsNull());
            EXPECT_NE(fitting, earlier);
            EXPECT_FALSE(IsGone(fitting));
            EXPECT_TRUE(duct::PartNameOf(PlanObjectOf(route[2])).starts_with(L"RBS"));
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
