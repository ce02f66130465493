// The code output's pieces over entities given as attribute tables: the index row and quantity
// column, the code lines of one item (prefixes, fixed texts, error rows, size expansion), the
// entity checks and keys, duct keys and riser lengths, the code tables' look-ups and the
// quantity texts.
#include "AddIn/KxAinReport/output/code_lines.h"
#include "AddIn/KxAinReport/output/code_tables.h"
#include "AddIn/KxAinReport/output/duct_key.h"
#include "AddIn/KxAinReport/output/quantity_text.h"
#include "AddIn/KxAinReport/output/zolm_lines.h"
#include "AddIn/KxAinReport/takeoff/riser_length.h"
#include "AddIn/KxAinReport/tests/takeoff_fixture.h"

#include <map>

namespace kxreport::testing {
namespace {

using Values = std::map<std::wstring, std::wstring>;

// Builds an entity that passes the basic checks, by default a pipe piece of route kind 1. An
// attribute not in the map reads as an empty text, so a case lists just the values it is about.
CodeEntity EntityOf(const Values& values, const std::wstring& name = L"RT-PIPE", int kind = 1)
{
    CodeEntity entity;
    // The map is captured by copy because callers pass temporaries, which are gone before the
    // entity is read.
    entity.value = [values](const std::wstring& id) {
        const auto found = values.find(id);
        return found == values.end() ? std::wstring() : found->second;
    };
    entity.type = [](const std::wstring&) { return std::wstring(L"1"); };
    entity.elementName = name;
    entity.routeKind = kind;
    entity.hasLink = true;
    entity.hasAttributes = true;
    return entity;
}

// An item measured by length, in millimetres: 2500 comes out as 2.5 under the settings used here.
TakeOffItem LengthItem(double length)
{
    TakeOffItem item;
    item.lengthFlag = 1;
    item.length = length;
    return item;
}

class CodeLinesTest : public TakeOffFixture {
protected:
    std::vector<std::wstring> m_lines;
    std::vector<std::wstring> m_errors;
    // Settings keep a pointer to the table, so the table must outlive them; a temporary must not
    // be passed. Unit 0 with one decimal gives quantities in metres, such as 1.0 for 1000.
    CodeLineSettings Settings(const TableRows& table)
    {
        CodeLineSettings settings;
        settings.ciNetCodes = &table;
        settings.separator = L",";
        settings.unit = 0;
        settings.decimals = 1;
        return settings;
    }
};

TEST_F(CodeLinesTest, TheFiveFieldExampleTakesEachDefinitionByItsForm)
{
    // The first cell is the key and the rest define the fields. A quoted cell is fixed text, a
    // plain id gives the attribute's value, * puts the value in quotes and # gives it bare. The
    // empty cell makes no field, so K1 yields five fields from six cells.
    const TableRows table = {{L"インデックス", L"品名", L"サイズ", L"行先", L"系統", L"数量"},
                             {L"K1", L"\"配管\"", L"S120", L"", L"*SDST", L"#S330", L"S304"},
                             {L"Z9999999999999", L"\"ERR\"", L"SNET"}};
    struct Case {
        Values values;
        std::wstring line;
    };
    // An empty #S330 becomes 0. The third case has three different dash characters, and each
    // counts as no value: it prints 0, inside the quotes too for the * field.
    const Case cases[] = {
        {{{L"SNET", L"K1"}, {L"S120", L"50"}, {L"SDST", L"2F"}, {L"S330", L"X"}},
         L"配管,50,\"2F\",X,2.5"},
        {{{L"SNET", L"K1"}, {L"S120", L"50"}, {L"SDST", L"2F"}, {L"S330", L""}},
         L"配管,50,\"2F\",0,2.5"},
        {{{L"SNET", L"K1"}, {L"S120", L"-"}, {L"SDST", L"－"}, {L"S330", L"―"}},
         L"配管,0,\"0\",0,2.5"},
    };
    for (const Case& c : cases) {
        m_lines.clear();
        CollectCodeLines(EntityOf(c.values), LengthItem(2500), {L"K1"}, Settings(table), m_lines,
                         m_errors);
        EXPECT_EQ(m_lines, std::vector<std::wstring>{c.line});
        EXPECT_TRUE(m_errors.empty());
    }
}

// The row with key Z9999999999999 stands for keys the table lacks. Its presence decides whether an
// unknown key gives an error line or stops the item's remaining keys.
TEST_F(CodeLinesTest, KeysWithoutARowGoToTheErrorListOrEndTheItem)
{
    const TableRows withError = {{L"K1", L"SNET", L"S304"},
                                 {L"Z9999999999999", L"\"ERR\"", L"SNET", L"S304"}};
    const TableRows withoutError = {{L"K1", L"SNET", L"S304"}};
    struct Case {
        const TableRows* table;
        std::vector<std::wstring> keys;
        std::vector<std::wstring> lines;
        std::vector<std::wstring> errors;
    };
    // With the error row, MISSING goes to the error list and the K1 after it still gives its line;
    // equal keys are not merged. Without that row the item ends at MISSING, so the second K1 is
    // lost. In the last case the row is found by K1, the part before &, and the text after the
    // blank is cut off. As the entity has no SNET value, the SNET column shows the key.
    const Case cases[] = {
        {&withError, {L"MISSING"}, {}, {L"ERR,Z9999999999999,1.0"}},
        {&withError, {L"K1", L"MISSING", L"K1"}, {L"K1,1.0", L"K1,1.0"},
         {L"ERR,Z9999999999999,1.0"}},
        {&withoutError, {L"K1", L"MISSING", L"K1"}, {L"K1,1.0"}, {}},
        {&withError, {L"K1&200MM extra"}, {L"K1&200MM,1.0"}, {}},
    };
    for (const Case& c : cases) {
        m_lines.clear();
        m_errors.clear();
        CollectCodeLines(EntityOf({}), LengthItem(1000), c.keys, Settings(*c.table), m_lines,
                         m_errors);
        EXPECT_EQ(m_lines, c.lines);
        EXPECT_EQ(m_errors, c.errors);
    }
}

TEST_F(CodeLinesTest, SpecialColumns)
{
    // $S501 and S501 differ when there is no value: for a dash the first prints a blank and the
    // second 0. When the value A1 is in the work class table, both print its name.
    const TableRows table = {{L"K1", L"$S501", L"S501", L"SDMY", L"SSPC", L"SZZZ", L"S021",
                              L"SBNM", L"S304"}};
    const TableRows workClasses = {{L"A1", L"工事A"}};
    CodeLineSettings settings = Settings(table);
    settings.workClassCodes = &workClasses;
    settings.kind = 3;
    settings.conduitClass = 2;
    TakeOffItem item;
    item.count = 1;
    item.mark = TakeOffMark::ProtectiveConduit;
    CollectCodeLines(EntityOf({{L"S501", L"－"}, {L"S304", L"7"}}, L"KK-PUMP", 0), item, {L"K1"},
                     settings, m_lines, m_errors);
    // S304 shows the entity's own 7 although the item's count is 1. In the second call the entity
    // has no S304 and the count appears instead.
    EXPECT_EQ(m_lines, std::vector<std::wstring>{L" ,0,0, , ,11,薄鋼管,7"});
    m_lines.clear();
    // A normal bend changes the SBNM text from the conduit's name to ノーマルベンド, though the mark and
    // the conduit class stay as they were.
    item.normalBend = 1;
    CollectCodeLines(EntityOf({{L"S501", L"A1"}}, L"RBX", 0), item, {L"K1"}, settings, m_lines,
                     m_errors);
    EXPECT_EQ(m_lines, std::vector<std::wstring>{L"工事A,工事A,0, , ,11,ノーマルベンド,1"});
}

TEST_F(CodeLinesTest, ASizeExpressionGivesOneLinePerSize)
{
    const TableRows table = {{L"VE", L"\"V\"", L"SNET", L"S304"}};
    struct Case {
        std::wstring key;
        std::wstring size;
        std::vector<std::wstring> lines;
    };
    // The part before & finds the row, and $120 reads attribute S120. The size is split at x, so
    // 200x100 gives the keys VE&200MM and VE&100MM. Each line carries the whole length of 1.0; it
    // is not shared out between the sizes.
    const Case cases[] = {
        {L"VE&,$120,\"MM\"", L"200x100", {L"V,VE&200MM,1.0", L"V,VE&100MM,1.0"}},
        {L"VE&,$120,\"MM\"", L"200", {L"V,VE&200MM,1.0"}},
    };
    for (const Case& c : cases) {
        m_lines.clear();
        CollectCodeLines(EntityOf({{L"S120", c.size}}), LengthItem(1000), {c.key},
                         Settings(table), m_lines, m_errors);
        EXPECT_EQ(m_lines, c.lines) << host::ToUtf8(c.size);
    }
}

TEST(CodeIndexTest, TheQuantityColumnIsFoundInTheIndexRowOrTheFirstCodeRowUsingIt)
{
    struct Case {
        TableRows table;
        std::optional<int> field;
        std::wstring line;
    };
    // The field number starts at 0 after the key column and skips empty cells: in the second table
    // S304 of K1 is the third cell but field 1. K1 decides there, although K2 has S304 at field 0.
    // The third table shows that the code row may stand above the index row. Without an index row,
    // or with S304 nowhere, there is no result.
    const Case cases[] = {
        {{{L"インデックス", L"A", L"S304数量"}, {L"K1", L"S120", L"S304"}}, 1, L"A\tS304数量"},
        {{{L"インデックス", L"A", L"", L"B", L"C"}, {L"K1", L"S120", L"", L"S304"},
          {L"K2", L"S304", L"S120"}}, 1, L"A\tB\tC"},
        {{{L"K0", L"S304"}, {L"インデックス", L"A", L"B"}}, 0, L"A\tB"},
        {{{L"インデックス", L"A", L"B"}, {L"K1", L"S120"}}, std::nullopt, L""},
        {{{L"K1", L"S304"}}, std::nullopt, L""},
    };
    for (const Case& c : cases) {
        const auto index = FindCodeIndex(c.table, L"\t");
        // A table without a result has nothing more to compare, so the empty line given for it is
        // not looked at.
        ASSERT_EQ(index.has_value(), c.field.has_value());
        if (!index)
            continue;
        EXPECT_EQ(index->quantityField, *c.field);
        EXPECT_EQ(index->line, c.line);
    }
}

// The result is the kind the entity is counted as, or -1 when it is refused. That kind can differ
// from the route kind: ETAT 2 turns a part of kind 0 into wiring, kind 3.
TEST(CodeEntityTest, TheChecksOfTheCodeOutput)
{
    struct Case {
        const char* what;
        std::wstring name;
        int kind;
        Values values;
        CodeRules rules;
        int externalDrawing;
        int accepted;
        bool routePiece;
    };
    // The rules are, in order, joints counted, valves counted, the choice of material and the
    // モルヴァン flag. For the material, 0 refuses the pipe, 1 refuses the part, and 2 takes both.
    const CodeRules noJoints{0, 0, 2, false};
    const CodeRules noJointsValves{0, 1, 2, false};
    const CodeRules joints{1, 0, 2, false};
    // Joints and valves are told by name. RBSL and RBST drop out when joints are not counted,
    // while RBSA passes as a route piece. With joints counted, a pipe RBL with $P02 2 is still
    // refused, and so is one of wiring. A counted valve or joint is accepted with routePiece
    // false, which matters because CodeKeys takes that flag too.
    const Case cases[] = {
        {"a pipe piece", L"RT-PIPE", 1, {}, noJoints, 0, 1, true},
        {"no entity to read again", L"RT-PIPE", 1, {}, noJoints, -1, -1, false},
        {"an area", L"KUKAKU1", 0, {}, noJoints, 0, -1, false},
        {"a section copy", L"RT-PIPE-SEC-1", 1, {}, noJoints, 0, -1, false},
        {"RBSL without joints", L"RBSL", 1, {}, noJoints, 0, -1, false},
        {"RBST without joints", L"RBST", 1, {}, noJoints, 0, -1, false},
        {"RBSA without joints", L"RBSA", 1, {}, noJoints, 0, 1, true},
        {"a valve, valves counted", L"RBV", 1, {{L"SMFG", L"1"}}, noJointsValves, 0, 1, false},
        {"SMFG 0, valves counted", L"RBV", 1, {{L"SMFG", L"0"}}, noJointsValves, 0, -1, false},
        {"a valve, valves not counted", L"RBV", 1, {{L"SMFG", L"1"}}, noJoints, 0, -1, false},
        {"a pipe joint, $P02 2", L"RBL", 1, {{L"$P02", L"2"}}, joints, 0, -1, false},
        {"a pipe joint, $P02 1", L"RBL", 1, {{L"$P02", L"1"}}, joints, 0, 1, false},
        {"a wiring joint", L"RBL", 3, {}, joints, 0, -1, false},
        {"ETAT 3 stays a part", L"KK-PUMP", 0, {{L"ETAT", L"3"}}, {0, 0, 0, false}, 0, 0, false},
        {"ETAT 2 counts as wiring", L"KK-BOX", 0, {{L"ETAT", L"2"}}, noJoints, 0, 3, true},
        {"A材 takes no pipe", L"RT-PIPE", 1, {}, {0, 0, 0, false}, 0, -1, false},
        {"B材 takes no part", L"KK-PUMP", 0, {}, {0, 0, 1, false}, 0, -1, false},
        {"PROG 1 for モルヴァン", L"RT-PIPE", 1, {{L"PROG", L"1"}}, {0, 0, 2, true}, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop, so that a true from one case cannot pass for the result of the
        // next.
        bool routePiece = false;
        EXPECT_EQ(AcceptedCodeKind(EntityOf(c.values, c.name, c.kind), c.externalDrawing, c.rules,
                                   routePiece),
                  c.accepted);
        EXPECT_EQ(routePiece, c.routePiece);
    }
    // The same entity without a report is accepted as 1 in the first case above, so the report
    // alone causes the refusal.
    CodeEntity reported = EntityOf({});
    reported.hasReport = true;
    bool routePiece = false;
    EXPECT_EQ(AcceptedCodeKind(reported, 0, noJoints, routePiece), -1);
}

TEST(CodeEntityTest, TheKeysOfAnAcceptedEntity)
{
    const TableRows piping = {{L"SGP", L"P-SGP"}};
    const TableRows wiring = {{L"GP(22)", L"W22"}, {L"CP25", L"W25A,W25B"}};
    // The item and the conduit class are shared by all the calls below and change on the way, so
    // the order of the steps matters.
    TakeOffItem item;
    int conduitClass = 0;
    CodeEntity pipe = EntityOf({{L"S040", L"SGP"}});
    // A pipe finds its code by S040. VP has no row in the piping table, and the next call gets the
    // error key in place of an empty list.
    EXPECT_EQ(CodeKeys(pipe, 1, true, item, piping, wiring, conduitClass),
              std::vector<std::wstring>{L"P-SGP"});
    pipe = EntityOf({{L"S040", L"VP"}});
    EXPECT_EQ(CodeKeys(pipe, 1, true, item, piping, wiring, conduitClass),
              std::vector<std::wstring>{L"Z9999999999999"});
    CodeEntity duct = EntityOf({}, L"RT-DUCT", 2);
    // For a duct the key comes from the entity's own function. A result of 0 means the key can be
    // used; -1 is turned into the error key.
    duct.ductKey = [](std::wstring& key) { key = L"SA&0.6MM"; return 0; };
    EXPECT_EQ(CodeKeys(duct, 2, true, item, piping, wiring, conduitClass),
              std::vector<std::wstring>{L"SA&0.6MM"});
    duct.ductKey = [](std::wstring&) { return -1; };
    EXPECT_EQ(CodeKeys(duct, 2, true, item, piping, wiring, conduitClass),
              std::vector<std::wstring>{L"Z9999999999999"});
    // The size 25 finds the row CP25, whose cell holds two codes. A straight piece takes the
    // first, W25A, and a normal bend the second, W25B. The look-up also sets the conduit class to
    // 2.
    item.attributeTexts[1] = L"25";
    EXPECT_EQ(CodeKeys(EntityOf({}, L"RT-WIRE", 3), 3, true, item, piping, wiring, conduitClass),
              std::vector<std::wstring>{L"W25A"});
    EXPECT_EQ(conduitClass, 2);
    item.normalBend = 1;
    EXPECT_EQ(CodeKeys(EntityOf({}, L"RT-WIRE", 3), 3, true, item, piping, wiring, conduitClass),
              std::vector<std::wstring>{L"W25B"});
    // An entity that is not a route piece gives its keys from SNET and SNE1 to SNE3. Blanks around
    // a name are trimmed and a dash is skipped, so four attributes give three keys. If nothing is
    // left, the error key stands in.
    const CodeEntity named = EntityOf(
        {{L"SNET", L" SA "}, {L"SNE1", L"EA"}, {L"SNE2", L"－"}, {L"SNE3", L"RA"}}, L"KK-FAN", 0);
    EXPECT_EQ(CodeKeys(named, 0, false, item, piping, wiring, conduitClass),
              (std::vector<std::wstring>{L"SA", L"EA", L"RA"}));
    EXPECT_EQ(CodeKeys(EntityOf({{L"SNET", L"-"}}, L"KK-FAN", 0), 0, false, item, piping, wiring,
                       conduitClass),
              std::vector<std::wstring>{L"Z9999999999999"});
}

TEST(DuctKeyTest, KeysAndSheetAreas)
{
    // The table of round ducts gives a thickness by name and size; in these cases it matters to
    // the MARU shape alone.
    const TableRows round = {{L"SA&300MM", L"0.8"}};
    struct Case {
        Values values;
        int result;
        std::wstring key;
        double area;
    };
    // The area is the sheet around a KAKU duct in square metres: for 600 by 400 and 2000 long, 2 x
    // (0.6 + 0.4) x 2.0 = 4.0. With S304 0 the riser of 500 gives 1.0. S503 sets the thickness
    // directly; otherwise it follows from the material and the size. The shape may be in small
    // letters or come from S041. A round size in the table gets its thickness added, one that is
    // not keeps the plain key. A missing name, size or side, or another shape, gives -1 and an
    // empty key.
    const Case cases[] = {
        {{{L"SNET", L"SA"}, {L"S016", L"KAKU"}, {L"S121", L"600"}, {L"S122", L"400"},
          {L"S303", L"SM"}, {L"S304", L"2000"}}, 0, L"SA&1.0MM", 4.0},
        {{{L"SNET", L"SA"}, {L"S016", L"KAKU"}, {L"S121", L"600"}, {L"S122", L"400"},
          {L"S303", L"GI"}, {L"S304", L"2000"}}, 0, L"SA&0.6MM", 4.0},
        {{{L"SNET", L"SA"}, {L"S016", L"kaku"}, {L"S121", L"450"}, {L"S122", L"300"},
          {L"S303", L"SM"}, {L"S304", L"1000"}}, 0, L"SA&0.8MM", 1.5},
        {{{L"SNET", L"SA"}, {L"S041", L"KAKU"}, {L"S121", L"450"}, {L"S122", L"300"},
          {L"S304", L"1000"}}, 0, L"SA&0.5MM", 1.5},
        {{{L"SNET", L"SA"}, {L"S016", L"KAKU"}, {L"S121", L"600"}, {L"S122", L"400"},
          {L"S503", L"1.6"}, {L"S304", L"0"}}, 0, L"SA&1.6MM", 1.0},
        {{{L"SNET", L"SA"}, {L"S016", L"MARU"}, {L"S120", L"300"}}, 0, L"SA&300MM_0.8", 0},
        {{{L"SNET", L"SA"}, {L"S016", L"MARU"}, {L"S120", L"250"}}, 0, L"SA&250MM", 0},
        {{{L"SNET", L"SA"}, {L"S016", L"MARU"}}, -1, L"", 0},
        {{{L"SNET", L"－"}, {L"S016", L"MARU"}, {L"S120", L"250"}}, -1, L"", 0},
        {{{L"SNET", L"SA"}, {L"S016", L"OVAL"}, {L"S120", L"250"}}, -1, L"", 0},
        {{{L"SNET", L"SA"}, {L"S016", L"KAKU"}, {L"S121", L"600"}}, -1, L"", 0},
    };
    for (const Case& c : cases) {
        const auto value = [&](const std::wstring& id) {
            const auto found = c.values.find(id);
            return found == c.values.end() ? std::wstring() : found->second;
        };
        std::wstring key;
        double area = 0;
        // A riser of 500 stands in for S304 0.
        EXPECT_EQ(DuctKeyFrom(value, round, 500, key, area), c.result) << host::ToUtf8(c.key);
        EXPECT_EQ(key, c.key);
        EXPECT_DOUBLE_EQ(area, c.area) << host::ToUtf8(c.key);
    }
}

// A number in S304 is the length itself. A sign there gives the direction, and the length is
// worked out from the heights of the connected parts. With no connected parts, or none that can be
// read, the whole floor height of 4000 is taken.
TEST(RiserLengthTest, FromItsOwnLengthOrTheConnectedHeights)
{
    struct Case {
        const char* what;
        // The fields are the floor height, the S304 text, the riser's own height, whether the
        // groups could be read, and the connected heights.
        RiserInput input;
        double length;
    };
    // One part at 3500 leaves 4000 - 3500 = 500 upwards. Two parts give the distance between them,
    // 2500 - 1000 = 1500, upwards or without a sign. With three, the nearest part in the direction
    // counts: from 1000 up to 1800 is 800, not the 1500 to 2500, and down to 500 is 500. No part
    // in that direction gives 0. An empty own height gives the floor height, but a dash gives 0.
    const Case cases[] = {
        {"own S304", {4000, L"1500", L"", true, {3500}}, 1500},
        {"up to one part below the floor height", {4000, L"+", L"0", true, {3500}}, 500},
        {"up to one part above it", {4000, L"+", L"0", true, {4500}}, 3500},
        {"down to one part", {4000, L"-", L"0", true, {-500}}, 3500},
        {"one part, no sign", {4000, L"", L"0", true, {3500}}, 0},
        {"one part, own height empty", {4000, L"+", L"", true, {3500}}, 4000},
        {"one part, own height a dash", {4000, L"+", L"―", true, {3500}}, 0},
        {"none connected", {4000, L"+", L"0", true, {}}, 4000},
        {"groups unreadable", {4000, L"+", L"0", false, {}}, 4000},
        {"two parts up", {4000, L"+", L"0", true, {1000, 2500}}, 1500},
        {"two parts down", {4000, L"-", L"0", true, {1000, 2500}}, 1000},
        {"two parts, no sign", {4000, L"", L"0", true, {1000, 2500}}, 1500},
        {"two parts, no sign, first below", {4000, L"", L"0", true, {-10, 2500}}, 0},
        {"three parts up", {4000, L"+", L"1000", true, {500, 2500, 1800}}, 800},
        {"three parts down", {4000, L"-", L"1000", true, {500, 2500, 100}}, 500},
        {"three parts, none above", {4000, L"+", L"3000", true, {500, 2500, 100}}, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RiserLengthFrom(c.input), c.length) << c.what;
}

TEST(CodeTablesTest, WiringPipingAndZolmLookUps)
{
    const TableRows wiring = {{L"GP(22)", L"W-GP22"}, {L" CP25 ", L" W-CP25 "}, {L"E19"}};
    struct Case {
        std::wstring kind;
        std::wstring size;
        std::wstring code;
        int conduitClass;
    };
    // An empty kind is tried against the table, so 22 finds GP and 25 finds CP. The row E19 has no
    // code cell and C31 has no row: both give the error key, yet the call still returns 0.
    const Case cases[] = {
        {L"", L"22", L"W-GP22", 1},
        {L"", L"25", L"W-CP25", 2},
        {L"GP", L"22", L"W-GP22", 1},
        {L"E", L"19", L"Z9999999999999", 7},
        {L"C", L"31", L"Z9999999999999", 2},
    };
    for (const Case& c : cases) {
        std::vector<std::wstring> codes;
        // The odd start value shows whether the class was written: kind E leaves 7 in place, while
        // C sets 2 even though no row is found.
        int conduitClass = 7;
        EXPECT_EQ(WiringCodeFor(wiring, c.kind, c.size, codes, conduitClass), 0);
        EXPECT_EQ(codes, std::vector<std::wstring>{c.code}) << host::ToUtf8(c.kind + c.size);
        EXPECT_EQ(conduitClass, c.conduitClass) << host::ToUtf8(c.kind + c.size);
    }
    std::wstring code;
    // Unlike the wiring look-up, this one returns -1 when there is no match and leaves the error
    // key to its caller.
    EXPECT_EQ(PipingCodeFor({{L"SGP", L"P1"}}, L" SGP ", code), 0);
    EXPECT_EQ(code, L"P1");
    code.clear();
    EXPECT_EQ(PipingCodeFor({{L"SGP", L"P1"}}, L"－", code), -1);
    EXPECT_EQ(PipingCodeFor({}, L"SGP", code), -1);
    // A row beginning with # opens a group, and the keys below it belong to that group's code,
    // given without the #. A key with a size is looked up by the part before &, so K3&200MM finds
    // B02.
    const TableRows zolm = {{L"#A01"}, {L"K1"}, {L"K2"}, {L"#B02"}, {L"K3"}};
    EXPECT_EQ(ZolmCodeFor(zolm, L"K1", code), 0);
    EXPECT_EQ(code, L"A01");
    EXPECT_EQ(ZolmCodeFor(zolm, L"K3&200MM", code), 0);
    EXPECT_EQ(code, L"B02");
    EXPECT_EQ(ZolmCodeFor(zolm, L"K2", code), -1);
    // A failed look-up empties the code, so the B02 of the call before cannot be taken for a
    // result.
    EXPECT_EQ(code, L"");
    EXPECT_EQ(ZolmCodeFor(zolm, L"#A01", code), -1) << "the table's first row is not looked at";
}

// A rest below a tenth of the last digit is dropped and a larger one rounds up. With one decimal
// that limit is 0.01 m: 1.2005 stays 1.2, but 1.234 becomes 1.3. In whole millimetres it is 0.1,
// so 1000.4 gives 1001. The sign is lost: -1234 gives 1.3.
TEST(QuantityTextTest, RoundedUpFromATenthOfTheLastDigit)
{
    struct Case {
        double length;
        int unit;
        int digits;
        std::wstring text;
    };
    const Case cases[] = {
        {1234, 0, 1, L"1.3"}, {1200.5, 0, 1, L"1.2"}, {1234, 0, 2, L"1.24"},
        {1234, 0, 3, L"1.234"}, {1000.4, 0, 1, L"1.0"}, {999.9, 0, 1, L"1.0"},
        {1000.4, 1, 1, L"1001"}, {999.9, 1, 1, L"1000"}, {-1234, 0, 1, L"1.3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LengthQuantityText(c.length, c.unit, c.digits), c.text) << c.length;
}

TEST(QuantityTextTest, EachDecimalsCodeGivesItsQuantityAndText)
{
    struct Case {
        int digits;
        double length;
        double quantity;
        std::wstring text;
    };
    // The quantities of codes 1 to 3 pass through float, so the expected values are float
    // literals; a plain 1.3 would differ by more than the comparison allows. Codes 4 and 7 keep
    // the millimetres and the sign.
    const Case cases[] = {
        {0, 1234.56, 1.23456, L"1.235"},  // no choice made: metres, unrounded
        {1, 1234.56, 1.3f, L"1.3"},
        {2, 1234.56, 1.24f, L"1.24"},
        {3, 1234.56, 1.235f, L"1.235"},
        {4, 1234.56, 1234.56, L""},  // the length unchanged, and no text
        {4, -1234.56, -1234.56, L""},
        {7, 1234.56, 1234.56, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << c.digits << ", " << c.length << " mm");
        EXPECT_DOUBLE_EQ(MetreQuantity(c.length, c.digits), c.quantity);
        EXPECT_EQ(MetreText(MetreQuantity(c.length, c.digits), c.digits), c.text);
        // The direct way to the text must agree with the way through the quantity for every code.
        EXPECT_EQ(LengthQuantityText(c.length, 0, c.digits), c.text);
    }
    EXPECT_EQ(LengthQuantityText(1234.56, 1, 4), L"1235") << "millimetres keep their text";
}

TEST(ZolmNamesTest, KeysCheckedAgainstTheCodeTableAndSplitBySize)
{
    const auto hasRow = [](const std::wstring& key) { return key == L"VE" || key == L"SA"; };
    const Values values{{L"S120", L"200x100"}};
    const auto value = [&](const std::wstring& id) {
        const auto found = values.find(id);
        return found == values.end() ? std::wstring() : found->second;
    };
    int named = 0;
    // The unknown key keeps its place in the list as the error key, so the order of the names
    // still follows the keys.
    EXPECT_EQ(ZolmNames({L"SA", L"XX"}, hasRow, value, named),
              (std::vector<std::wstring>{L"SA", L"Z9999999999999"}));
    EXPECT_EQ(named, 1);
    // Both keys are checked by the part before &. The first loses the text after the blank, and
    // the second becomes one name for each size in S120.
    EXPECT_EQ(ZolmNames({L"SA&300MM extra", L"VE&,$120,\"MM\""}, hasRow, value, named),
              (std::vector<std::wstring>{L"SA&300MM", L"VE&200MM", L"VE&100MM"}));
    EXPECT_EQ(named, 2) << "one more for the second size of the last key";
}

TEST(ZolmBatchTest, EqualKeysOfAGroupAreSummed)
{
    TakeOffItem first;
    first.name = L"継手";
    first.count = 2;
    first.unit = L"個";
    TakeOffItem second = first;
    second.count = 3;
    ZolmBatch batch;
    const auto code = [](const std::wstring& key) { return L"C-" + key; };
    // Both items have the same keys, so their counts meet under each key: 2 + 3 = 5 for K1 and 5
    // again for K2.
    batch.Add(first, {L"K1", L"K2"}, 1, code);
    batch.Add(second, {L"K1", L"K2"}, 1, code);
    // The first key's line carries the item's name and no code; a further key's line has its code
    // and the key in place of the name. Taking the text also empties the batch.
    EXPECT_EQ(batch.Take(second, 0, 1), L",,継手,,,,,個,5,K1\n,,C-K2,K2,,,,個,5,K2\n");
    EXPECT_TRUE(batch.Empty());
    TakeOffItem pipe;
    pipe.name = L"配管";
    pipe.lengthFlag = 1;
    pipe.length = 1500.7;
    batch.Add(pipe, {L"P"}, 1, code);
    pipe.length = 1000;
    batch.Add(pipe, {L"P"}, 1, code);
    // The lengths add up to 2500.7 and the fraction is cut off, not rounded up as in the quantity
    // texts.
    EXPECT_EQ(batch.Take(pipe, 1, 1), L",,配管,,,,,mm,2500,P\n");
    batch.Add(pipe, {L"P"}, 1, code);
    // The length is still 1000 here, and 1.00 shows that nothing of the 2500 taken before is left
    // in the batch. The last argument gives the two decimals.
    EXPECT_EQ(batch.Take(pipe, 0, 2), L",,配管,,,,,m,1.00,P\n");
}

}  // namespace
}  // namespace kxreport::testing
