// The golden-row harness of the member builders: a case's definition and placement made in test
// code, its members read back from the drawing (ends, turn, style, mirror, end cuts) against the
// row, and the support every case starts from.
#pragma once

#include "AddIn/KxSupport/geom/drawing_tables.h"
#include "AddIn/KxSupport/members/builders.h"
#include "AddIn/KxSupport/members/member_creation.h"
#include "AddIn/KxSupport/members/member_sizes.h"
#include "AddIn/KxSupport/route/member_list_writer.h"
#include "AddIn/KxSupport/route/member_record.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/aec_member_styles.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace kxsupport::test {

using host::Point3d;

// One row describes one member. The cuts default to none, and that is checked too: a row without a
// normal demands an uncut end and empty cut slots in the record.
struct Expected {
    Point3d start;
    Point3d end;
    const wchar_t* style;
    double rotation;
    bool mirrored = false;
    // The normals of the planes the start and the end are cut at, through those ends.
    std::optional<host::Vector3d> startCut{};
    std::optional<host::Vector3d> endCut{};
};

// setUp changes the test's copies of the definition and placement before the builder runs on them.
// The rows stand in the order the members are created, so for the vertical side members and braces
// the right one comes before the left.
struct Case {
    const char* name;
    MemberBuilder builder;
    std::function<void(SupportDefinition&, PlacementRecord&)> setUp;
    std::vector<Expected> members;
};

// The other fields keep the spec's defaults; a case that needs a turn, mirror, end cut or back
// member sets it on the result.
inline MemberSpec Spec(const wchar_t* role, const wchar_t* right = L"", const wchar_t* left = L"")
{
    MemberSpec spec;
    spec.role = role;
    spec.rightMember = right;
    spec.leftMember = left;
    return spec;
}

// Overwrites the first parameter of that name and appends only when there is none, so a case can
// change a value of CeilingSupport without adding a second entry.
inline void SetParameter(SupportDefinition& definition, const wchar_t* name, const wchar_t* value)
{
    for (SupportParameter& parameter : definition.parameters)
        if (parameter.name == name) {
            parameter.value = value;
            return;
        }
    definition.parameters.push_back({.name = name, .value = value});
}

// A ceiling support facing +y from the origin (right is +x, left -x) over a duct 400 x 200 whose
// underside is at 2500; its side members are hanging rods.
inline SupportDefinition CeilingSupport()
{
    SupportDefinition definition;
    definition.direction = 1;
    MemberSet set;
    // The names that are not empty are the styles SetUp creates; a new name here needs a section
    // there as well.
    set.members = {L"φ12", L"L50x60", L"", L"[100x40", L"L40x40"};
    definition.memberSets.push_back(set);
    // The duct size is held twice, in these fields and in the parameters W and H below, so a case
    // with another size has to change both to keep them in step.
    definition.routeWidth = 400.0;
    definition.routeHeight = 200.0;
    definition.routeElevation = 2500.0;
    definition.floorHeight = 1200.0;
    for (const auto& [name, value] : {std::pair{L"W", L"400"},
                                      {L"H", L"200"},
                                      {L"M", L"1500"},
                                      {L"CA", L"30"},
                                      {L"CB", L"20"},
                                      {L"CC", L"0"},
                                      {L"CE", L"7"},
                                      {L"L", L"300"}})
        definition.parameters.push_back({.name = name, .value = value});
    // Only the side spec is filled here; a case for another member fills that member's spec in its
    // setUp.
    definition.specs[kSideSpec] = Spec(L"吊り棒");
    return definition;
}

// The direction point lies on +y, the way CeilingSupport faces. A case that needs further points
// sets them in its setUp.
inline PlacementRecord FacingUp()
{
    PlacementRecord placement;
    placement.points[PlacementRecord::kDirection] = {0, 1000, 0};
    return placement;
}

// The outline VerticalCorners lays around a riser 400 x 200 at the origin with the wall to the
// right and L 300.
inline PlacementRecord RiserOutline()
{
    PlacementRecord placement;
    // Half the width, 200, lies along y and half the height, 100, along x; L takes points 1 and 3
    // on to 100 + 300 = 400. The numbers are written out, not computed, so a change to
    // VerticalCorners has to be repeated here. The heights stay 0 because the vertical builders
    // set z themselves.
    const Point3d outline[] = {{400, 200, 0}, {-100, 200, 0}, {400, -200, 0}, {-100, -200, 0},
                               {100, 200, 0}, {100, -200, 0}, {-100, 200, 0}, {-100, -200, 0}};
    // The outline starts at point 1, since slot 0 is the origin.
    for (size_t i = 0; i < std::size(outline); ++i)
        placement.points[i + 1] = outline[i];
    placement.points[PlacementRecord::kWallPoint] = {1000, 0, 0};
    return placement;
}

// Gives each test a new drawing with the member styles and one route piece, then Run builds a case
// in it and compares the drawn members and their records with the rows.
class MemberBuilders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The new document comes first, because the styles and the route piece below go into its
        // working database.
        ASSERT_TRUE(host::DocumentManager::Get().New());
        SetNonStandardSupport(false);
        for (const auto& [name, width, depth] : {std::tuple{L"φ12", 12.0, 12.0},
                                                 {L"L50x60", 50.0, 60.0},
                                                 {L"[100x40", 100.0, 40.0},
                                                 {L"L40x40", 40.0, 40.0}}) {
            auto id = host::EnsureAecMemberStyle(*host::WorkingDatabase(), name);
            ASSERT_TRUE(id);
            // Two of the sections have unequal sides, 50 x 60 and 100 x 40, so a builder that
            // mixes up the two extents moves a member and fails its row.
            ASSERT_EQ(host::OpenForWrite<host::AecMemberStyle>(*id)->SetSection(width, depth),
                      host::Status::Ok);
        }
        // A route piece whose ends a wall support's braces read.
        m_route = kxcomn_test::RouteDrawingBuilder(*host::WorkingDatabase())
                      .Piece(L"RT-001", {0, 0, 0}, {0, 1000, 0}, std::nullopt);
    }
    void TearDown() override { host::DocumentManager::Get().CloseAll(); }

    static void ExpectNear(const Point3d& actual, const Point3d& expected, const std::string& what)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-9) << what;
    }

    // The end's cut on the member and in the record's extra point and vector slots.
    static void ExpectCut(const std::optional<host::Plane>& cut, const Point3d& end,
                          const std::optional<host::Vector3d>& normal, const MemberRecord& record,
                          size_t pointSlot, size_t vectorSlot, const std::string& what)
    {
        // After this check a row with a normal guarantees that cut holds a plane, which the reads
        // below rely on. A failure leaves only this helper; Run goes on with its next check.
        ASSERT_EQ(cut.has_value(), normal.has_value()) << what;
        if (!normal) {
            EXPECT_EQ(record.slots[pointSlot], L"") << what;
            EXPECT_EQ(record.slots[vectorSlot], L"") << what;
            return;
        }
        ExpectNear(cut->origin, end, what + " plane point");
        ExpectNear({cut->normal.x, cut->normal.y, cut->normal.z}, {normal->x, normal->y, normal->z},
                   what + " plane normal");
        // The record is compared as text made from the row's own numbers. Ten significant digits
        // absorb rounding noise, so 250.00000000001 still reads "250".
        EXPECT_EQ(record.slots[pointSlot], MemberPointText(end)) << what;
        EXPECT_EQ(record.slots[vectorSlot], MemberPointText({normal->x, normal->y, normal->z}))
            << what;
    }

    // The placement and definition are taken by value, so what setUp changes does not reach the
    // caller or the next case.
    void Run(const Case& c, PlacementRecord placement, SupportDefinition definition)
    {
        c.setUp(definition, placement);
        MemberIds created;
        MemberList members;
        ASSERT_TRUE(c.builder(m_route, definition, placement, created, MemberRecord{}, members))
            << c.name;
        // Both lists must match the row count before the loop, which uses one index for created,
        // members and the rows.
        ASSERT_EQ(created.size(), c.members.size()) << c.name;
        ASSERT_EQ(members.size(), c.members.size()) << c.name;
        for (size_t i = 0; i < created.size(); ++i) {
            const Expected& want = c.members[i];
            const std::string what = std::string(c.name) + ", member " + std::to_string(i);
            auto member = host::OpenForRead<host::AecStructuralMember>(created[i]);
            ASSERT_TRUE(member) << what;
            ExpectNear(member->Start(), want.start, what + " start");
            ExpectNear(member->End(), want.end, what + " end");
            EXPECT_EQ(member->StyleName(), want.style) << what;
            EXPECT_EQ(member->IsMirrored(), want.mirrored) << what;
            // Slots 10 and 12 hold the start cut's point and normal, slots 11 and 13 those of the
            // end cut.
            ExpectCut(member->StartCut(), want.start, want.startCut, members[i], 10, 12,
                      what + " start cut");
            ExpectCut(member->EndCut(), want.end, want.endCut, members[i], 11, 13,
                      what + " end cut");
            // MemberRotation gets the id rather than this open member, so the member is closed
            // before the call.
            member.Close();
            // Starting at -1 lets a call that answers true without setting the turn fail against a
            // row of 0 or more.
            double rotation = -1.0;
            ASSERT_TRUE(MemberRotation(created[i], rotation));
            EXPECT_NEAR(rotation, want.rotation, 1e-9) << what;
            EXPECT_EQ(members[i].slots[kSlotMemberHandle], HandleText(created[i])) << what;
        }
    }

    // Belongs to the document opened in SetUp, so it is of use only until TearDown closes that
    // document.
    host::ObjectId m_route;
};

// The golden rows, by builder family; the sheet draws them all.
std::vector<Case> CeilingCases();
std::vector<Case> UpperLowerCases();
std::vector<Case> VerticalCases();
std::vector<Case> SideCases();
std::vector<Case> VerticalSideCases();
std::vector<Case> DiagonalCases();
std::vector<Case> VerticalDiagonalCases();

}  // namespace kxsupport::test
