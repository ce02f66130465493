/*
 * Covers the way from a part drawing's path to the attribute items of that part. The path is first
 * turned into the name of an attribute file and into a part name, then the file's rows become one
 * part of the table, with scale, height and titles filled in from the object and the title table.
 * Other tests write damaged files of their own and check both the items that survive and the
 * messages in the transcript. The class's file and settings helpers are tested at the end.
 */
#include "attribute_fixture.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_attribute_files.h"
#include "kxcomn/data/tables.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using host::StringList;
using kxcomn::AttributeItem;
using kxcomn::AttributePart;

TEST(AttributeFileName, FollowsThePartDrawingsName)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* file;
    };
    // A hyphen with exactly two digits before ".dxf" marks a view and is dropped, so all views of
    // a part share one file: 機器A-01.dxf and 機器A-02.dxf both lead to 機器A.csv. Other names just
    // change their extension, and CSV and CSW paths stay as they are, case included.
    const Case cases[] = {
        {L"C:\\P\\ファン\\機器A-01.dxf", L"C:\\P\\ファン\\機器A.csv"},  // a view drawing
        {L"C:\\P\\ファン\\機器A-01.DXF", L"C:\\P\\ファン\\機器A.csv"},
        {L"C:\\P\\ファン\\機器A-1.dxf", L"C:\\P\\ファン\\機器A-1.csv"},  // one digit
        {L"C:\\P\\ファン\\機器A-123.dxf", L"C:\\P\\ファン\\機器A-123.csv"},
        {L"C:\\P\\ファン\\機器A-0x.dxf", L"C:\\P\\ファン\\機器A-0x.csv"},
        {L"C:\\P\\ファン\\機器A-01.dwg", L"C:\\P\\ファン\\機器A-01.csv"},  // only ".dxf" views
        {L"C:\\P\\ファン\\機器A.CSW", L"C:\\P\\ファン\\機器A.CSW"},        // the file itself
        {L"C:\\P\\ファン\\機器A.Csv", L"C:\\P\\ファン\\機器A.Csv"},
        {L"C:\\P.d\\ファン", L"C:\\P.d\\ファン.csv"},  // no extension
        {L"/p/ファン/機器A-02.dxf", L"/p/ファン/機器A.csv"},
        {L"機器A-01.dxf", L"機器A.csv"},  // no folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        EXPECT_EQ(kxcomn::AttributeFileName(c.path), c.file);
    }
}

// The standard-parts folder of the settings fixture is C:\KX\Parts.
class PartNameTest : public kxcomn_test::SettingsFixture {};

TEST_F(PartNameTest, IsTheFolderOrTheRoutePartsSubFolder)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* name;
    };
    // Normally the name is the folder that holds the file. Below 経路部品 it is the whole chain of
    // folders under it, joined with "/", so ダクト\角 gives ダクト/角. A file directly in 経路部品, or one
    // without a folder, has no name. Both kinds of slash are accepted.
    const Case cases[] = {
        {L"C:\\KX\\Parts\\機器\\ファン\\機器A.csv", L"ファン"},
        {L"C:/KX/Parts/機器/ファン/機器A.csv", L"ファン"},
        {L"ファン\\機器A.csv", L"ファン"},
        {L"機器A.csv", L""},
        {L"C:\\KX\\Parts\\経路部品\\ダクト\\角\\角ダクト.csv", L"ダクト/角"},
        {L"C:/KX/Parts/経路部品/ダクト/角/角ダクト.csv", L"ダクト/角"},
        {L"C:\\KX\\Parts\\経路部品\\配管\\鋼管.csv", L"配管"},
        {L"C:\\KX\\Parts\\経路部品\\直下.csv", L""},
        // Another folder than the standard-parts one keeps its whole folder path.
        {L"D:\\経路部品\\配管\\鋼管.csv", L"D:/経路部品/配管"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        EXPECT_EQ(kxcomn::PartNameOfAttributeFile(c.path), c.name);
    }
    SetMainKey(L"環境設定", L"標準部品", nullptr);
    // Without the key the route-parts folder cannot be located, so a path through it gives no
    // name. An ordinary part is still named, since its own folder is enough.
    EXPECT_EQ(kxcomn::PartNameOfAttributeFile(L"C:\\KX\\Parts\\経路部品\\配管\\鋼管.csv"), L"");
    EXPECT_EQ(kxcomn::PartNameOfAttributeFile(L"C:\\KX\\Parts\\機器\\ファン\\機器A.csv"),
              L"ファン");
}

// Fixture attribute files (CP932) below the copied standard-parts folder:
//   機器\ファン\機器A.csv: S401 1000, S120 150, a row "#3|材質|SZAI|SGP|9|1|20|1", a row of
//     seven columns, "END", then S121 300
//   機器\ファン\機器A-1.csv: S120 200; 機器\ファン\機器A.CSW: S120 250, S121 250
//   機器\ファン\空.csv: empty; 経路部品\ダクト\角\角ダクト.csv: S121 400
class PartAttributeFileTest : public kxcomn_test::AttributeFixture {
protected:
    static StringList Ids(const AttributePart& part)
    {
        StringList ids;
        for (const auto& item : part)
            ids.push_back(item.at(kxcomn::kItemId));
        return ids;
    }
    CAttributeData m_data;
};

TEST_F(PartAttributeFileTest, ReadsTheAttributeFileOfAViewDrawing)
{
    m_data.m_dScale = 1.0;
    // Scale and height must be set before the read, because they are copied into the items as
    // these are built. S401 takes the height, so the 1000 in the file becomes 2500.
    m_data.m_dHeight = 2500.0;
    ASSERT_EQ(m_data.ReadData(PartsPath(L"機器\\ファン\\機器A-01.dxf"), 1), 0);
    ASSERT_EQ(m_data.m_attTable.size(), 1u);
    // The scale is padded to five characters, hence the blank in " 1.00". The row of seven columns
    // is missing here because an item needs eight. S121 has no title in the table and so gets its
    // ID in dashes.
    const AttributePart expected = {
        {L"ファン", L" 1.00", L"取付高さ", L"S401", L"2500", L"6", L"1", L"99", L"1"},
        {L"ファン", L" 1.00", L"口径", L"S120", L"150", L"1", L"1", L"10", L"1"},
        // Lines beginning with "#" and lines after "END" are data in attribute files.
        {L"ファン", L" 1.00", L"材質", L"SZAI", L"SGP", L"9", L"1", L"20", L"1"},
        {L"ファン", L" 1.00", L"--S121--", L"S121", L"300", L"6", L"0", L"99", L"0"},
    };
    EXPECT_EQ(m_data.m_attTable[0], expected);
}

TEST_F(PartAttributeFileTest, ScaleHeightAndTitlesAsAsked)
{
    m_data.m_dScale = 12.346;
    m_data.m_dHeight = 1234.5;
    ASSERT_EQ(m_data.ReadData(PartsPath(L"機器\\ファン\\機器A.dxf"), 0), 0);
    ASSERT_EQ(m_data.m_attTable.size(), 1u);
    const AttributeItem& first = m_data.m_attTable[0].at(0);
    // Two decimals, rounded: 12.346 gives 12.35, which fills the five places without a blank.
    EXPECT_EQ(first.at(kxcomn::kItemScale), L"12.35");
    // With 0 as the second argument no title is looked up, and a single blank stands in for it.
    EXPECT_EQ(first.at(kxcomn::kItemTitle), L" ");
    // The height is written without padding zeros, and its fraction is kept.
    EXPECT_EQ(first.at(kxcomn::kItemValue), L"1234.5");
    EXPECT_EQ(m_data.m_attTable[0].at(1).at(kxcomn::kItemValue), L"150");  // not S401: column 4
}

TEST_F(PartAttributeFileTest, WhichFileIsRead)
{
    struct Case {
        const wchar_t* path;
        StringList ids;
        const wchar_t* firstValue;
        const wchar_t* name;
    };
    // The values tell the files apart: S120 is 200 in 機器A-1.csv and 250 in 機器A.CSW, against 150 in
    // 機器A.csv. The "0" for 機器A.csv is the S401 height, which this test leaves unset, and not the
    // 1000 in the file.
    const Case cases[] = {
        {L"機器\\ファン\\機器A-1.dxf", {L"S120"}, L"200", L"ファン"},
        {L"機器\\ファン\\機器A.CSW", {L"S120", L"S121"}, L"250", L"ファン"},
        {L"機器/ファン/機器A.csv", {L"S401", L"S120", L"SZAI", L"S121"}, L"0", L"ファン"},
        {L"経路部品\\ダクト\\角\\角ダクト-01.dxf", {L"S121"}, L"400", L"ダクト/角"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        // Reading by path appends, so the part of the previous case must be removed before the
        // size is checked.
        m_data.FreeData(0);
        ASSERT_EQ(m_data.ReadData(PartsPath(c.path), 0), 0);
        ASSERT_EQ(m_data.m_attTable.size(), 1u);
        EXPECT_EQ(Ids(m_data.m_attTable[0]), c.ids);
        EXPECT_EQ(m_data.m_attTable[0].at(0).at(kxcomn::kItemValue), c.firstValue);
        EXPECT_EQ(m_data.m_attTable[0].at(0).at(kxcomn::kItemPartName), c.name);
    }
}

TEST_F(PartAttributeFileTest, EachReadAppendsAPart)
{
    ASSERT_EQ(m_data.ReadData(PartsPath(L"機器\\ファン\\機器A-1.dxf"), 0), 0);
    ASSERT_EQ(m_data.ReadData(PartsPath(L"機器\\ファン\\機器A.CSW"), 0), 0);
    // Reading from a path adds to the table, whereas reading from entities replaces it. A caller
    // can thus collect several parts in one table.
    ASSERT_EQ(m_data.m_attTable.size(), 2u);
    EXPECT_EQ(Ids(m_data.m_attTable[1]), (StringList{L"S120", L"S121"}));
}

TEST_F(PartAttributeFileTest, MissingOrEmptyFilesAppendNothing)
{
    // A file that is missing and one that is empty both count as success without a part; the
    // return value does not tell them from a normal read.
    for (const wchar_t* path : {L"機器\\ファン\\無い.dxf", L"機器\\ファン\\空.dxf"}) {
        SCOPED_TRACE(host::ToUtf8(path));
        EXPECT_EQ(m_data.ReadData(PartsPath(path), 1), 0);
        EXPECT_TRUE(m_data.m_attTable.empty());
    }
    SetMainKey(L"環境設定", L"標準部品", nullptr);
    // The key is needed even though the path is complete and the file exists. Both readers fail
    // alike and leave the table empty.
    EXPECT_EQ(m_data.ReadData(PartsPath(L"機器\\ファン\\機器A.dxf"), 0), -1);
    EXPECT_EQ(m_data.ReadData2(PartsPath(L"機器\\ファン\\機器A.csv"), 0), -1);
    EXPECT_TRUE(m_data.m_attTable.empty());
}

// A damaged attribute file: a number item whose value is no finite number gets no value (no word
// or overflow is copied into the part's record), a row cut short is no item, and each is said
// once with the file, its line and the field. The table's other rows (a note, a size list) are
// no item and no fault.
TEST_F(PartAttributeFileTest, ADamagedAttributeFileIsNamedAndNoBadNumberIsCopied)
{
    const fs::path file = PartsFolder() / "機器" / "ファン" / "壊れ.csv";
    // The unnamed stream is destroyed at the end of this statement, so the file is written out and
    // closed before it is read. "1e999" is written like a number but is too large for a double.
    std::ofstream(file, std::ios::binary)
        << host::Encode(L"壊れ|ファン|S121|abc|6|1|2|1|\n壊れ|ファン|S122|1e999|6|1|3|1|\n"
                        L"壊れ|ファン|S303|給気|1|1|4|1|\n壊れ|ファン|S304|0\n"
                        L"壊れ|ファン|S305|0|abc|1|5|1|\n# width|height|thickness\n"
                        L"200|150|0.5\n400|300\n",
                        host::TextEncoding::Cp932)
               .value();
    // The transcript may hold lines from earlier work, and the count below must cover this test
    // alone.
    host::Transcript::Get().Clear();
    ASSERT_EQ(m_data.ReadData(PartsPath(L"機器\\ファン\\壊れ.dxf"), 0), 0);
    // The second read adds a second part but must not repeat the messages.
    ASSERT_EQ(m_data.ReadData(PartsPath(L"機器\\ファン\\壊れ.dxf"), 0), 0);
    ASSERT_EQ(m_data.m_attTable.size(), 2u);
    const AttributePart& part = m_data.m_attTable[0];
    // S304 is cut short and S305 has a type that is no number, so neither becomes an item. S121
    // and S122 stay in the part with an empty value.
    EXPECT_EQ(Ids(part), (StringList{L"S121", L"S122", L"S303"}));
    EXPECT_EQ(part.at(0).at(kxcomn::kItemValue), L"");
    EXPECT_EQ(part.at(1).at(kxcomn::kItemValue), L"");
    EXPECT_EQ(part.at(2).at(kxcomn::kItemValue), L"給気") << "a text item is not a number";
    std::vector<std::wstring> said;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        if (line.find(L"壊れ.csv:") != std::wstring::npos)
            said.push_back(line);
    ASSERT_EQ(said.size(), 4u) << "each once, though read twice";
    // Fields and lines are counted from 1 as they stand in the file, where the ID is field 3; an
    // item in memory has a different order.
    EXPECT_NE(said[0].find(L"壊れ.csv:1: field 4 (value) of S121: \"abc\""), std::wstring::npos);
    EXPECT_NE(said[1].find(L"壊れ.csv:2: field 4 (value) of S122: \"1e999\""), std::wstring::npos);
    EXPECT_NE(said[2].find(L"壊れ.csv:4: 4 fields, 8 are needed"), std::wstring::npos);
    EXPECT_NE(said[3].find(L"壊れ.csv:5: field 5 (type) of S305: \"abc\" is not a whole number"),
              std::wstring::npos);
}

TEST_F(PartAttributeFileTest, RowsRepeatingAnIdGiveNoSecondItemAndTheFirstRepeatIsNamed)
{
    const fs::path file = PartsFolder() / "機器" / "ファン" / "重複.csv";
    std::wstring text;
    for (int copy = 0; copy < 3; ++copy)
        text += L"重複|ファン|S121|400|6|1|2|1|\n重複|ファン|S122|300|6|1|3|1|\n";
    // A new ID after the repeats shows that reading goes on past them.
    text += L"重複|ファン|S303|SA|1|1|4|1|\n";
    std::ofstream(file, std::ios::binary) << host::Encode(text, host::TextEncoding::Cp932).value();
    host::Transcript::Get().Clear();
    ASSERT_EQ(m_data.ReadData(PartsPath(L"機器\\ファン\\重複.dxf"), 0), 0);
    ASSERT_EQ(m_data.m_attTable.size(), 1u);
    EXPECT_EQ(Ids(m_data.m_attTable[0]), (StringList{L"S121", L"S122", L"S303"}));
    std::vector<std::wstring> said;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        if (line.find(L"重複.csv:") != std::wstring::npos)
            said.push_back(line);
    ASSERT_EQ(said.size(), 1u) << "the first repeat only, not one line per repeated row";
    EXPECT_NE(said[0].find(L"重複.csv:3: field 3 (ID): S121 repeats line 1"), std::wstring::npos)
        << host::ToUtf8(said[0]);
}

TEST_F(PartAttributeFileTest, AFileCutAfterARowIsSaidAndItsRowsAreUsed)
{
    const fs::path file = PartsFolder() / "機器" / "ファン" / "切れ.csv";
    // The first row ends with CR LF and the second with nothing, as if the file had been cut
    // exactly after its last field.
    std::ofstream(file, std::ios::binary)
        << host::Encode(L"切れ|ファン|S121|400|6|1|2|1|\r\n切れ|ファン|S122|300|6|1|3|1|",
                        host::TextEncoding::Cp932)
               .value();
    host::Transcript::Get().Clear();
    ASSERT_EQ(m_data.ReadData(PartsPath(L"機器\\ファン\\切れ.dxf"), 0), 0);
    ASSERT_EQ(m_data.m_attTable.size(), 1u);
    // The last row has all its eight fields, so it still counts as an item; the missing line end
    // brings a message, not a loss.
    EXPECT_EQ(Ids(m_data.m_attTable[0]), (StringList{L"S121", L"S122"}));
    std::vector<std::wstring> said;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        if (line.find(L"切れ.csv:") != std::wstring::npos)
            said.push_back(line);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(L"切れ.csv:2: the last row has no line end"), std::wstring::npos)
        << host::ToUtf8(said[0]);
}

TEST_F(PartAttributeFileTest, ReadData2ReadsTheGivenFileItself)
{
    // The copy holds the single row of 機器A-1.csv but lies next to 機器A.csv, which gives four items.
    // The number of items therefore shows which file was read.
    fs::copy_file(PartsFolder() / "機器" / "ファン" / "機器A-1.csv",
                  PartsFolder() / "機器" / "ファン" / "機器A.txt");
    ASSERT_EQ(m_data.ReadData2(PartsPath(L"機器\\ファン\\機器A.txt"), 0), 0);
    // The same path goes through the naming rule here, which swaps ".txt" for ".csv" and so leads
    // to the other file.
    ASSERT_EQ(m_data.ReadData(PartsPath(L"機器\\ファン\\機器A.txt"), 0), 0);
    ASSERT_EQ(m_data.m_attTable.size(), 2u);
    EXPECT_EQ(Ids(m_data.m_attTable[0]), StringList{L"S120"});  // 機器A.txt
    EXPECT_EQ(Ids(m_data.m_attTable[1]).size(), 4u);            // 機器A.csv
    EXPECT_EQ(m_data.m_attTable[0].at(0).at(kxcomn::kItemPartName), L"ファン");
}

// Reaches the class's own file helpers.
class FileHelpers : public CAttributeData {
public:
    using CAttributeData::checkIndex;
    using CAttributeData::GetEnv;
    using CAttributeData::ReadConfigFile;
};

TEST_F(PartAttributeFileTest, TheClassReaderReadsEveryLineAsData)
{
    FileHelpers helpers;
    kxcomn::StringListArray rows;
    const std::wstring file = PartsPath(L"機器\\ファン\\機器A.csv");
    // The 1 skips the first line, which holds S401, and "3" keeps the third column, the ID.
    ASSERT_EQ(helpers.ReadConfigFile(file.c_str(), rows, 1, L"3", L"|", 0), 0);
    StringList ids;
    for (const auto* row : rows)
        ids.push_back(host::Join(*row, L","));
    // This reader does not judge the rows: the one with seven columns gives SXXX, and "END", which
    // has no third column, gives an empty text.
    EXPECT_EQ(ids, (StringList{L"S120", L"SZAI", L"SXXX", L"", L"S121"}));

    // No separator and no file leave the rows as they were.
    EXPECT_EQ(helpers.ReadConfigFile(file.c_str(), rows, 0, nullptr, nullptr, 0), -1);
    const std::wstring missing = PartsPath(L"無い.csv");
    EXPECT_EQ(helpers.ReadConfigFile(missing.c_str(), rows, 0, nullptr, L"|", 0), -1);
    // Five rows from the first call are still there after both failures.
    EXPECT_EQ(rows.size(), 5u);
    KxComn_RemoveAllFree(rows);

    // A null list selects every column; otherwise the column number must appear in the
    // comma-separated list.
    EXPECT_TRUE(helpers.checkIndex(nullptr, 7));
    EXPECT_TRUE(helpers.checkIndex(L"1,3", 3));
    EXPECT_FALSE(helpers.checkIndex(L"1,3", 2));
}

TEST_F(PartAttributeFileTest, GetEnvReadsTextOrNumbers)
{
    FileHelpers helpers;
    const std::wstring ini = MainFileText();
    std::wstring text = L"untouched";
    // With 0 the target is a std::wstring; the call with 4 below fills a std::int32_t. The pointer
    // passed has to fit that argument.
    EXPECT_EQ(helpers.GetEnv(&text, 0, ini.c_str(), L"環境設定", L"標準部品"), 0);
    EXPECT_EQ(text, PartsFolderText());
    std::int32_t weight = 0;
    EXPECT_EQ(helpers.GetEnv(&weight, 4, ini.c_str(), L"環境設定", L"経路線幅"), 0);
    EXPECT_EQ(weight, 30);
    text = L"untouched";
    // A missing key is reported by -1 and leaves the target alone, so a caller can set a default
    // beforehand.
    EXPECT_EQ(helpers.GetEnv(&text, 0, ini.c_str(), L"環境設定", L"無い"), -1);
    EXPECT_EQ(text, L"untouched");
}

}  // namespace
