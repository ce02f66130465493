// The ladder's builders: the cage hoop's plan, solid and reference points, one table; the rails,
// rungs and cage bars by kind with their steel, style and layer; the ladder settings' load rules
// that the builders depend on (steel per role, layer, the hoop's hold sizes).
#include "AddIn/3DRungs/members/ladder_hoop.h"
#include "AddIn/3DRungs/members/ladder_members.h"
#include "AddIn/3DRungs/settings/ladder_settings.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/db/aec_member_styles.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/opaque_entity.h"
#include "host/solid/solid_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

namespace fs = std::filesystem;
using steel3d::test::SteelTest;

// The expected values in the hoop table are rounded to three decimals, so a closer tolerance would
// fail on the rounding alone.
constexpr double kHoopTol = 1e-3;
// Only compared as text with the paths in the layer table; the tests create no such folder.
constexpr wchar_t kLadderCatalogue[] = L"C:\\kx\\Parts\\経路\\鋼材";

// Twice the signed area of triangle o, a, b in plan: positive when b lies to the left of the line
// from o to a, 0 when the three are in line. z plays no part.
double Cross(const host::Point3d& o, const host::Point3d& a, const host::Point3d& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Two segments cross when each one's ends lie strictly on either side of the other.
bool SegmentsCross(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                   const host::Point3d& d)
{
    const double eps = 1e-9;
    // The two cross products have opposite signs when the ends lie on either side, making their
    // product negative. The margin keeps touching or collinear segments from counting as a
    // crossing.
    return Cross(a, b, c) * Cross(a, b, d) < -eps && Cross(c, d, a) * Cross(c, d, b) < -eps;
}

// Tests each pair of edges that do not share a corner. The ring needs its closing point repeated
// at the end and must not be empty, as the edge count is the size less one.
bool CrossesItself(const std::vector<host::Point3d>& ring)
{
    const std::size_t n = ring.size() - 1;  // the last point closes on the first
    // j starts two edges on because neighbours meet at a corner. The first and last edges are
    // neighbours too, across the closing point, and are left out by the condition below.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j)
            if (!(i == 0 && j == n - 1) &&
                SegmentsCross(ring[i], ring[i + 1], ring[j], ring[j + 1]))
                return true;
    return false;
}

// One hoop's measurements and the plan expected from them: arc radius and centre, and the points
// i1 and i2 where the inner and outer edges of one leg meet the arcs. The other leg mirrors it.
struct HoopCase {
    const char* what;
    host::Point3d reference;
    double width, hold, leg, clearance, thickness;
    double radius;
    host::Point3d center, i1, i2;
    double backY;  // the outline's lowest y
    bool solid;
};

// The ladder settings of an empty KxConfig.ini: the hoops land on the ladder layer 3DRUNGS.
class LadderHoopTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        steel3d::Steel3D_State().configIni = Text(SystemFolder() / "KxConfig.ini");
        // With no keys stored this sets the default layer that the solid is checked for below.
        rungs::LoadLadderSettings();
    }
    void TearDown() override
    {
        rungs::ResetLadderSettings();
        SteelTest::TearDown();
    }
};

TEST_F(LadderHoopTest, EachHoopFollowsItsUWithItsEightReferencePoints)
{
    // Worked: the radius is 600/2 + 100 = 400 and the centre y is -200 - √(400² - 300²) =
    // -464.575. The inner edge at x -275 meets radius 375 at y -209.624, the outer at -325 meets
    // 425 at -190.714. The back is at -464.575 - 425 = -889.575. With clearance 0 the root is 0,
    // so the centre lies level with the leg ends.
    const HoopCase cases[] = {
        {"the worked hoop", {0, 0, 0}, 600, 50, 200, 100, 30, 400,
         {0, -464.575, 0}, {-275, -209.624, 0}, {-325, -190.714, 0}, -889.575, true},
        {"moved by the reference point, its z unused", {1000, 500, 77}, 600, 50, 200, 100, 30, 400,
         {1000, 35.425, 0}, {725, 290.376, 0}, {675, 309.286, 0}, -389.575, true},
        {"a thickness below half a unit gives no solid", {0, 0, 0}, 600, 50, 200, 100, 0.4, 400,
         {0, -464.575, 0}, {-275, -209.624, 0}, {-325, -190.714, 0}, -889.575, false},
        {"a negative clearance counts as 0: the legs touch the arcs", {0, 0, 0}, 600, 50, 200, -50,
         30, 300, {0, -200, 0}, {-275, -200, 0}, {-325, -200, 0}, -525, true},
    };
    for (const HoopCase& c : cases) {
        SCOPED_TRACE(c.what);
        const rungs::LadderHoopPlan plan =
            rungs::PlanLadderHoop(c.reference, c.width, c.hold, c.leg, c.clearance);
        EXPECT_NEAR(plan.radius, c.radius, kHoopTol);
        EXPECT_NEAR(plan.center.x, c.center.x, kHoopTol);
        EXPECT_NEAR(plan.center.y, c.center.y, kHoopTol);
        EXPECT_NEAR(plan.innerJunction.x, c.i1.x, kHoopTol);
        EXPECT_NEAR(plan.innerJunction.y, c.i1.y, kHoopTol);
        EXPECT_NEAR(plan.outerJunction.x, c.i2.x, kHoopTol);
        EXPECT_NEAR(plan.outerJunction.y, c.i2.y, kHoopTol);
        // A fixed number of points whatever the measurements, the closing point included.
        ASSERT_EQ(plan.outline.size(), 107u);
        // It begins at I2 mirrored about the ladder's middle and closes on it.
        EXPECT_NEAR(plan.outline.front().x, 2 * c.reference.x - c.i2.x, kHoopTol);
        EXPECT_NEAR(plan.outline.front().y, c.i2.y, kHoopTol);
        EXPECT_NEAR(plan.outline.back().x, plan.outline.front().x, kHoopTol);
        EXPECT_NEAR(plan.outline.back().y, plan.outline.front().y, kHoopTol);
        // Starts far above any outline point, so the first comparison replaces it.
        double lowest = 1e30;
        for (const host::Point3d& p : plan.outline)
            lowest = std::min(lowest, p.y);
        EXPECT_NEAR(lowest, c.backY, kHoopTol);
        // Arcs or legs joined in the wrong order would still pass the checks on single points; a
        // crossing outline shows it.
        EXPECT_FALSE(CrossesItself(plan.outline));

        // A point already in the list proves that the hoop adds to it and neither clears nor
        // overwrites; the new points start at index 1.
        std::vector<host::Point3d> references = {{1, 2, 3}};
        const host::ObjectId id =
            rungs::MakeCageHoop(c.reference, 12345, 800, c.width, c.hold, c.leg, c.clearance,
                                c.thickness, 41, nullptr, references);
        // A hoop too thin gives a null id, yet its reference points are still added and are
        // checked for that row as well.
        EXPECT_EQ(id.IsNull(), !c.solid);
        if (c.solid) {
            auto solid = host::OpenForRead<host::Solid3d>(id);
            ASSERT_TRUE(solid && solid->Model());
            const host::Extents3d box = solid->Model()->GetExtents();
            // The solid's underside is at the level passed in, 800, and it is built upwards by the
            // thickness. The reference point's z of 77 in the second row does not move it.
            EXPECT_NEAR(box.Min().z, 800, kHoopTol);
            EXPECT_NEAR(box.Max().z, 800 + c.thickness, kHoopTol);
            EXPECT_NEAR(box.Min().y, c.backY, 0.5);  // the faceting of the arc only
            EXPECT_EQ(solid->Layer(), L"3DRUNGS");
        }
        ASSERT_EQ(references.size(), 9u) << "appended after what the list held";
        const double g = c.width / 2;
        // The outer edge of the band: half the hold width beyond the arc's radius, 400 + 25 = 425
        // in the worked hoop.
        const double reach = c.radius + c.hold / 2;
        const double x0 = c.reference.x;
        const double y0 = c.reference.y;
        // The order matters to whoever reads the list: left, back and right of the outer arc, the
        // centre, then the left leg from its end to the ladder and the right leg from the ladder
        // to its end.
        const double want[8][2] = {{c.center.x - reach, c.center.y}, {c.center.x, c.center.y - reach},
                                   {c.center.x + reach, c.center.y}, {c.center.x, c.center.y},
                                   {x0 - g, y0 - c.leg},             {x0 - g, y0},
                                   {x0 + g, y0},                     {x0 + g, y0 - c.leg}};
        for (std::size_t i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(references[i + 1].x, want[i][0], kHoopTol);
            EXPECT_NEAR(references[i + 1].y, want[i][1], kHoopTol);
            // Reference points are plan points: neither the level 800 nor the reference point's
            // own z reaches them.
            EXPECT_EQ(references[i + 1].z, 0);
        }
    }
}

// Sets up a layer table, a style template and a different steel for each role, so that a member's
// style and layer show which role its kind was taken for.
class LadderMembersTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        const fs::path table = Folder() / "経路画層.lay";
        const std::wstring folder = kLadderCatalogue;
        // Rows match a catalogue folder to a layer by the path in the seventh field. Pipe has no
        // row on purpose, so its members fall back to the row of the parent folder.
        WriteFile(table, L"経路画層テーブル\r\n画層|色|赤|緑|青|予備|経路|\r\n"
                         L"_KX_鋼材|8|128|128|128||" + folder + L"|\r\n"
                         L"_KX_丸鋼|9|192|192|192||" + folder + L"\\丸鋼|\r\n"
                         L"_KX_平鋼|3|0|0|0||" + folder + L"\\平鋼|\r\n");
        WriteMainSettings(L"経路画層=" + Text(table) + L"\r\n区切り記号=|\r\n");
        steel3d::SteelState& state = steel3d::Steel3D_State();
        // Has to be the same text as the paths in the table, because a member's layer is found by
        // comparing the two.
        state.catalogueFolder = folder;
        state.supportTemplate = Text(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "Custom" /
                                     "ダクトサポート" / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg");
        state.side = {L"丸鋼", L"RBφ16"};
        state.support = {L"平鋼", L"FB50x6"};
        state.cage = {L"パイプ", L"25A"};
    }
};

// One call of either builder. The vertical flag picks which, and the same kind number can mean a
// different role in each.
struct LadderMemberCase {
    const char* what;
    bool vertical;
    int kind;
    const wchar_t* layer;
    const wchar_t* style;
    host::Point3d start, end;
};

TEST_F(LadderMembersTest, EachKindTakesItsSteelStyleAndLayer)
{
    // For upright members kind 1 is a rail, and 2 and 3 are cage bars; between points kind 1 is a
    // rail and the other kinds tried are rungs. So kind 2 takes the pipe in one builder and the
    // flat bar in the other.
    const LadderMemberCase cases[] = {
        {"a rail", true, 1, L"_KX_丸鋼", L"RBφ16", {100, 200, 1000}, {100, 200, 1500}},
        {"kind 2 is a cage bar", true, 2, L"_KX_鋼材", L"25A", {100, 200, 1000}, {100, 200, 1500}},
        {"kind 3 is a cage bar too", true, 3, L"_KX_鋼材", L"25A", {100, 200, 1000},
         {100, 200, 1500}},
        {"a rail piece between points", false, 1, L"_KX_丸鋼", L"RBφ16", {0, 0, 800},
         {600, 0, 800}},
        {"a rung", false, 2, L"_KX_平鋼", L"FB50x6", {0, 0, 800}, {600, 0, 800}},
        {"any other level kind is a rung", false, 7, L"_KX_平鋼", L"FB50x6", {0, 0, 800},
         {600, 0, 800}},
    };
    for (const LadderMemberCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The z values 77, 5 and 9 are decoys: the level argument replaces them. The upright
        // member runs from 1000 to 1000 + 500, the level one lies at 800 from end to end.
        const host::ObjectId id =
            c.vertical ? rungs::MakeVerticalMember(c.kind, {100, 200, 77}, 0.25, 1000, 500, 3, 4,
                                                   nullptr)
                       : rungs::MakeMemberBetween(c.kind, {0, 0, 5}, {600, 0, 9}, 0.25, 800, 3, 4,
                                                  nullptr);
        auto member = host::OpenForRead<host::AecStructuralMember>(id);
        ASSERT_TRUE(member);
        // With null as the last argument the member goes into model space.
        EXPECT_EQ(member->OwnerId(), Db().ModelSpaceId());
        EXPECT_EQ(member->Layer(), c.layer);
        EXPECT_EQ(member->ColorIndex(), 256);
        EXPECT_EQ(member->StyleName(), c.style);
        EXPECT_EQ(member->TypeCode(), c.vertical ? 1 : 0);
        EXPECT_EQ(member->Justification(), 5);
        EXPECT_EQ(member->RollRad(), 0.25);
        steel3d::test::ExpectSamePoint(member->Start(), c.start);
        steel3d::test::ExpectSamePoint(member->End(), c.end);
    }
}

TEST_F(LadderMembersTest, AnEmptyMemberNameGivesTheDefaultStyleOnTheCatalogueFoldersLayer)
{
    // The kind keeps its name, so the table still has a row for its folder; only the member name
    // is missing.
    steel3d::Steel3D_State().side = {L"丸鋼", L""};
    const host::ObjectId id =
        rungs::MakeVerticalMember(1, {0, 0, 0}, 0, 0, 1000, 0, 0, nullptr);
    auto member = host::OpenForRead<host::AecStructuralMember>(id);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->StyleName(), host::kAecDefaultMemberStyle);
    // The empty name moves the layer as well as the style: the member is not on _KX_丸鋼 although
    // its kind is 丸鋼.
    EXPECT_EQ(member->Layer(), L"_KX_鋼材");
}

TEST_F(LadderMembersTest, WithoutATableRowTheMemberGoesOnLayer3DRUNGS)
{
    // Replaces the main settings written in SetUp by ones naming a table that was not created, so
    // no row can match.
    WriteMainSettings(L"経路画層=" + Text(Folder() / "nothing.lay") + L"\r\n");
    const host::ObjectId id = rungs::MakeMemberBetween(2, {0, 0, 0}, {500, 0, 0}, 0, 300, 0, 0,
                                                       nullptr);
    auto member = host::OpenForRead<host::AecStructuralMember>(id);
    ASSERT_TRUE(member);
    // The last resort after both the kind's row and the catalogue folder's row. The member is
    // still made.
    EXPECT_EQ(member->Layer(), L"3DRUNGS");
}

// Covers loading alone: what the ini text turns into in the ladder settings and in the shared
// state the builders read.
class LadderSettingsTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        rungs::ResetLadderSettings();
        steel3d::Steel3D_State().configIni = Text(SystemFolder() / "KxConfig.ini");
    }
    void TearDown() override
    {
        rungs::ResetLadderSettings();
        SteelTest::TearDown();
    }
};

struct ClearanceCase {
    const char* what;
    const wchar_t* stored;  // null: no key
    double clearance;
};

TEST_F(LadderSettingsTest, TheHoldClearanceLoadsByItsRuleAndANegativeOneBecomesZero)
{
    // Two different rules: 0.4 is too small to count and takes the default 100, but -50 becomes 0
    // and not 100. Text that is no number is treated like a missing key.
    const ClearanceCase cases[] = {
        {"no key", nullptr, 100},          {"a stored 250", L"250", 250},
        {"below half a unit", L"0.4", 100}, {"a negative value from a hand-edited file", L"-50", 0},
        {"error", L"ERROR", 100},
    };
    for (const ClearanceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A null value leaves out the key itself, which is a different case from a key with empty
        // text.
        WriteConfig(c.stored ? std::wstring(L"[梯子作図]\r\nカゴ支持材ホールド余裕幅=") + c.stored +
                                   L"\r\n"
                             : std::wstring(L"[梯子作図]\r\n"));
        rungs::LoadLadderSettings();
        // The row with 0.4 follows the one with 250, so it also shows that a refused value goes
        // back to the default and does not keep what was loaded before.
        EXPECT_EQ(rungs::Ladder().hoopClearance, c.clearance);
    }
}

TEST_F(LadderSettingsTest, TheStoredSteelAndLayerReachTheBuildersAndMissingKeysTakeDefaults)
{
    WriteConfig(L"[梯子作図]\r\n");
    rungs::LoadLadderSettings();
    // A reference to the shared settings, not a copy. The defaults have to be checked before the
    // second load, which changes what it shows.
    const rungs::LadderSettings& empty = rungs::Ladder();
    EXPECT_EQ(empty.side.kindName, L"丸鋼");
    EXPECT_EQ(empty.support.kindName, L"丸鋼");
    EXPECT_EQ(empty.cage.kindName, L"平鋼");
    EXPECT_EQ(empty.rungCount, 4);
    EXPECT_EQ(empty.hoopWidth, 10);
    EXPECT_EQ(empty.hoopThickness, 30);
    EXPECT_EQ(empty.hoopLegLength, 100);
    EXPECT_EQ(empty.cageColour, 41);
    // The ladder's layer is kept in the shared Steel3D state, where the builders look for it.
    EXPECT_EQ(steel3d::Steel3D_State().towerLayer, L"3DRUNGS");

    WriteConfig(L"[梯子作図]\r\n側面鋼材種類=Ｌ形鋼\r\n側面鋼材メンバー名=L65x65x6\r\n"
                L"支持鋼材種類=平鋼\r\n支持鋼材メンバー名=FB50x6\r\nカゴ材種類=丸鋼\r\n"
                L"カゴ材メンバー名=RBφ16\r\n梯子画層=LADDER_L\r\nカゴ支持材数=-3\r\n");
    rungs::LoadLadderSettings();
    const rungs::LadderSettings& s = rungs::Ladder();
    // The kind index is found from the stored kind name; the file holds no number. 丸鋼 is 0 and Ｌ形鋼
    // is 3.
    EXPECT_EQ(s.side.kind, 3);
    EXPECT_EQ(s.cage.kind, 0);
    // A negative count from the file becomes 0, so it cannot reach the code that makes the hoops.
    EXPECT_EQ(s.cageCount, 0);
    const steel3d::SteelState& state = steel3d::Steel3D_State();
    // Loading also hands each role's steel on. Every role has its own kind and member here, so
    // swapped roles would be noticed.
    EXPECT_EQ(state.side.kind, L"Ｌ形鋼");
    EXPECT_EQ(state.side.name, L"L65x65x6");
    EXPECT_EQ(state.support.name, L"FB50x6");
    EXPECT_EQ(state.cage.kind, L"丸鋼");
    EXPECT_EQ(state.cage.name, L"RBφ16");
    EXPECT_EQ(state.towerLayer, L"LADDER_L");
}

}  // namespace
