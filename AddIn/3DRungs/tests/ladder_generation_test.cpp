// The ladder generation: one block reference per ladder at the point, height and angle, its
// pieces by kind and place as the settings give them, one table, and the KX_STEEL element of
// each piece in the order made.
#include "AddIn/3DRungs/generation/ladder_generation.h"

#include "AddIn/3DRungs/settings/ladder_catalogues.h"
#include "AddIn/3DRungs/settings/ladder_settings.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/db/entities/aec_member.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"

#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace {

using steel3d::test::SteelTest;
constexpr double kPi = std::numbers::pi;

// Builds ladders into the test drawing and reads them back two ways: as the pieces in the
// referenced block and as the text elements stored on the reference. Settings are changed in
// memory between SetUp and Generate.
class LadderGenerationTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        rungs::ResetLadderSettings();
        rungs::ResetLadderCatalogues();
        steel3d::SteelState& state = steel3d::Steel3D_State();
        state.configIni = Text(SystemFolder() / "KxConfig.ini");
        // The member styles are taken from this sample drawing, so the builders work with real
        // section styles.
        state.supportTemplate = Text(std::filesystem::path(KX_SAMPLE_DATA_DIR) / "System" /
                                     "Custom" / "ダクトサポート" / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg");
        // Loading fills in every default, the steel included, so it has to run before the values
        // below or it would overwrite them.
        rungs::LoadLadderSettings();
        rungs::LadderSettings& s = rungs::Ladder();
        // Each steel is kind index, kind name, member name and the two section sizes; a round bar
        // has no second size.
        s.side = {0, L"丸鋼", L"RBφ16", 16, 0};
        s.support = {0, L"丸鋼", L"RBφ16", 16, 0};
        s.cage = {1, L"平鋼", L"FB50x6", 50, 6};
        s.rungCount = 4;
        s.bottomSpacing = 300;
        s.middleSpacing = 300;
        s.topSpacing = 1100;
        s.ladderWidth = 400;
        // Passes on the steel just set. LoadLadderSettings had already passed on the defaults, and
        // the builders would otherwise still use those.
        Share();
    }
    void TearDown() override
    {
        rungs::ResetLadderSettings();
        rungs::ResetLadderCatalogues();
        SteelTest::TearDown();
    }
    // As loading does: the steel to the member builders.
    static void Share()
    {
        // The builders take their steel from the shared Steel3D state, not from the ladder
        // settings, so a test that changes a steel has to call this again before Generate.
        const rungs::LadderSettings& s = rungs::Ladder();
        steel3d::SteelState& state = steel3d::Steel3D_State();
        state.side = {s.side.kindName, s.side.member};
        state.support = {s.support.kindName, s.support.member};
        state.cage = {s.cage.kindName, s.cage.member};
    }
    struct Built {
        host::ObjectId reference;
        host::StringList record;  // the elements, the application name left out
        std::vector<host::ObjectId> pieces;
    };
    // Places a ladder at (1000, 2000) with height 150, whose point z is 0, and gathers what the
    // tests compare. If the reference cannot be opened the test is marked failed and the lists
    // come back empty.
    Built Generate(double angleDeg = 0)
    {
        Built built;
        built.reference = rungs::GenerateLadderWith(
            {1000, 2000, 0}, angleDeg * kPi / 180,
            {.height = 150, .heightText = L"150", .elText = L"", .floorName = L""});
        auto reference = host::OpenForRead<host::BlockReference>(built.reference);
        EXPECT_TRUE(reference);
        if (!reference)
            return built;
        const host::CodedList data = reference->XData(L"KX_STEEL");
        // Entry 0 is the application name, so reading starts at 1. Entries that do not hold text
        // are passed over.
        for (std::size_t i = 1; i < data.size(); ++i)
            if (const auto* text = std::get_if<std::wstring>(&data[i].value))
                built.record.push_back(*text);
        // The pieces belong to the block's record, not to the reference, and are listed in the
        // order they were made; tests rely on that order.
        auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
        if (block)
            built.pieces = block->EntityIds();
        return built;
    }
    // Counts the elements by their sixth field. Each element is text divided by "|".
    static std::map<std::wstring, int> KindsOf(const host::StringList& record)
    {
        std::map<std::wstring, int> count;
        for (const std::wstring& e : record) {
            std::size_t at = 0;
            // Passes five separators, which leaves the position at the start of field 6; the code
            // runs from there to the next separator.
            for (int f = 0; f < 5; ++f)
                at = e.find(L'|', at) + 1;
            count[e.substr(at, e.find(L'|', at) - at)]++;
        }
        return count;
    }
};

// One set of options with the pieces and elements it should give. Members and solids are counted
// apart because hoops and plates are solids, while rails, rungs, bars and top pieces are
// structural members.
struct GenerationCase {
    const char* what;
    std::function<void(rungs::LadderSettings&)> change;
    std::size_t members;  // structural members in the block
    std::size_t solids;
    std::map<std::wstring, int> codes;  // field 6 of the elements
};

TEST_F(LadderGenerationTest, EachOptionAddsItsPiecesAndTheirElements)
{
    // Two rails and four rungs make the base of 6. Each hoop adds one solid but four elements, two
    // BOX and two RELB; three bars come only with more than one hoop. The top adds two reaches,
    // and two drops when it has a height; plates come two to a level.
    const GenerationCase cases[] = {
        {"rails and four rungs", [](rungs::LadderSettings&) {}, 6, 0, {{L"ROD", 6}}},
        {"a cage of one hoop: four elements, no bars",
         [](rungs::LadderSettings& s) { s.drawCage = true; s.cageCount = 1; s.cageHeight = 2000;
                                        s.cageSpacing = 700; },
         6, 1, {{L"ROD", 6}, {L"BOX", 2}, {L"RELB", 2}}},
        {"a cage of three hoops and its three bars",
         [](rungs::LadderSettings& s) { s.drawCage = true; s.cageCount = 3; s.cageHeight = 2000;
                                        s.cageSpacing = 700; },
         9, 3, {{L"ROD", 6}, {L"BOX", 6}, {L"RELB", 6}, {L"TS", 3}}},
        {"a top height 0: reaches only",
         [](rungs::LadderSettings& s) { s.drawTop = true; s.topWidth = 600; s.topHeight = 0; },
         8, 0, {{L"ROD", 8}}},
        {"a top with its drops",
         [](rungs::LadderSettings& s) { s.drawTop = true; s.topWidth = 600; s.topHeight = 800; },
         10, 0, {{L"ROD", 10}}},
        {"plates on two levels: four kind-5 elements",
         [](rungs::LadderSettings& s) { s.drawPlates = true; s.plateCount = 2; s.plateHeight = 500;
                                        s.plateSpacing = 1000; s.plateW = 150; s.plateH = 100;
                                        s.plateD = 9; },
         6, 4, {{L"ROD", 6}, {L"BOX", 4}}},
    };
    for (const GenerationCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each row from fresh settings, because the changes only switch options on and
        // would otherwise pile up from row to row. TearDown at the loop's end pairs with it.
        SetUp();
        // No row changes the steel, so the names shared in SetUp still hold and Share is not
        // needed.
        c.change(rungs::Ladder());
        const Built built = Generate();
        std::size_t members = 0;
        std::size_t solids = 0;
        for (const host::ObjectId& id : built.pieces) {
            // Opening as the wrong class gives nothing, so the two counts sort the pieces by type
            // and a piece of any other type would be in neither.
            members += host::OpenForRead<host::AecStructuralMember>(id) ? 1 : 0;
            solids += host::OpenForRead<host::Solid3d>(id) ? 1 : 0;
        }
        EXPECT_EQ(members, c.members);
        EXPECT_EQ(solids, c.solids);
        // Whole maps are compared, so an unexpected code fails the row as well as a wrong count.
        EXPECT_EQ(KindsOf(built.record), c.codes);
        TearDown();
    }
}

TEST_F(LadderGenerationTest, RungsSitAtTheirSpacingsAndTheRailsReachTheTop)
{
    // The bottom spacing, three gaps between four rungs and the top spacing: 300 + 3 x 300 + 1100
    // = 2300.
    EXPECT_EQ(rungs::LadderRailLength(4, 300, 300, 1100), 2300);
    const Built built = Generate();
    std::vector<double> rungZ;
    std::vector<double> railTop;
    for (const host::ObjectId& id : built.pieces) {
        auto member = host::OpenForRead<host::AecStructuralMember>(id);
        ASSERT_TRUE(member);
        // Type code 1 marks an upright member, here a rail; rungs are level members with code 0.
        if (member->TypeCode() == 1)
            railTop.push_back(member->End().z - member->Start().z);
        else
            rungZ.push_back(member->Start().z);
    }
    // The first rung is at the bottom spacing and each next one a middle spacing higher. The
    // placement height of 150 is not in these numbers, since the pieces lie in the block's own
    // coordinates.
    EXPECT_EQ(rungZ, (std::vector<double>{300, 600, 900, 1200}));
    EXPECT_EQ(railTop, (std::vector<double>{2300, 2300}));
    auto reference = host::OpenForRead<host::BlockReference>(built.reference);
    // The height is carried by the reference alone. Adding it to the pieces too would lift the
    // ladder twice.
    EXPECT_EQ(reference->Position().z, 150) << "the placement height";
    ASSERT_EQ(built.record.size(), 6u);
    EXPECT_NE(built.record[0].find(L"|150|150|"), std::wstring::npos)
        << "the height text twice without an EL text: " << host::ToUtf8(built.record[0]);
    // Elements follow the order of making, so after the two rails number 2 is the lowest rung. Its
    // ends are in block coordinates, from 0 to the ladder width 400, and not at the insertion
    // point.
    EXPECT_NE(built.record[2].find(L"|0,0,300|400,0,300|"), std::wstring::npos)
        << host::ToUtf8(built.record[2]);
}

TEST_F(LadderGenerationTest, AngleRailsAndTheirTopAreTurnedByPiece)
{
    rungs::LadderSettings& s = rungs::Ladder();
    // An angle section is not symmetrical, so the two sides need different rolls; with the round
    // bars of SetUp a wrong turn would not show in the drawing.
    s.side = {3, L"Ｌ形鋼", L"L65x65x6", 65, 65};
    s.drawTop = true;
    s.topWidth = 600;
    s.topHeight = 800;
    // The side steel was changed after SetUp had shared it, so the builders have to be told again.
    Share();
    const Built built = Generate();
    std::vector<double> rolls;
    for (const host::ObjectId& id : built.pieces) {
        auto member = host::OpenForRead<host::AecStructuralMember>(id);
        ASSERT_TRUE(member);
        rolls.push_back(member->RollRad());
    }
    // Rails, four rungs, then reach and drop of each side.
    ASSERT_EQ(rolls.size(), 10u);
    // The rails are turned 0 and 90 degrees and the rungs not at all. The first side's reach and
    // drop have 180 and 270 degrees, the second side's the same two the other way round.
    const double want[] = {0, kPi / 2, 0, 0, 0, 0, kPi, 3 * kPi / 2, 3 * kPi / 2, kPi};
    for (std::size_t i = 0; i < rolls.size(); ++i)
        EXPECT_NEAR(rolls[i], want[i], 1e-12) << i;
}

TEST_F(LadderGenerationTest, AtAngle90TheRungsRunAlongY)
{
    const Built built = Generate(90);
    auto reference = host::OpenForRead<host::BlockReference>(built.reference);
    ASSERT_TRUE(reference);
    EXPECT_NEAR(reference->RotationRad(), kPi / 2, 1e-12);
    // The far end of a rung, 400 along the block's x axis. Turned by 90 degrees about the
    // insertion point (1000, 2000) it lands at (1000, 2400).
    const host::Point3d second = reference->BlockTransform() * host::Point3d(400, 0, 0);
    EXPECT_NEAR(second.x, 1000, 1e-9);
    EXPECT_NEAR(second.y, 2400, 1e-9);
}

TEST_F(LadderGenerationTest, AHoopTooThinForASolidKeepsItsElementsWithAnEmptyHandle)
{
    rungs::LadderSettings& s = rungs::Ladder();
    s.drawCage = true;
    // A single hoop has no cage bars, so the record holds the six base members and the hoop's
    // elements only.
    s.cageCount = 1;
    s.cageHeight = 2000;
    // Below half a unit no solid is made for the hoop.
    s.hoopThickness = 0.4;
    const Built built = Generate();
    // The elements are written even though the solid is missing, so the record's length does not
    // depend on the solid being made.
    ASSERT_EQ(built.record.size(), 10u) << "six members and the hoop's four elements";
    for (std::size_t i = 0; i < built.record.size(); ++i) {
        SCOPED_TRACE(i);
        std::size_t at = 0;
        // Four separators are passed here to reach field 5, the piece's handle.
        for (int f = 0; f < 4; ++f)
            at = built.record[i].find(L'|', at) + 1;
        const std::wstring handle = built.record[i].substr(at, built.record[i].find(L'|', at) - at);
        // Elements 0 to 5 are rails and rungs and name their piece. From 6 on they belong to the
        // hoop, which has no entity to name.
        EXPECT_EQ(handle.empty(), i >= 6) << host::ToUtf8(built.record[i]);
    }
}

TEST_F(LadderGenerationTest, OnlyTheCustomerVariantWritesTheFrameRecordOfTheFloor)
{
    struct Case {
        const char* what;
        const wchar_t* custom;
        std::size_t items;  // KX_ATTR elements after the application name
    };
    // The record depends on the exact customer name: another name gives no more than an empty one
    // does.
    const Case cases[] = {{"RVM", L"RVM", 21}, {"another customer", L"ABC", 0}, {"none", L"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteMainSettings(std::wstring(L"[CUSTOM]\r\nCUSTOMNAME=") + c.custom + L"\r\n");
        const host::ObjectId id = rungs::GenerateLadderWith({0, 0, 0}, 0, {0, L"0", L"", L"2F"});
        auto reference = host::OpenForRead<host::BlockReference>(id);
        ASSERT_TRUE(reference);
        const host::CodedList data = reference->XData(L"KX_ATTR");
        // Tests for empty first, since taking 1 from an unsigned size of 0 would wrap round to a
        // huge count.
        const std::size_t items = data.empty() ? 0 : data.size() - 1;
        ASSERT_EQ(items, c.items);
        // Without the record there are no lines to read, and the indexes below would run past the
        // end.
        if (items == 0)
            continue;
        host::StringList lines;
        for (std::size_t i = 1; i < data.size(); ++i)
            lines.push_back(std::get<std::wstring>(data[i].value));
        EXPECT_EQ(lines[0], L"20|架台|1.00|");
        EXPECT_EQ(lines[4], L"KKN2|はしご|1|1|4|1|");
        // The floor name "2F" given to the generator is stored here; attributes with no value,
        // such as KD01, still take their line with an empty second field.
        EXPECT_EQ(lines[5], L"SFLN|2F|1|1|5|1|");
        EXPECT_EQ(lines[9], L"KD01||1|1|9|1|");
        EXPECT_EQ(lines[20], L"KS04||1|1|20|1|");
    }
}

TEST_F(LadderGenerationTest, ABuiltLadderWritesItsSettingsBackByTheSaveRules)
{
    rungs::LadderSettings& s = rungs::Ladder();
    s.topHeight = 0;  // not above 0.5: left out, so the next start reads 0 again
    s.drawTop = true;
    s.topWidth = 600;
    // Building the ladder is what writes the settings file, so this has to succeed before the keys
    // are read.
    ASSERT_FALSE(Generate().reference.IsNull());
    const std::filesystem::path config = SystemFolder() / "KxConfig.ini";
    const auto read = [&](const wchar_t* key) {
        return host::ReadProfileString(config, L"梯子作図", key, L"<none>");
    };
    EXPECT_EQ(read(L"梯子支持材数"), L"4");
    // Spacings are written with two decimals, counts and flags as whole numbers.
    EXPECT_EQ(read(L"一番上の支持材間高さ"), L"1100.00");
    EXPECT_EQ(read(L"側面鋼材メンバー名"), L"RBφ16");
    EXPECT_EQ(read(L"カゴ材種類"), L"平鋼");
    EXPECT_EQ(read(L"梯子上部作図フラグ"), L"1");
    // A flag that is off is written as 0 and not left out, unlike the height and count below,
    // which are missing when they are 0.
    EXPECT_EQ(read(L"カゴ作図フラグ"), L"0");
    EXPECT_EQ(read(L"梯子上部高さ"), L"<none>");
    EXPECT_EQ(read(L"カゴ支持材数"), L"<none>");
}

}  // namespace
