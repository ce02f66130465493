// The connection-point attribute lists on a small parts library of the case's own: kinds,
// divisions, purposes, duct types and materials in their order files' order, piping materials
// and diameters from their files, the size lists from the size files or built in, and the
// defaults of a new point.
#include "AddIn/KXUserParts/lists/connection_point_lists.h"

#include "AddIn/KXUserParts/tests/up_fixture.h"

#include "host/ui/transcript.h"

namespace kxup_test {
namespace {

using Names = host::StringList;

// Piping: 給水 (鋼管, VP) and 排水 below 経路\配管, 鋼管's materials SGP and VLP, SGP's diameters
// 15, 20, 25. Ducts: 角ダクト with the purposes 一般 and 排気; 一般's types B (1) and A (2).
class ListsTest : public UpFixture {
protected:
    void SetUp() override
    {
        UpFixture::SetUp();
        const fs::path pipe = PartsFolder() / "経路" / "配管";
        WriteCp932(pipe / "配管.odr", L"給水|1\r\n排水|2\r\n");
        WriteCp932(pipe / "給水" / "給水.odr", L"鋼管|1\r\nVP|2\r\n");
        WriteCp932(pipe / "給水" / "鋼管" / "鋼管.csv", L"a|b\r\n");
        WriteCp932(pipe / "給水" / "VP" / "VP.csv", L"a|b\r\n");
        WriteCp932(pipe / "給水" / "鋼管" / "材質定義.mtl", L"SGP|VLP|\r\n");
        fs::create_directories(pipe / "排水");
        WriteCp932(SystemFolder() / "材質" / "SGP-RT.csv", L"15|SGP|\r\n20|SGP|\r\n25|SGP|\r\n");
        const fs::path duct = PartsFolder() / "経路" / "ダクト";
        WriteCp932(duct / "ダクト.odr", L"角ダクト|1\r\n");
        WriteCp932(duct / "角ダクト" / "一般" / "一般.csv", L"a|b\r\n");
        WriteCp932(duct / "角ダクト" / "排気" / "排気.csv", L"a|b\r\n");
        WriteCp932(duct / "角ダクト" / "一般" / "一般.odr", L"A|2\r\nB|1\r\n");
        fs::create_directories(duct / "角ダクト" / "排気" / "低圧");
    }
    kxup::ConnectionPointLists m_lists;
};

TEST(OrderFiles, NamesGoToTheirPositionsAndPositionsBeyondThePairsAreDropped)
{
    EXPECT_EQ(kxup::OrderedNames({L"A", L"2", L"B", L"1"}), (Names{L"B", L"A"}));
    EXPECT_EQ(kxup::OrderedNames({L"A", L"2", L"B", L"3"}), (Names{L"A"}));
    EXPECT_EQ(kxup::OrderedNames({L"A", L"1", L"B", L"1"}), (Names{L"A"}));
    EXPECT_TRUE(kxup::OrderedNames({}).empty());
}

TEST_F(ListsTest, KindsDivisionsAndPurposesOfPipesAndDucts)
{
    Names list;
    std::wstring kind;
    m_lists.BuildKindList(list, kind);
    EXPECT_EQ(list, (Names{L"配管", L"ダクト"}));
    EXPECT_EQ(kind, L"配管");

    std::wstring division = L"排水";
    m_lists.BuildDivisionList(L"配管", list, division);
    EXPECT_EQ(list, (Names{L"給水", L"排水"}));
    EXPECT_EQ(division, L"排水") << "a listed choice stays";
    division = L"消火";
    m_lists.BuildDivisionList(L"配管", list, division);
    EXPECT_EQ(division, L"給水");

    std::wstring purpose = L"vp";
    m_lists.BuildPurposeList(L"配管", L"給水", list, purpose);
    EXPECT_EQ(list, (Names{L"鋼管", L"VP"}));
    EXPECT_EQ(purpose, L"VP");
    purpose = L"x";
    m_lists.BuildPurposeList(L"ダクト", L"角ダクト", list, purpose);
    EXPECT_EQ(list, (Names{L"一般", L"排気"})) << "the folders holding the tables";
    EXPECT_EQ(purpose, L"一般");
    purpose = L"残る";
    m_lists.BuildPurposeList(L"配管", L"排水", list, purpose);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(purpose, L"残る") << "no table: the choice is kept";
}

TEST_F(ListsTest, DuctTypesAndMaterialsFollowTheOrderFileElseTheFoldersElseOneSpace)
{
    Names list;
    std::wstring type = L"A";
    m_lists.BuildTypeList(L"ダクト", L"角ダクト", L"一般", list, type);
    EXPECT_EQ(list, (Names{L"B", L"A"}));
    EXPECT_EQ(type, L"B");
    m_lists.BuildTypeList(L"ダクト", L"角ダクト", L"排気", list, type);
    EXPECT_EQ(list, (Names{L"低圧"})) << "no order file: the folders";
    m_lists.BuildTypeList(L"ダクト", L"角ダクト", L"還気", list, type);
    EXPECT_EQ(list, (Names{L" "}));
    EXPECT_EQ(type, L" ");
    m_lists.BuildTypeList(L"配管", L"給水", L"鋼管", list, type);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(type.empty());

    std::wstring material;
    m_lists.BuildMaterialList(L"ダクト", L"角ダクト", L"一般", L"B", list, material);
    EXPECT_EQ(list, (Names{L" "}));
    m_lists.BuildMaterialList(L"配管", L"給水", L"鋼管", L"", list, material);
    EXPECT_EQ(list, (Names{L"SGP", L"VLP"}));
    EXPECT_EQ(material, L"SGP");
    material = L"vlp";
    m_lists.BuildMaterialList(L"配管", L"給水", L"鋼管", L"", list, material);
    EXPECT_EQ(material, L"VLP");
    material = L"残る";
    m_lists.BuildMaterialList(L"配管", L"", L"鋼管", L"", list, material);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(material, L"残る");
}

TEST_F(ListsTest, SizesFromTheSizeFilesOrBuiltIn)
{
    Names list;
    std::wstring width, height;
    m_lists.ReadSizeFiles();  // no user-parts folder set
    m_lists.BuildWidthList(list, width);
    m_lists.BuildHeightList(list, height);
    ASSERT_EQ(list.size(), 100u);
    EXPECT_EQ(list.front(), L"100");
    EXPECT_EQ(list[1], L"125");
    EXPECT_EQ(list[95], L"2475");
    EXPECT_EQ((Names(list.end() - 4, list.end())), (Names{L"2500", L"2550", L"2600", L"2650"}));
    EXPECT_EQ(width, L"400");
    EXPECT_EQ(height, L"300");

    const fs::path userParts = Folder() / "ﾕｰｻﾞ部品";
    WriteCp932(userParts / "SizeWData.txt", L"200\r\n250\r\n300\r\n");
    SetMain(L"ﾕｰｻﾞ部品Path", host::PathToText(userParts));
    m_lists.ReadSizeFiles();
    struct Row {
        const wchar_t* choice;
        const wchar_t* settled;
    } rows[] = {{L"", L"200"}, {L"0", L"200"}, {L"275", L"275"}, {L"-5", L"200"}};
    for (const Row& row : rows) {
        std::wstring choice = row.choice;
        m_lists.BuildWidthList(list, choice);
        EXPECT_EQ(list, (Names{L"200", L"250", L"300"}));
        EXPECT_EQ(choice, row.settled) << host::ToUtf8(row.choice);
    }
    WriteCp932(userParts / "SizeWData.txt", L"300|400.0|500\r\n");
    m_lists.ReadSizeFiles();
    width.clear();
    m_lists.BuildWidthList(list, width);
    EXPECT_EQ(width, L"400") << "the data list holds 400";

    std::wstring diameter;
    m_lists.BuildDiameterList(L"ダクト", L"", list, diameter);
    EXPECT_EQ(list, (Names{L"100", L"125", L"150", L"175", L"200", L"225", L"250", L"275", L"300",
                           L"350", L"400", L"450", L"500"}));
    EXPECT_EQ(diameter, L"150");
}

TEST_F(ListsTest, PipingDiametersComeFromTheMaterialsFile)
{
    Names list;
    std::wstring diameter = L"20";
    m_lists.BuildDiameterList(L"配管", L"SGP", list, diameter);
    EXPECT_EQ(list, (Names{L"15", L"20", L"25"}));
    EXPECT_EQ(diameter, L"20");
    diameter = L"32";
    m_lists.BuildDiameterList(L"配管", L"SGP", list, diameter);
    EXPECT_EQ(diameter, L"15");
    diameter = L"残る";
    m_lists.BuildDiameterList(L"配管", L"CU", list, diameter);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(diameter, L"残る");
}

TEST_F(ListsTest, RisersAndPointNumbers)
{
    Names list;
    std::wstring riser;
    m_lists.BuildRiserList(list, riser);
    EXPECT_EQ(list, (Names{L"無", L"有"}));
    EXPECT_EQ(riser, L"有");
    std::wstring number = L"2";
    m_lists.BuildPointNumberList(3, list, number);
    EXPECT_EQ(list, (Names{L"1", L"2", L"3"}));
    EXPECT_EQ(number, L"2");
    number = L"4";
    m_lists.BuildPointNumberList(3, list, number);
    EXPECT_EQ(number, L"0");
    m_lists.BuildPointNumberList(0, list, number);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(number.empty());
}

TEST_F(ListsTest, ANewPointIsAPipeWithTheFirstEntryOfEachList)
{
    const kxup::PointColumns columns = m_lists.NewPointDefaults();
    EXPECT_EQ(columns[0], L"配管");
    EXPECT_EQ(columns[1], L"給水");
    EXPECT_EQ(columns[2], L"鋼管");
    EXPECT_EQ(columns[4], L"SGP");
    EXPECT_EQ(columns[7], L"15");
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_F(ListsTest, WithoutASystemFolderThePipingListsSaySoAndAreStillBuilt)
{
    RemoveMain(L"ｼｽﾃﾑ");
    Names list;
    std::wstring division;
    m_lists.BuildDivisionList(L"配管", list, division);
    EXPECT_EQ(list, (Names{L"給水", L"排水"}));
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              L"システムパスが取得出来ません。\n処理を継続出来ません。");
}

}  // namespace
}  // namespace kxup_test
