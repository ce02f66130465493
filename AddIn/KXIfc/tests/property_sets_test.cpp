// Property sets from set tables: value cells, decimals, shared property records, the
// add-in's own value table behind "*name", extra values, conversion tables, list values and the
// codes and messages of missing or empty tables.
#include "value_fixture.h"

#include "AddIn/KXIfc/export/property_sets.h"
#include "AddIn/KXIfc/ifctext/ifc_text.h"
#include "AddIn/KXIfc/ifctext/step_text.h"
#include "AddIn/KXIfc/values/value_function_table.h"

#include "host/base/encoding.h"
#include "host/base/format.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace kxifc_test {
namespace {

// Writes property sets for drawn pieces and checks the records and messages that collect in a
// CIfcText. A test puts its tables into the System/IFC folder first, because the writers look
// there for a file named after the set; the cells of each row then say where a value comes from.
// The entries of this description reach the output as references: #5 in the set and its relation,
// #40 as the element the relation points to. Tests read the result through ValueOf and SetRecord,
// or line by line where numbering and order matter.
const host::StringList kElement = {L"layer", L"#5", L"#20", L"#30", L"#40", L"gid", L"0"};

class PropertySetTest : public ValueFixture {
protected:
    void Table(const std::string& name, const std::wstring& rows)
    {
        WriteFile(root / "System" / "IFC" / name, rows);
    }
    // The expected values of most tests rest on these attributes and parameters. N is deliberately
    // no number, and S016 is the key that the conversion tables look up.
    host::ObjectId Duct()
    {
        return Piece(L"RT-001", 2,
                     {{L"S121", L"ABC-1"}, {L"S016", L"KAKU"}, {L"W", L"300"}, {L"N", L"x7"}},
                     {L"VsNo:3", L"H:250"});
    }
    // The single value the set's property got, or nullopt when the set has no such property.
    static std::optional<std::wstring> ValueOf(const kxifc::CIfcText& model, const wchar_t* name)
    {
        // The second group runs up to the closing "'),$);", so a doubled quote inside a value does
        // not end it. The value comes back still escaped, and expectations have to be escaped too.
        const std::wregex property(LR"(IFCPROPERTYSINGLEVALUE\('([^']*)',\$,IFCTEXT\('(.*)'\),\$\);)");
        for (const auto& line : model.NewLines()) {
            std::wsmatch m;
            // The first record of that name wins, so a model with several sets shows the value of
            // the earliest one.
            if (std::regex_search(line, m, property) && m[1].str() == name)
                return m[2].str();
        }
        return std::nullopt;
    }
    static std::wstring SetRecord(const kxifc::CIfcText& model)
    {
        for (const auto& line : model.NewLines())
            if (line.find(L"IFCPROPERTYSET(") != std::wstring::npos)
                return line;
        return {};
    }
};

TEST_F(PropertySetTest, EachValueCellGivesItsValue)
{
    const host::ObjectId duct = Duct();
    Table("Kinds.csv", L"KAKU|Rectangular\nMARU|Round\n");
    struct Case {
        const wchar_t* row;
        std::optional<std::wstring> value;  // nullopt: the row gives no property
    };
    // A row is name, source and decimals. With 0 decimals the text is written as it is, and an
    // empty one gives no property. Without the third cell the value is rounded as a number: 12.50
    // becomes 12.5, x7 becomes 0, and even an unknown "*" name gives 0 instead of no property.
    // Numbers in brackets count from 1, so with four extra values [1] is E1, while [0] and [9] are
    // empty. Of "Other:key" the part before the colon remains.
    const std::vector<Case> cases = {
        {L"Code|KX_ATTR:S121|0", L"ABC-1"},          // 0 decimals: the text unchanged
        {L"Width|KX_ATTR:W", L"300"},                 // one decimal, then 15 digits
        {L"Width2|KX_ATTR:W|2", L"300"},
        {L"Odd|KX_ATTR:N", L"0"},                     // not a number, rounded
        {L"Plain|Steel|0", L"Steel"},
        {L"Number|12.50", L"12.5"},
        {L"View|KX_DUCTPARA:VsNo|0", L"3"},
        {L"Missing|KX_DUCTPARA:Q|0", std::nullopt},
        {L"Source|Other:key|0", L"Other"},
        {L"Kind|KX_ATTR:S016@Kinds.csv|0", L"Rectangular"},
        {L"Unknown|*NoSuchValue|0", std::nullopt},
        {L"Unknown0|*NoSuchValue", L"0"},
        // an export of the module that is not a value function is never called
        {L"Entry|*acrxEntryPoint|0", std::nullopt},
        {L"Extra1|[1]|0", L"E1"},
        {L"Extra3|[3]|0", L"E3"},
        {L"Extra9|[9]|0", std::nullopt},  // outside the extra values: empty
        {L"Extra0|[0]|0", std::nullopt},
    };
    std::wstring rows;
    for (const Case& c : cases)
        rows += std::wstring(c.row) + L"\n";
    // All rows go into one table and are written as one set, so the names have to differ for
    // ValueOf to find each.
    Table("Test.csv", rows);
    kxifc::CIfcText model;
    const host::StringList extras = {L"E1", L"E2", L"E3", L"D"};
    // Rows without a value do not count as a failure; the call still returns 0.
    ASSERT_EQ(kxifc::WritePropertySet(model, L"Test", kElement, duct, &extras), 0);
    for (const Case& c : cases) {
        const std::wstring name = host::Split(c.row, L"|")[0];
        EXPECT_EQ(ValueOf(model, name.c_str()), c.value) << host::ToUtf8(c.row);
    }
}

TEST_F(PropertySetTest, ExtraCellsWithoutExtraValuesAreTheirOwnText)
{
    const host::ObjectId duct = Duct();
    Table("Own.csv", L"Extra|[2]|0\n");
    kxifc::CIfcText model;
    // Without the extra values argument "[2]" is no index but plain text, and is written like any
    // other literal.
    ASSERT_EQ(kxifc::WritePropertySet(model, L"Own", kElement, duct), 0);
    EXPECT_EQ(ValueOf(model, L"Extra"), L"[2]");
}

TEST_F(PropertySetTest, JapaneseNamesAndValuesAreWrittenEscaped)
{
    const host::ObjectId duct = Piece(L"RT-001", 2, {{L"S121", L"給気"}}, {});
    Table("Jp.csv", L"系統|KX_ATTR:S121|0\nQuote|it's|0\n");
    kxifc::CIfcText model;
    ASSERT_EQ(kxifc::WritePropertySet(model, L"Jp", kElement, duct), 0);
    EXPECT_EQ(ValueOf(model, kxifc::EncodeStepText(L"系統").c_str()),
              kxifc::EncodeStepText(L"給気"));
    // STEP doubles a quote inside a string, and the pattern of ValueOf returns it doubled.
    EXPECT_EQ(ValueOf(model, L"Quote"), L"it''s");
    for (const auto& line : model.NewLines())
        for (const wchar_t c : line)
            ASSERT_LT(static_cast<unsigned>(c), 0x80u) << host::ToUtf8(line);
}

TEST_F(PropertySetTest, ValueCellsCallTheFunctionsOfTheAddInsOwnTable)
{
    const host::ObjectId duct = Duct();
    const wchar_t* name = L"RectangularDuctOther_wa";
    const kxifc::PropertyValueFunction value = kxifc::FindPropertyValueFunction(name);
    ASSERT_NE(value, nullptr);
    Table("Fn.csv", std::wstring(L"Wa|*") + name + L"|0\n");
    kxifc::CIfcText model;
    ASSERT_EQ(kxifc::WritePropertySet(model, L"Fn", kElement, duct), 0);
    // The function itself supplies the expectation, so the test checks that the cell reaches this
    // function and not what number it gives. An empty result has to leave the property out.
    const std::wstring expected = value(duct);
    EXPECT_EQ(ValueOf(model, L"Wa"),
              expected.empty() ? std::nullopt : std::optional<std::wstring>(expected));
}

TEST_F(PropertySetTest, EveryExportedValueNameIsARowOfTheTable)
{
    // If the file cannot be opened the loop does not run and count stays 0, which the comparison
    // at the end then shows.
    std::ifstream names(std::filesystem::path(KX_TEST_DATA_DIR) / "property_value_exports.txt");
    std::size_t count = 0;
    for (std::string line; std::getline(names, line);) {
        if (line.empty())
            continue;
        ++count;
        EXPECT_NE(kxifc::FindPropertyValueFunction(host::FromUtf8(line)), nullptr) << line;
    }
    // The loop finds every listed name in the table; equal counts add that the table has no row
    // beyond the list, as long as no name is listed twice.
    EXPECT_EQ(kxifc::PropertyValueFunctionCount(), count);
}

TEST_F(PropertySetTest, EqualPropertiesShareOneRecordAndEachSetHasItsRelation)
{
    Table("Shared.csv", L"Code|KX_ATTR:S121|0\nKind|KX_ATTR:S016|0\n");
    const host::ObjectId first = Duct();
    const host::ObjectId second = Piece(L"RT-002", 2, {{L"S121", L"ABC-1"}, {L"S016", L"MARU"}});
    // Runs once with the plain search and once with a PropertyRecordIndex; the numbering and the
    // sharing must be the same in both.
    for (const bool hashed : {false, true}) {
        kxifc::CIfcText model;
        kxifc::PropertyRecordIndex index;
        host::StringList other = kElement;
        // The second piece needs an element id of its own, or both relations would point to #40.
        other[kxifc::element_desc::kId] = L"#41";
        ASSERT_EQ(kxifc::WritePropertySet(model, L"Shared", kElement, first, nullptr,
                                          hashed ? &index : nullptr), 0);
        ASSERT_EQ(kxifc::WritePropertySet(model, L"Shared", other, second, nullptr,
                                          hashed ? &index : nullptr), 0);
        const auto& lines = model.NewLines();
        // Code shared, two kinds, two sets, two relations.
        ASSERT_EQ(lines.size(), 7u) << hashed;
        EXPECT_EQ(lines[0], L"#1= IFCPROPERTYSINGLEVALUE('Code',$,IFCTEXT('ABC-1'),$);");
        EXPECT_EQ(lines[1], L"#2= IFCPROPERTYSINGLEVALUE('Kind',$,IFCTEXT('KAKU'),$);");
        // Global ids change from run to run, so the pattern fixes their length of 22 and nothing
        // more.
        EXPECT_TRUE(std::regex_match(
            lines[2], std::wregex(LR"(#3= IFCPROPERTYSET\('.{22}',#5,'Pset_BE-Bridge_Shared',\$,\(#1,#2\)\);)")));
        EXPECT_TRUE(std::regex_match(
            lines[3], std::wregex(LR"(#4= IFCRELDEFINESBYPROPERTIES\('.{22}',#5,\$,\$,\(#40\),#3\);)")));
        EXPECT_EQ(lines[4], L"#5= IFCPROPERTYSINGLEVALUE('Kind',$,IFCTEXT('MARU'),$);");
        // The second set refers to #1 again for the equal Code and to the new #5 for MARU, which
        // is why seven records are enough where eight would stand without sharing.
        EXPECT_NE(lines[5].find(L",(#1,#5));"), std::wstring::npos) << host::ToUtf8(lines[5]);
        EXPECT_NE(lines[6].find(L",(#41),#6);"), std::wstring::npos) << host::ToUtf8(lines[6]);
    }
}

TEST_F(PropertySetTest, EmptyValuesStillWriteTheSetAndItsRelation)
{
    Table("Blank.csv", L"A|KX_ATTR:NONE|0\nB|*NoSuchValue|0\n");
    kxifc::CIfcText model;
    ASSERT_EQ(kxifc::WritePropertySet(model, L"Blank", kElement, Duct()), 0);
    // Neither row gives a property, which leaves the set with an empty list as the first record
    // and its relation as the second.
    ASSERT_EQ(model.NewLines().size(), 2u);
    EXPECT_NE(SetRecord(model).find(L"'Pset_BE-Bridge_Blank',$,());"), std::wstring::npos);
    EXPECT_NE(model.NewLines()[1].find(L"IFCRELDEFINESBYPROPERTIES("), std::wstring::npos);
}

TEST_F(PropertySetTest, MissingAndEmptyTablesGiveTheirCodeAndMessage)
{
    Table("Empty.csv", L"# nothing but a comment\n");
    const host::ObjectId duct = Duct();
    const std::wstring folder = kxifc::IfcTableFolder();
    struct Case {
        const wchar_t* set;
        bool list;
        int code;
        std::wstring message;
    };
    // Code 1 stands for a table that is not there and code 2 for one without rows. The message
    // gives the full path, and neither case may write a record.
    const std::vector<Case> cases = {
        {L"Absent", false, 1, L"PropertySet:" + folder + L"Absent.csv not file\n"},
        {L"Absent", true, 1, L"PropertySet:" + folder + L"Absent.csv not file\n"},
        {L"Empty", false, 2, L"PropertySet:" + folder + L"Empty.csv size zero\n"},
    };
    for (const Case& c : cases) {
        kxifc::CIfcText model;
        // Counts from what the model already holds, so the check is for exactly one new message.
        const std::size_t before = model.Messages().size();
        const int code = c.list ? kxifc::WriteListPropertySet(model, c.set, kElement, duct)
                                : kxifc::WritePropertySet(model, c.set, kElement, duct);
        EXPECT_EQ(code, c.code) << host::ToUtf8(c.set);
        EXPECT_TRUE(model.NewLines().empty());
        ASSERT_EQ(model.Messages().size(), before + 1);
        EXPECT_EQ(model.Messages().back(), c.message);
    }
}

TEST_F(PropertySetTest, AMissingConversionTableIsReportedAndTheValueKept)
{
    Table("Conv.csv", L"Kind|KX_ATTR:S016@NoTable.csv|0\n");
    kxifc::CIfcText model;
    ASSERT_EQ(kxifc::WritePropertySet(model, L"Conv", kElement, Duct()), 0);
    // Without its table the conversion falls back to the attribute's own text, and the set is
    // still written with code 0.
    EXPECT_EQ(ValueOf(model, L"Kind"), L"KAKU");
    EXPECT_EQ(model.Messages().back(),
              L"PropertySet:" + kxifc::IfcTableFolder() + L"NoTable.csv not file\n");
}

// While a memo lives each table is read once: what a set writes is what it writes without one,
// a table changed meanwhile is not read again (an export does not change its tables), a missing
// table is reported every time it is asked for, and the memo's end reads the files anew.
TEST_F(PropertySetTest, AMemoReadsEachTableOnceAndWritesTheSameSets)
{
    Table("Kinds.csv", L"KAKU|Rectangular\n");
    Table("Memo.csv", L"Code|KX_ATTR:S121|0\nKind|KX_ATTR:S016@Kinds.csv|0\n"
                      L"Gone|KX_ATTR:S016@NoTable.csv|0\n");
    Table("Items.csv", L"Maker|A:S121,KAKU\n");
    const host::ObjectId duct = Duct();
    // One round covers a single-value set, a list set and an absent one; the last two tables named
    // in it, like NoTable.csv, test different reads.
    const auto write = [&](kxifc::CIfcText& model) {
        EXPECT_EQ(kxifc::WritePropertySet(model, L"Memo", kElement, duct), 0);
        EXPECT_EQ(kxifc::WriteListPropertySet(model, L"Items", kElement, duct), 0);
        EXPECT_EQ(kxifc::WritePropertySet(model, L"Absent", kElement, duct), 1);
    };
    // Global ids differ from run to run: the records are compared without them.
    const auto withoutIds = [](const host::StringList& lines) {
        const std::wregex id(L"'[0-9A-Za-z_$]{22}'");
        host::StringList plain;
        for (const auto& line : lines)
            plain.push_back(std::regex_replace(line, id, L"'ID'"));
        return plain;
    };
    // The reference without a memo is written completely before Kinds.csv changes, so it holds
    // Rectangular in both rounds.
    kxifc::CIfcText plain;
    write(plain);
    write(plain);
    kxifc::CIfcText memoized;
    {
        // The memo is handed to no call: it takes effect by being alive, and the closing brace
        // below ends it.
        const kxifc::SetTableMemo memo;
        write(memoized);
        // The second round must still write Rectangular; reading the file again would give Changed
        // and break the comparison with the plain model.
        Table("Kinds.csv", L"KAKU|Changed\n");
        write(memoized);
    }
    EXPECT_EQ(withoutIds(memoized.NewLines()), withoutIds(plain.NewLines()));
    EXPECT_EQ(memoized.Messages(), plain.Messages());
    // The conversion table and the set, twice each.
    EXPECT_EQ(std::count_if(plain.Messages().begin(), plain.Messages().end(),
                            [](const std::wstring& m) { return m.starts_with(L"PropertySet:"); }),
              4);
    // With the memo gone the same set is read from disk again and now shows the changed row.
    kxifc::CIfcText after;
    EXPECT_EQ(kxifc::WritePropertySet(after, L"Memo", kElement, duct), 0);
    EXPECT_EQ(ValueOf(after, L"Kind"), L"Changed");
}

TEST_F(PropertySetTest, ListValuesJoinAttributeAndLiteralParts)
{
    Table("Equip.csv", L"Maker|A:S121,KAKU|Plain\nNone\n");
    kxifc::CIfcText model;
    ASSERT_EQ(kxifc::WriteListPropertySet(model, L"Equip", kElement, Duct()), 0);
    const auto& lines = model.NewLines();
    ASSERT_EQ(lines.size(), 4u);
    // Each further cell becomes one text of the list. Within a cell the parts are joined by
    // commas, and "A:" fetches an attribute: "A:S121,KAKU" gives "ABC-1,KAKU", where KAKU is a
    // literal.
    EXPECT_EQ(lines[0],
              L"#1= IFCPROPERTYLISTVALUE('Maker',$,(IFCTEXT('ABC-1,KAKU'),IFCTEXT('Plain')),$);");
    // A list row without cells is still written, with an empty list, unlike a single value that
    // turns out empty and gives no property.
    EXPECT_EQ(lines[1], L"#2= IFCPROPERTYLISTVALUE('None',$,(),$);");
    EXPECT_NE(lines[2].find(L"'Pset_BE-Bridge_Equip',$,(#1,#2));"), std::wstring::npos);
}

}  // namespace
}  // namespace kxifc_test
