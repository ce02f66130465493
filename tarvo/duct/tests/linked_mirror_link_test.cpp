// The plan counterparts of a rising route drawn in a linked section drawing: the route's parts,
// the plan direction of a side, the heights of a continued plan riser, the connection point on a
// line, and the whole mirroring run as the fitting insertion runs it in the section drawing.
#include "hostutil/blocks_core.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_groups.h"
#include "linked_mirror_fixture.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/linked/section_mirror_link.h"
#include "tarvo/duct/linked/section_mirror_pieces.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/file_cache.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/editor/view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Side A hands the angle back as it came, so 400 stays 400. The other sides turn it and fold the
// result into 0 to 360: D with 180 gives 450 and so 90, F with -90 gives -60 and so 300, F with
// 340 gives 370 and so 10.
TEST(PlanDirectionOfSide, SideATakesTheSectionDirectionTheOthersTurnBack)
{
    // Side F is seen along the base angle (30 here): its pieces turn by it.
    struct Case {
        const wchar_t* side;
        double sectionDeg, planDeg;
    };
    const Case cases[] = {
        {L"A", 0, 0},    {L"A", 400, 400},  // unchanged, also unfolded
        {L"B", 0, 90},   {L"C", 0, 180},   {L"C", 90, 270},  {L"D", 0, 270},
        {L"D", 180, 90}, {L"F", 200, 230}, {L"F", -90, 300}, {L"F", 340, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.side) + " " + std::to_string(c.sectionDeg));
        // The section direction goes in and comes out in radians while the base angle is given in
        // degrees. Converting there and back rounds a little, hence the tolerance instead of an
        // exact comparison.
        const double rad =
            duct::PlanDirectionOfSide(c.sectionDeg * std::numbers::pi / 180.0, c.side, 30.0);
        EXPECT_NEAR(rad * 180.0 / std::numbers::pi, c.planDeg, 1e-9);
    }
}

// The height handed in is 2850. The branches are tried in order: a missing S401 first, then a rise
// that can be worked out, then a bare sign with three or more pieces. Two things select the
// branch, the texts on the old riser and the number of pieces.
TEST(ContinuedRiserHeights, TheFirstCaseThatFitsDecides)
{
    struct Case {
        const char* name;
        const wchar_t* s401;
        const wchar_t* s304;
        int pieces;
        bool firstRises;
        const wchar_t* wantS401;
        const wchar_t* wantS304;
        bool written;
        // The direction is either a bare sign, 1 or -1, or the full difference in height, 1650;
        // callers can rely on its sign but not on its size.
        double direction, endHeight;
    };
    // Without an S401 the new height 2850 is written and the old S304 becomes the end height, 0 if
    // empty. Three pieces then give a minus even when the first one rises; with two pieces
    // firstRises picks the sign. With 1200 and a rise of 800, S401 stays, S304 becomes 2850 - 1200
    // = 1650 and the end height is 1200 + 800 = 2000. A bare sign adds nothing to the end height,
    // so it stays 1200; with three or more pieces the sign is kept and 2850 replaces the 1200.
    const Case cases[] = {
        {"no height, three pieces", L"", L"600", 3, true, L"2850", L"-", true, -1, 600},
        {"no height, two pieces rising", L"", L"600", 2, true, L"2850", L"+", true, -1, 600},
        {"no height, two pieces falling", L"", L"", 2, false, L"2850", L"-", true, -1, 0},
        {"a rise text, three pieces", L"1200", L"800", 3, false, L"1200", L"1650", false, 1650,
         2000},
        {"a sign, two pieces", L"1200", L"+", 2, true, L"1200", L"1650", false, 1650, 1200},
        {"up sign, three pieces", L"1200", L"+", 3, false, L"2850", L"+", true, 1, 1200},
        {"down sign, four pieces", L"1200", L"-", 4, false, L"2850", L"-", true, -1, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const duct::RiserHeights h =
            duct::ContinuedRiserHeights(c.s401, c.s304, 2850.0, c.pieces, c.firstRises);
        EXPECT_EQ(h.s401, c.wantS401);
        EXPECT_EQ(h.s304, c.wantS304);
        EXPECT_EQ(h.s401Written, c.written);
        EXPECT_DOUBLE_EQ(h.direction, c.direction);
        EXPECT_DOUBLE_EQ(h.endHeight, c.endHeight);
    }
}

TEST_F(SectionMirrorTest, RoutesThatCannotBeMirroredLeaveThePlanAsItWas)
{
    // One flag is set per case, so a refusal can be put down to a single defect in a route that is
    // otherwise the one the later tests mirror.
    struct Case {
        const char* name;
        bool equipmentFirst, symbolLast, noRiser, noSlope;
    };
    const Case cases[] = {
        {"equipment first", true, false, false, false},
        {"a symbol last", false, true, false, false},
        {"no riser symbol", false, false, true, false},
        {"no slope symbol", false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectIdList route = SectionRoute(true);
        host::ObjectId planFirst;
        {
            const BuildLocks locks(*this);
            planFirst = duct->DuctPiece(L"RT-P01", {0, -1000, 0}, {0, 2000, 0}, 400, 300, 2500);
            if (c.equipmentFirst)
                route.insert(route.begin(),
                             sectionDuct->Equipment(L"KK-FAN01", {-500, 2500, 0}, {{0, 2500, 0}}));
            if (c.symbolLast)
                route.push_back(SectionSymbol(L"RBSL-S03", {2000, 3000, 0}));
            // Takes parts out of the route list by name prefix; the parts themselves stay in the
            // section drawing. The dash in "RBS-" matters: without it the prefix would also match
            // the "RBSL" slope symbols, and the case without a riser would lose both kinds.
            const auto drop = [&](const wchar_t* prefix) {
                route.erase(std::remove_if(route.begin(), route.end(),
                                           [&](host::ObjectId id) {
                                               return duct::PartNameOf(id).starts_with(prefix);
                                           }),
                            route.end());
            };
            if (c.noRiser)
                drop(L"RBS-");
            if (c.noSlope)
                drop(L"RBSL");
        }
        // Done after the route was changed, so the links are set up for the list that is really
        // mirrored, with the equipment at its front in the first case.
        PlanCounterparts(route, planFirst);
        const std::size_t planBefore = ModelSpaceOf(*plan).size();
        // The link is read before the call and compared as a whole afterwards, which shows that a
        // refused route is left alone on the section side as well as in the plan.
        const host::StringList firstLinkBefore = Record(route.front(), L"KX_PLANE");
        out.clear();
        Mirror(route);
        EXPECT_EQ(ModelSpaceOf(*plan).size(), planBefore);
        EXPECT_TRUE(out.empty());
        EXPECT_EQ(Record(route.front(), L"KX_PLANE"), firstLinkBefore);
        EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
    }
}

TEST_F(SectionMirrorTest, FromAPlanPieceTheSymbolsAndThePieceJoinItInTheDuctGroup)
{
    const host::ObjectIdList route = SectionRoute(true);
    host::ObjectId planFirst;
    {
        const BuildLocks locks(*this);
        planFirst = duct->DuctPiece(L"RT-P01", {0, -1000, 0}, {0, 2000, 0}, 400, 300, 2500);
    }
    PlanCounterparts(route, planFirst);
    Mirror(route);

    // The end slope symbol at the last piece's plan point, the second one where the ray along
    // the last piece's direction meets the first plan piece, the plan piece between them, then
    // the first plan piece rebuilt at the second symbol.
    ASSERT_GE(out.size(), 4u);
    const host::ObjectId anchor = out[0], top = out[1], piece = out[2];
    EXPECT_TRUE(NearPoint(InsertionOf(anchor), {3000, 500, 0}));
    // Each plan part points back at one section part: the first symbol at the end slope (index 4),
    // the second at the second slope (index 2), and the piece between them at the riser symbol
    // (index 1), not at a straight section piece.
    EXPECT_EQ(Record(anchor, L"KX_PLANE"), host::StringList{HandleOf(route[4])});
    EXPECT_TRUE(NearPoint(InsertionOf(top), {0, 500, 0}));
    EXPECT_EQ(Record(top, L"KX_PLANE"), host::StringList{HandleOf(route[2])});
    EXPECT_EQ(duct::PartNameOf(piece).substr(0, 2), L"RT");
    EXPECT_EQ(Record(piece, L"KX_PLANE"), host::StringList{HandleOf(route[1])});
    for (host::ObjectId id : out) {
        // The section is the current drawing during the call, so this guards against new parts
        // landing there instead of in the plan.
        EXPECT_EQ(id.GetDatabase(), &plan->GetDatabase());
        EXPECT_TRUE(InDuctGroup(id)) << "a member of the duct route group";
    }
    const host::ObjectId rebuilt = out[3];
    // The first plan piece is drawn anew, so the section link has to move to the new handle and
    // the new piece must point back. A link still holding the old handle would name a part that
    // was replaced.
    EXPECT_EQ(Record(route.front(), L"KX_PLANE"), (host::StringList{HandleOf(rebuilt), L"A"}));
    EXPECT_EQ(Record(rebuilt, L"KX_PLANE"), host::StringList{HandleOf(route.front())});
    const host::ViewParams view = host::DocumentView(*plan);
    EXPECT_NEAR(view.center.x, 0.0, 1e-6) << "the plan view shows the new end";
    EXPECT_NEAR(view.center.y, 500.0, 1e-6);
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
}

TEST_F(SectionMirrorTest, TheSideTurnsTheRayThatFindsTheFirstPlanPiece)
{
    // The last section piece runs along +x. Sides A and C keep the ray on the line y 500, which
    // meets the first plan piece (x 0); sides B and D turn it upright, parallel to that piece,
    // so nothing after the end slope symbol's copy is made. Side F turns it by the base angle
    // (30): it meets the plan piece 3000 tan 30 lower.
    struct Case {
        const wchar_t* side;
        std::size_t madeAtLeast;
        bool meets;
        double meetY;
    };
    // The ray starts at (3000, 500) and is followed backwards to x 0, so it falls by 3000 * 0.577
    // = 1732 and meets at about y -1232. The plan piece ends at y -1000: the meeting point lies on
    // its line beyond the end and still counts.
    const double fMeet = 500.0 - 3000.0 * std::tan(30.0 * std::numbers::pi / 180.0);
    const Case cases[] = {{L"A", 4, true, 500},
                          {L"B", 1, false, 0},
                          {L"C", 4, true, 500},
                          {L"D", 1, false, 0},
                          {L"F", 4, true, fMeet}};
    // The base angle is shared engine state and not an argument of Mirror, so it has to be set
    // before the call. Of the five sides here F alone depends on it.
    duct::DuctEngine().baseAngleDeg = 30.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.side));
        const host::ObjectIdList route = SectionRoute(true);
        host::ObjectId planFirst;
        {
            const BuildLocks locks(*this);
            planFirst = duct->DuctPiece(L"RT-P01", {0, -1000, 0}, {0, 2000, 0}, 400, 300, 2500);
        }
        PlanCounterparts(route, planFirst);
        out.clear();
        Mirror(route, c.side);
        // Stops the test before out[0] and out[1] are read if fewer parts were made; for B and D
        // one part is enough.
        ASSERT_GE(out.size(), c.madeAtLeast);
        EXPECT_TRUE(NearPoint(InsertionOf(out[0]), {3000, 500, 0}));
        if (c.meets) {
            const Point3d met = InsertionOf(out[1]);
            EXPECT_NEAR(met.x, 0.0, 1e-6);
            EXPECT_NEAR(met.y, c.meetY, 1e-6);
            // The side is a pointer to text, so it is wrapped in a string to compare the letters
            // and not the addresses.
            EXPECT_EQ(Record(route.front(), L"KX_PLANE").size(),
                      c.side == std::wstring(L"F") ? 3u : 2u)
                << "handle and side, and the base angle for F";
        } else {
            EXPECT_EQ(out.size(), 1u);
        }
    }
}

TEST_F(SectionMirrorTest, AFreeSideLinksTheFirstPieceWithTheBaseAngle)
{
    duct::DuctEngine().baseAngleDeg = 30.0;
    const host::ObjectIdList route = SectionRoute(true);
    host::ObjectId planFirst;
    {
        const BuildLocks locks(*this);
        planFirst = duct->DuctPiece(L"RT-P01", {0, -1000, 0}, {0, 2000, 0}, 400, 300, 2500);
    }
    PlanCounterparts(route, planFirst);
    Mirror(route, L"F");
    const host::StringList link = Record(route.front(), L"KX_PLANE");
    ASSERT_EQ(link.size(), 3u);
    EXPECT_EQ(link[1], L"F");
    // The angle is stored as text with one decimal place. Comparing the text pins that form down,
    // because a reader of the link gets the string and not a number.
    EXPECT_EQ(link[2], L"30.0");
}

TEST_F(SectionMirrorTest, ARayParallelToThePlanPieceStopsAfterTheAnchorAndRestoresEverything)
{
    // The first plan piece runs along the ray: no meeting point, so nothing after the end slope
    // symbol's copy is made. The 3D suspension the caller had comes back too.
    const host::ObjectIdList route = SectionRoute(true);
    host::ObjectId planFirst;
    {
        const BuildLocks locks(*this);
        // The piece lies on the line y 500 itself, the same line as the ray, so there is no single
        // point where the two meet.
        planFirst = duct->DuctPiece(L"RT-P01", {-2000, 500, 0}, {-500, 500, 0}, 400, 300, 2500);
    }
    PlanCounterparts(route, planFirst);
    KxceComn_Suspend3D(1, false);
    Mirror(route);
    EXPECT_EQ(Queue3D().gbl3DSuspend, 1) << "suspended before, suspended after";
    KxceComn_Suspend3D(0, false);
    // The copy of the end slope symbol stays in the plan and is reported in out; stopping here
    // does not take it back.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(NearPoint(InsertionOf(out[0]), {3000, 500, 0}));
    EXPECT_TRUE(Record(route.front(), L"KX_PLANE") == host::StringList{HandleOf(planFirst)})
        << "the first piece's link is untouched";
}

TEST_F(SectionMirrorTest, APlanRiserTakesTheDragHeightAndAStandSymbolCarriesTheRest)
{
    const host::ObjectIdList route = SectionRoute(false);
    // The riser starts at height 1200 with a bare plus sign as its rise. That is the branch of
    // ContinuedRiserHeights in which the new height replaces the old one, the sign is kept and the
    // old height becomes the end height.
    host::ObjectId riser;
    {
        const BuildLocks locks(*this);
        riser = duct->Fitting(L"RBS-P02", {0, 0, 0}, {{0, 0, 0}},
                              {L"角立ﾀﾞｸﾄ", L"VsNo:2", L"材質:0"}, 400, 300, 1200);
        host::StringList attrs = Record(riser, L"KX_ATTR");
        duct::SetOrAppendAttr(attrs, L"S304", L"+", L"%s|%s|2|1|99|1|");
        ASSERT_EQ(hostutil::WriteXDataStrings(riser, L"KX_ATTR", attrs),
                  hostutil::XDataWrite::Written);
    }
    PlanCounterparts(route, riser);
    Mirror(route);

    // The drag height less half the duct height; the rise sign stays.
    EXPECT_EQ(Attr(riser, L"S401"), L"2850");
    EXPECT_EQ(Attr(riser, L"S304"), L"+");
    EXPECT_EQ(Record(riser, L"KX_PLANE"), host::StringList{HandleOf(route.front())});
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out[1], riser);
    const host::ObjectId stand = out[2];
    EXPECT_TRUE(NearPoint(InsertionOf(stand), {0, 0, 0}));
    // The stand symbol starts at the riser's new height and leads back to the old one: 1200 - 2850
    // = -1650. Without it the plan would no longer show the stretch between the two heights.
    EXPECT_EQ(Attr(stand, L"S401"), L"2850");
    EXPECT_EQ(Attr(stand, L"S304"), L"-1650") << "down to the old height";
    EXPECT_TRUE(InDuctGroup(riser));
    EXPECT_TRUE(InDuctGroup(stand));
}

// The choice has three steps to keep apart: a lone point is taken without looking at the line, a
// point at the start counts within a small tolerance, and otherwise the points on the line compete
// by their distance from the start.
TEST_F(SectionMirrorTest, PicksTheConnectionPointOnTheLineNearestItsStart)
{
    host::ObjectId tee, single, none;
    {
        const BuildLocks locks(*this);
        tee = duct->Fitting(L"RBT-P01", {0, 0, 0}, {{-200, 0, 0}, {200, 0, 0}, {0, 200, 0}},
                            {L"角T管"}, 400, 300, 2500);
        single = duct->Fitting(L"RBS-P09", {900, 900, 0}, {{900, 900, 0}}, {L"角立ﾀﾞｸﾄ"}, 400, 300,
                               2500);
        none = duct->Fitting(L"RBS-P08", {0, 0, 0}, {}, {L"角立ﾀﾞｸﾄ"}, 400, 300, 2500);
    }
    struct Case {
        const char* name;
        host::ObjectId part;
        Point3d p0, p1;
        int result;
        Point3d expected;
    };
    // On the line from x -1000 the tee offers -200 and 200, at distances 800 and 1200, so -200
    // wins. From x 1000 towards 2000 both lie behind the start and still count; 200 is nearer. The
    // start (0, 200.4) is 0.4 away from the point (0, 200), close enough to take it although the
    // line leads elsewhere.
    const Case cases[] = {
        {"along the line: the nearer end", tee, {-1000, 0, 0}, {1000, 0, 0}, 0, {-200, 0, 0}},
        {"against the line counts too", tee, {1000, 0, 0}, {2000, 0, 0}, 0, {200, 0, 0}},
        {"on the start point", tee, {0, 200.4, 0}, {500, 900, 0}, 0, {0, 200, 0}},
        {"off the line", tee, {0, -500, 0}, {500, -900, 0}, -1, {7, 7, 7}},
        {"one point is taken anywhere", single, {0, 0, 0}, {0, 100, 0}, 0, {900, 900, 0}},
        {"no points", none, {0, 0, 0}, {100, 0, 0}, -1, {7, 7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled with a value none of the parts has, so the two failing cases show that the output
        // is left untouched when -1 is returned.
        Point3d found{7, 7, 7};
        EXPECT_EQ(DuctCore_PickConnectPointOnLine(c.p0, c.p1, c.part, found), c.result);
        EXPECT_TRUE(NearPoint(found, c.expected));
    }
}

TEST_F(SectionMirrorTest, FindsTheRoutePartsFromBothEnds)
{
    const host::ObjectIdList route = SectionRoute(true);
    // The results are indexes into the route, with -1 for a part that was not found, as for
    // startRiserTop here; an index must be checked before it is used. pieceCount counts the
    // straight pieces alone, 3 in this route, and not the symbols between them.
    const duct::SectionRouteParts parts = duct::FindSectionRouteParts(route);
    EXPECT_EQ(parts.startPiece, 0);
    EXPECT_EQ(parts.startRiser, 1);
    EXPECT_EQ(parts.secondSlope, 2);
    EXPECT_EQ(parts.endSlope, 4);
    EXPECT_EQ(parts.startRiserTop, -1);
    EXPECT_EQ(parts.pieceCount, 3);
}

// The section direction is first reduced to forward (0) or back (180) and then turned for the
// side. So 359.6 becomes exactly 0 on side A, where PlanDirectionOfSide would keep the small
// slant. Angles are in degrees throughout and folded: D with 180 gives 450 and so 90.
TEST(PlanDirectionOfLevelPiece, ForwardOrBackThenTurnedForTheSide)
{
    struct Case {
        const wchar_t* side;
        double sectionDeg, planDeg;
    };
    const Case cases[] = {
        {L"A", 0, 0},   {L"A", 180, 180}, {L"A", 359.6, 0}, {L"B", 0, 90}, {L"B", 180, 270},
        {L"C", 0, 180}, {L"D", 0, 270},   {L"D", 180, 90},  {L"F", 0, 30}, {L"F", 180, 210},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.side) + " " + std::to_string(c.sectionDeg));
        EXPECT_DOUBLE_EQ(duct::PlanDirectionOfLevelPiece(c.sectionDeg, c.side, 30.0), c.planDeg);
    }
}

// The tail of a section route drawn on from a plan fitting: the level last piece becomes a plan
// straight piece along the side from the fitting's plan counterpart.
class SectionMirrorPiecesTest : public SectionMirrorTest {
protected:
    // The one connection point is the insertion point itself, so a plan piece drawn on from this
    // symbol starts exactly there.
    host::ObjectId PlanSymbol(const std::wstring& name, const Point3d& at, int level)
    {
        return duct->Fitting(name, at, {at}, {L"角立ﾀﾞｸﾄ", L"VsNo:2", L"材質:0"}, 400, 300, level);
    }
    // The section is current during the call and the plan is passed as the target. The end height
    // and position come from drag.point, which a test must set first. Leaving startObject out
    // passes a null id, and the plan fitting then has to be found through the links of the route.
    void MirrorPieces(const host::ObjectIdList& route, const std::wstring& side,
                      host::ObjectId startObject = {})
    {
        RunIn(*section, [&] {
            DuctCore_MirrorSectionPieces(&drag, route, *plan, side, &view, startObject, &out);
        });
    }
    host::ViewParams view;
};

TEST_F(SectionMirrorPiecesTest, ALevelLastPieceRunsAlongTheSideInThePlan)
{
    duct::DuctEngine().baseAngleDeg = 30.0;
    drag.point = {2000, 2500, 0};
    struct Case {
        const wchar_t* side;
        double planDeg;
        std::size_t linkSize;
    };
    const Case cases[] = {
        {L"A", 0, 2}, {L"B", 90, 2}, {L"C", 180, 2}, {L"D", 270, 2}, {L"F", 30, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.side));
        host::ObjectIdList route;
        host::ObjectId planBend, startObject;
        {
            const BuildLocks locks(*this);
            route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}));
            route.push_back(SectionSymbol(L"RBL-S01", {1000, 2500, 0}));
            route.push_back(SectionPiece(L"RT-S02", {1000, 2500, 0}, {2000, 2500, 0}));
            planBend = PlanSymbol(L"RBL-P01", {500, 500, 0}, 2500);
            startObject = planBend;
            // Just the bend is linked with the plan; the first section piece has no counterpart.
            // The plan position of the tail therefore comes from the bend, not from the start of
            // the route.
            PointTo(route[1], planBend);
        }
        out.clear();
        MirrorPieces(route, c.side, startObject);
        ASSERT_FALSE(out.empty());
        const host::ObjectId piece = out.back();
        const std::vector<Point3d> ends = duct::LengthPointsOf(piece);
        ASSERT_EQ(ends.size(), 2u);
        const double rad = c.planDeg * std::numbers::pi / 180.0;
        // The section length 1000 is laid off from the plan bend at (500, 500). Side B ends at
        // (500, 1500), side F with its 30 degrees at about (1366, 1000).
        const Point3d end{500 + 1000 * std::cos(rad), 500 + 1000 * std::sin(rad), 0};
        EXPECT_TRUE(NearPoint(ends[0], {500, 500, 0}) || NearPoint(ends[1], {500, 500, 0}));
        EXPECT_TRUE(NearPoint(ends[0], end) || NearPoint(ends[1], end));
        // The run stays level from the start at 2500, and that height is used as it is. Half the
        // duct is not taken off here, unlike in the run that leaves a riser.
        EXPECT_EQ(Attr(piece, L"S401"), L"2500");
        const host::StringList link = Record(route.back(), L"KX_PLANE");
        ASSERT_EQ(link.size(), c.linkSize);
        EXPECT_EQ(link[0], HandleOf(piece));
        EXPECT_EQ(link[1], c.side);
        EXPECT_EQ(Record(piece, L"KX_PLANE"), host::StringList{HandleOf(route.back())});
        EXPECT_NEAR(view.center.x, end.x, 1e-6) << "the plan view shows the new end";
        EXPECT_NEAR(view.center.y, end.y, 1e-6);
        // The view is handed back through the pointer and also set in the plan document; both have
        // to show the new end.
        EXPECT_NEAR(host::DocumentView(*plan).center.x, end.x, 1e-6);
    }
}

TEST_F(SectionMirrorPiecesTest, ALevelRunFromARiserTakesTheBottomOfTheDuct)
{
    // Five pieces, the third-last rising, its plan counterpart a stand symbol; the last piece a
    // rectangular duct 400 high picked at 3000: the plan fitting and the plan piece are at 2800.
    drag.point = {2000, 3000, 0};
    host::ObjectIdList route;
    host::ObjectId planStand;
    {
        const BuildLocks locks(*this);
        route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}));
        route.push_back(SectionSymbol(L"RBL-S01", {1000, 2500, 0}));
        route.push_back(SectionPiece(L"RT-S02", {1000, 2500, 0}, {1000, 3000, 0}));
        route.push_back(SectionSymbol(L"RBL-S02", {1000, 3000, 0}));
        const host::ObjectId last =
            sectionDuct->DuctPiece(L"RT-S03", {1000, 3000, 0}, {2000, 3000, 0}, 400, 400, 2800);
        route.push_back(last);
        planStand = PlanSymbol(L"RBS-P01", {500, 500, 0}, 2500);
        host::StringList attrs =
            hostutil::XDataStrings(planStand, L"KX_ATTR").value_or(host::StringList{});
        // Gives the stand the rise that is expected to be remembered below, next to its height
        // 2500.
        attrs.push_back(L"S304|1200|6|1|99|1|");
        ASSERT_EQ(hostutil::WriteXDataStrings(planStand, L"KX_ATTR", attrs, true),
                  hostutil::XDataWrite::Written);
        group = duct->Group(L"RTGR00001", {planStand});
        PointTo(route[2], planStand);
    }
    // Preset with text that cannot be a height, so the checks below prove that the call wrote both
    // values and did not find them there from an earlier run.
    duct::LinkedCarry().rememberedHeight = L"stale";
    duct::LinkedCarry().rememberedLength = L"stale";
    MirrorPieces(route, L"A");
    EXPECT_EQ(duct::LinkedCarry().rememberedHeight, L"2500") << "the riser's height is remembered";
    EXPECT_EQ(duct::LinkedCarry().rememberedLength, L"1200");
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out[0], planStand);
    const host::ObjectId fitting = out[1];
    // The pick at 3000 less half of the 400 high last piece gives 2800. Fitting and piece have to
    // agree on it, or the plan would show a step between them.
    EXPECT_EQ(Attr(fitting, L"S401"), L"2800");
    // Here both section parts, the rising piece and the bend above it, hold the plan handle
    // together with the side.
    EXPECT_EQ(Record(route[3], L"KX_PLANE"), (host::StringList{HandleOf(fitting), L"A"}));
    EXPECT_EQ(Record(route[2], L"KX_PLANE"), (host::StringList{HandleOf(planStand), L"A"}));
    EXPECT_TRUE(InDuctGroup(fitting));
    const host::ObjectId piece = out.back();
    EXPECT_EQ(Attr(piece, L"S401"), L"2800");
    EXPECT_TRUE(InDuctGroup(piece));
}

TEST_F(SectionMirrorPiecesTest, AReplayedRouteRefitsThePlanRiserAndRedrawsThePlanPiece)
{
    // As above, replayed by the route reconstruction: the plan riser is stretched to the picked
    // height (2800 - 2500) and the old plan piece of the last one is drawn again from its start.
    drag.point = {2000, 3000, 0};
    host::ObjectIdList route;
    host::ObjectId planStand, oldPiece;
    {
        const BuildLocks locks(*this);
        route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}));
        route.push_back(SectionSymbol(L"RBL-S01", {1000, 2500, 0}));
        route.push_back(SectionPiece(L"RT-S02", {1000, 2500, 0}, {1000, 3000, 0}));
        route.push_back(SectionSymbol(L"RBL-S02", {1000, 3000, 0}));
        route.push_back(
            sectionDuct->DuctPiece(L"RT-S03", {1000, 3000, 0}, {2000, 3000, 0}, 400, 400, 2800));
        planStand = PlanSymbol(L"RBS-P01", {500, 500, 0}, 2500);
        // The old piece starts at x 520, not at the stand's 500, so the result tells which start
        // was used: 520 + 1000 = 1520 from the old piece, 1500 from the stand.
        oldPiece = duct->DuctPiece(L"RT-P09", {520, 500, 0}, {1100, 500, 0}, 400, 400, 2800);
        group = duct->Group(L"RTGR00001", {planStand, oldPiece});
        PointTo(route[2], planStand);
        PointTo(route[4], oldPiece);
    }
    {
        // The replay state lasts as long as this object. It needs a name and its own block: the
        // call must happen while it lives, and the checks below should run after it has ended.
        const duct::SectionReconstructionScope replay;
        MirrorPieces(route, L"A");
    }
    // The drag height less half the duct is 2800, and the stand is at 2500, which leaves a rise of
    // 300.
    EXPECT_EQ(Attr(planStand, L"S304"), L"300");
    {
        // The second argument opens erased parts as well. A part that cannot be opened and one
        // that opens as erased both count as gone.
        auto old = host::OpenForRead<host::Entity>(oldPiece, true);
        EXPECT_TRUE(!old || old->IsErased()) << "the old plan piece is replaced";
    }
    ASSERT_FALSE(out.empty());
    const host::ObjectId piece = out.back();
    EXPECT_NE(piece, oldPiece);
    const std::vector<Point3d> ends = duct::LengthPointsOf(piece);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(NearPoint(ends[0], {1520, 500, 0}) || NearPoint(ends[1], {1520, 500, 0}))
        << "the old start plus the section length";
    const host::StringList link = Record(route[4], L"KX_PLANE");
    ASSERT_FALSE(link.empty());
    EXPECT_EQ(link[0], HandleOf(piece));
}

TEST_F(SectionMirrorPiecesTest, ATeeIntoARiserNeedsThePartBeforeTheRiser)
{
    // A three-piece route from a stand into a tee: no part before the riser, so the riser is
    // not split and keeps its rise; the tee and the piece are still mirrored.
    drag.point = {2000, 3000, 0};
    host::ObjectIdList route;
    host::ObjectId planStand;
    {
        const BuildLocks locks(*this);
        route.push_back(SectionSymbol(L"RBS-S01", {1000, 2500, 0}));
        // The tee's points lie below, above and to the side, so the vertical run would go on to
        // 3500. With a part before the riser this is where a split would be due; here the route
        // starts with the riser.
        route.push_back(sectionDuct->Fitting(L"RBT-S01", {1000, 3000, 0},
                                             {{1000, 2500, 0}, {1000, 3500, 0}, {2000, 3000, 0}},
                                             {L"角T管", L"VsNo:2", L"材質:0"}, 400, 300, 3000));
        route.push_back(SectionPiece(L"RT-S03", {1000, 3000, 0}, {2000, 3000, 0}));
        planStand = PlanSymbol(L"RBS-P01", {500, 500, 0}, 2500);
        host::StringList attrs = Record(planStand, L"KX_ATTR");
        duct::SetOrAppendAttr(attrs, L"S304", L"1000", L"%s|%s|2|1|99|1|");
        ASSERT_EQ(hostutil::WriteXDataStrings(planStand, L"KX_ATTR", attrs),
                  hostutil::XDataWrite::Written);
        // Just the stand has a plan counterpart on entry; tee and piece have to be made new, which
        // accounts for the two extra parts counted below.
        PointTo(route[0], planStand);
    }
    const std::size_t planBefore = ModelSpaceOf(*plan).size();
    MirrorPieces(route, L"A");
    // The full rise of 1000 is still there. A split would have shortened it to the height of the
    // branch.
    EXPECT_EQ(Attr(planStand, L"S304"), L"1000");
    EXPECT_EQ(ModelSpaceOf(*plan).size(), planBefore + 2) << "the plan tee and the plan piece";
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(Record(route.back(), L"KX_PLANE")[0], HandleOf(out.back()));
}

}  // namespace
}  // namespace tarvo::testing
