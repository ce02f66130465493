// The ceiling, upper and lower member builders on definitions and placements made in test code:
// each case's members read back from the drawing (ends, turn, style) against its golden row.
#include "AddIn/KxSupport/geom/drawing_tables.h"
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/members/builders.h"
#include "AddIn/KxSupport/members/member_creation.h"
#include "AddIn/KxSupport/members/member_sizes.h"
#include "AddIn/KxSupport/route/member_list_writer.h"

#include "host/base/text.h"
#include "host/db/aec_member_styles.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>

namespace {

using namespace kxsupport;
using host::Point3d;

struct Expected {
    Point3d start;
    Point3d end;
    const wchar_t* style;
    double rotation;
    bool mirrored = false;
};

struct Case {
    const char* name;
    MemberBuilder builder;
    std::function<void(SupportDefinition&, PlacementRecord&)> setUp;
    std::vector<Expected> members;
};

MemberSpec Spec(const wchar_t* role, const wchar_t* right = L"", const wchar_t* left = L"")
{
    MemberSpec spec;
    spec.role = role;
    spec.rightMember = right;
    spec.leftMember = left;
    return spec;
}

void SetParameter(SupportDefinition& definition, const wchar_t* name, const wchar_t* value)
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
SupportDefinition CeilingSupport()
{
    SupportDefinition definition;
    definition.direction = 1;
    MemberSet set;
    set.members = {L"φ12", L"L50x60", L"", L"[100x40", L"L40x40"};
    definition.memberSets.push_back(set);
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
    definition.specs[kSideSpec] = Spec(L"吊り棒");
    return definition;
}

PlacementRecord FacingUp()
{
    PlacementRecord placement;
    placement.points[PlacementRecord::kDirection] = {0, 1000, 0};
    return placement;
}

// The outline VerticalCorners lays around a riser 400 x 200 at the origin with the wall to the
// right and L 300.
PlacementRecord RiserOutline()
{
    PlacementRecord placement;
    const Point3d outline[] = {{400, 200, 0}, {-100, 200, 0}, {400, -200, 0}, {-100, -200, 0},
                               {100, 200, 0}, {100, -200, 0}, {-100, 200, 0}, {-100, -200, 0}};
    for (size_t i = 0; i < std::size(outline); ++i)
        placement.points[i + 1] = outline[i];
    placement.points[PlacementRecord::kWallPoint] = {1000, 0, 0};
    return placement;
}

class MemberBuilders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host::DocumentManager::Get().New());
        SetNonStandardSupport(false);
        for (const auto& [name, width, depth] : {std::tuple{L"φ12", 12.0, 12.0},
                                                 {L"L50x60", 50.0, 60.0},
                                                 {L"[100x40", 100.0, 40.0},
                                                 {L"L40x40", 40.0, 40.0}}) {
            auto id = host::EnsureAecMemberStyle(*host::WorkingDatabase(), name);
            ASSERT_TRUE(id);
            ASSERT_EQ(host::OpenForWrite<host::AecMemberStyle>(*id)->SetSection(width, depth),
                      host::Status::Ok);
        }
    }
    void TearDown() override { host::DocumentManager::Get().CloseAll(); }

    static void ExpectNear(const Point3d& actual, const Point3d& expected, const std::string& what)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-9) << what;
    }

    void Run(const Case& c, PlacementRecord placement, SupportDefinition definition)
    {
        c.setUp(definition, placement);
        MemberIds created;
        MemberList members;
        ASSERT_TRUE(c.builder({}, definition, placement, created, MemberRecord{}, members))
            << c.name;
        ASSERT_EQ(created.size(), c.members.size()) << c.name;
        ASSERT_EQ(members.size(), c.members.size()) << c.name;
        for (size_t i = 0; i < created.size(); ++i) {
            const std::string what = std::string(c.name) + ", member " + std::to_string(i);
            auto member = host::OpenForRead<host::AecStructuralMember>(created[i]);
            ASSERT_TRUE(member) << what;
            ExpectNear(member->Start(), c.members[i].start, what + " start");
            ExpectNear(member->End(), c.members[i].end, what + " end");
            EXPECT_EQ(member->StyleName(), c.members[i].style) << what;
            EXPECT_EQ(member->IsMirrored(), c.members[i].mirrored) << what;
            member.Close();
            double rotation = -1.0;
            ASSERT_TRUE(MemberRotation(created[i], rotation));
            EXPECT_NEAR(rotation, c.members[i].rotation, 1e-9) << what;
            EXPECT_EQ(members[i].slots[kSlotMemberHandle], HandleText(created[i])) << what;
        }
    }
};

// The golden rows of the ceiling member.
std::vector<Case> CeilingCases()
{
    // Mode 1 clearances with hanging rods at the sides: right 200 + CE + CB = 227, left
    // 200 + CE + CA = 237. L50x60 measures 60, [100x40 40, φ12 12.
    return {
        {"M 0 takes L + H as the ceiling level",
         &BuildCeiling,
         [](SupportDefinition& d, PlacementRecord&) {
             SetParameter(d, L"M", L"0");
             d.specs[kCeilingSpec] = Spec(L"主材");
         },
         {{{227, 0, 2970}, {-237, 0, 2970}, L"L50x60", 0}}},
        {"two pieces, lb 0 and la 500",
         &BuildCeiling,
         [](SupportDefinition& d, PlacementRecord&) {
             SetParameter(d, L"LA", L"500");
             d.specs[kCeilingSpec] = Spec(L"", L"主材", L"副材");
             d.specs[kCeilingSpec].leftRotation = 90;
         },
         {{{227, 0, 3970}, {213, 0, 3970}, L"L50x60", 0},
          {{-223, 0, 3180 - 30}, {-237, 0, 3180 - 30}, L"[100x40", 90}}},
        {"a01p lies under the ceiling level",
         &BuildCeiling,
         [](SupportDefinition& d, PlacementRecord&) {
             d.catalogueType = L"a01p";
             d.specs[kSideSpec] = Spec(L"副材");
             d.specs[kCeilingSpec] = Spec(L"主材");
         },
         {{{227, 0, 3970}, {-237, 0, 3970}, L"L50x60", 0}}},
        {"the same above it without a01p",
         &BuildCeiling,
         [](SupportDefinition& d, PlacementRecord&) {
             d.specs[kSideSpec] = Spec(L"副材");
             d.specs[kCeilingSpec] = Spec(L"主材");
             d.specs[kCeilingSpec].rotation = 270;
         },
         {{{227, 0, 4030}, {-237, 0, 4030}, L"L50x60", 270}}},
        {"a rod and a main member at the sides put it above",
         &BuildCeiling,
         [](SupportDefinition& d, PlacementRecord&) {
             d.specs[kSideSpec] = Spec(L"", L"吊り棒", L"主材");
             d.specs[kCeilingSpec] = Spec(L"主材");
         },
         // Main members at the sides: right 200 + 60, left 200 + 12.
         {{{260, 0, 4030}, {-212, 0, 4030}, L"L50x60", 0}}},
        {"ce over half the clearance runs through the origin",
         &BuildCeiling,
         [](SupportDefinition& d, PlacementRecord&) {
             SetParameter(d, L"CE", L"200");
             d.specs[kCeilingSpec] = Spec(L"", L"主材");
         },
         {{{420, 0, 3970}, {20, 0, 3970}, L"L50x60", 0}}},
        {"a mirror flag reflects it across its start",
         &BuildCeiling,
         [](SupportDefinition& d, PlacementRecord&) {
             d.specs[kCeilingSpec] = Spec(L"主材");
             d.specs[kCeilingSpec].mirror = 1;
         },
         {{{227, 0, 3970}, {691, 0, 3970}, L"L50x60", 0, true}}},
        {"a left member only",
         &BuildCeiling,
         [](SupportDefinition& d, PlacementRecord&) {
             d.specs[kCeilingSpec] = Spec(L"", L"", L"副材");
         },
         {{{-223, 0, 3980}, {-237, 0, 3980}, L"[100x40", 0}}},
    };
}

// The golden rows of the upper and lower members of ceiling supports.
std::vector<Case> UpperLowerCases()
{
    // Mode 2 with a main member framed: right 200 + CB = 220, left 200 + CA = 230.
    return {
        {"a lower secondary member under a main one moves backward",
         &BuildLower,
         [](SupportDefinition& d, PlacementRecord&) {
             d.specs[kLowerSpec] = Spec(L"副材");
             d.specs[kUpperSpec] = Spec(L"主材");
         },
         // |size(lower, 1, swapped) 100 - size(upper, 2, swapped) 50| / 2 = 25.
         {{{220, -25, 2480}, {-230, -25, 2480}, L"[100x40", 0}}},
        {"the main upper member over it stays",
         &BuildUpper,
         [](SupportDefinition& d, PlacementRecord&) {
             d.specs[kLowerSpec] = Spec(L"副材");
             d.specs[kUpperSpec] = Spec(L"主材");
         },
         {{{220, 0, 2730}, {-230, 0, 2730}, L"L50x60", 0}}},
        {"an upper secondary member over a main one moves forward",
         &BuildUpper,
         [](SupportDefinition& d, PlacementRecord&) {
             d.specs[kLowerSpec] = Spec(L"主材");
             d.specs[kUpperSpec] = Spec(L"副材");
         },
         {{{220, 25, 2720}, {-230, 25, 2720}, L"[100x40", 0}}},
        {"an upper secondary member alone moves back by half its size",
         &BuildUpper,
         [](SupportDefinition& d, PlacementRecord&) { d.specs[kUpperSpec] = Spec(L"副材"); },
         // Nothing framed: right 200 + CB = 220, left 200 + CA = 230; half of 100 backward.
         {{{220, -50, 2720}, {-230, -50, 2720}, L"[100x40", 0}}},
        {"a back member mirrored across the support's plane",
         &BuildLower,
         [](SupportDefinition& d, PlacementRecord&) {
             d.specs[kLowerSpec] = Spec(L"主材");
             d.specs[kLowerSpec].addBackMember = 1;
             d.specs[kLowerSpec].rotation = 90;
         },
         {{{220, 0, 2470}, {-230, 0, 2470}, L"L50x60", 90},
          {{220, 0, 2470}, {-230, 0, 2470}, L"L50x60", 90, true}}},
        {"a blank upper member with a main right member builds nothing",
         &BuildUpper,
         [](SupportDefinition& d, PlacementRecord&) { d.specs[kUpperSpec] = Spec(L"", L"主材"); },
         {}},
    };
}

// The golden rows of the upper and lower members of vertical-duct supports.
std::vector<Case> VerticalCases()
{
    // Lower face from point 7 (-100, 200) to 8 (-100, -200), out to -x; the side's main member
    // runs past each corner by its swapped size 50 less CC.
    auto lowerChannel = [](double rotation, const wchar_t* cc) {
        return [rotation, cc](SupportDefinition& d, PlacementRecord&) {
            d.direction = 4;
            SetParameter(d, L"CC", cc);
            d.specs[kSideSpec] = Spec(L"主材");
            d.specs[kLowerSpec] = Spec(L"副材");
            d.specs[kLowerSpec].rotation = rotation;
        };
    };
    return {
        {"a flat channel at 180",
         &BuildVerticalLower,
         lowerChannel(180, L"0"),
         {{{-120, 250, 1280}, {-120, -250, 1280}, L"[100x40", 180}}},
        {"a standing channel at 90",
         &BuildVerticalLower,
         lowerChannel(90, L"0"),
         {{{-150, 250, 1250}, {-150, -250, 1250}, L"[100x40", 90}}},
        {"CC over the side's size stops short of the corners",
         &BuildVerticalLower,
         lowerChannel(180, L"80"),
         {{{-120, 170, 1280}, {-120, -170, 1280}, L"[100x40", 180}}},
        {"the upper member on the wall face",
         &BuildVerticalUpper,
         [](SupportDefinition& d, PlacementRecord&) {
             d.direction = 4;
             d.specs[kSideSpec] = Spec(L"主材");
             d.specs[kUpperSpec] = Spec(L"主材");
         },
         // Out to +x by half the swapped 50; raised by 30 + 30.
         {{{125, 250, 1260}, {125, -250, 1260}, L"L50x60", 0}}},
        {"the set's turn for the first member only",
         &BuildVerticalLower,
         [](SupportDefinition& d, PlacementRecord&) {
             d.direction = 4;
             d.specs[kLowerSpec] = Spec(L"主材");
             d.specs[kLowerSpec].addBackMember = 1;
             d.memberSets[0].overrides[kLowerSpec][0] = L"90";
         },
         // Hanging rods at the sides: no raise, a run of 12 past the corners; offset half of 50.
         {{{-125, 212, 1200}, {-125, -212, 1200}, L"L50x60", 90},
          {{-125, 212, -1200}, {-125, -212, -1200}, L"L50x60", 0, true}}},
    };
}

TEST_F(MemberBuilders, CeilingMembersFollowTheirGoldenRows)
{
    for (const Case& c : CeilingCases())
        Run(c, FacingUp(), CeilingSupport());
}

TEST_F(MemberBuilders, UpperAndLowerMembersFollowTheirGoldenRows)
{
    for (const Case& c : UpperLowerCases())
        Run(c, FacingUp(), CeilingSupport());
}

TEST_F(MemberBuilders, VerticalUpperAndLowerMembersFollowTheirGoldenRows)
{
    for (const Case& c : VerticalCases())
        Run(c, RiserOutline(), CeilingSupport());
}

// Every golden case side by side, 1200 apart along x with its label below it, saved as one sheet:
// ezdxf audits it, reads every member back (ends, style in the drawing's styles, mirror plane)
// against the list written here, and draws the plan and a side view of the sheet.
TEST_F(MemberBuilders, EveryCaseSideBySideOnASheetReadsBackInEzdxf)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "support_member_sheet";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const struct {
        std::vector<Case> cases;
        PlacementRecord (*placement)();
    } groups[] = {{CeilingCases(), &FacingUp},
                  {UpperLowerCases(), &FacingUp},
                  {VerticalCases(), &RiserOutline}};
    std::ofstream list(folder / "members.txt", std::ios::binary);
    list << std::setprecision(17);
    double x = 0.0;
    int number = 0;
    for (const auto& group : groups) {
        for (const Case& c : group.cases) {
            const std::string label = "C" + std::to_string(++number);
            PlacementRecord placement = group.placement();
            SupportDefinition definition = CeilingSupport();
            c.setUp(definition, placement);
            for (Point3d& point : placement.points)
                point.x += x;
            MemberIds created;
            MemberList members;
            ASSERT_TRUE(c.builder({}, definition, placement, created, MemberRecord{}, members))
                << c.name;
            host::ObjectId text;
            ASSERT_TRUE(
                AppendToModelSpace(std::make_unique<host::Text>(Point3d{x - 300, -700, 0},
                                                                host::FromUtf8(label), 80.0),
                                   text));
            list << "case " << label << " " << c.name << "\n";
            for (host::ObjectId id : created) {
                auto member = host::OpenForRead<host::AecStructuralMember>(id);
                ASSERT_TRUE(member);
                const Point3d& a = member->Start();
                const Point3d& b = member->End();
                list << "member " << label << " " << host::ToUtf8(member->GetHandle().ToText())
                     << " " << a.x << " " << a.y << " " << a.z << " " << b.x << " " << b.y << " "
                     << b.z << " " << (member->IsMirrored() ? 1 : 0) << " "
                     << host::ToUtf8(member->StyleName()) << "\n";
            }
            x += 1200.0;
        }
    }
    list.close();
    ASSERT_TRUE(host::dxf::Write(*host::WorkingDatabase(), folder / "sheet.dxf", {}));
    const fs::path script =
        fs::path(KX_SOURCE_ROOT) / "AddIn" / "KxSupport" / "tests" / "data" / "member_sheet.py";
    const std::string command = "/usr/bin/python3 -B '" + script.string() + "' '" +
                                folder.string() + "' > '" + (folder / "check.txt").string() +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream check(folder / "check.txt");
    const std::string output((std::istreambuf_iterator<char>(check)), {});
    EXPECT_EQ(status, 0) << output;
}

TEST_F(MemberBuilders, ABackMemberNamesItsFirstMemberAndThePlane)
{
    SupportDefinition definition = CeilingSupport();
    definition.specs[kUpperSpec] = Spec(L"主材");
    definition.specs[kUpperSpec].addBackMember = 1;
    PlacementRecord placement = FacingUp();
    placement.points[PlacementRecord::kDirection] = {1000, 0, 0};  // facing +x
    MemberIds created;
    MemberList members;
    ASSERT_TRUE(BuildUpper({}, definition, placement, created, MemberRecord{}, members));
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].slots[kSlotBackMember], L"1") << "the spec's back-member flag";
    EXPECT_EQ(members[0].slots[29], L"");
    EXPECT_EQ(members[1].slots[kSlotBackMember], L"2");
    EXPECT_EQ(members[1].slots[29], HandleText(created[0]));
    EXPECT_EQ(members[1].slots[kSlotPlaneCoefficients], L"1,0,0,0");
    EXPECT_EQ(members[1].slots[16], L"上部材");
    EXPECT_FALSE(host::OpenForRead<host::AecStructuralMember>(created[0])->IsMirrored());
    auto back = host::OpenForRead<host::AecStructuralMember>(created[1]);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->IsMirrored());
    EXPECT_EQ(back->MirrorPlane().normal.x, 1000.0) << "from the origin to the direction point";
}

TEST_F(MemberBuilders, BlankSpecsBuildNothingAndAFailedCreationStopsTheBuilder)
{
    const SupportDefinition blank = CeilingSupport();
    MemberIds created;
    MemberList members;
    for (MemberBuilder builder :
         {&BuildCeiling, &BuildLower, &BuildUpper, &BuildVerticalLower, &BuildVerticalUpper})
        EXPECT_TRUE(builder({}, blank, FacingUp(), created, MemberRecord{}, members));
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(members.empty());

    SupportDefinition lower = CeilingSupport();
    lower.specs[kLowerSpec] = Spec(L"主材");
    host::DocumentManager::Get().CloseAll();
    EXPECT_FALSE(BuildLower({}, lower, FacingUp(), created, MemberRecord{}, members));
    EXPECT_TRUE(created.empty());
}

}  // namespace
