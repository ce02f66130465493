// The hand-over items every drawn part carries: the use's category, middle-class code, system and
// line number set or appended, its pieces' estimate name where a part has none, the area item
// added empty (an applied area kept), and S120 and SSP1 holding one size, a fitting's every port
// size in SSP1, the take-off's work classes and code unset. And the sample library: every part
// table the palettes draw names its estimate name, and the take-off's and the area take-off's
// definition files of its middle class have a row for it; the area take-off's tables name every
// category, middle class and wire kind a use hands.
#include "tarvo/common/routines/handover_items.h"

#include "tarvo/common/records/attribute_values.h"

#include "kxcomn/data/tables.h"

#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using Items = std::map<std::wstring, std::optional<std::wstring>>;

// The five values are category, middle-class code, system, line number and estimate name, which
// the cases expect in S501, S502, S008, S037 and SNAM. An empty value hands nothing over: the
// three empty ones of kWiringUse leave a wiring piece without those rows, not with empty ones.
const HandoverValues kDuctUse{L"A01", L"D010", L"SA1", L"1", L"角ダクト"};
const HandoverValues kPipeUse{L"P01", L"P010", L"CW1", L"1", L"配管"};
const HandoverValues kWiringUse{L"E01", L"E010", L"", L"", L""};

// Keeps a missing row apart from an empty one: nullopt when the list has no row for the item, an
// empty string when the row has no value. The cases rely on it, such as S966 present but empty
// beside S120 absent.
std::optional<std::wstring> Item(const host::StringList& list, const wchar_t* id)
{
    return AttributeValue(list, id);
}

TEST(HandoverItemsTest, EveryKindOfPartCarriesTheItems)
{
    struct Case {
        const char* name;
        // The first row is a header, "count|name|1.00|"; the rows after it start with item ID and
        // value.
        host::StringList rows;
        HandoverValues values;
        // When empty, S120 and SSP1 stay as the rows have them: the duct piece keeps its empty
        // SSP1 and the wiring piece gets none.
        std::wstring size;
        Items expected;
    };
    // The cases fix which value wins. A given use value replaces the table's, as KX01 becomes P01,
    // but a filled estimate name stays. A filled S966 stays too, even "-". Work classes and S315
    // that are missing or empty become "-". With size 50x40 the reducer's S120 goes from 50 to
    // 50x40; the tee, without an SSP1 row, gains one, while the elbow, without an S120 row, gains
    // no S120.
    const Case cases[] = {
        {"rectangular duct piece: no S120, its SSP1 left as its sizes are in S121/S122",
         {L"4|角ダクト|1.00|", L"S121|400|6|1|2|1|", L"S122|300|6|1|3|1|", L"S501||1|1|7|1|",
          L"SSP1||1|0|8|0|"},
         kDuctUse,
         L"",
         {{L"S501", L"A01"}, {L"S502", L"D010"}, {L"S008", L"SA1"}, {L"S037", L"1"},
          {L"SNAM", L"角ダクト"}, {L"S966", L""}, {L"S120", std::nullopt}, {L"SSP1", L""},
          {L"ST01", L"-"}, {L"ST02", L"-"}, {L"S50A", L"-"}, {L"S315", L"-"}}},
        {"duct elbow: its port sizes in SSP1, its own estimate name kept",
         {L"3|角ダクト継手|1.00|", L"S303|SA|1|1|4|1|", L"SSP1|400x300|1|0|8|0|",
          L"SNAM|エルボ９０゜|1|1|99|1|"},
         kDuctUse,
         L"400x300",
         {{L"S501", L"A01"}, {L"S502", L"D010"}, {L"S008", L"SA1"}, {L"S037", L"1"},
          {L"SNAM", L"エルボ９０゜"}, {L"S966", L""}, {L"S120", std::nullopt},
          {L"SSP1", L"400x300"}}},
        {"pipe reducer: both sizes in S120 and SSP1",
         {L"3|S|1.00|", L"S120|50|1|1|3|1|", L"SSP1|50x40|1|1|4|1|", L"S966|-|2|1|17|1|"},
         kPipeUse,
         L"50x40",
         {{L"S501", L"P01"}, {L"S502", L"P010"}, {L"S008", L"CW1"}, {L"S037", L"1"},
          {L"S966", L"-"}, {L"S120", L"50x40"}, {L"SSP1", L"50x40"}}},
        {"pipe tee: its three sizes",
         {L"1|T|1.00|", L"S120|50x50x50|1|1|3|1|"},
         kPipeUse,
         L"50x50x50",
         {{L"S501", L"P01"}, {L"S966", L""}, {L"S120", L"50x50x50"}, {L"SSP1", L"50x50x50"}}},
        {"pipe piece after a reducer: SSP1 follows S120, the table's KX01 replaced, an empty "
         "estimate name filled",
         {L"4|鋼管|1.00|", L"S501|KX01|0|0|1|1|", L"S120|40|0|0|6|1|", L"SSP1|50|0|0|11|1|",
          L"SNAM||1|1|12|1|"},
         kPipeUse,
         L"40",
         {{L"S501", L"P01"}, {L"S502", L"P010"}, {L"S008", L"CW1"}, {L"S037", L"1"},
          {L"SNAM", L"配管"}, {L"S966", L""}, {L"S120", L"40"}, {L"SSP1", L"40"}}},
        {"wiring piece: no system or line number of its own",
         {L"2|配線|1.00|", L"S002|VVF1.6-2C|0|0|5|1|", L"S501|0|0|0|6|1|"},
         kWiringUse,
         L"",
         {{L"S501", L"E01"}, {L"S502", L"E010"}, {L"S008", std::nullopt},
          {L"S037", std::nullopt}, {L"SNAM", std::nullopt}, {L"S966", L""},
          {L"SSP1", std::nullopt}}},
        {"equipment: its own table's codes kept, an applied area and work classes kept, an "
         "empty take-off code unset",
         {L"5|ポンプ|1.00|", L"S501|P01|1|0|1|1|", L"S502|K010|1|0|1|1|", L"S966|1F-A|2|1|1|1|",
          L"ST02|13|9|1|4|1|", L"S315||2|1|9|1|"},
         {},
         L"",
         {{L"S501", L"P01"}, {L"S502", L"K010"}, {L"S008", std::nullopt},
          {L"S966", L"1F-A"}, {L"S120", std::nullopt}, {L"ST01", L"-"}, {L"ST02", L"13"},
          {L"S315", L"-"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because SetHandoverItems edits the list in place and the cases are const.
        host::StringList rows = c.rows;
        SetHandoverItems(rows, c.values, c.size);
        for (const auto& [id, value] : c.expected)
            EXPECT_EQ(Item(rows, id.c_str()), value) << std::string(id.begin(), id.end());
        // The number before the first bar must grow with the appended rows, the header itself not
        // counted. The tee starts as "1|T|1.00|" with one row, so leaving the 1 after S501 and the
        // others are added fails here.
        EXPECT_EQ(rows.front().substr(0, rows.front().find(L'|')), std::to_wstring(rows.size() - 1))
            << "the header counts the rows";
    }
}

TEST(HandoverItemsTest, AnEmptyListStaysEmpty)
{
    // With no header row there is no count to keep, and an item added here would end up in the
    // header's place.
    host::StringList rows;
    SetHandoverItems(rows, kPipeUse, L"50");
    EXPECT_TRUE(rows.empty());
}

TEST(HandoverItemsTest, APartOnARouteTakesWhatItLacksFromTheRoute)
{
    const host::StringList valve{L"3|GV|1.00|", L"S501||1|1|1|1|", L"S502|P020|1|1|2|1|"};
    const host::StringList piece{L"5|鋼管|1.00|", L"S501|P01|9|1|1|1|", L"S502|P010|1|1|2|1|",
                                 L"S008|CW1|9|1|99|1|", L"S037|2|1|1|99|1|",
                                 L"SNAM|配管|1|1|99|1|"};
    // An empty result means nothing is taken from the route. The valve's S501 row without a value
    // counts as lacking and takes P01; its own P020 leaves midCode empty, and SetHandoverItems
    // keeps a part's code when handed an empty one, as the equipment case shows.
    const HandoverValues values = HandoverValuesLacking(valve, piece);
    EXPECT_EQ(values.category, L"P01");
    EXPECT_EQ(values.midCode, L"") << "the valve's own code wins";
    EXPECT_EQ(values.system, L"CW1");
    EXPECT_EQ(values.line, L"2");
    EXPECT_EQ(values.name, L"") << "the piece's estimate name does not name the valve";
    // Without a piece there is nothing to take, although the valve's category is empty; a table
    // that does not exist likewise gives empty values.
    EXPECT_TRUE(HandoverValuesLacking(valve, {}).category.empty());
    EXPECT_TRUE(ReadHandoverValuesOfTable(L"no such table.csv").category.empty());
}

// The rows of a "|" table of the sample library (comment lines dropped by the reader).
std::vector<host::StringList> SampleRows(const std::filesystem::path& file)
{
    std::vector<host::StringList*> owned;
    std::vector<host::StringList> rows;
    // 0 means the file was read. A failed read gives an empty result and no message, so callers
    // must check that rows came back.
    if (KxComn_ReadConfigFile(host::PathToText(file).c_str(), owned, 0, nullptr, L"|", 0) == 0)
        for (const host::StringList* row : owned)
            if (row != nullptr)
                rows.push_back(*row);
    // The rows above are copies, so they outlive the reader's own lists released here.
    KxComn_RemoveAllFree(owned);
    return rows;
}

// The SNAM value of a part table (rows "name|group|ID|value|..."); empty when it has none.
std::wstring TableEstimateName(const std::filesystem::path& file)
{
    // Rows with fewer than four columns are skipped, and the first SNAM row decides, even when its
    // value is empty.
    for (const host::StringList& row : SampleRows(file))
        if (row.size() > 3 && row[2] == L"SNAM")
            return row[3];
    return {};
}

TEST(HandoverItemsTest, TheSampleDefinitionFilesHaveARowForEveryKindThePalettesDraw)
{
    const std::filesystem::path data = std::filesystem::path(KX_SOURCE_ROOT) / "data";
    const std::filesystem::path parts = data / "Parts";
    const struct {
        std::filesystem::path folder;
        const wchar_t* code;
        std::vector<const wchar_t*> drawn;  // tables the palettes draw from: they must name the part
    } cases[] = {
        {parts / "経路部品/ダクト継手/角ダクト継手", L"D010",
         {L"エルボ９０゜.csv", L"エルボ４５゜.csv", L"Ｔ字管.csv", L"レジューサ.csv", L"拡大縮小.csv"}},
        {parts / "経路部品/ダクト継手/丸ダクト継手", L"D010",
         {L"エルボ９０゜.csv", L"Ｔ字管.csv", L"レジューサ.csv"}},
        {parts / "経路部品/配管部品/ねじ込み", L"P010", {L"L.csv", L"45L.csv", L"T.csv", L"S.csv"}},
        {parts / "経路部品/配管部品/溶接", L"P010", {L"L.csv", L"T.csv", L"S.csv"}},
        {parts / "経路部品/配管部品/冷媒管", L"P010", {L"L.csv"}},
        {parts / "経路部品/配管部品/Valves", L"P010", {L"GV.csv"}},
        {parts / "経路/ダクト/角ダクト/給気", L"D010", {L"給気.csv"}},
        {parts / "経路/ダクト/丸ダクト/給気", L"D010", {L"給気.csv"}},
        {parts / "経路/配管/給水/鋼管", L"P010", {L"鋼管.csv"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.string());
        // The quantity take-off's definition file and the area take-off's name table.
        std::set<std::wstring> defined;
        // The first folder's names become the reference and the second folder's must equal them,
        // so a name found in just one of the two files fails.
        for (const char* folder : {"System/Report", "System/拾い"}) {
            std::set<std::wstring> names;
            const std::filesystem::path definition =
                data / folder / host::ToPath(std::wstring(c.code) + L".csv");
            for (const host::StringList& row : SampleRows(definition))
                if (!row.empty())
                    names.insert(row[0]);
            // An unreadable file gives no names. Stopping here also keeps the empty check below a
            // sure sign of the first pass.
            ASSERT_FALSE(names.empty()) << definition.string() << " is read";
            if (defined.empty())
                defined = names;
            else
                EXPECT_EQ(names, defined) << definition.string() << " names other parts";
        }
        for (const wchar_t* drawn : c.drawn)
            EXPECT_FALSE(TableEstimateName(c.folder / host::ToPath(drawn)).empty())
                << host::ToPath(drawn).string() << " names no estimate name";
        // Looks at the folder's own .csv files, not at subfolders. A table without an estimate
        // name is passed over here, which is why the drawn ones are checked separately above.
        for (const auto& entry : std::filesystem::directory_iterator(c.folder)) {
            if (entry.path().extension() != ".csv")
                continue;
            const std::wstring name = TableEstimateName(entry.path());
            if (!name.empty())
                EXPECT_TRUE(defined.contains(name)) << entry.path().filename().string();
        }
    }
}

// The first column of every row of a sample table whose leading columns are given.
std::set<std::wstring> Codes(const std::filesystem::path& file, const std::wstring& id = {})
{
    std::set<std::wstring> codes;
    // Without an id the code is the first column. With one, it is the second column of the rows
    // that start with that id and have at least three columns, as in Codes(parameters, L"S501").
    for (const host::StringList& row : SampleRows(file)) {
        if (id.empty() && !row.empty())
            codes.insert(row[0]);
        else if (!id.empty() && row.size() > 2 && row[0] == id)
            codes.insert(row[1]);
    }
    return codes;
}

// The value of an item of a part table (rows "name|group|ID|value|..."); empty when it has none.
std::wstring TableValue(const std::filesystem::path& file, const wchar_t* id)
{
    // A missing item and an empty value both come back empty; the test below treats them alike.
    for (const host::StringList& row : SampleRows(file))
        if (row.size() > 3 && row[2] == id)
            return row[3];
    return {};
}

TEST(HandoverItemsTest, TheAreaTakeOffTablesNameEveryCodeTheUsesHand)
{
    const std::filesystem::path data = std::filesystem::path(KX_SOURCE_ROOT) / "data";
    const std::filesystem::path parameters = data / "Parts/属性IDパラメータ.csv";
    const std::filesystem::path takeOff = data / "System/拾い";
    const std::set<std::wstring> categories = Codes(parameters, L"S501");
    const std::set<std::wstring> midCodes = Codes(takeOff / "中分類名称コードテーブル.csv");
    std::set<std::wstring> wireKinds;
    for (const host::StringList& row : SampleRows(takeOff / "電線種別.csv"))
        if (row.size() > 1)
            wireKinds.insert(row[1]);
    // "-" is what the first test expects SetHandoverItems to put into unset work classes, so the
    // parameter table needs a row for it under these items.
    for (const wchar_t* id : {L"ST01", L"ST02", L"S50A"})
        EXPECT_TRUE(Codes(parameters, id).contains(L"-"))
            << "the unset work class has a name: " << host::ToPath(id).string();
    int uses = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(data / "Parts/経路")) {
        // A filled S502 marks a table as a use; other files under the folder are skipped and not
        // counted.
        if (entry.path().extension() != ".csv" || TableValue(entry.path(), L"S502").empty())
            continue;
        SCOPED_TRACE(entry.path().string());
        ++uses;
        EXPECT_TRUE(categories.contains(TableValue(entry.path(), L"S501")));
        EXPECT_TRUE(midCodes.contains(TableValue(entry.path(), L"S502")));
        const std::wstring wire = TableValue(entry.path(), L"S002");
        // A use without S002 has no wire to check. The kind need only begin the value: a kind
        // "VVF" would cover "VVF1.6-2C".
        if (!wire.empty())
            EXPECT_TRUE(std::any_of(wireKinds.begin(), wireKinds.end(),
                                    [&wire](const std::wstring& kind) {
                                        return wire.starts_with(kind);
                                    }))
                << "the wire kind of " << host::ToPath(wire).string() << " has a name";
    }
    // Guards against passing with nothing checked: unreadable tables would be skipped above and
    // the loop would still succeed.
    EXPECT_GE(uses, 10) << "the duct, pipe and wiring uses are read";
}

}  // namespace
}  // namespace tarvo::testing
