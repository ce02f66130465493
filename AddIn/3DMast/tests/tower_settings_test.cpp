// The tower settings read from and written to KxConfig.ini, the tower's catalogue lists, and the
// sizes read from member names.
#include "AddIn/3DMast/settings/tower_settings.h"

#include "AddIn/3DMast/settings/steel_catalogues.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/base/encoding.h"
#include "host/base/profile.h"
#include "host/db/entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

using mast::Tower;
namespace fs = std::filesystem;

// Points the settings at a KxConfig.ini in the test's system folder, so that loads and saves work
// on a file the test itself writes or copies there.
class TowerSettingsTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        mast::ResetTowerSettings();
        mast::ResetCatalogues();
        steel3d::Steel3D_State().configIni = Text(ConfigFile());
    }
    void TearDown() override
    {
        mast::ResetTowerSettings();
        mast::ResetCatalogues();
        SteelTest::TearDown();
    }
    fs::path ConfigFile() const { return SystemFolder() / "KxConfig.ini"; }
    // The lines are key=value pairs ending in CRLF and land under the tower's section header. Keys
    // left out are how a test asks for the defaults.
    void WriteTower(const std::wstring& lines) { WriteConfig(L"[タワーステージ作図]\r\n" + lines); }
    std::wstring Stored(const wchar_t* key) const
    {
        return host::ReadProfileString(ConfigFile(), mast::kTowerSection, key, L"<none>");
    }
};

TEST_F(TowerSettingsTest, TheSampleCataloguesFillTheFourKindsAndAMissingOneStaysEmpty)
{
    const fs::path steel = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / "鋼材";
    steel3d::Steel3D_State().catalogueFolder = Text(steel);
    mast::LoadSteelCatalogues();
    const mast::SteelCatalogues& lists = mast::Catalogues();
    EXPECT_EQ(lists.rodNames, (host::StringList{L"RBφ16", L"RBφ19"}));
    // The two pipe lists run in parallel: pipeDiameters[i] belongs to pipeNames[i], so 25A goes
    // with "34.0". The diameters are kept as text.
    EXPECT_EQ(lists.pipeNames.size(), lists.pipeDiameters.size());
    ASSERT_FALSE(lists.pipeNames.empty());
    EXPECT_EQ(lists.pipeNames[0], L"25A");
    EXPECT_EQ(lists.pipeDiameters[0], L"34.0");
    // The lookup by kind returns a pointer to a list, so the contents are compared here.
    EXPECT_EQ(*mast::CatalogueNamesOfKind(L"Ｌ形鋼"), lists.angleNames);
    EXPECT_FALSE(lists.flatBarNames.empty());

    // Loading from a folder that does not exist must empty the lists filled above, not leave the
    // earlier names standing.
    steel3d::Steel3D_State().catalogueFolder = Text(Folder() / "nowhere");
    mast::LoadSteelCatalogues();
    EXPECT_TRUE(mast::Catalogues().rodNames.empty());
    EXPECT_TRUE(mast::Catalogues().pipeDiameters.empty());
}

TEST_F(TowerSettingsTest, EachValueLoadsByItsRule)
{
    // One ini section and what must come out of it. Keys a case does not write are missing from
    // the file, so some checks also cover defaults.
    struct Case {
        const char* what;
        std::wstring lines;
        std::function<void(const mast::TowerSettings&)> check;
    };
    const Case cases[] = {
        {"cage count 0 takes 3", L"カゴ支持材数=0\r\n",
         [](const auto& s) { EXPECT_EQ(s.cageSupportCount, 3); }},
        {"plate count 0 with the switch off", L"プレート数=0\r\nプレート作図フラグ=1\r\n",
         [](const auto& s) {
             // The count overrules the stored flag: the file says 1 for the plates, but with a
             // count of 0 they load as switched off.
             EXPECT_EQ(s.plateCount, 0);
             EXPECT_EQ(s.plateSwitch, 0);
         }},
        {"plate count -2 takes 0", L"プレート数=-2\r\n",
         [](const auto& s) { EXPECT_EQ(s.plateCount, 0); }},
        {"plate count 2 switches plates on", L"プレート数=2\r\n",
         [](const auto& s) { EXPECT_EQ(s.plateSwitch, 1); }},
        {"empty ladder support count takes 20", L"梯子支持材数=\r\n",
         [](const auto& s) { EXPECT_EQ(s.ladderSupportCount, 20); }},
        {"ladder support count 1 stays", L"梯子支持材数=1\r\n",
         [](const auto& s) { EXPECT_EQ(s.ladderSupportCount, 1); }},
        {"inner trim 0.05 takes 25 degrees", L"内側トリム角度=0.05\r\n外側トリム角度=30\r\n",
         [](const auto& s) {
             // The file holds degrees and the settings hold radians, so the check converts back
             // and allows for rounding. A stored 0.05 is refused and gives 25, while 30 is taken
             // as it stands.
             EXPECT_NEAR(s.innerTrimRad * 180 / 3.141592653589793, 25, 1e-9);
             EXPECT_NEAR(s.outerTrimRad * 180 / 3.141592653589793, 30, 1e-9);
         }},
        {"unknown side kind takes 丸鋼", L"側面鋼材種類=鉄\r\n支持鋼材種類=Ｌ形鋼\r\n",
         [](const auto& s) {
             // The name and the index must always agree. The unknown 鉄 becomes 丸鋼 with index 0,
             // and the valid Ｌ形鋼 keeps its name and gets index 3.
             EXPECT_EQ(s.side.kindName, L"丸鋼");
             EXPECT_EQ(s.side.kindIndex, 0);
             EXPECT_EQ(s.support.kindName, L"Ｌ形鋼");
             EXPECT_EQ(s.support.kindIndex, 3);
         }},
        {"cage kind パイプ takes 平鋼", L"カゴ材種類=パイプ\r\n",
         [](const auto& s) {
             // パイプ is one of the four kinds offered for other members, but not a valid cage kind,
             // so the load replaces it.
             EXPECT_EQ(s.cage.kindName, L"平鋼");
             EXPECT_EQ(s.cage.kindIndex, 1);
         }},
        {"fixed values whatever is stored",
         L"中間の支持材間高さ=450\r\n一番上の支持材間高さ=10\r\n梯子幅=800\r\n梯子上部高さ=9\r\n"
         L"カゴ作図フラグ=0\r\n梯子上部作図フラグ=0\r\n",
         [](const auto& s) {
             // These keys are in the file with other values, yet the load gives its fixed ones.
             // The ladder width is 500 although 800 is stored.
             EXPECT_EQ(s.middleSupportSpacing, 300);
             EXPECT_EQ(s.topSupportSpacing, 300);
             EXPECT_EQ(s.ladderWidth, 500);
             EXPECT_EQ(s.ladderTopHeight, 0);
             EXPECT_EQ(s.cageSwitch, 1);
             EXPECT_EQ(s.ladderTopSwitch, 1);
         }},
        {"lengths below 0.5 take their defaults, others stay",
         L"一番下の支持材間高さ=0.4\r\nステージ高さ=abc\r\n外側の半径=1500\r\n",
         [](const auto& s) {
             // 0.4 is below the limit and "abc" is no number, so both take the default of their
             // own key. The last two checks are for keys missing from the file.
             EXPECT_EQ(s.bottomSupportSpacing, 200);
             EXPECT_EQ(s.stageHeight, 5000);
             EXPECT_EQ(s.stageOuterRadius, 1500);
             EXPECT_EQ(s.cageHoldClearance, 100);
             EXPECT_EQ(s.baseThickness, 6);
         }},
        {"stage support kind as stored, index 0", L"手摺支持鋼材メンバー名=L50x50x6\r\n",
         [](const auto& s) {
             // A missing kind is left empty here, whereas an unknown side kind falls back to 丸鋼.
             EXPECT_EQ(s.stageSupport.kindName, L"");
             EXPECT_EQ(s.stageSupport.kindIndex, 0);
             EXPECT_EQ(s.stageSupport.memberName, L"L50x50x6");
         }},
        {"layer and plate colour missing", L"梯子画層=\r\n",
         [](const auto& s) {
             EXPECT_EQ(s.layerName, L"3DMAST");
             EXPECT_EQ(s.plateColor, 41);
             EXPECT_EQ(s.baseColor, 246);
         }},
        {"plate colour 5, cage support colour missing", L"プレート色=5\r\n梯子画層=TOWER\r\n",
         [](const auto& s) {
             // The plate colour and the cage support colour are separate keys: storing 5 for the
             // plates leaves the cage supports at 41.
             EXPECT_EQ(s.plateColor, 5);
             EXPECT_EQ(s.cageSupportColor, 41);
             EXPECT_EQ(s.layerName, L"TOWER");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset, a value from the case before could pass for one that this load had
        // set.
        mast::ResetTowerSettings();
        WriteTower(c.lines);
        mast::LoadTowerSettings();
        mast::LoadTowerLook();
        c.check(Tower());
    }
}

TEST_F(TowerSettingsTest, TheMemberBuildersGetTheLoadedSteelAndLayer)
{
    WriteTower(
        L"側面鋼材種類=平鋼\r\n側面鋼材メンバー名=FB50x6\r\nカゴ材種類=丸鋼\r\n"
        L"手摺支持鋼材種類=Ｌ形鋼\r\n手摺支持鋼材メンバー名=L50x50x6\r\n梯子画層=TOWER\r\n");
    mast::LoadTowerSettings();
    mast::LoadTowerLook();
    // The members are drawn from the shared Steel3D state, not from Tower(), so the sharing has to
    // follow both loads or it would pass on old steel and layer names.
    mast::ShareTowerSteel();
    const steel3d::SteelState& state = steel3d::Steel3D_State();
    EXPECT_EQ(state.side.kind, L"平鋼");
    EXPECT_EQ(state.side.name, L"FB50x6");
    EXPECT_EQ(state.cage.kind, L"丸鋼");
    // The support kind is not in the file, so this is the default chosen by the load, passed on
    // like a stored value.
    EXPECT_EQ(state.support.kind, L"丸鋼");
    EXPECT_EQ(state.handrailSupport.name, L"L50x50x6");
    EXPECT_EQ(state.towerLayer, L"TOWER");
}

TEST_F(TowerSettingsTest, SavingWritesLengthsAboveHalfWithTwoDecimalsAndCountsByTheirRules)
{
    // The two counts load differently: the ladder's 1 is kept, while the cage's 0 would load as 3.
    WriteTower(L"梯子支持材数=1\r\nカゴ支持材数=0\r\n");
    mast::LoadTowerSettings();
    mast::TowerSettings& s = Tower();
    EXPECT_EQ(s.ladderSupportCount, 1);
    s.stageThickness = 0.5;  // not above 0.5: not written
    s.stageHeight = 4321.126;
    s.cageSupportCount = 0;  // not written
    s.cageSwitch = 0;
    s.side.memberName = L"";  // not written
    s.cage.kindIndex = -1;    // no kind selected: not written
    mast::SaveTowerSettings();

    EXPECT_EQ(Stored(L"梯子支持材数"), L"1") << "a stored 1 is not written back";
    // The 0 is the one written at the start of the test: the save skipped the key and left the old
    // line as it was.
    EXPECT_EQ(Stored(L"カゴ支持材数"), L"0");
    EXPECT_EQ(Stored(L"ステージ厚"), L"<none>");
    // 4321.126 is rounded to two decimals, not cut off, which would give 4321.12.
    EXPECT_EQ(Stored(L"ステージ高さ"), L"4321.13");
    // This key was not in the file. The save also writes values that came from defaults, so a
    // first save adds keys.
    EXPECT_EQ(Stored(L"梯子幅"), L"500.00");
    EXPECT_EQ(Stored(L"梯子上部高さ"), L"<none>") << "a height of 0 is never written";
    EXPECT_EQ(Stored(L"カゴ作図フラグ"), L"0");
    EXPECT_EQ(Stored(L"プレート作図フラグ"), L"0");
    // A plate count of 0 is written, while a cage support count of 0 is not, so the two counts
    // cannot share one rule.
    EXPECT_EQ(Stored(L"プレート数"), L"0");
    EXPECT_EQ(Stored(L"側面鋼材種類"), L"丸鋼");
    EXPECT_EQ(Stored(L"側面鋼材メンバー名"), L"<none>");
    EXPECT_EQ(Stored(L"カゴ材種類"), L"<none>");
    // The file had no kind for this member and the load leaves it empty, yet the save writes Ｌ形鋼.
    EXPECT_EQ(Stored(L"手摺支持鋼材種類"), L"Ｌ形鋼");
    EXPECT_EQ(Stored(L"カゴ支持材ホールド幅"), L"<none>") << "hold sizes are never written";
    EXPECT_EQ(Stored(L"内側トリム角度"), L"<none>");
    EXPECT_EQ(Stored(L"梯子画層"), L"<none>");

    // A count of 6 replaces the stored 1, which shows that the key was skipped before because of
    // its value.
    s.ladderSupportCount = 6;
    mast::SaveTowerSettings();
    EXPECT_EQ(Stored(L"梯子支持材数"), L"6");
}

TEST_F(TowerSettingsTest, SavingKeepsTheSampleFilesEncodingAndEveryOtherLine)
{
    const fs::path sample = fs::path(KX_SOURCE_ROOT) / "data" / "System" / "KxConfig.ini";
    fs::copy_file(sample, ConfigFile(), fs::copy_options::overwrite_existing);
    // Binary mode keeps the CRLF line ends and the encoded bytes as they are, so that the
    // comparison is byte for byte.
    auto bytes = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes(ConfigFile());
    mast::LoadTowerSettings();
    mast::LoadTowerLook();
    Tower().stageHeight = 6100;
    mast::SaveTowerSettings();

    const std::string after = bytes(ConfigFile());
    // The header is searched for in Cp932 bytes, as the sample file stores it; the UTF-16 literal
    // itself would never match.
    const std::string tower =
        host::Encode(L"[タワーステージ作図]", host::TextEncoding::Cp932).value();
    // The offset is found in the old bytes and used for both files, so any change in length before
    // the tower section would fail the comparison.
    const std::size_t at = before.find(tower);
    ASSERT_NE(at, std::string::npos) << "the sample has the tower section";
    EXPECT_EQ(after.substr(0, at), before.substr(0, at)) << "the lines before it are kept";
    EXPECT_NE(
        after.find(host::Encode(L"ステージ高さ=6100.00\r\n", host::TextEncoding::Cp932).value()),
        std::string::npos);
    // The save does not write the layer itself, so the value found here is the sample's own line,
    // still readable after the save.
    EXPECT_EQ(Stored(L"梯子画層"), L"3DMAST");
}

TEST_F(TowerSettingsTest, MemberNamesGiveTheirSizes)
{
    // Pipe names carry no usable size, so they are looked up: P40 is second in the list and gives
    // the second diameter, 48.6. P50 is not listed and fails.
    mast::Catalogues().pipeNames = {L"25A", L"P40"};
    mast::Catalogues().pipeDiameters = {L"34.0", L"48.6"};
    struct Case {
        int type;
        const wchar_t* name;
        int result;
        double first;
        double second;
    };
    // For an angle the second size is the other leg, not the thickness: L50x50x6 gives 50 and 50.
    // A second size that cannot be read becomes 0, as in FB9x, but a bad first size fails the
    // whole name, as in FBx9 or L0.4x50.
    const Case cases[] = {
        {1, L"FB50x6", 0, 50, 6},  {2, L"L50x50x6", 0, 50, 50}, {3, L"L65x6", 0, 65, 0},
        {4, L"RBφ16", 0, 16, 0},   {1, L"RB16", -1, 7, 7},      {2, L"FB9x", 0, 9, 0},
        {3, L"Lx50", -1, 7, 7},    {4, L"P40", 0, 48.6, 0},     {1, L"P50", -1, 7, 7},
        {2, L"φ22", 0, 22, 0},     {3, L"Aφ22", -1, 7, 7},      {4, L"FBx9", -1, 7, 7},
        {1, L"L0.4x50", -1, 7, 7}, {2, L"H100", -1, 7, 7},
    };
    // The index is the type number passed to ParseMemberSize. The numbers start at 1, so place 0
    // is empty and no case may use it.
    mast::TowerMember* members[] = {nullptr, &Tower().side, &Tower().support, &Tower().stageSupport,
                                    &Tower().cage};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        mast::TowerMember& member = *members[c.type];
        member.memberName = c.name;
        // 7 is a marker that no case yields as a size. Where the result is -1, both sizes must
        // still be 7: a name that cannot be read leaves the old sizes alone.
        member.size1 = 7;
        member.size2 = 7;
        EXPECT_EQ(mast::ParseMemberSize(c.type), c.result);
        EXPECT_DOUBLE_EQ(member.size1, c.first);
        EXPECT_DOUBLE_EQ(member.size2, c.second);
    }
    // 5 is past the last member and is refused by its number, whatever the names are.
    EXPECT_EQ(mast::ParseMemberSize(5), -1);
}

}  // namespace
