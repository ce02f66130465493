// The customer モルヴァン's link file: its columns, the records of pipe pieces, sleeves, sealing
// sockets and route symbols, and the file's lines grouped by destination, hot water after water
// supply, equal pieces summed and sleeves shortened by their sockets.
#include "AddIn/KxAinReport/output/link_file.h"
#include "AddIn/KxAinReport/output/link_records.h"
#include "AddIn/KxAinReport/tests/takeoff_fixture.h"

#include <map>

namespace kxreport::testing {
namespace {

using Values = std::map<std::wstring, std::wstring>;

// The customer's code table: the quantity, size, use, member and extra columns.
const TableRows kTable = {
    {L"インデックス", L"材料", L"数量", L"サイズ", L"用途", L"部材", L"備考"},
    {L"W1", L"*SNET", L"S304", L"*S120", L"SC01", L"*SXXX", L"SYYY"},
    {L"Z9999999999999", L"*SNET", L"S304", L"*S120", L"SC01", L"*SXXX", L"SYYY"}};

// A failed search is reported here and the test goes on with default columns, so an empty optional
// is never dereferenced.
LinkColumns Columns()
{
    const auto columns = FindLinkColumns(kTable, L",");
    EXPECT_TRUE(columns);
    return columns.value_or(LinkColumns{});
}

LinkRecord Record(std::vector<std::wstring> fields, int sockets = 0)
{
    LinkRecord record;
    record.fields = std::move(fields);
    record.sockets = sockets;
    return record;
}

TEST(LinkColumnsTest, TheFiveColumnsAreFoundOrTheRunIsRefused)
{
    const LinkColumns columns = Columns();
    // The index line is the title row without its first cell, and the positions count from the
    // cell after it: 材料 is 0, so S304 stands at 1 and SYYY at 5. A leading * on a code does not
    // hinder the search.
    EXPECT_EQ(columns.indexLine, L"材料,数量,サイズ,用途,部材,備考");
    EXPECT_EQ(columns.quantity, 1);
    EXPECT_EQ(columns.size, 2);
    EXPECT_EQ(columns.use, 3);
    EXPECT_EQ(columns.member, 4);
    EXPECT_EQ(columns.extra, 5);
    // The first table has no SXXX column and the second no title row; either is enough to refuse
    // the run.
    const TableRows withoutMember = {{L"インデックス", L"材料"}, {L"W1", L"S304", L"S120", L"SC01"}};
    EXPECT_FALSE(FindLinkColumns(withoutMember, L","));
    const TableRows withoutIndex = {{L"W1", L"S304", L"S120", L"SC01", L"SXXX"}};
    EXPECT_FALSE(FindLinkColumns(withoutIndex, L","));
    const TableRows withoutExtra = {{L"インデックス", L"A"}, {L"W1", L"S304", L"S120", L"SC01", L"SXXX"}};
    ASSERT_TRUE(FindLinkColumns(withoutExtra, L","));
    // The extra column may be absent, which is reported as -1 instead of a refusal.
    EXPECT_EQ(FindLinkColumns(withoutExtra, L",")->extra, -1);
}

TEST(LinkFileTest, GroupsByDestinationHotWaterAfterSupplyEqualPiecesSummed)
{
    // The D1 pieces with P03 and equal texts give 1.0 + 1.5 = 2.5. The P06 piece comes first here
    // but is written as code 18 after the 17 lines of its destination, and D2 follows. The P99
    // piece appears in no line.
    const std::vector<LinkRecord> records = {
        Record({L"1", L"A1", L"D1", L"M1", L"1F", L"P06", L"\"M1\"", L"2.0", L"\"20\"", L"8", L"\"x\"", L""}),
        Record({L"1", L"A1", L"D1", L"M1", L"20", L"P03", L"\"M1\"", L"1.0", L"\"20\"", L"4", L"\"x\"", L""}),
        Record({L"1", L"A1", L"D2", L"M1", L"21", L"P03", L"\"M1\"", L"3.0", L"\"20\"", L"4", L"\"x\"", L""}),
        Record({L"1", L"A1", L"D1", L"M1", L"22", L"P03", L"\"M1\"", L"1.5", L"\"20\"", L"4", L"\"x\"", L""}),
        Record({L"3", L"E1", L"D1", L"F1", L"23", L"P03", L"\"F1\"", L"1", L"\"20\"", L"4", L"\"e\"", L""}),
        Record({L"1", L"A1", L"D1", L"M1", L"24", L"P99", L"\"M1\"", L"9.0", L"\"20\"", L"4", L"\"x\"", L""}),
    };
    EXPECT_EQ(LinkFileLines(records, Columns(), L",", 0, 150),
              (std::vector<std::wstring>{L"17,2.5,\"20\",4,\"x\",", L"17,1,\"20\",4,\"e\",",
                                         L"18,2.0,\"20\",8,\"x\",", L"17,3.0,\"20\",4,\"x\","}));
}

TEST(LinkFileTest, ASleeveIsShortenedByItsSocketsWhichGetLinesOfTheirOwn)
{
    struct Case {
        int unit;
        std::wstring length;
        std::wstring written;
    };
    // Two sockets take 2 * 150 mm off the sleeve. With unit 1 lengths are in millimetres, 3000 to
    // 2700; with unit 0 they are in metres, 3.0 to 2.7.
    const Case cases[] = {{1, L"3000", L"2700"}, {0, L"3.0", L"2.7"}};
    for (const Case& c : cases) {
        // The socket record names the sleeve's member S-A1 in its fifth field. The sleeve counts
        // two sockets, so this one record is written as two lines, while the pipe keeps its full
        // length.
        std::vector<LinkRecord> records = {
            Record({L"1", L"なし", L"D1", L"なし", L"20", L"P03", L"\"なし\"", c.length, L"\"20\"",
                    L"4", L"\"pipe\"", L""}),
            Record({L"2", L"なし", L"D1", L"S-A1", L"20", L"P03", L"\"なし\"", c.length, L"\"28\"",
                    L"4", L"\"sleeve\"", L""}, 2),
            Record({L"8", L"A1", L"D1", L"F-SS", L"S-A1", L"P03", L"\"なし\"", L"\"F-SS\"",
                    L"\"D01\"", L"0", L"\"pipe\"", L""}),
        };
        // These two texts take the place of the record's own member and extra columns in the
        // socket lines, and the quotes are added on writing.
        records[2].socketMember = L"ソケット";
        records[2].socketExtra = L"20A";
        EXPECT_EQ(LinkFileLines(records, Columns(), L",", c.unit, 150),
                  (std::vector<std::wstring>{L"17," + c.length + L",\"20\",4,\"pipe\",",
                                             L"17," + c.written + L",\"28\",4,\"sleeve\",",
                                             L"17,\"F-SS\",\"D01\",1,\"ソケット\",\"20A\"",
                                             L"17,\"F-SS\",\"D01\",1,\"ソケット\",\"20A\""}))
            << c.unit;
    }
}

TEST(LinkFileTest, MoreThanAHundredDestinationsAreAllWritten)
{
    std::vector<LinkRecord> records;
    for (int i = 0; i < 150; ++i) {
        const std::wstring destination = L"D" + std::to_wstring(i);
        records.push_back(Record({L"1", L"A1", destination, L"M1", L"1", L"P03", L"M1", L"1.0",
                                  L"20", L"4", L"x", L""}));
    }
    // A second piece for the last destination must be added to its existing group: 1.0 + 2.0 =
    // 3.0, with still 150 lines.
    records.push_back(Record({L"1", L"A1", L"D149", L"M1", L"1", L"P03", L"M1", L"2.0", L"20",
                              L"4", L"x", L""}));
    const std::vector<std::wstring> lines = LinkFileLines(records, Columns(), L",", 0, 150);
    ASSERT_EQ(lines.size(), 150u) << "one line per destination";
    EXPECT_EQ(lines[99], L"17,1.0,20,4,x,");
    EXPECT_EQ(lines[149], L"17,3.0,20,4,x,") << "the last group is its own, summed";
    // The first hundred records alone must give the same lines as they do within the full set, so
    // groups beyond the hundredth do not disturb the earlier ones.
    std::vector<LinkRecord> first(records.begin(), records.begin() + 100);
    const std::vector<std::wstring> hundred = LinkFileLines(first, Columns(), L",", 0, 150);
    EXPECT_EQ(hundred, std::vector<std::wstring>(lines.begin(), lines.begin() + 100));
}

// Supplies a pipe and small lookup tables through which its sleeve and socket can be found.
class LinkRecordsTest : public TakeOffFixture {
protected:
    LinkSource Pipe(const Values& values)
    {
        LinkSource source;
        // The map is copied into the lambda, so the source does not depend on the temporary the
        // caller passed.
        source.entity.value = [values](const std::wstring& id) {
            const auto found = values.find(id);
            return found == values.end() ? std::wstring() : found->second;
        };
        source.entity.elementName = L"RT-PIPE";
        source.entity.routeKind = 1;
        // The handle turns up in the fifth field of the pipe and sleeve records, and the socket
        // count below goes to the sleeve record.
        source.handle = L"2A";
        source.sockets = 2;
        return source;
    }
    // The context points at the fixture's tables and at kTable instead of owning them, so it must
    // not outlive the fixture.
    LinkContext Context()
    {
        LinkContext context;
        context.codes = &kTable;
        context.materials = &m_materials;
        context.sleeves = &m_sleeves;
        context.fittings = &m_fittings;
        context.destinations = &m_destinations;
        context.separator = L",";
        context.columns = Columns();
        // MV.INI: [シーリングソケット:X] 20-A1=SS-20
        context.socketOf = [](const std::wstring& s330, const std::wstring& key) {
            return s330 == L"X" && key == L"20-A1" ? std::wstring(L"SS-20") : std::wstring();
        };
        return context;
    }
    TableRows m_materials = {{L"A1", L"給水", L"20", L"M-A1-20", L"架橋管"}};
    TableRows m_sleeves = {{L"A1", L"28", L"給水", L"S-A1-28", L"さや管28"}};
    // The SS-20 returned by socketOf is looked up here and gives the socket's member F-SS20 with
    // its two texts; m_destinations then turns 給水 into D01.
    TableRows m_fittings = {{L"SS-20", L"F-SS20", L"ソケット", L"20A"}};
    TableRows m_destinations = {{L"給水", L"D01"}};
};

TEST_F(LinkRecordsTest, APipeGetsSleeveAndSocketRecordsOnlyWithItsMvIniKey)
{
    TakeOffItem item;
    item.lengthFlag = 1;
    // The length is in millimetres and appears as 3.0 in the pipe's record.
    item.length = 3000;
    struct Case {
        std::wstring s330;
        std::wstring size;
        std::vector<std::wstring> kinds;
    };
    // The key 20-A1 joins the size in S120 with the A1 from SPNO, and S330 selects the section. Y
    // has no section and size 25 has no key, so both leave the pipe record alone.
    const Case cases[] = {{L"X", L"20", {L"1", L"2", L"8"}},
                          {L"Y", L"20", {L"1"}},
                          {L"X", L"25", {L"1"}}};
    for (const Case& c : cases) {
        // Records are appended to the list passed in, so a fresh one is needed for each case.
        std::vector<LinkRecord> records;
        AppendLinkRecords(Pipe({{L"SNET", L"W1"}, {L"SPNO", L"P,A1"}, {L"SDST", L"給水"},
                                {L"S120", c.size}, {L"S330", c.s330}, {L"SC01", L"4"}}),
                          item, Context(), records);
        std::vector<std::wstring> kinds;
        for (const LinkRecord& record : records)
            kinds.push_back(record.fields.front());
        EXPECT_EQ(kinds, c.kinds) << host::ToUtf8(c.s330 + L" " + c.size);
    }
    std::vector<LinkRecord> records;
    AppendLinkRecords(Pipe({{L"SNET", L"W1"}, {L"SPNO", L"P,A1"}, {L"SDST", L"給水"},
                            {L"S120", L"20"}, {L"S330", L"X"}, {L"SC01", L"4"}}),
                      item, Context(), records);
    // The count is asserted before the three records are read by index.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].fields, (std::vector<std::wstring>{
                                     L"1", L"なし", L"給水", L"なし", L"2A", L"P03", L"\"なし\"",
                                     L"3.0", L"\"20\"", L"4", L"\"\"", L""}));
    EXPECT_EQ(records[1].fields, (std::vector<std::wstring>{
                                     L"2", L"なし", L"給水", L"S-A1-28", L"2A", L"P03",
                                     L"\"なし\"", L"\"S-A1-28\"", L"\"28\"", L"4",
                                     L"\"さや管28\"", L""}));
    EXPECT_EQ(records[1].sockets, 2);
    EXPECT_EQ(records[2].fields[0], L"8");
    EXPECT_EQ(records[2].fields[3], L"F-SS20");
    // The socket's fifth field repeats the sleeve's member from the record before it, which ties
    // the two together when the lines are written.
    EXPECT_EQ(records[2].fields[4], L"S-A1-28");
    EXPECT_EQ(records[2].fields[8], L"D01");
    EXPECT_EQ(records[2].socketMember, L"ソケット");
}

TEST(LinkSymbolKindTest, RouteSymbolsAreClassedByNameAndAttributes)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* shdr;
        bool box;
        const wchar_t* kind;
    };
    // The value 1 decides before the box does: RBSL with both is 7. With 0 a box gives 6, and
    // without one the name decides, so RBL1 is 3 and RBC1 is 4. RBV stays 0 even with 1.
    const Case cases[] = {
        {L"RBRD1", L"0", true, L"6"},  {L"RBRD1", L"0", false, L"5"}, {L"RBT1", L"1", false, L"7"},
        {L"RBC1", L"0", false, L"4"},  {L"RBL1", L"1", false, L"7"},  {L"RBL1", L"0", false, L"3"},
        {L"RBSL", L"1", true, L"7"},   {L"RBST", L"0", true, L"6"},   {L"RBST", L"0", false, L"4"},
        {L"RBSL", L"0", false, L"3"},  {L"RBSA", L"1", false, L"7"},  {L"RBSA", L"0", false, L"0"},
        {L"RBV", L"1", false, L"0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinkSymbolKind(c.name, c.shdr, c.box), c.kind) << host::ToUtf8(c.name);
}

}  // namespace
}  // namespace kxreport::testing
