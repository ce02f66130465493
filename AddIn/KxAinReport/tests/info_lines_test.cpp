// The information check's texts composed from attribute values: one table of entities, choices
// and the lines they give; the wire texts, the modes a part name gets and the text angle.
#include "AddIn/KxAinReport/check/info_lines.h"

#include <gtest/gtest.h>

#include <map>

namespace kxreport {
namespace {

using Values = std::map<std::wstring, std::wstring>;

// The look-up keeps its own copy of the map, because the tests pass temporaries that are gone by
// the time it is called. An ID that is not in the map gives an empty text, the same as an
// attribute without a value.
AttributeLookUp ValuesFrom(const Values& values)
{
    return [values](const std::wstring& id) {
        const auto it = values.find(id);
        return it == values.end() ? std::wstring() : it->second;
    };
}

// Takes a pointer to the member to switch on. sw is cleared first, so the result does not depend
// on its default, and passing sw itself would still turn it on.
InfoChoices OnlyChoice(bool InfoChoices::*choice)
{
    InfoChoices choices{};
    choices.sw = false;
    choices.*choice = true;
    return choices;
}

TEST(InfoLines, LinesOfOneEntityByItsKindModeAndTheChoices)
{
    // Each row is a code, a value and the name to show. The value " 1 " has to match the attribute
    // "1", so blanks around it are ignored; the last row has no name on purpose.
    const std::vector<std::vector<std::wstring>> table = {
        {L"SC03", L" 1 ", L"天井内"}, {L"S501", L"A01", L"給気"}, {L"S041", L"GI", L"亜鉛鉄板"},
        {L"S041", L"SUS"}};
    // Kinds as the rows use them: 0 a part, 1 a pipe, 2 a duct, 3 wiring. Lengths become metres on
    // routes only: -1234 loses its sign and gives "1.24" on a route but "1234" on a part. Metres
    // go up to the next hundredth, yet half a millimetre does not count: 1230.5 stays "1.23". With
    // S402 at 1 a pipe is taken as sloping at 45 degrees: 1000 x 1.4142 = 1414.2, shown as "1.42".
    struct Case {
        const char* name;
        int kind;
        bool etat;
        int mode;
        Values values;
        InfoChoices choices;
        std::wstring line1, line2;
        // Last and with a default, so only the one row that needs it has to name it.
        bool pipeBSize = false;
    } cases[] = {
        {"duct size alone", 2, false, kInfoRoute,
         {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"200"}, {L"S304", L"1000"}},
         OnlyChoice(&InfoChoices::size), L"400×200", L""},
        {"round duct by S041", 2, false, kInfoRoute, {{L"S041", L"MARU"}, {L"S120", L"300"}},
         OnlyChoice(&InfoChoices::size), L"300", L""},
        {"sloped pipe", 1, false, kInfoRoute, {{L"S304", L"1000"}, {L"S402", L"1"}},
         OnlyChoice(&InfoChoices::quantity), L"", L"1.42"},
        {"minus on a route", 2, false, kInfoRoute, {{L"S304", L"-1234"}},
         OnlyChoice(&InfoChoices::quantity), L"", L"1.24"},
        {"minus on a part", 0, false, kInfoEquipment, {{L"S304", L"-1234"}},
         OnlyChoice(&InfoChoices::quantity), L"", L"1234"},
        {"no rounding", 2, false, kInfoRoute, {{L"S304", L"1230.5"}},
         OnlyChoice(&InfoChoices::quantity), L"", L"1.23"},
        {"height alone", 2, false, kInfoRoute, {{L"S401", L"2500.456"}},
         OnlyChoice(&InfoChoices::height), L"", L"FL2500.45"},
        {"quantity and height", 1, false, kInfoRoute,
         {{L"S304", L"1000"}, {L"S402", L"1"}, {L"S401", L"2500.456"}},
         {.height = true, .quantity = true, .sw = false}, L"", L"1.42  FL2500.45"},
        {"B size with an empty B120", 1, false, kInfoRoute, {{L"S120", L"50"}},
         OnlyChoice(&InfoChoices::size), L"", L"", true},
        {"ETAT: no quantity, no height", 3, true, kInfoRoute,
         {{L"S304", L"1000"}, {L"S401", L"2500"}, {L"S002", L"IV2.0"}},
         {.size = true, .height = true, .quantity = true, .sw = false}, L"IV2.0", L""},
        {"section and work item looked up", 2, false, kInfoRoute,
         {{L"S016", L"KAKU"}, {L"SC03", L"1"}, {L"S501", L"A01"}},
         {.section = true, .workItem = true, .sw = false}, L"天井内  給気", L""},
        {"material; a row without its name is not found", 2, false, kInfoRoute,
         {{L"S041", L"SUS"}}, OnlyChoice(&InfoChoices::material), L"", L""},
        {"wiring additions", 3, false, kInfoRoute,
         {{L"S304", L"5000"}, {L"S390", L"-500"}, {L"S225", L"2.345"}},
         OnlyChoice(&InfoChoices::quantity), L"", L"5.00(0.50)[2.35]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoRun run;
        run.choices = c.choices;
        run.parameters = table;
        run.pipeBSize = c.pipeBSize;
        const auto lines = ComposeInfoLines(c.kind, c.etat, c.mode, ValuesFrom(c.values), {}, run);
        // The result is dereferenced below, so an empty one must end the test here.
        ASSERT_TRUE(lines);
        EXPECT_EQ(lines->line1, c.line1);
        EXPECT_EQ(lines->line2, c.line2);
        EXPECT_TRUE(lines->line3.empty());
    }
}

TEST(InfoLines, ADuctOfNoShapeGetsNoTextsAndLongValuesStayWhole)
{
    InfoRun run;
    run.choices = OnlyChoice(&InfoChoices::size);
    // Neither S016 nor S041 tells the shape, so there is no result at all even though S121 has a
    // value. That differs from a result whose lines are empty, as for the pipe with an empty B120.
    EXPECT_FALSE(ComposeInfoLines(2, false, kInfoRoute, ValuesFrom({{L"S121", L"400"}}), {}, run));

    const std::wstring longSize(200, L'7');
    run.choices = {.size = true, .height = true, .sw = false};
    const auto lines = ComposeInfoLines(
        0, false, kInfoEquipment, ValuesFrom({{L"S002", longSize}, {L"S401", longSize + L".123"}}), {}, run);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->line1, longSize);
    // All 200 digits come back, more than a double can carry, so the height has to be cut as text:
    // ".123" becomes ".12".
    EXPECT_EQ(lines->line2, L"FL" + longSize + L".12");
}

TEST(InfoLines, TheSwitchLineNeedsItsFourEntries)
{
    InfoRun run;
    run.switchMode = true;
    run.choices = {};
    const Values values = {{L"S001", L"SW-1"}, {L"SBNM", L"照明"}};
    // The first row names the part; the four after it are the entries the line needs. SLV4 has an
    // empty value, so it is its presence that counts, and the value of S002 does not appear in the
    // line.
    const std::vector<std::wstring> all = {L"3|KK|1|", L"S001|SW-1|1|", L"SBNM|照明|1|",
                                           L"S002|x|1|", L"SLV4||1|"};
    auto lines = ComposeInfoLines(0, false, kInfoSwitch, ValuesFrom(values), all, run);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->line3, L"SW-1 照明");
    lines = ComposeInfoLines(0, false, kInfoSwitch, ValuesFrom(values),
                             {all.begin(), all.end() - 1}, run);
    EXPECT_TRUE(lines->line3.empty()) << "no SLV4 entry";
    // Same entries and switchMode still on; only the mode passed in differs from the first call.
    lines = ComposeInfoLines(0, false, kInfoEquipment, ValuesFrom(values), all, run);
    EXPECT_TRUE(lines->line3.empty()) << "only the switch mode";
}

TEST(InfoLines, WireTextsSizeAndSectionFromEachWireUpToTheFirstEmpty)
{
    InfoRun run;
    run.choices = {.size = true, .section = true, .sw = false};
    // The S999 row wins over the later S020 row for the value c, with the blanks around it
    // ignored.
    run.parameters = {{L"S999", L" c ", L"露出"}, {L"S020", L"c", L"隠蔽"}};
    const auto texts = WireTexts(
        ValuesFrom({{L"MW02", L"a!b!c"}, {L"MW03", L"IV1.6"}, {L"MW05", L"never read"}}), run);
    // "a!b!c" is split at "!": b is the size and c the section, looked up as 露出. "IV1.6" has no
    // such parts and still gives an entry, an empty one. MW04 is absent, so reading stops before
    // MW05.
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"b  露出", L""}));
}

TEST(InfoLines, ModesByPartNameAndTheTextAngle)
{
    // The modes are compared in order. RBSL and RBST get none although they begin like RBS-1,
    // which is a symbol. For the pump, etat 1 puts the route mode in front and switchMode adds the
    // switch mode at the end.
    struct Case {
        const wchar_t* name;
        int etat;
        bool switchMode;
        std::vector<int> modes;
    } cases[] = {
        {L"RT-DUCT", 0, false, {kInfoRoute}},
        {L"RBS-1", 0, false, {kInfoSymbol}},
        {L"RBSL", 0, false, {}},
        {L"RBST", 0, false, {}},
        {L"KK-PUMP", 0, true, {kInfoEquipment, kInfoSwitch}},
        {L"KK-PUMP", 1, false, {kInfoRoute, kInfoEquipment}},
        {L"KK-PUMP", 3, false, {kInfoEquipment}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.name)) + " " + std::to_string(c.etat));
        EXPECT_EQ(InfoModesOf(c.name, c.etat, c.switchMode), c.modes);
    }
    EXPECT_EQ(RouteTextAngle(180.0), 0.0);
    EXPECT_EQ(RouteTextAngle(270.0), 90.0);
    EXPECT_EQ(RouteTextAngle(90.0), 90.0);
    EXPECT_EQ(RouteTextAngle(359.6), 0.0);
    EXPECT_EQ(RouteTextAngle(30.4), 30.0);
    // Rounded first, then turned: 135.5 becomes 136, 136 - 180 = -44, and -44 + 360 = 316.
    EXPECT_EQ(RouteTextAngle(135.5), 316.0) << "turned below 0, brought back within the turn";
}

}  // namespace
}  // namespace kxreport
