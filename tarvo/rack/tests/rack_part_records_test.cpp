// The records of committed rack parts: the KX_LINK layouts, the SSP1 and SSP2 texts of fittings,
// and the part table a part's records start from when the palette's category and division go
// into its path.
#include "tarvo/rack/rack_part_records.h"

#include "kxcomn/data/settings.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/base/encoding.h"

#include <string>

namespace tarvo::rack {
namespace {

// The text 強電 occurs twice, as the category folder and at the start of the file name. Only the
// folder may change, so the replacement has to go by position in the path and not by searching for
// the text.
constexpr wchar_t kTable[] =
    L"C:\\kx\\Parts\\経路\\配線\\強電\\幹線設備\\ｹｰﾌﾞﾙﾗｯｸ\\強電用ケ－ブルラック（親桁表現）.csv";

TEST(RackPartRecordsTest, StraightPieceLink)
{
    // The fifth argument is written with one decimal even when it is whole, and no bar closes the
    // record.
    EXPECT_EQ(RackStraightLinkRecord(0, false, L"強電", L"幹線設備", 0.0, 0),
              L"4|0|1|LRDF0|強電|幹線設備|0.0|0");
    EXPECT_EQ(RackStraightLinkRecord(1, true, L"弱電", L"通信", 30.0, 1),
              L"4|1|5|LRDF1|弱電|通信|30.0|1")
        << "field 2 is 5 in a section drawing";
}

TEST(RackPartRecordsTest, FittingLinkRewritesRiserKinds)
{
    // Field 2 is the kind except for two pairs: 5 with LRDF0 becomes 3, and 6 with LRDF1 becomes
    // 4. Neither part decides alone, since 5 stays 5 with LJDF50 and 2 stays 2 with LRDF0.
    struct Case {
        int kind;
        const wchar_t* code;
        const wchar_t* expected;
    } cases[] = {
        {1, L"LJDF20", L"4|0|1|LJDF20|強電|幹線設備"},
        {5, L"LRDF0", L"4|0|3|LRDF0|強電|幹線設備"},
        {6, L"LRDF1", L"4|0|4|LRDF1|強電|幹線設備"},
        {5, L"LJDF50", L"4|0|5|LJDF50|強電|幹線設備"},
        {2, L"LRDF0", L"4|0|2|LRDF0|強電|幹線設備"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.code) + " " + std::to_string(c.kind));
        EXPECT_EQ(RackFittingLinkRecord(0, c.kind, c.code, L"強電", L"幹線設備"), c.expected);
    }
}

TEST(RackPartRecordsTest, SizeTextsByPartType)
{
    // Entries 0 to 3 go into SSP1 and the values from entry 4 on into SSP2: one for types 2, 8 and
    // 10, two for type 3, four for type 4. Type 5 writes one pair twice, entries 0 and 1 when
    // first is true, otherwise 2 and 3. Numbers are padded to five characters and joined by a
    // blank, so 45 and 150 give two blanks between them. The fixed 90.0 has no padding.
    const RackParamRecord r{300, 100, 200, 50, 45, 150, 60, 70, 0, 0, 1};
    struct Case {
        int type;
        bool first;
        const wchar_t* ssp1;
        const wchar_t* ssp2;
    } cases[] = {
        {2, true, L"300.0 100.0 200.0 50.0 ", L"45.0 "},
        {8, true, L"300.0 100.0 200.0 50.0 ", L"45.0 "},
        {5, true, L"300.0 100.0 300.0 100.0", L"90.0"},
        {5, false, L"200.0 50.0  200.0 50.0 ", L"90.0"},
        {3, true, L"300.0 100.0 200.0 50.0 ", L"45.0  150.0"},
        {4, true, L"300.0 100.0 200.0 50.0 ", L"45.0  150.0 60.0  70.0 "},
        {10, true, L"300.0 100.0 200.0 50.0 ", L"45.0 "},
        {6, true, L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const RackSizeTexts texts = RackFittingSizeTexts(c.type, r, c.first);
        EXPECT_EQ(texts.ssp1, c.ssp1);
        EXPECT_EQ(texts.ssp2, c.ssp2);
    }
    RackParamRecord noAngle = r;
    // Entry 4 is the angle. A zero there gives the fixed text 90.0 and not a padded 0.0.
    noAngle[4] = 0;
    EXPECT_EQ(RackFittingSizeTexts(2, noAngle, true).ssp2, L"90.0") << "a bend without angle";
}

class RackCommittedTableTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        // The base class goes first because the settings file used below belongs to its set-up.
        TarvoTest::SetUp();
        UseSettingsText("");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
    }
    void TearDown() override
    {
        // The ini path is set through a free function and not held in the fixture, so it is
        // emptied here, before the base class tears down, and does not reach the next test.
        KxComn_SetIniFile(L"");
        TarvoTest::TearDown();
    }
};

TEST_F(RackCommittedTableTest, CategoryAndDivisionStayInsideThePartsFolder)
{
    // A category or division must be a single plain folder name. An empty name, a parent step,
    // either slash or a drive gives an empty path, not the unchanged table, so a caller has to
    // check for empty before opening it. One bad name is enough, even when the other is good.
    struct Case {
        const wchar_t* category;
        const wchar_t* division;
        const wchar_t* expected;
    } cases[] = {
        {L"弱電", L"通信",
         L"C:\\kx\\Parts\\経路\\配線\\弱電\\通信\\ｹｰﾌﾞﾙﾗｯｸ\\強電用ケ－ブルラック（親桁表現）.csv"},
        {L"", L"通信", L""},
        {L"弱電", L"", L""},
        {L"..", L"通信", L""},
        {L"弱電", L"..\\..\\..", L""},
        {L"a\\b", L"通信", L""},
        {L"D:", L"通信", L""},
        {L"\\root", L"通信", L""},
        {L"弱電", L"x/y", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.category) + L"|" + c.division));
        EXPECT_EQ(RackCommittedTablePath(kTable, c.category, c.division), c.expected);
    }
    // A path that names no rack part table takes nothing of the palette.
    EXPECT_EQ(RackCommittedTablePath(L"C:\\kx\\Parts\\経路部品\\ｹｰﾌﾞﾙﾗｯｸ\\親桁\\水平エルボ.csv",
                                     L"..", L""),
              L"C:\\kx\\Parts\\経路部品\\ｹｰﾌﾞﾙﾗｯｸ\\親桁\\水平エルボ.csv");
    EXPECT_EQ(RackCommittedTablePath(L"", L"弱電", L"通信"), L"");
}

TEST_F(RackCommittedTableTest, TableRecordsAndItems)
{
    // The file is written below the fixture's installation folder but read back as
    // C:\kx\Parts\table.csv, so the reader has to map that path. Both lines begin with r|g and
    // together form record 0.
    const std::filesystem::path table = Installation() / "Parts" / "table.csv";
    tarvo::testing::WriteBytes(table, *host::Encode(L"r|g|S401|0|0|0|1|1|\r\nr|g|S304|0|0|0|2|1|\r\n",
                                                    host::TextEncoding::Cp932));
    host::StringList record;
    EXPECT_FALSE(ReadRackTableRecord(L"C:\\kx\\Parts\\none.csv", 0, record));
    EXPECT_TRUE(record.empty());
    ASSERT_TRUE(ReadRackTableRecord(L"C:\\kx\\Parts\\table.csv", 0, record));
    // One leading entry and then an item for each of the two lines, which is why S401 is at index
    // 1.
    ASSERT_EQ(record.size(), 3u);
    SetRackRecordItem(record, L"S401", L"2500");
    SetRackRecordItem(record, L"SSP2", L"90.0");
    EXPECT_EQ(record.size(), 3u) << "an item the table lacks is not added";
    // With the last argument true the missing item is appended at the end, with 1|1|99|1| as its
    // remaining fields.
    SetRackRecordItem(record, L"SSP2", L"90.0", true);
    ASSERT_EQ(record.size(), 4u);
    // Ten characters cover the id, the value and both bars; the fields after them are not
    // compared.
    EXPECT_EQ(record[1].substr(0, 10), L"S401|2500|");
    EXPECT_EQ(record[3], L"SSP2|90.0|1|1|99|1|");
}

}  // namespace
}  // namespace tarvo::rack
