// The section engine's connection-point finders and height filters on parts the tests draw.
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/routeedit/section/section_connect_points.h"
#include "tarvo/routeedit/section/section_entity_turn.h"
#include "tarvo/routeedit/section/section_groups.h"
#include "tarvo/routeedit/section/section_part_filters.h"

#include "host/db/dictionary.h"
#include "host/db/group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <optional>

namespace tarvo::testing {
namespace {

// Compares x and y; z is not looked at.
void ExpectPoint(const host::Point3d& got, const host::Point3d& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
}

class SectionEngineUtilitiesTest : public HideDrawingTest {
protected:
    host::ObjectId PartAt(const wchar_t* name, const host::Point3d& at,
                          std::vector<host::Point3d> connects,
                          std::vector<std::pair<std::wstring, std::wstring>> attributes = {})
    {
        HidePartSpec spec;
        spec.name = name;
        spec.at = at;
        spec.lines = {{at, at + host::Vector3d(10, 0, 0)}};
        spec.connects = std::move(connects);
        spec.attributes = std::move(attributes);
        return Part(spec);
    }
    static bool Holds(const host::ObjectIdList& ids, host::ObjectId id)
    {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

// Two points on opposite sides of the origin form the run, and the third is the branch. When all
// three lie on one line, the two farthest apart form the run: for -100, 30 and 100 the distances
// are 130, 200 and 70, so 30 is the branch. No answer is given when no two points are in line with
// the origin, or when the largest distance is shared, as with -100, 100 and 100, where 200 occurs
// twice.
TEST_F(SectionEngineUtilitiesTest, TeeBranchIsThePointOffTheLineOfTheOtherTwo)
{
    struct Case {
        const char* name;
        host::Point3d c0, c1, c2;
        bool found;
        host::Point3d want;
    };
    const host::Point3d o{0, 0, 0};
    const Case cases[] = {
        {"branch c0", {0, 100, 0}, {-100, 0, 0}, {100, 0, 0}, true, {0, 100, 0}},
        {"branch c1", {-100, 0, 0}, {0, -100, 0}, {100, 0, 0}, true, {0, -100, 0}},
        {"branch c2", {-100, 0, 0}, {100, 0, 0}, {0, 100, 0}, true, {0, 100, 0}},
        {"pairwise apart", {100, 0, 0}, {0, 100, 0}, {100, 100, 0}, false, {}},
        {"in line, c0-c1 farthest", {-100, 0, 0}, {100, 0, 0}, {50, 0, 0}, true, {50, 0, 0}},
        {"in line, c0-c2 farthest", {-100, 0, 0}, {30, 0, 0}, {100, 0, 0}, true, {30, 0, 0}},
        {"in line, c1-c2 farthest", {20, 0, 0}, {-100, 0, 0}, {100, 0, 0}, true, {20, 0, 0}},
        {"in line, no strict farthest", {-100, 0, 0}, {100, 0, 0}, {100, 0, 0}, false, {}},
    };
    for (const Case& c : cases) {
        // The start value matches no expected branch, so a call that reports success without
        // writing the point fails the comparison.
        host::Point3d branch{-1, -1, -1};
        EXPECT_EQ(section::TeeBranchOf(o, {c.c0, c.c1, c.c2}, branch), c.found) << c.name;
        if (c.found)
            ExpectPoint(branch, c.want);
    }
}

TEST_F(SectionEngineUtilitiesTest, TeeBranchOfADrawnPartIsWrittenOrCompared)
{
    // Seen from the insertion point (1000,0), the connections lie at (0,100), (-100,0) and
    // (100,0), the same layout as the case "branch c0" above.
    const host::ObjectId tee =
        PartAt(L"RT-T", {1000, 0, 0}, {{1000, 100, 0}, {900, 0, 0}, {1100, 0, 0}});
    host::Point3d branch;
    // With an output point the branch is written; with a point to compare and no output, the
    // result says whether that point is the branch.
    ASSERT_TRUE(GetTeeBranchPoint(tee, nullptr, &branch));
    ExpectPoint(branch, {1000, 100, 0});
    // 0.05 off the branch still counts as the same point. The other point is a connection of the
    // tee too, but an end of its run, so it must be refused.
    const host::Point3d near{1000.05, 100, 0};
    const host::Point3d away{1100, 0, 0};
    EXPECT_TRUE(GetTeeBranchPoint(tee, &near, nullptr));
    EXPECT_FALSE(GetTeeBranchPoint(tee, &away, nullptr));
    // Two connection points cannot have a branch, so a bend is refused.
    const host::ObjectId bend = PartAt(L"RT-L", {0, 0, 0}, {{0, 100, 0}, {100, 0, 0}});
    EXPECT_FALSE(GetTeeBranchPoint(bend, nullptr, &branch));
}

TEST_F(SectionEngineUtilitiesTest, CommonAndMatchingConnectPointsFollowTheFirstPartsOrder)
{
    // Equipment, not route pieces: a piece short of connection points reads other marks.
    const host::ObjectId a = PartAt(L"KK-A", {0, 0, 0}, {{100, 0, 0}, {500, 0, 0}, {700, 0, 0}});
    const host::ObjectId b = PartAt(L"KK-B", {0, 0, 0}, {{700.05, 0, 0}, {500, 0, 0}});
    const host::ObjectId far = PartAt(L"KK-F", {5000, 0, 0}, {{5000, 0, 0}});
    const host::ObjectId none = PartAt(L"KK-N", {100, 0, 0}, {});

    // The points of the first part are tried in order: 100 has no partner in b, 500 has one. The
    // pair at 700 would match as well but comes later.
    ExpectPoint(GetCommonConnectPoint(a, b), {500, 0, 0});
    // With the parts swapped, 700.05 is tried first and matches 700 within the tolerance. The
    // point returned is the first part's own, not the partner's.
    ExpectPoint(GetCommonConnectPoint(b, a), {700.05, 0, 0});
    // The origin is the answer when no point is shared or one of the parts has no connection
    // points.
    ExpectPoint(GetCommonConnectPoint(a, far), {0, 0, 0});
    // This part is inserted at (100,0), exactly on a connection point of a. Its insertion point
    // must not stand in for a connection.
    ExpectPoint(GetCommonConnectPoint(none, a), {0, 0, 0});
    ExpectPoint(GetCommonConnectPoint(a, none), {0, 0, 0});

    // -7 is no possible result, so it shows below that a failed search leaves both numbers
    // untouched.
    int inA = -7, inB = -7;
    ASSERT_TRUE(FindMatchingConnectPoints(a, b, inA, inB));
    // The numbers count from 1: the shared point (500,0) is the second connection of both parts.
    EXPECT_EQ(inA, 2);
    EXPECT_EQ(inB, 2);
    inA = inB = -7;
    EXPECT_FALSE(FindMatchingConnectPoints(a, far, inA, inB));
    EXPECT_EQ(inA, -7);
    EXPECT_EQ(inB, -7);
}

// Without section mode, just the points ahead along the line's direction count, and the nearest to
// its start wins: 300 before 600, with -200 ignored. In section mode the direction does not
// matter, so -200 wins at a distance of 200. The mode comes from the attribute $P03 with the value
// SE in either case, on the part itself or on the route piece passed as the last argument.
TEST_F(SectionEngineUtilitiesTest, SectionLineReachesThePointAheadOrTheNearestInSectionMode)
{
    const std::vector<host::Point3d> line = {{0, 0, 0}, {1000, 0, 0}};
    const std::vector<host::Point3d> connects = {{-200, 0, 0}, {600, 0, 0}, {300, 0, 0}};
    const host::ObjectId plain = PartAt(L"RT-P", {0, 0, 0}, connects);
    const host::ObjectId sectionMode = PartAt(L"RT-P", {0, 0, 0}, connects, {{L"$P03", L"se"}});
    const host::ObjectId route = PartAt(L"RT-P", {0, 0, 0}, {}, {{L"$P03", L"SE"}});
    // One point lies behind the start and the other straight across from it, so neither is ahead.
    const host::ObjectId behind = PartAt(L"RT-P", {0, 0, 0}, {{-200, 0, 0}, {0, 300, 0}});

    host::Point3d point;
    ASSERT_EQ(GetSectionConnectPoint(line, plain, point, false), 0);
    ExpectPoint(point, {300, 0, 0});
    ASSERT_EQ(GetSectionConnectPoint(line, sectionMode, point, false), 0);
    ExpectPoint(point, {-200, 0, 0});
    ASSERT_EQ(GetSectionConnectPoint(line, plain, point, false, route), 0);
    ExpectPoint(point, {-200, 0, 0});
    // The point is given a known value to show that a failed call does not write to it.
    point = {9, 9, 9};
    EXPECT_EQ(GetSectionConnectPoint(line, behind, point, false), -1);
    ExpectPoint(point, {9, 9, 9});
    // A line of one point has no direction and is refused.
    EXPECT_EQ(GetSectionConnectPoint({{0, 0, 0}}, plain, point, false), -1);

    // All three connections are 100 from the start. Asking for the branch gives (0,100); without
    // it the single point ahead, (100,0), is taken.
    const host::ObjectId tee = PartAt(L"RT-T", {0, 0, 0}, {{0, 100, 0}, {-100, 0, 0}, {100, 0, 0}});
    ASSERT_EQ(GetSectionConnectPoint(line, tee, point, true), 0);
    ExpectPoint(point, {0, 100, 0});
    ASSERT_EQ(GetSectionConnectPoint(line, tee, point, false), 0);
    ExpectPoint(point, {100, 0, 0});
}

// A route part stays when its S401 is less than 2 from one of the two heights: 1001.9 is 1.9 away
// and stays, 1002 is exactly 2 away and goes, 2998.5 is 1.5 from the upper one and stays. Lying
// between the heights is not enough, as 1002 shows. The equipment and the part with $SSP stay at
// 5000, far from both.
TEST_F(SectionEngineUtilitiesTest, PartsFarFromBothHeightsAreDropped)
{
    const host::ObjectId close = PartAt(L"RT-P", {}, {}, {{L"S401", L"1001.9"}});
    const host::ObjectId off = PartAt(L"RT-P", {}, {}, {{L"S401", L"1002"}});
    const host::ObjectId upper = PartAt(L"RT-P", {}, {}, {{L"S401", L"2998.5"}});
    const host::ObjectId equipment = PartAt(L"KK-E", {}, {}, {{L"S401", L"5000"}});
    const host::ObjectId supported = PartAt(L"RT-P", {}, {}, {{L"S401", L"5000"}, {L"$SSP", L"1"}});
    const host::ObjectId low = PartAt(L"RT-P", {}, {}, {{L"S401", L"100"}});

    host::ObjectIdList ids = {close, off, upper, equipment, supported, low};
    DropPartsOutsideHeights(1000.0, 3000.0, ids);
    // The list is filtered in place, and the parts that stay keep their order.
    EXPECT_EQ(ids, (host::ObjectIdList{close, upper, equipment, supported}));
    EXPECT_FALSE(Holds(ids, off));
}

// A plain number is taken as it is, while a dash alone means no value. An expression starts from
// an attribute of the owner, here S401 = 600: S401/2 gives 300 and S401x2 gives 1200. Dividing by
// 0 leaves the 600 unchanged, and an attribute the owner lacks counts as 0, so S999/2 gives 0.
TEST_F(SectionEngineUtilitiesTest, SupportValuesResolveAgainstThePartWhoseConnectionsAreCollected)
{
    const host::ObjectId owner = PartAt(L"RT-P", {}, {}, {{L"S401", L"600"}});
    struct Case {
        const wchar_t* text;
        std::optional<int> want;
    };
    const Case cases[] = {
        {L"-", std::nullopt}, {L"250", 250},      {L"-40", -40},
        {L"S401/2", 300},     {L"S401/0", 600},   {L"S401x2", 1200},
        {L"S401+50", 650},    {L"S401-100", 500}, {L"S999/2", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(section::ResolveSupportValue(c.text, owner), c.want) << c.text;
}

TEST_F(SectionEngineUtilitiesTest, SupportFieldIsTheSixthOfThePortsRecordOrTheDefault)
{
    // Port 1 has its own record SPP1. Port 2 has no SPP2, so the record SPPX answers for it with
    // 75.
    const host::ObjectId both =
        PartAt(L"KK-E", {}, {}, {{L"SPP1", L"a,b,c,d,e,S401/2"}, {L"SPPX", L"a,b,c,d,e,75"}});
    // Five fields hold no sixth, and there is no SPPX to turn to, so the result is empty and not
    // an empty string.
    const host::ObjectId shortRecord = PartAt(L"KK-E", {}, {}, {{L"SPP1", L"a,b,c,d,e"}});
    const host::ObjectId bare = PartAt(L"KK-E", {}, {}, {});
    EXPECT_EQ(section::SupportFieldOf(both, 1), std::optional<std::wstring>(L"S401/2"));
    EXPECT_EQ(section::SupportFieldOf(both, 2), std::optional<std::wstring>(L"75"));
    EXPECT_EQ(section::SupportFieldOf(shortRecord, 1), std::nullopt);
    EXPECT_EQ(section::SupportFieldOf(bare, 1), std::nullopt);
}

// Adds lines, layers and read-back helpers for turning entities. The read-back helpers return
// (-1,-1,-1) or false when an entity cannot be opened, so a lost entity fails the checks that
// expect a position or true.
class SectionEntityTurnTest : public SectionEngineUtilitiesTest {
protected:
    host::ObjectId LineFrom(const host::Point3d& a, const host::Point3d& b,
                            const wchar_t* layer = L"PIPE")
    {
        auto line = std::make_unique<host::Line>(a, b);
        (void)line->SetLayer(layer);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space ? space->AppendEntity(std::move(line)).ValueOr(host::ObjectId())
                     : host::ObjectId();
    }
    static host::Point3d PositionOf(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->Position() : host::Point3d(-1, -1, -1);
    }
    static bool VisibleOf(host::ObjectId id)
    {
        auto entity = host::OpenForRead<host::Entity>(id);
        return entity && entity->IsVisible();
    }
    static host::Point3d LineEndOf(host::ObjectId id)
    {
        auto line = host::OpenForRead<host::Line>(id);
        return line ? line->EndPoint().ValueOr(host::Point3d(-1, -1, -1))
                    : host::Point3d(-1, -1, -1);
    }
    // Returns void because the ASSERT macros need it; callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE so that a failure here also ends the test.
    void LockLayer(const wchar_t* name, bool locked)
    {
        auto table = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        ASSERT_TRUE(table);
        auto found = table->GetId(name);
        ASSERT_TRUE(found);
        auto layer = host::OpenForWrite<host::LayerRecord>(*found);
        ASSERT_TRUE(layer);
        ASSERT_EQ(layer->SetLocked(locked), host::Status::Ok);
    }
    bool LayerLocked(const wchar_t* name)
    {
        auto table = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        if (!table)
            return false;
        auto found = table->GetId(name);
        if (!found)
            return false;
        auto layer = host::OpenForRead<host::LayerRecord>(*found);
        return layer && layer->IsLocked();
    }
};

// The angle is in degrees about the origin. At 90 the reference goes from (1000,0) to (0,1000),
// while the line keeps its end at (1000,0). At 30 both go to about (866.03, 500). At 0 neither
// moves, yet the reference is still hidden and the list emptied.
TEST_F(SectionEntityTurnTest, RightAnglesTurnReferencesOnlyOtherAnglesEverything)
{
    struct Case {
        double angle;
        host::Point3d referenceAt, lineEnd;
    };
    const double c30 = std::cos(std::numbers::pi / 6), s30 = std::sin(std::numbers::pi / 6);
    for (const Case& c : {Case{90, {0, 1000, 0}, {1000, 0, 0}},
                          Case{30, {1000 * c30, 1000 * s30, 0}, {1000 * c30, 1000 * s30, 0}},
                          Case{0, {1000, 0, 0}, {1000, 0, 0}}}) {
        const host::ObjectId part = PartAt(L"RT-P", {1000, 0, 0}, {});
        const host::ObjectId line = LineFrom({0, 0, 0}, {1000, 0, 0});
        // The call empties this list, so the checks below use the ids kept in part and line.
        host::ObjectIdList ids = {part, line};
        host::Extents3d extents;
        RotateSectionEntities(ids, c.angle, false, {0, 0, 0}, &extents);
        EXPECT_TRUE(ids.empty());
        const host::Point3d at = PositionOf(part);
        EXPECT_NEAR(at.x, c.referenceAt.x, 1e-6) << c.angle;
        EXPECT_NEAR(at.y, c.referenceAt.y, 1e-6) << c.angle;
        const host::Point3d end = LineEndOf(line);
        EXPECT_NEAR(end.x, c.lineEnd.x, 1e-6) << c.angle;
        EXPECT_NEAR(end.y, c.lineEnd.y, 1e-6) << c.angle;
        EXPECT_FALSE(VisibleOf(part)) << c.angle;
        EXPECT_TRUE(VisibleOf(line)) << c.angle;
        // The extents cover the reference and not the line: the line starts at the origin and
        // would pull the smallest x down to 0 at the angles 0 and 30.
        EXPECT_NEAR(extents.Min().x, c.referenceAt.x, 1e-6) << c.angle;
    }
}

// Half a turn about the origin takes x = 2000 to -2000, even for a part on a locked layer, whose
// lock must be back afterwards. The part marked with S3DK stays at 1000.
TEST_F(SectionEntityTurnTest, ThreeDBlocksAreLeftAndLockedLayersLockedAgain)
{
    const host::ObjectId solid = PartAt(L"RT-P", {1000, 0, 0}, {}, {{L"S3DK", L"1"}});
    const host::ObjectId locked = PartAt(L"RT-P", {2000, 0, 0}, {});
    ASSERT_TRUE(host::FindOrAddLayer(Db(), L"LOCKED"));
    {
        // The part is put on the layer and closed before the layer is locked, so the lock is in
        // force when the turn starts.
        auto entity = host::OpenForWrite<host::Entity>(locked);
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->SetLayer(L"LOCKED"), host::Status::Ok);
    }
    ASSERT_NO_FATAL_FAILURE(LockLayer(L"LOCKED", true));
    host::ObjectIdList ids = {solid, locked};
    RotateSectionEntities(ids, 180, true, {0, 0, 0}, nullptr);
    EXPECT_NEAR(PositionOf(solid).x, 1000.0, 1e-6);
    EXPECT_NEAR(PositionOf(locked).x, -2000.0, 1e-6);
    EXPECT_TRUE(LayerLocked(L"LOCKED"));
}

TEST_F(SectionEngineUtilitiesTest, NamedGroupsHoldPiecesFoundByTheirPartName)
{
    host::ObjectId group;
    // The name serves as the description too, and the group is made not selectable.
    ASSERT_EQ(CreateNamedGroup(L"KXSEC-0001", group), 0);
    {
        auto opened = host::OpenForRead<host::Group>(group);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->Name(), L"KXSEC-0001");
        EXPECT_EQ(opened->Description(), L"KXSEC-0001");
        EXPECT_FALSE(opened->IsSelectable());
    }
    host::ObjectId again;
    // A name already in use is refused, and the id passed in stays null.
    EXPECT_EQ(CreateNamedGroup(L"KXSEC-0001", again), -1);
    EXPECT_TRUE(again.IsNull());

    const host::ObjectId pipe = PartAt(L"RT-P", {}, {});
    const host::ObjectId firstPump = PartAt(L"KK-PUMP-A", {}, {});
    const host::ObjectId secondPump = PartAt(L"KK-PUMP-B", {}, {});
    {
        // The scope closes the group, open for write, before the searches below read it.
        auto opened = host::OpenForWrite<host::Group>(group);
        ASSERT_TRUE(opened);
        for (host::ObjectId member : {pipe, firstPump, secondPump})
            ASSERT_EQ(opened->Append(member), host::Status::Ok);
    }
    host::ObjectId found;
    // Both pumps match; the one appended first is returned. PUMP is the middle part of KK-PUMP-A,
    // whereas RT below is the start of RT-P, so the text need not stand at the front of the name.
    ASSERT_EQ(FindGroupMemberByBlockName(group, L"PUMP", found), 0);
    EXPECT_EQ(found, firstPump);
    EXPECT_EQ(FindGroupMemberByBlockName(group, L"RT", found), 0);
    EXPECT_EQ(found, pipe);
    found = {};
    EXPECT_EQ(FindGroupMemberByBlockName(group, L"VALVE", found), -1);
    EXPECT_TRUE(found.IsNull());
    // An id that is not a group gives -1, the same as a group without a match.
    EXPECT_EQ(FindGroupMemberByBlockName(pipe, L"RT", found), -1);
}

}  // namespace
}  // namespace tarvo::testing
