// The NF export's queries: the settings and floor offset through the main plug-in's exports,
// floor codes from the frame's project, link numbers, duct parameter lists, rotations and part
// kinds of blocks built in code.
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"

#include "AddIn/KXRVMNFFILE/tests/nf_main_plugin_fixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using nf_test::NfDrawing;

// Runs without the plug-in fixture, since it checks the answers given when there is no module to
// ask: empty texts, and a floor offset of 1.
TEST(NfQueriesWithoutMainPlugIn, GiveEmptyTextsAndTheFloorOffsetOne)
{
    // With the module loaded, the expectations below would be about something else, so the test
    // stops here.
    ASSERT_FALSE(host::FindLoadedModule(L"Tarvo.arx"));
    EXPECT_EQ(NfQry_SettingsFileName(), L"");
    EXPECT_EQ(NfQry_SystemFolder(), L"");
    EXPECT_EQ(NfQry_FloorOffset(), 1.0);
}

class NfQueries : public nf_test::NfMainPlugInFixture {};

TEST_F(NfQueries, ReadTheSystemFolderThroughTheMainPlugIn)
{
    EXPECT_EQ(NfQry_SettingsFileName(), host::PathToText(MainFile()));
    EXPECT_EQ(NfQry_SystemFolder(), host::PathToText(SystemFolder()));
    // No frame: the datum height is the floor height, so the offset is 0, not the missing 1.
    EXPECT_EQ(NfQry_FloorOffset(), 0.0);
}

// Mode 1 looks the name up in a fixed list, mode 2 counts its position in the project of the
// drawing's frame. A name not found, or a mode such as 3, gives one blank and not an empty text.
TEST_F(NfQueries, FloorCodesByFixedNameAndByPositionInTheProject)
{
    struct Case { const wchar_t* name; int mode; const wchar_t* code; };
    const Case fixed[] = {{L"3F", 1, L"5"}, {L"B3F", 1, L"0"}, {L"M2F", 1, L" "}, {L"3F", 3, L" "}};
    for (const auto& c : fixed) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(NfQry_FloorCode(c.name, c.mode), c.code);
    }
    EXPECT_EQ(NfQry_FloorCode(L"2F", 2), L" ");  // no frame yet
    // Mode 2 counts from 0 and skips EL: B1F is 0, 1F is 1, 2F is 2 and so on to 9F, which is 9.
    // 10F would need two digits and gets a blank.
    WriteProject(L"PJ9", {{L"B1F", L"-3000"}, {L"EL", L"0"}, {L"1F", L"0"}, {L"2F", L"4000"},
                          {L"3F", L"8000"}, {L"4F", L"1"}, {L"5F", L"1"}, {L"6F", L"1"},
                          {L"7F", L"1"}, {L"8F", L"1"}, {L"9F", L"1"}, {L"10F", L"1"},
                          {L"11F", L"1"}});
    // The project name is the part of the frame's text before the bar.
    drawing.Frame(L"PJ9|現場", L"2F");
    EXPECT_EQ(NfQry_DrawingFloorName(), L"2F");
    EXPECT_EQ(NfQry_FloorCode(L"2F", 2), L"2");    // EL is not counted
    EXPECT_EQ(NfQry_FloorCode(L"9F", 2), L"9");    // the tenth counted floor
    EXPECT_EQ(NfQry_FloorCode(L"10F", 2), L" ");   // past the tenth
    EXPECT_EQ(NfQry_FloorCode(L"RF", 2), L" ");
    host::StringList floors, elevations;
    NfQry_ProjectFloors(L"PJ9|x", floors, elevations);
    // The plain list does keep EL, so it has 13 entries and 2F stands at index 3 here, although
    // its code is 2.
    EXPECT_EQ(floors.size(), 13u);
    EXPECT_EQ(elevations[3], L"4000");
}

// An export run reads the project's floors once; outside a run each ask reads them again.
TEST_F(NfQueries, AnExportRunReadsTheFrameProjectsFloorsOnce)
{
    WriteProject(L"PJ9", {{L"1F", L"0"}, {L"2F", L"4000"}});
    drawing.Frame(L"PJ9|現場", L"2F");
    {
        // The scope's lifetime is the run; the closing brace ends it and the next question reads
        // the project afresh.
        const NfQry_RunFloorsScope run;
        EXPECT_EQ(NfQry_FloorCode(L"2F", 2), L"1");
        // Takes 1F out of the project in the middle of the run. The kept list still gives 2F as 1;
        // after the run 2F has moved up to 0 and 1F is unknown.
        WriteProject(L"PJ9", {{L"2F", L"4000"}});
        EXPECT_EQ(NfQry_FloorCode(L"2F", 2), L"1") << "kept for the run";
        EXPECT_EQ(NfQry_FloorCode(L"1F", 2), L"0");
    }
    EXPECT_EQ(NfQry_FloorCode(L"2F", 2), L"0") << "read again after the run";
    EXPECT_EQ(NfQry_FloorCode(L"1F", 2), L" ");
}

TEST_F(NfQueries, AProjectTextWithASeparatorReadsNoFloors)
{
    WriteProject(L"PJ9", {{L"1F", L"0"}});
    // Starts with an old entry to show that a refused project name empties the floor list and does
    // not leave the caller's contents in it.
    host::StringList floors{L"old"}, elevations{L"old"};
    NfQry_ProjectFloors(L"..\\Custom\\PJ9|x", floors, elevations);
    EXPECT_TRUE(floors.empty());
    // A text without a bar is taken whole as the project name.
    NfQry_ProjectFloors(L"PJ9", floors, elevations);
    EXPECT_EQ(floors, host::StringList{L"1F"});
    NfQry_ProjectFloors(L"PJ1/../PJ9", floors, elevations);
    EXPECT_TRUE(floors.empty());
}

// Fields are counted from 0: in "2|P|0|4|x|12" field 3 is 4, asked for with true, and field 5 is
// 12, asked for with false. The failures are told apart: -1 for a null id, -2 for no record, -3
// for too few fields, -4 for a link number of 0.
TEST_F(NfQueries, LinkNumbersFromFieldThreeOrFive)
{
    const host::ObjectId block = drawing.Block(L"RT-LINK", {});
    const host::ObjectId full = drawing.Reference(block, {});
    NfDrawing::Record(full, L"KX_LINK", {L"2|P|0|4|x|12"});
    const host::ObjectId shortLink = drawing.Reference(block, {});
    NfDrawing::Record(shortLink, L"KX_LINK", {L"2|P|0|4"});
    const host::ObjectId none = drawing.Reference(block, {});
    int number = -99;
    EXPECT_EQ(NfQry_LinkNumber(false, full, number), 0);
    EXPECT_EQ(number, 12);
    EXPECT_EQ(NfQry_LinkNumber(true, full, number), 0);
    EXPECT_EQ(number, 4);
    EXPECT_EQ(NfQry_LinkNumber(false, shortLink, number), -3);
    EXPECT_EQ(NfQry_LinkNumber(false, none, number), -2);
    EXPECT_EQ(NfQry_LinkNumber(false, host::ObjectId{}, number), -1);
    // The reference that had no record now gets one, so the same question passes the earlier
    // checks and ends at the zero number.
    NfDrawing::Record(none, L"KX_LINK", {L"2|P|0|0|x|0"});
    EXPECT_EQ(NfQry_LinkNumber(false, none, number), -4);
}

// 359.6 rounds to 360, which is wrapped to 0 so that whole degrees stay below 360; the exact query
// keeps the fraction.
TEST_F(NfQueries, RotationsInWholeAndExactDegrees)
{
    const host::ObjectId turned = drawing.Reference(drawing.Block(L"TURNED", {}), {}, 359.6);
    int whole = -1;
    ASSERT_TRUE(NfQry_RotationDegrees(turned, whole));
    EXPECT_EQ(whole, 0);
    double exact = 0;
    ASSERT_EQ(NfQry_BlockRotation(turned, exact), 0);
    EXPECT_NEAR(exact, 359.6, 1e-9);
    // A failed query still writes its output: the 359.6 left from the call above becomes 0.
    EXPECT_EQ(NfQry_BlockRotation(host::ObjectId{}, exact), -1);
    EXPECT_EQ(exact, 0.0);
}

// Entries are "name:value". The code and VsNo go to outputs of their own, the empty entry and the
// 複線倍率 entry are passed over, and the rest fill names and numbers at matching indices.
TEST_F(NfQueries, DuctParameterListOfAnElbow)
{
    const host::ObjectId elbow = drawing.Reference(drawing.Block(L"RT-ELBOW", {}), {});
    NfDrawing::Record(elbow, L"KX_DUCTPARA",
                      {L"複線PG:LJD120", L"VsNo:3", L"", L"複線倍率:1", L"W1:400", L"H1:300"});
    std::wstring code;
    int variant = 0;
    host::StringList names;
    std::array<double, 50> numbers{};
    // Filled with 7 so that the 0 expected behind the last value must have been written by the
    // call.
    numbers.fill(7);
    ASSERT_EQ(NfQry_DuctParaList(elbow, code, variant, names, numbers.data()), 0);
    EXPECT_EQ(code, L"LJD120");
    EXPECT_EQ(variant, 3);
    EXPECT_EQ(names, (host::StringList{L"W1", L"H1"}));
    EXPECT_EQ(numbers[0], 400.0);
    EXPECT_EQ(numbers[1], 300.0);
    EXPECT_EQ(numbers[2], 0.0);
    EXPECT_EQ(NfQry_DuctParaList(elbow, code, variant, names, nullptr), -1);
    std::wstring value;
    // The key is passed with its colon, and the value comes back as text.
    EXPECT_EQ(NfQry_DuctParaValue(elbow, L"VsNo:", value), 0);
    EXPECT_EQ(value, L"3");
}

// The name is judged first: RBST and RBSL parts give -1, the RBSX one 3. For the RT- names the
// S016 shape decides, in lower or upper case: kaku is 1, maru 2, and an empty shape 0.
TEST_F(NfQueries, PartKindsFromThePartName)
{
    struct Case { const wchar_t* name; const wchar_t* shape; int kind; };
    const Case cases[] = {
        {L"RBST1", L"", -1}, {L"RBSL1", L"", -1}, {L"RBSX1", L"", 3}, {L"RT-K", L"kaku", 1},
        {L"RT-M", L"MARU", 2}, {L"RT-X", L"", 0}, {L"KK1", L"", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        const host::ObjectId part = drawing.Reference(drawing.Block(c.name, {}), {});
        NfDrawing::Attributes(part, {{L"S016", c.shape}});
        EXPECT_EQ(NfQry_PartKind(part), c.kind);
    }
}

TEST_F(NfQueries, HandlesAndFolders)
{
    const host::ObjectId part = drawing.Reference(drawing.Block(L"KK-H", {}), {});
    EXPECT_EQ(NfQry_IdFromHandle(part.GetHandle().ToText()), part);
    // A well-formed handle that belongs to no object gives a null id.
    EXPECT_TRUE(NfQry_IdFromHandle(L"FFFFFF").IsNull());
    EXPECT_TRUE(NfQry_IsDirectory(host::PathToText(SystemFolder())));
    // The file exists, so this shows that existence alone is not enough.
    EXPECT_FALSE(NfQry_IsDirectory(host::PathToText(MainFile())));
}

}  // namespace
