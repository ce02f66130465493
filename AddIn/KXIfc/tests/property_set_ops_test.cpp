// The property-set operations of the import rewrite: heights shifted, the data class decision,
// and sets taken out of the IFC text with the pipe material check, each one table of cases.
#include "AddIn/KXIfc/import/property_set_ops.h"

#include "AddIn/KXIfc/import/material_codes.h"
#include "AddIn/KXIfc/tests/import_fixture.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/encoding.h"
#include "host/ui/transcript.h"

namespace {

using kxifc_test::ImportFixture;

// Exercises the import's set operations in three stages: functions that edit or query an in-memory
// list, TakeBeBridgeSet run on a small IFC text, and material tables written to disk and read
// back. The data passed around is a flat list, a set name followed by name and value entries, with
// the next set name ending the previous set. Material rows are either built in the test or read by
// ReadPipeMaterialRows from the path ImportMaterialTablePath gives. For the second way, the table
// and the option must both be in place before the read. Refusals are checked by their messages
// too, in the transcript or in the rows' own message list.
struct ShiftCase {
    const char* name;
    host::StringList list;
    double offset;
    // Compared as text, so the six decimals of a shifted height count, and so does the untouched
    // spelling of the other coordinates.
    host::StringList expected;
};

// Only the third number of a point takes the offset: "1,2,3" with 100 becomes "1,2,103.000000".
// What follows it is kept, so "0,0,-5,x" with 5 gives "0,0,0.000000,x".
TEST(PropertySetOps, PlacementHeightsShift)
{
    // An incomplete point is treated in two ways. A single point "1,2" stays as it is, but in a
    // route split at ';' it is dropped, so "0,0,0;1,2" with 10 leaves just "0,0,10.000000". In the
    // last case "cp" is the value of "note"; a walk that took it for a name would fall out of step
    // with the pairs and miss connecting_point_2 behind it.
    const ShiftCase cases[] = {
        {"a point of three numbers; one of two stays",
         {L"Pset_BE-Bridge_Common", L"setting_basis_point", L"1,2,3", L"connecting_point_1",
          L"1,2"},
         100,
         {L"Pset_BE-Bridge_Common", L"setting_basis_point", L"1,2,103.000000",
          L"connecting_point_1", L"1,2"}},
        {"every point name, in any case; other names stay",
         {L"Pset_BE-Bridge_Common", L"TARVO_BASIS_POINT", L"0,0,-5,x", L"connecting_point_4",
          L"7,8,9", L"main_vecter", L"0,0,1"},
         5,
         {L"Pset_BE-Bridge_Common", L"TARVO_BASIS_POINT", L"0,0,0.000000,x", L"connecting_point_4",
          L"7,8,14.000000", L"main_vecter", L"0,0,1"}},
        {"a complete route point and an incomplete one",
         {L"Pset_BE-Bridge_FlexibleSegment", L"cp", L"0,0,0;1,2"},
         10,
         {L"Pset_BE-Bridge_FlexibleSegment", L"cp", L"0,0,10.000000"}},
        {"points outside the Common set stay; values are no names",
         {L"Pset_BE-Bridge_PipeCommon", L"setting_basis_point", L"1,2,3", L"Pset_BE-Bridge_Common",
          L"note", L"cp", L"connecting_point_2", L"0,0,1"},
         1,
         {L"Pset_BE-Bridge_PipeCommon", L"setting_basis_point", L"1,2,3", L"Pset_BE-Bridge_Common",
          L"note", L"cp", L"connecting_point_2", L"0,0,2.000000"}},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The shift edits the list in place, so it works on a copy of the const case.
        host::StringList list = c.list;
        kxifc::ShiftPlacementHeights(list, c.offset);
        EXPECT_EQ(list, c.expected);
    }
}

struct DataClassCase {
    const char* name;
    host::StringList list;
    // Compared as a whole and with case: "TARVO BoxOnly" and "tarvo" both fail to stand for
    // "TARVO".
    std::wstring option;
    bool rebuilt;
};

// Classes P and D rebuild in either letter case and without an option, K needs the option TARVO,
// and E is refused even with it. The search covers the Common set up to the next set name. Unlike
// the height shift it looks at each entry, not at pairs, so in {x, data_class, D} the value
// "data_class" still counts as a name and D as its class. A data_class at the very end of the list
// has no value to read and gives false.
TEST(PropertySetOps, DataClassDecidesTheRebuild)
{
    // Shared by the four K cases, so that the option is the one thing that differs between them.
    const host::StringList equipment{L"Pset_BE-Bridge_Common", L"data_class", L"K"};
    const DataClassCase cases[] = {
        {"pipe", {L"Pset_BE-Bridge_Common", L"DATA_CLASS", L"p"}, L"", true},
        {"duct", {L"Pset_BE-Bridge_Common", L"x", L"1", L"data_class", L"D"}, L"", true},
        {"equipment with TARVO", equipment, L"TARVO", true},
        {"equipment with TARVO among other words", equipment, L"TARVO BoxOnly", false},
        {"equipment with tarvo", equipment, L"tarvo", false},
        {"equipment without option", equipment, L"", false},
        {"another class", {L"Pset_BE-Bridge_Common", L"data_class", L"E"}, L"TARVO", false},
        {"data_class of another set",
         {L"Pset_BE-Bridge_PipeCommon", L"data_class", L"P"},
         L"",
         false},
        {"the next set ends the Common set",
         {L"Pset_BE-Bridge_Common", L"a", L"b", L"Pset_BE-Bridge_PipeCommon", L"data_class", L"P"},
         L"",
         false},
        {"a value is looked at as a name",
         {L"Pset_BE-Bridge_Common", L"x", L"data_class", L"D"},
         L"",
         true},
        {"no value after the name", {L"Pset_BE-Bridge_Common", L"data_class"}, L"", false},
    };
    for (const DataClassCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kxifc::IsRebuildDataClass(c.list, c.option), c.rebuilt);
    }
}

// The index 4 stands at positions 0 and 2. A search from position 1 passes over the first and
// removes the second, which leaves {4, 7}. An index that is not in the list gives false.
TEST(PropertySetOps, AnIndexLeavesItsListFromTheStart)
{
    std::vector<unsigned> list{4, 7, 4};
    // Start 3 equals the size of the list, the first position outside it, and must give false
    // without reading there.
    EXPECT_FALSE(kxifc::RemoveIndexFrom(list, 4, 3)) << "start outside the list";
    EXPECT_TRUE(kxifc::RemoveIndexFrom(list, 4, 1));
    EXPECT_EQ(list, (std::vector<unsigned>{4, 7}));
    EXPECT_FALSE(kxifc::RemoveIndexFrom(list, 9, 0));
}

struct TakeCase {
    const char* name;
    std::wstring setName;
    // The large, middle and small material code, in the order in which the table's fourth to sixth
    // fields hold them.
    std::wstring codes[3];
    std::vector<host::StringList> table;
    bool taken;
};

// TEST_F takes the name of its suite from the class, so this subclass adds a name to ImportFixture
// and no state.
class TakeBeBridgeSet : public ImportFixture {};

TEST_F(TakeBeBridgeSet, SetsLeaveTheTextUnlessTheirMaterialCodesAreUnknown)
{
    // The second row has B in its code column but ends there. Were its absent fields read as empty
    // ones, the codes B, "" and "" would match it.
    const std::vector<host::StringList> table{
        {L"*", L"", L"", L"B", L"10", L"01"},
        {L"-", L"S040", L"*VP", L"B"},  // too short: never matches
    };
    // A table without rows leaves nothing to check against, so even X|Y|Z passes. With rows, the
    // check applies to PipeCommon, and Common is taken with the same unknown codes. Pset_Other is
    // refused for its name although its codes are in the table.
    const TakeCase cases[] = {
        {"known codes", L"Pset_BE-Bridge_PipeCommon", {L"B", L"10", L"01"}, table, true},
        {"one code different", L"Pset_BE-Bridge_PipeCommon", {L"B", L"10", L"02"}, table, false},
        {"the codes of a short row", L"Pset_BE-Bridge_PipeCommon", {L"B", L"", L""}, table, false},
        {"an empty table takes all", L"Pset_BE-Bridge_PipeCommon", {L"X", L"Y", L"Z"}, {}, true},
        {"other sets are not checked", L"Pset_BE-Bridge_Common", {L"X", L"Y", L"Z"}, table, true},
        {"a set that is no BE-Bridge set", L"Pset_Other", {L"B", L"10", L"01"}, table, false},
    };
    for (const TakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The set name is written with a blank on each side and one property name in mixed case.
        // The set must be recognised all the same, and the list expected below has the name
        // trimmed but the property's spelling kept.
        auto text = Numbered(IfcOf(
            "take.ifc", {L"#5= IFCFLOWSEGMENT('g',$,'run',$,$,$,$,$);",
                         L"#6= IFCRELDEFINESBYPROPERTIES('r',$,$,$,(#5),#20);",
                         L"#10= IFCPROPERTYSINGLEVALUE('large_material_code',$,IFCTEXT('" +
                             c.codes[0] + L"'),$);",
                         L"#11= IFCPROPERTYSINGLEVALUE('Middle_Material_Code',$,IFCTEXT('" +
                             c.codes[1] + L"'),$);",
                         L"#12= IFCPROPERTYSINGLEVALUE('small_material_code',$,IFCTEXT('" +
                             c.codes[2] + L"'),$);",
                         L"#20= IFCPROPERTYSET('s',#1,' " + c.setName + L" ',$,(#10,#11,#12));"}));
        std::vector<std::size_t> sets, values;
        text.CollectLines(L"IFCPROPERTYSET", sets);
        text.CollectLines(L"IFCPROPERTYSINGLEVALUE", values);
        // Both positions are looked up before anything is deleted and stay valid afterwards: a
        // deleted line keeps its place and gets a '*' at its front.
        const auto setLine = static_cast<std::size_t>(text.FindEntityLine(L"#20"));
        const auto objectLine = static_cast<std::size_t>(text.FindEntityLine(L"#5"));
        text.DeleteLine(objectLine);
        // Sets the state of an object that is already dealt with: its line is marked and its index
        // is in the handled list. A set refused for its codes has to undo both.
        std::vector<unsigned> handled{static_cast<unsigned>(objectLine)};
        // Built by hand from the rows, no messages and a path. The path matters for the warning,
        // which names the file Codes.csv.
        kxifc::PipeMaterialRows rows{c.table, {}, L"C:\\kx\\System\\IFC\\Codes.csv"};
        // An entry from before the call shows that a taken set is appended behind it and that a
        // refused one leaves no partial entries.
        host::StringList list{L"earlier"};
        // Each case judges its warning on a transcript emptied here, so a message counts for the
        // case that caused it.
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
        EXPECT_EQ(kxifc::TakeBeBridgeSet(text, list, sets, values, L"#20", handled, rows,
                                         static_cast<long long>(objectLine)),
                  c.taken);
        // A taken set moves out of the text: its name and pairs go to the list in the order of its
        // references, its line gets the mark, and its index follows the object's in the handled
        // list.
        if (c.taken) {
            EXPECT_EQ(list, (host::StringList{L"earlier", c.setName, L"large_material_code",
                                              c.codes[0], L"Middle_Material_Code", c.codes[1],
                                              L"small_material_code", c.codes[2]}));
            EXPECT_EQ(text.LineAt(setLine).front(), L'*');
            EXPECT_EQ(handled, (std::vector<unsigned>{static_cast<unsigned>(objectLine),
                                                      static_cast<unsigned>(setLine)}));
            EXPECT_EQ(text.LineAt(objectLine).front(), L'*') << "the object stays out";
        } else {
            EXPECT_EQ(list, host::StringList{L"earlier"});
            EXPECT_NE(text.LineAt(setLine).front(), L'*');
        }
        // The codes are joined with '|', and an empty one keeps its place: the short row case
        // would say "B||".
        const bool warned = host::Transcript::Get().Text().find(
                                L"Codes.csv: no row holds the material codes " + c.codes[0] +
                                L"|" + c.codes[1] + L"|" + c.codes[2]) != std::wstring::npos;
        // Pset_Other is refused as well but goes to the other branch, since its refusal has
        // nothing to do with material codes and must not warn of them.
        if (c.taken == false && c.setName == L"Pset_BE-Bridge_PipeCommon") {
            // With start 0, rfind can match at the front of the line alone, which makes this a
            // prefix test.
            EXPECT_EQ(text.LineAt(objectLine).rfind(L"#5=", 0), 0u) << "the object's mark is off";
            EXPECT_TRUE(handled.empty());
            EXPECT_TRUE(warned) << host::ToUtf8(host::Transcript::Get().Text());
        } else {
            EXPECT_FALSE(warned);
        }
    }
}

TEST_F(TakeBeBridgeSet, ASetOfTheSuitesExportPassesTheCheckByItsMaterialText)
{
    // the export names the material, not its codes: a row naming that material lets it pass
    const std::vector<host::StringList> table{
        {L"-", L"S040", L"*", L"A", L"10", L"01", L"給水\\鋼管", L"SGP", L"-"}};
    // The set holds a Material property and no codes, so the match is made on the row's eighth
    // field, SGP. SUS stands in no row and is refused.
    const struct {
        const char* name;
        std::wstring material;
        bool taken;
    } cases[] = {{"a material the table names", L"SGP", true},
                 {"a material it does not name", L"SUS", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto text = Numbered(
            IfcOf("material.ifc",
                  {L"#5= IFCFLOWSEGMENT('g',$,'run',$,$,$,$,$);",
                   L"#10= IFCPROPERTYSINGLEVALUE('Material',$,IFCTEXT('" + c.material + L"'),$);",
                   L"#20= IFCPROPERTYSET('s',#1,'Pset_BE-Bridge_PipeCommon',$,(#10));"}));
        std::vector<std::size_t> sets, values;
        text.CollectLines(L"IFCPROPERTYSET", sets);
        text.CollectLines(L"IFCPROPERTYSINGLEVALUE", values);
        // Nothing is handled yet and the object line passed below is -1, so a refusal has no
        // object to put back.
        std::vector<unsigned> handled;
        host::StringList list;
        EXPECT_EQ(kxifc::TakeBeBridgeSet(text, list, sets, values, L"#20", handled,
                                         kxifc::PipeMaterialRows{table, {}, L"Codes.csv"}, -1),
                  c.taken);
    }
}

TEST_F(TakeBeBridgeSet, AShortRowOfTheMaterialTableNeverMatchesAndIsNotedOnce)
{
    // The first row has six fields and is kept. The next two have five and four and give one
    // message each; the comment line and END give none.
    SystemFile("IFC/PipeComnMaterial.csv",
               L"# codes\n*|||B|10|01\n-|S040|*VP|B|10\n-|S040|*VP|\nEND\n");
    UseOptions({{L"IFC", L"LMSCodeCheck"}, {L"IfcPipeComnMaterial", L""}});  // the default table
    const kxifc::PipeMaterialRows rows =
        kxifc::ReadPipeMaterialRows(kxifc::ImportMaterialTablePath());
    ASSERT_EQ(rows.rows.size(), 1u) << "the short rows are left out";
    // An ASSERT, because the lines below index the messages and must not run when there are fewer.
    ASSERT_EQ(rows.messages.size(), 2u);
    EXPECT_NE(rows.messages[0].find(L"PipeComnMaterial.csv:3: 5 fields"), std::wstring::npos)
        << rows.messages[0];
    EXPECT_TRUE(kxifc::MaterialCodesKnown(rows, L"B", L"10", L"01"));
    EXPECT_FALSE(kxifc::MaterialCodesKnown(rows, L"B", L"10", L""));
    EXPECT_FALSE(kxifc::MaterialCodesKnown(rows, L"", L"", L""));
}

// Each table has its own row width: the export's table 6 to 8 fields, the import's own 7 (the
// part table) or 9 (with an "A" code's material and its mark). A row of another width, or a last
// row cut short, would take the wrong part table: it is left out, and its file and line said.
TEST_F(TakeBeBridgeSet, EachMaterialTableRefusesRowsOfAnotherWidthWithTheirLine)
{
    struct Case {
        const char* file;
        const wchar_t* row;
        bool kept;
    };
    // Empty cells count as fields, so "*|||A|10|01" has six. The default table keeps 6 and 8
    // fields here and refuses 5 and 9; the import's own keeps 7 and 9 and refuses 6, 8 and 11.
    // Three rows have the right nine fields and are refused for the seventh, the part table: it
    // climbs with "..", starts with a backslash or names a drive. One that starts with '*' is
    // accepted.
    const Case cases[] = {
        {"PipeComnMaterial.csv", L"*|||A|10|01", true},
        {"PipeComnMaterial.csv", L"*|||A|10|01|給水\\鋼管|SGP", true},
        {"PipeComnMaterial.csv", L"*|||A|10", false},
        {"PipeComnMaterial.csv", L"-|S040|*|A|10|01|給水\\鋼管|SGP|-", false},
        {"ImportPipeMaterial.csv", L"-|S040|*|A|10|01|給水\\鋼管", true},
        {"ImportPipeMaterial.csv", L"-|S040|*|A|10|01|給水\\鋼管|SGP|-", true},
        {"ImportPipeMaterial.csv", L"-|S040|*|A|10|01", false},
        {"ImportPipeMaterial.csv", L"-|S040|*|A|10|01|給水\\鋼管|SGP", false},  // no mark
        {"ImportPipeMaterial.csv", L"-|S040|*|A|10|01|給水\\鋼管|SGP|-|x|x", false},
        {"ImportPipeMaterial.csv", L"-|S040|*|A|10|01|..\\..\\給水|SGP|-", false},
        {"ImportPipeMaterial.csv", L"-|S040|*|A|10|01|\\給水\\鋼管|SGP|-", false},
        {"ImportPipeMaterial.csv", L"-|S040|*|A|10|01|C:\\給水|SGP|-", false},
        {"ImportPipeMaterial.csv", L"-|S040|*|A|10|01|*機器\\空調機器\\AC-A|-|-", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.row));
        const std::wstring table =
            std::wstring(L"# heading\n-|S040|*|B|20|02|給水\\鋼管\n") + c.row + L"\nEND\n";
        SystemFile(std::string("IFC/") + c.file, table);
        // An empty option selects the default table, PipeComnMaterial.csv; the other file has to
        // be named.
        const std::wstring option =
            std::string(c.file) == "PipeComnMaterial.csv" ? L"" : L"\\IFC\\ImportPipeMaterial.csv";
        UseOptions({{L"IfcPipeComnMaterial", option}});
        const kxifc::PipeMaterialRows rows =
            kxifc::ReadPipeMaterialRows(kxifc::ImportMaterialTablePath());
        // A refused row costs itself alone: the good row before it still counts.
        EXPECT_TRUE(kxifc::MaterialCodesKnown(rows, L"B", L"20", L"02"));
        EXPECT_EQ(kxifc::MaterialCodesKnown(rows, L"A", L"10", L"01"), c.kept);
        ASSERT_EQ(rows.messages.size(), c.kept ? 0u : 1u);
        if (!c.kept)
            EXPECT_NE(rows.messages[0].find(host::FromUtf8(c.file) + L":3: "), std::wstring::npos)
                << host::ToUtf8(rows.messages[0]);
    }
}

TEST_F(TakeBeBridgeSet, AMaterialTableCutInItsLastRowDoesNotUseThatRow)
{
    SystemFile("IFC/ImportPipeMaterial.csv", L"-|S040|*|B|20|02|給水\\鋼管\n");
    UseOptions({{L"IfcPipeComnMaterial", L"\\IFC\\ImportPipeMaterial.csv"}});
    const fs::path file = root / "System" / "IFC" / "ImportPipeMaterial.csv";
    // Appends a second row without a line end. It has seven fields, so its width alone would let
    // it pass, and the absent line end is what gives it away. The stream is a temporary that
    // closes at the end of this statement, so the file is complete before it is read.
    std::ofstream(file, std::ios::binary | std::ios::app) << "-|S040|*|A|10|01|\x8b\x8b\x90\x85";
    const kxifc::PipeMaterialRows rows =
        kxifc::ReadPipeMaterialRows(kxifc::ImportMaterialTablePath());
    // The first row has its line end and stays usable; a table needs no END line for that.
    EXPECT_TRUE(kxifc::MaterialCodesKnown(rows, L"B", L"20", L"02"));
    EXPECT_FALSE(kxifc::MaterialCodesKnown(rows, L"A", L"10", L"01")) << "its part table is cut";
    ASSERT_EQ(rows.messages.size(), 1u);
    EXPECT_NE(rows.messages[0].find(L"ImportPipeMaterial.csv:2: the last row has no line end"),
              std::wstring::npos)
        << host::ToUtf8(rows.messages[0]);
}

TEST_F(TakeBeBridgeSet, AMissingOrEmptyMaterialTableGivesNoRowsAndIsNamed)
{
    UseOptions({{L"IfcPipeComnMaterial", L"\\IFC\\ImportPipeMaterial.csv"}});
    // A null table means that no file is written, as opposed to a file with nothing in it.
    struct Case { const wchar_t* table; const wchar_t* said; };
    const Case cases[] = {
        {nullptr, L"ImportPipeMaterial.csv: not found"},
        {L"", L"ImportPipeMaterial.csv: no row"},
        {L"# comments only\n# of the table", L"ImportPipeMaterial.csv: no row"},  // cut early
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.said));
        // Clears the file of the previous case. In the first round there is none, and fs::remove
        // then returns false without an error.
        fs::remove(root / "System" / "IFC" / "ImportPipeMaterial.csv");
        if (c.table != nullptr)
            SystemFile("IFC/ImportPipeMaterial.csv", c.table);
        const kxifc::PipeMaterialRows rows =
            kxifc::ReadPipeMaterialRows(kxifc::ImportMaterialTablePath());
        // As the empty table case above shows, TakeBeBridgeSet checks no codes when there are no
        // rows, so the message is what tells a missing table from a match.
        EXPECT_TRUE(rows.rows.empty());
        ASSERT_EQ(rows.messages.size(), 1u);
        EXPECT_NE(rows.messages[0].find(c.said), std::wstring::npos)
            << host::ToUtf8(rows.messages[0]);
    }
}

TEST_F(TakeBeBridgeSet, TheOptionNamesAnotherMaterialTable)
{
    SystemFile("Tables/Codes.csv", L"*|||C|20|02|給水\\鋼管\n");
    UseOptions({{L"IfcPipeComnMaterial", L"\\Tables\\Codes.csv"}});
    // The option is appended to the System folder as it stands, which is why it begins with a
    // backslash and can lead outside the IFC folder.
    EXPECT_EQ(kxifc::ImportMaterialTablePath(),
              host::PathToText(root / "System") + L"\\Tables\\Codes.csv");
    const auto rows = kxifc::ReadPipeMaterialRows(kxifc::ImportMaterialTablePath());
    EXPECT_TRUE(kxifc::MaterialCodesKnown(rows, L"C", L"20", L"02"));
}

}  // namespace
