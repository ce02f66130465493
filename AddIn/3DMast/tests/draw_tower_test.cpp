// One tower drawn into the working drawing: the rails, supports, hoops, cage bars, ladder-top
// arms and plates in their places and in the steel record's order, the block's name, the
// reference's place, the customer variant's attribute record and the settings saved.
#include "AddIn/3DMast/tower/draw_tower.h"

#include "AddIn/3DMast/settings/steel_catalogues.h"
#include "AddIn/3DMast/settings/tower_settings.h"
#include "AddIn/Steel3D/records/frame_attributes.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/profile.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/block_reference.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using mast::Tower;
// Draws whole towers from a written settings file and reads them back in two ways: as the
// structural members inside the tower's block, and as the text lines of its KX_STEEL record. A
// test loads the settings, may change them in memory, places a tower and then compares. Settings
// and catalogues are shared by the whole module, so the fixture resets them around each test. Many
// checks address record lines and fields by index, so they depend on the order in which the pieces
// are made.
constexpr double kTowerTestPi = std::numbers::pi;

struct SteelLine {
    int type = 0;  // from the kind code and the piece, as the test can tell
    host::StringList fields;
};

// Points the module's configuration path at the test's own system folder, so that both the
// settings loaded and those saved after a tower stay in files the tests can read back.
class DrawTowerTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        mast::ResetTowerSettings();
        mast::ResetCatalogues();
        steel3d::Steel3D_State().configIni = Text(SystemFolder() / "KxConfig.ini");
    }
    void TearDown() override
    {
        // Shared state is cleared before the base fixture goes down, the reverse of the order in
        // SetUp.
        mast::ResetTowerSettings();
        mast::ResetCatalogues();
        SteelTest::TearDown();
    }
    // The defaults of an empty KxConfig.ini, round-bar rails.
    void LoadDefaults(
        const std::wstring& lines = L"",
        const std::wstring& side = L"側面鋼材種類=丸鋼\r\n側面鋼材メンバー名=RBφ16\r\n")
    {
        // The side lines and the extra lines both land under the one section header, so a test may
        // pass bare key lines. Passing its own second argument replaces the round-bar rails.
        WriteConfig(L"[タワーステージ作図]\r\n" + side + lines);
        mast::LoadTowerSettings();
        mast::LoadTowerLook();
        // The sizes the settings dialog reads from the member names when it is confirmed.
        for (int group = 1; group <= 4; ++group)
            (void)mast::ParseMemberSize(group);
        // Comes last because it hands on the steel and the layer, which the loads and the size
        // parsing above have just filled. A group whose name gives no sizes keeps what it had.
        mast::ShareTowerSteel();
    }
    host::ObjectId Place(const host::Point3d& at = {0, 0, 0}, double angle = 0)
    {
        // The numeric height moves the block reference, while the two texts go into the record as
        // they stand: "1000" becomes field 2 and "5000" field 3 of each steel line. The floor name
        // is used for the customer attributes.
        mast::TowerPlacement placement;
        placement.height = 1000;
        placement.heightText = L"1000";
        placement.elText = L"5000";
        placement.floorName = L"2F";
        return mast::DrawTowerWith(at, angle, placement);
    }
    // The extraction result is dropped, so an entity without the record shows up as an empty list,
    // which is how a test checks that a record is absent.
    static host::StringList Records(host::ObjectId id, const wchar_t* app)
    {
        host::StringList lines;
        (void)ApiComn_extractAttributesArrayID(id, app, &lines, false);
        return lines;
    }
    static std::vector<host::StringList> SteelFields(host::ObjectId id)
    {
        std::vector<host::StringList> out;
        // Splits at each bar and keeps empty fields, so that a field's index never shifts: "a||b"
        // gives three fields with the middle one empty.
        for (const std::wstring& line : Records(id, L"KX_STEEL")) {
            host::StringList fields;
            std::size_t from = 0;
            for (std::size_t bar = line.find(L'|'); bar != std::wstring::npos;
                 bar = line.find(L'|', from)) {
                fields.push_back(line.substr(from, bar - from));
                from = bar + 1;
            }
            // The text after the last bar is a field too, and is empty when the line ends in a
            // bar.
            fields.push_back(line.substr(from));
            out.push_back(fields);
        }
        return out;
    }
    // The z of a record point field "x,y,z".
    static double ZOf(const std::wstring& point)
    {
        return std::wcstod(point.c_str() + point.rfind(L',') + 1, nullptr);
    }
    // The members of the tower's block, in the order made.
    std::vector<std::pair<host::Point3d, host::Point3d>> Members(
        host::ObjectId reference, std::vector<double>* rolls = nullptr)
    {
        // Coordinates are those inside the block, before the reference moves or turns them.
        // Entities of other types are skipped, so indices count structural members only. The
        // rolls, when asked for, are appended in step with the axes.
        std::vector<std::pair<host::Point3d, host::Point3d>> axes;
        auto ref = host::OpenForRead<host::BlockReference>(reference);
        // A non-fatal check with an early return, since GoogleTest's ASSERT macros cannot be used
        // in a function that returns a value.
        EXPECT_TRUE(ref);
        if (!ref)
            return axes;
        auto block = host::OpenForRead<host::BlockRecord>(ref->ReferencedBlockId());
        for (const host::ObjectId& id : block->EntityIds())
            if (auto member = host::OpenForRead<host::AecStructuralMember>(id)) {
                axes.emplace_back(member->Start(), member->End());
                if (rolls != nullptr)
                    rolls->push_back(member->RollRad());
            }
        return axes;
    }
};

TEST_F(DrawTowerTest, RailHeightByTheSupportCount)
{
    // The arguments after the count are the bottom, middle and top spacing. Twenty supports put
    // the last one at 200 + 19 * 300 = 5900, and the rail goes on 300 above it to 6200. One
    // support gives 200 + 300, none leaves just the 200, and a negative count gives 0.
    const std::pair<int, double> cases[] = {{20, 6200}, {2, 800}, {1, 500}, {0, 200}, {-1, 0}};
    for (const auto& [count, height] : cases)
        EXPECT_DOUBLE_EQ(mast::TowerRailHeight(count, 200, 300, 300), height) << count;
    // Unequal spacings tell the gaps apart: supports at 200, 500 and 600, then a further 300 of
    // rail up to 900.
    EXPECT_DOUBLE_EQ(mast::TowerRailHeight(3, 200, 300, 100), 200 + 300 + 100 + 300)
        << "the top spacing is the last but one";
}

TEST_F(DrawTowerTest, TheDefaultTowerHasItsRailsSupportsArmsAndRecordInOrder)
{
    LoadDefaults();
    // The point's z is 0, so the 1000 checked below can only come from the placement.
    const host::ObjectId id = Place({100, 200, 0}, kTowerTestPi / 2);
    ASSERT_FALSE(id.IsNull());
    {
        auto ref = host::OpenForRead<host::BlockReference>(id);
        ASSERT_TRUE(ref);
        EXPECT_EQ(ref->Position().x, 100);
        EXPECT_EQ(ref->Position().y, 200);
        EXPECT_EQ(ref->Position().z, 1000) << "the placement height";
        EXPECT_DOUBLE_EQ(ref->RotationRad(), kTowerTestPi / 2);
        EXPECT_EQ(ref->ColorIndex(), 256);
    }
    wchar_t name[260] = {};
    ASSERT_EQ(KxComn_GetIDByBlockName(id, name), 0);
    const std::wstring blockName = name;
    // Must hold before the digit check: for a name of just the five-character prefix, the search
    // for a non-digit would find nothing and pass.
    ASSERT_GT(blockName.size(), 5u);
    EXPECT_EQ(blockName.substr(0, 5), L"AAAA-") << host::ToUtf8(blockName);
    EXPECT_EQ(blockName.find_first_not_of(L"0123456789", 5), std::wstring::npos)
        << host::ToUtf8(blockName);

    const auto members = Members(id);
    // Members up to index 21 are read below, so too short a list has to end the test here.
    ASSERT_GE(members.size(), 24u);
    for (int k = 0; k < 2; ++k) {
        // The rails come first, at x = 0 and x = 500, and the supports follow from index 2
        // upwards.
        EXPECT_EQ(members[k].first.x, k * 500.0);
        EXPECT_EQ(members[k].first.z, 0);
        EXPECT_EQ(members[k].second.z, 6200);
    }
    for (int j = 0; j < 20; ++j) {
        EXPECT_EQ(members[2 + j].first.z, 200 + 300.0 * j) << j;
        EXPECT_EQ(members[2 + j].second.x, 500);
    }

    // The 39 lines fall into fixed ranges: rails 0 and 1, supports 2 to 21, hoops 22 to 33, cage
    // bars 34 to 36, arms 37 and 38. The indices below rest on these.
    const auto lines = SteelFields(id);
    // 2 rails, 20 supports, 3 hoops of 4 lines, 3 cage bars, 2 arms; no plates by default.
    ASSERT_EQ(lines.size(), 2u + 20 + 12 + 3 + 2);
    for (const auto& fields : lines) {
        ASSERT_GE(fields.size(), 32u);
        EXPECT_EQ(fields[2], L"1000");
        EXPECT_EQ(fields[3], L"5000");
        EXPECT_FALSE(fields[4].empty()) << "every piece was made";
    }
    // Record points are local to the block: the first rail starts at 0,0,0 although the tower
    // stands at 100,200 and is turned.
    EXPECT_EQ(lines[0][7], L"0,0,0");
    EXPECT_EQ(lines[1][8], L"500,0,6200");
    EXPECT_EQ(lines[0][5], L"ROD");
    EXPECT_EQ(lines[2][7], L"0,0,200");
    EXPECT_EQ(lines[21][8], L"500,0,5900");
    const char* hoopKinds[] = {"BOX", "BOX", "RELB", "RELB"};
    for (int h = 0; h < 3; ++h)
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(host::ToUtf8(lines[22 + 4 * h + p][5]), hoopKinds[p]) << h << p;
    // Arms: the top support 5900 plus t 300 less half the rail's first size 16.
    EXPECT_EQ(lines[37][7], L"0,0,6192");
    EXPECT_EQ(lines[38][8], L"500,50,6192");
    EXPECT_EQ(Records(id, L"KX_ATTR").size(), 0u) << "not the customer variant";
}

TEST_F(DrawTowerTest, SupportAndCageCountsAndSwitches)
{
    // Each row gives the settings lines to add and the counts expected in the record. A single
    // hoop gives its 4 lines but no cage bars, and switching the cage off removes both.
    struct Case {
        const wchar_t* settings;
        bool cageOff;
        int rungs;
        double railTop;
        int hoopLines;
        int cageBars;
    };
    const Case cases[] = {
        {L"梯子支持材数=1\r\n", false, 1, 500, 12, 3},
        {L"カゴ支持材数=1\r\n", false, 20, 6200, 4, 0},
        {L"カゴ支持材数=5\r\n", true, 20, 6200, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.settings));
        LoadDefaults(c.settings);
        // Turned off in memory after loading, so the file still asks for 5 hoops and only the
        // switch can suppress them.
        if (c.cageOff)
            Tower().cageSwitch = 0;
        const host::ObjectId id = Place();
        ASSERT_FALSE(id.IsNull());
        const auto lines = SteelFields(id);
        int rungs = 0, hoops = 0, bars = 0;
        for (const auto& fields : lines) {
            // Pieces are told apart by kind and geometry, as the counts differ from case to case.
            // BOX is also the kind of a plate, so this count of hoop lines holds because these
            // settings draw no plates. A rung is level and ends on the right rail at y = 0; the
            // arm that ends at y = 50 does not match.
            const std::wstring& kind = fields[5];
            if (kind == L"RELB" || kind == L"BOX")
                ++hoops;
            else if (fields[7] != fields[8] && ZOf(fields[7]) == ZOf(fields[8]) &&
                     fields[8].starts_with(L"500,0,"))
                ++rungs;
        }
        for (const auto& fields : lines) {
            const bool vertical = ZOf(fields[7]) != ZOf(fields[8]);
            // Rails are vertical as well, but start on one of the two rail lines. Whatever else is
            // vertical is counted as a cage bar.
            const bool onRail = fields[7].starts_with(L"0,0,") || fields[7].starts_with(L"500,0,");
            if (vertical && !onRail)
                ++bars;
        }
        EXPECT_EQ(rungs, c.rungs);
        EXPECT_EQ(hoops, c.hoopLines);
        EXPECT_EQ(bars, c.cageBars);
        EXPECT_EQ(ZOf(lines[0][8]), c.railTop);
        // With a single support the line after the two rails must be that rung, at the bottom
        // spacing.
        if (c.rungs == 1)
            EXPECT_EQ(ZOf(lines[2][7]), 200);
    }
}

TEST_F(DrawTowerTest, ThreePlatesStandAtTheirLevelsTwoPerLevel)
{
    LoadDefaults(L"プレート数=3\r\nプレート取付高さ=1000\r\nプレート間高さ=1500\r\n");
    // The switch is not among the lines written, so loading a plate count of 3 has to leave it on.
    ASSERT_EQ(Tower().plateSwitch, 1);
    const host::ObjectId id = Place();
    const auto lines = SteelFields(id);
    std::vector<std::wstring> plates;
    for (const auto& fields : lines)
        if (fields[5] == L"BOX" && fields[14] == L"20")  // plate H, not the hold width 10
            plates.push_back(fields[7] + L" " + fields[8]);
    // The levels are 1000, 1000 + 1500 and 1000 + 2 * 1500. At each level the left rail's plate
    // comes before the right one's, and the vectors are compared in that order.
    const std::vector<std::wstring> want = {L"0,0,1000 0,20,1000", L"500,0,1000 500,20,1000",
                                            L"0,0,2500 0,20,2500", L"500,0,2500 500,20,2500",
                                            L"0,0,4000 0,20,4000", L"500,0,4000 500,20,4000"};
    EXPECT_EQ(plates, want);
    EXPECT_EQ(lines.size(), 2u + 20 + 12 + 3 + 2 + 6) << "plates come last";
}

TEST_F(DrawTowerTest, AngleSidesAndSupportsAreRolledAsListed)
{
    // The second argument replaces the default round-bar side lines, so rails and supports are
    // both angles here.
    LoadDefaults(L"支持鋼材種類=Ｌ形鋼\r\n支持鋼材メンバー名=L40x40x5\r\n",
                 L"側面鋼材種類=Ｌ形鋼\r\n側面鋼材メンバー名=L50x50x6\r\n");
    ASSERT_EQ(Tower().side.kindName, L"Ｌ形鋼");
    const host::ObjectId id = Place();
    std::vector<double> rolls;
    const auto members = Members(id, &rolls);
    ASSERT_GE(rolls.size(), 22u);
    // Angles are not symmetric about their axis, so the roll matters. The members hold it in
    // radians and the record in whole degrees: 3π/2 for the first support is "270" in field 28.
    EXPECT_DOUBLE_EQ(rolls[0], 0);
    EXPECT_DOUBLE_EQ(rolls[1], kTowerTestPi / 2);
    EXPECT_DOUBLE_EQ(rolls[2], 3 * kTowerTestPi / 2);
    const auto lines = SteelFields(id);
    EXPECT_EQ(lines[1][28], L"90");
    EXPECT_EQ(lines[2][28], L"270");
    EXPECT_EQ(lines[2][6], L"40x40x5");
    // Without plates the two arms are the last lines, whatever number of pieces comes before them.
    const std::size_t arms = lines.size() - 2;
    EXPECT_EQ(lines[arms][28], L"180");
    EXPECT_EQ(lines[arms + 1][28], L"270");
    // Half of the rail's first size, 50, comes off the top: 5900 + 300 - 25 = 6175.
    EXPECT_EQ(ZOf(lines[arms][7]), 5900 + 300 - 25.0);
}

TEST_F(DrawTowerTest, TheCustomerVariantGetsTheTwentyAttributes)
{
    WriteMainSettings(L"[CUSTOM]\r\nCUSTOMNAME=RVM\r\n");
    LoadDefaults();
    const host::ObjectId id = Place();
    const host::StringList attributes = Records(id, L"KX_ATTR");
    // One header line, which states the count 20, and then the 20 attributes. The floor name given
    // to Place turns up in attribute 5.
    ASSERT_EQ(attributes.size(), 21u);
    EXPECT_EQ(attributes, Steel3D_FrameAttributeLines(L"2F"));
    EXPECT_EQ(attributes[0], L"20|架台|1.00|");
    EXPECT_EQ(attributes[5], L"SFLN|2F|1|1|5|1|");
    EXPECT_EQ(attributes[20], L"KS04||1|1|20|1|");
    // Attribute i carries its own number as a field, such as the 5 in "|1|1|5|1|", so the line
    // index and the stored number must agree.
    for (std::size_t i = 1; i < attributes.size(); ++i)
        EXPECT_NE(attributes[i].find(L"|" + std::to_wstring(i) + L"|"), std::wstring::npos)
            << host::ToUtf8(attributes[i]);
}

TEST_F(DrawTowerTest, EveryTowerSavesTheSettingsAndEachTakesTheNextName)
{
    LoadDefaults();
    // Changed in memory only, so finding it in the file proves that drawing the tower wrote it.
    // Numbers are stored with two decimals.
    Tower().plateMountingHeight = 1234.5;
    const host::ObjectId first = Place();
    EXPECT_EQ(host::ReadProfileString(SystemFolder() / "KxConfig.ini", mast::kTowerSection,
                                      L"プレート取付高さ", L""),
              L"1234.50");
    // The second tower must save the new value, which shows that placing does not reload the file
    // first.
    Tower().plateMountingHeight = 777;
    const host::ObjectId second = Place({5000, 0, 0});
    EXPECT_EQ(host::ReadProfileString(SystemFolder() / "KxConfig.ini", mast::kTowerSection,
                                      L"プレート取付高さ", L""),
              L"777.00");
    wchar_t a[260] = {}, b[260] = {};
    ASSERT_EQ(KxComn_GetIDByBlockName(first, a), 0);
    ASSERT_EQ(KxComn_GetIDByBlockName(second, b), 0);
    EXPECT_NE(std::wstring(a), std::wstring(b));
}

TEST_F(DrawTowerTest, WithoutAFreeBlockNameNothingIsDrawnAndNothingSaved)
{
    LoadDefaults();
    const std::filesystem::path config = SystemFolder() / "KxConfig.ini";
    const std::wstring before =
        host::ReadProfileString(config, mast::kTowerSection, L"プレート取付高さ", L"<none>");
    Tower().plateMountingHeight = 4321;
    std::size_t blocksBefore = 0;
    {
        // The table is opened in a scope of its own, so that it is closed again before the attempt
        // to draw.
        auto blocks = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        blocksBefore = blocks->RecordCount();
    }
    // No working drawing: the name search has no drawing to number blocks in.
    host::Database* working = host::WorkingDatabase();
    host::SetWorkingDatabase(nullptr);
    const host::ObjectId placed = Place();
    // Put back straight after the attempt, before the checks and the teardown that still work with
    // the drawing.
    host::SetWorkingDatabase(working);
    EXPECT_TRUE(placed.IsNull());
    auto blocks = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
    EXPECT_EQ(blocks->RecordCount(), blocksBefore);
    EXPECT_EQ(host::ReadProfileString(config, mast::kTowerSection, L"プレート取付高さ", L"<none>"),
              before);
}

}  // namespace
