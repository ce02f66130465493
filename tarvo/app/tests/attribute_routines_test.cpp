// Part attribute reads and the elevation text: SELV corrected to SELD + S401 only when they are
// more than 1 apart, and only with EL_ROUTE on and elevations noted as "EL".
#include "tarvo/common/routines/attribute_routines.h"

#include "tarvo/app/annotation_defaults.h"

#include "hostutil/xdata_core.h"
#include "route_drawing_fixture.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/annotation_settings.h"

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Each check gets its own part from this fixture, so a value written into one part by the routine
// under test cannot reach the next check.
class AttributeRoutinesTest : public RouteDrawingTest {
protected:
    // Puts a part with the given attributes at the origin. The counter goes up before it is used,
    // so names run KK-1, KK-2 and so on within one test, and parts made in a loop do not share a
    // name.
    host::ObjectId Part(Attributes attributes)
    {
        return builder->PartAt(L"KK-" + std::to_wstring(++m_parts), {0, 0, 0}, {}, 0,
                               std::move(attributes));
    }

private:
    int m_parts = 0;
};

// Runs the update on a fresh part per case and checks three things together: the return value, the
// text handed back and the SELV left in the drawing. A return of true means a text was given, not
// that SELV was rewritten: the case exactly 1 apart returns true and keeps 2500.
TEST_F(AttributeRoutinesTest, ElevationTextFollowsBaseAndHeight)
{
    struct Case {
        const char* name;
        const char* options;
        bool asEl;
        const wchar_t* levelText;
        Attributes attributes;
        bool given;
        std::wstring text;
        // Read back with an empty default, so an empty string here also stands for a part that has
        // no SELV at all.
        std::wstring storedSelv;
    };
    // In the first case 100 + 2401.6 = 2501.6 is 1.6 away from 2500, so the sum is written as the
    // whole number 2502. In the second, 100 + 2401 = 2501 is exactly 1 away and 2500 stays. An
    // empty SELD is not taken as 0: otherwise the sum 9000 would have replaced 2500.
    const Case cases[] = {
        {"more than 1 apart: rewritten", "EL_ROUTE=ON", true, L"FL",
         {{L"SELV", L"2500"}, {L"SELD", L"100"}, {L"S401", L"2401.6"}}, true, L"2502", L"2502"},
        {"exactly 1 apart: untouched", "EL_ROUTE=ON", true, L"FL",
         {{L"SELV", L"2500"}, {L"SELD", L"100"}, {L"S401", L"2401"}}, true, L"2500", L"2500"},
        {"no base: SELV as it is", "EL_ROUTE=ON", true, L"FL",
         {{L"SELV", L"2500"}, {L"SELD", L""}, {L"S401", L"9000"}}, true, L"2500", L"2500"},
        {"level text EL counts, case ignored", "EL_ROUTE=ON", false, L"el",
         {{L"SELV", L"10"}, {L"SELD", L"0"}, {L"S401", L"20"}}, true, L"20", L"20"},
        {"noted as FL: nothing", "EL_ROUTE=ON", false, L"FL",
         {{L"SELV", L"10"}, {L"SELD", L"0"}, {L"S401", L"20"}}, false, L"", L"10"},
        {"EL_ROUTE must be exactly ON", "EL_ROUTE=ON_", true, L"FL",
         {{L"SELV", L"10"}, {L"SELD", L"0"}, {L"S401", L"20"}}, false, L"", L"10"},
        {"no SELV: nothing", "EL_ROUTE=ON", true, L"FL", {{L"SELD", L"0"}}, false, L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The options, the elevation flag and the level text are set again on every pass, because
        // either the flag or the text is enough to count as EL and a value left from the case
        // before would change the result.
        UseSettingsText("", c.options);
        AutoAnno_Settings().pipe.elevation = c.asEl;
        AutoAnno_Settings().pipe.heightPrefix = c.levelText;
        const host::ObjectId part = Part(c.attributes);
        std::wstring text;
        EXPECT_EQ(KxceComn_UpdateElevationText(part, text), c.given);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(AttributeValue(AttributesOf(part), L"SELV").value_or(L""), c.storedSelv);
    }
}

// Covers the way from KxConfig.ini to the elevation text, where the test above sets the fields
// directly. The sum is 100 + 2400 = 2500 against a stored 10, so SELV changes whenever the loaded
// settings count as EL.
TEST_F(AttributeRoutinesTest, TheLoadedAnnotationSettingsDecideTheElevationText)
{
    struct Case {
        const char* what;
        const char* config;  // KxConfig.ini
        bool given;
        const wchar_t* storedSelv;
    };
    const Case cases[] = {
        {"EL written as elevations", "[配管注記]\nｻｲｽﾞ記入=ON\nEL=ON\n", true, L"2500"},
        {"the level text EL", "[配管注記]\nｻｲｽﾞ記入=ON\n高さ付加文字=EL\n", true, L"2500"},
        {"FL notes", "[配管注記]\nｻｲｽﾞ記入=ON\n高さ付加文字=FL\n", false, L"10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file has to be in place before LoadAnnotationDefaults runs, since that call brings
        // its values into the settings the update consults.
        WriteBytes(SystemDir() / "KxConfig.ini", c.config);
        UseSettingsText("", "EL_ROUTE=ON\nEL_ANO_DISP=ON");
        LoadAnnotationDefaults();
        const host::ObjectId part = Part({{L"SELV", L"10"}, {L"SELD", L"100"}, {L"S401", L"2400"}});
        std::wstring text;
        EXPECT_EQ(KxceComn_UpdateElevationText(part, text), c.given);
        EXPECT_EQ(AttributeValue(AttributesOf(part), L"SELV").value_or(L""), c.storedSelv);
    }
}

// Pins down how missing data reads: a part without ETAT and a null id both give state 0, and a
// missing attribute does not equal even an empty text.
TEST_F(AttributeRoutinesTest, ReadsOfStateAndValues)
{
    const host::ObjectId part = Part({{L"ETAT", L"3"}, {L"S120", L"50A"}, {L"S1200", L"x"}});
    const host::ObjectId bare = Part({});
    EXPECT_EQ(KxceComn_GetETAT(part), 3);
    EXPECT_EQ(KxceComn_GetETAT(bare), 0);
    EXPECT_EQ(KxceComn_GetETAT({}), 0);

    EXPECT_TRUE(KxceComn_PartAttributeEquals(part, L"S120", L"50A"));
    EXPECT_FALSE(KxceComn_PartAttributeEquals(part, L"S120", L"50a"));
    EXPECT_FALSE(KxceComn_PartAttributeEquals(bare, L"S120", L""));

    struct Case {
        const char* name;
        const host::StringList* items;
        std::wstring id;
        std::wstring value;
    };
    // S1200 stands before S120, so a search by bare prefix would return "long". S120 occurs twice
    // to show that the first item wins, and S300 has no bar and therefore no value.
    const host::StringList items{L"S1200|long|1|", L"S120|from the list|0|", L"S304|1600|",
                                 L"S300",          L"S120|second|0|"};
    // With a list given, the value comes from the list and not from the part: S120 gives "from the
    // list" although the part holds 50A. An ID missing from the list gives an empty string.
    const Case cases[] = {
        {"the part's value", nullptr, L"S120", L"50A"},
        {"a missing attribute of the part", nullptr, L"S999", L""},
        {"the first item of the ID, not one it begins", &items, L"S120", L"from the list"},
        {"the ID given with its bar", &items, L"S120|", L"from the list"},
        {"an ID that only begins an item's ID", &items, L"S30", L""},
        {"a part of an ID", &items, L"S12", L""},
        {"the whole ID", &items, L"S304", L"1600"},
        {"an item without a value field", &items, L"S300", L""},
        {"no such item", &items, L"S999", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with a leftover value so that the cases expecting an empty string prove the
        // output is cleared when nothing is found.
        std::wstring out = L"stale";
        KxceComn_GetAttValue(out, c.id, c.items, part);
        EXPECT_EQ(out, c.value);
    }
    EXPECT_EQ(KxceComn_DefaultNoteCheck(part), 1);
}

TEST_F(AttributeRoutinesTest, TableAttributesAndPlaneRecords)
{
    const fs::path table = Root() / "part.csv";
    WriteBytes(table, "S120|50A|1|\nS401|2400|\nS9\n");
    struct Case {
        const char* name;
        fs::path file;
        std::wstring id, text;
        bool equal;
    };
    // A row without a value field differs from a row with an empty value: S9 does not match even
    // an empty text. An unreadable table also answers false, so the caller cannot tell it from a
    // mismatch.
    const Case cases[] = {
        {"the value matches", table, L"S120", L"50A", true},
        {"case counts", table, L"S120", L"50a", false},
        {"a row without a value", table, L"S9", L"", false},
        {"no such attribute", table, L"S999", L"", false},
        {"the table cannot be read", Root() / "missing.csv", L"S120", L"50A", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KxceComn_TableAttributeEquals(host::FromUtf8(c.file.string()), c.id, c.text), c.equal);
    }

    const host::ObjectId part = Part({});
    ASSERT_EQ(hostutil::WriteXDataStrings(part, L"KX_PLANE_A", {L"1F", L"2A"}),
              hostutil::XDataWrite::Written);
    // The suffix _A selects the record stored under KX_PLANE_A. Success returns 0 and replaces the
    // list, so "stale" is gone; a record that does not exist returns nonzero and empties the list.
    host::StringList out{L"stale"};
    EXPECT_EQ(KxceComn_ReadPlaneRecord(part, L"_A", out), 0);
    EXPECT_EQ(out, (host::StringList{L"1F", L"2A"}));
    EXPECT_NE(KxceComn_ReadPlaneRecord(part, L"_B", out), 0);
    EXPECT_TRUE(out.empty());
}

// Only the beginning of the value counts here, so "ON,1" switches the option on, whereas EL_ROUTE
// above refuses "ON_". A missing option reads as off.
TEST_F(AttributeRoutinesTest, ReibaiSizeOptionBeginsWithOn)
{
    struct Case {
        const char* options;
        bool on;
    };
    const Case cases[] = {{"REIBAI_SIZE=ON", true}, {"REIBAI_SIZE=ON,1", true},
                          {"REIBAI_SIZE=OFF", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        UseSettingsText("", c.options);
        EXPECT_EQ(KxceComn_IsReibaiSize(), c.on);
    }
}

}  // namespace
}  // namespace tarvo::testing
