// System variables: types and result codes, read-only and unknown names, wrong types, scopes,
// change reactors and the drawing's header variables behind them.
#include "host/editor/sysvars.h"

#include "host/db/database.h"
#include "host/db/header_vars.h"
#include "host/editor/command_loop.h"
#include "host/editor/tests/document_fixture.h"
#include "host/editor/view.h"
#include "host/ui/clock.h"

namespace host {
namespace {

using Lines = std::vector<std::wstring>;

// Adds nothing of its own: Doc(), the drawing under test, and reactor, whose heard list the tests
// compare, come from the fixture.
class SysVarsTest : public testing::DocumentFixture {};

TEST_F(SysVarsTest, ValuesCarryTheResultCodeOfTheirType)
{
    struct Case {
        const wchar_t* name;
        int code;
    };
    // One row spells its name in lower case, so the lookup has to ignore case as well as report
    // the right type.
    const Case cases[] = {
        {L"OSMODE", rt::kShort},   {L"cmdecho", rt::kShort},  {L"CMDACTIVE", rt::kShort},
        {L"ACADVER", rt::kString}, {L"SNAPANG", rt::kReal},   {L"VIEWCTR", rt::kPoint3d},
        {L"VIEWSIZE", rt::kReal},  {L"CTAB", rt::kString},    {L"TDUSRTIMER", rt::kReal},
        {L"CLAYER", rt::kString},  {L"LTSCALE", rt::kReal},   {L"ORTHOMODE", rt::kShort},
        {L"EXTMIN", rt::kPoint3d}, {L"INSUNITS", rt::kShort}, {L"CANNOSCALE", rt::kString},
        {L"USERI1", rt::kShort},   {L"MSLTSCALE", rt::kShort}, {L"AUTOSNAP", rt::kShort},
        {L"DYNMODE", rt::kShort},  {L"UCSDETECT", rt::kShort},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        const auto value = GetVar(c.name);
        // An empty result must stop the test here, because the next line reads through it.
        ASSERT_TRUE(value);
        EXPECT_EQ(value->code, c.code);
    }
}

TEST_F(SysVarsTest, UnknownReadOnlyAndWrongTypeAreErrorsWithoutNotice)
{
    struct Case {
        const wchar_t* name;
        CodedValue value;
    };
    // 70000 is an integer like the variable itself, but it exceeds the 16-bit maximum of 32767 and
    // so is refused for its range.
    const Case cases[] = {
        {L"NOSUCHVAR", {rt::kShort, std::int16_t(1)}},
        {L"CMDACTIVE", {rt::kShort, std::int16_t(1)}},    // read-only
        {L"ACADVER", {rt::kString, std::wstring(L"1")}},  // read-only
        {L"OSMODE", {rt::kReal, 1.0}},                    // a real for an integer
        {L"OSMODE", {rt::kLong, std::int32_t(70000)}},    // beyond 16 bits
        {L"CMDECHO", {rt::kString, std::wstring(L"1")}},
        {L"LTSCALE", {rt::kString, std::wstring(L"2")}},  // header variable, wrong type
        {L"EXTMIN", {rt::kReal, 1.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        EXPECT_EQ(SetVar(c.name, c.value), Status::Error);
    }
    EXPECT_FALSE(GetVar(L"NOSUCHVAR"));
    EXPECT_EQ(GetVar(L"NOSUCHVAR").status(), Status::Error);
    // A setter that stored before it checked would show here: the last OSMODE row, 70000 cut to 16
    // bits, would leave 4464.
    EXPECT_EQ(GetVarInt(L"OSMODE"), 4133) << "unchanged by the refused values";
    // These refusals come before any notice goes out. A value that only the drawing refuses is
    // different: reactors do hear of that one, as the CLAYER case below shows.
    EXPECT_TRUE(reactor.heard.empty());
}

TEST_F(SysVarsTest, SettingTellsReactorsBeforeAndAfter)
{
    EXPECT_EQ(SetVar(L"osmode", CodedValue{rt::kShort, std::int16_t(33)}), Status::Normal);
    EXPECT_EQ(GetVarInt(L"OSMODE"), 33);
    // The notices carry the name in capitals although it was set in lower case, and the closing 1
    // reports success.
    EXPECT_EQ(reactor.heard, (Lines{L"willchange:OSMODE", L"changed:OSMODE:1"}));
}

TEST_F(SysVarsTest, IntegersWidenToReals)
{
    // Widening goes one way: the integer 2 is stored as the real 2.0, while a real offered to the
    // integer OSMODE is refused in the table above.
    EXPECT_EQ(SetVarInt(L"SNAPANG", 2), Status::Normal);
    const auto value = GetVar(L"SNAPANG");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->code, rt::kReal);
    EXPECT_DOUBLE_EQ(std::get<double>(value->value), 2.0);
}

TEST_F(SysVarsTest, HeaderVariablesReadAndWriteTheCurrentDrawing)
{
    auto& db = Doc().GetDatabase();
    EXPECT_EQ(SetVarReal(L"LTSCALE", 2.5), Status::Normal);
    // Header names are accepted with the dollar sign, as here, or without it, as for ELEVATION
    // below.
    const auto header = db.HeaderVar(L"$LTSCALE");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->code, 40) << "the header keeps its group code";
    EXPECT_DOUBLE_EQ(std::get<double>(header->value), 2.5);

    // Written straight to the database, past SetVar, so the read that follows must fetch the
    // drawing's value and not a copy kept beside it.
    ASSERT_EQ(db.SetHeaderVar(L"ELEVATION", CodedValue{38, 12.0}), Status::Ok);
    EXPECT_DOUBLE_EQ(GetVarReal(L"ELEVATION"), 12.0);
    EXPECT_EQ(GetVarString(L"CLAYER"), L"0");
    EXPECT_EQ(SetVarInt(L"ANGDIR", 1), Status::Normal);
    EXPECT_EQ(IntOf(db.HeaderVar(L"ANGDIR")->value), 1);
    EXPECT_EQ(SetVarString(L"CLAYER", L"NOSUCHLAYER"), Status::Error)
        << "the drawing refuses a layer it does not have";
    // The name has the right type, so the change is announced before the drawing turns it down;
    // the notice then ends in 0 instead of 1.
    EXPECT_EQ(reactor.heard.back(), L"changed:CLAYER:0");
}

TEST_F(SysVarsTest, EveryHeaderVariableIsReadableWithItsOwnType)
{
    const auto& db = Doc().GetDatabase();
    // Walking the table itself means a header variable added there is checked here with no change
    // to this test.
    for (const auto& spec : KnownHeaderVars()) {
        const std::wstring name = spec.name;
        SCOPED_TRACE(ToUtf8(name));
        if (name == L"ACADVER" || name == L"TDUSRTIMER")
            continue;  // the product's version and the host's clock, not the drawing's
        const auto header = db.HeaderVar(name);
        ASSERT_TRUE(header);
        const auto value = GetVar(name);
        ASSERT_TRUE(value);
        EXPECT_EQ(value->value.index(), header->value.index());
        // The two codes may differ for the same value, as LTSCALE has group code 40 in the header
        // and the real result code from GetVar. The header's code is therefore put on the value
        // before the two are compared.
        EXPECT_TRUE((CodedValue{header->code, value->value} == *header));
    }
    EXPECT_NE(GetVarString(L"ACADVER"), std::get<std::wstring>(db.HeaderVar(L"ACADVER")->value));
}

TEST_F(SysVarsTest, DrawingAidsAreTheSessionsAndTheUserIntegerIsTheDrawings)
{
    // A switched-off dynamic input keeps its setting as the negative value.
    ASSERT_EQ(SetVarInt(L"DYNMODE", -3), Status::Normal);
    // 63 & 0xC3 is 0x3F & 0xC3, which leaves 3, the value expected after the second drawing is
    // opened.
    ASSERT_EQ(SetVarInt(L"AUTOSNAP", 63 & 0xC3), Status::Normal);
    ASSERT_EQ(SetVarInt(L"UCSDETECT", 0), Status::Normal);
    ASSERT_EQ(SetVarInt(L"USERI1", 200), Status::Normal);
    EXPECT_EQ(IntOf(Doc().GetDatabase().HeaderVar(L"$USERI1")->value), 200);

    // New makes the new drawing current, so the reads below are answered for it: session values
    // carry over, while the 200 in USERI1 stays with the first drawing.
    auto second = DocumentManager::Get().New();
    ASSERT_TRUE(second);
    EXPECT_EQ(GetVarInt(L"DYNMODE"), -3);
    EXPECT_EQ(GetVarInt(L"AUTOSNAP"), 3);
    EXPECT_EQ(GetVarInt(L"UCSDETECT"), 0);
    EXPECT_EQ(GetVarInt(L"USERI1"), 0) << "a new drawing has its own";
}

TEST_F(SysVarsTest, TabFollowsTileMode)
{
    EXPECT_EQ(GetVarString(L"CTAB"), L"Model");
    // CTAB and TILEMODE are two views of one state, so setting either has to move the other: a
    // layout tab gives TILEMODE 0, and TILEMODE 1 brings back Model.
    EXPECT_EQ(SetVarString(L"CTAB", L"Layout1"), Status::Normal);
    EXPECT_EQ(GetVarInt(L"TILEMODE"), 0);
    EXPECT_EQ(SetVarInt(L"TILEMODE", 1), Status::Normal);
    EXPECT_EQ(GetVarString(L"CTAB"), L"Model");
}

TEST_F(SysVarsTest, WorldUcsFollowsTheCurrentUcs)
{
    EXPECT_EQ(GetVarInt(L"WORLDUCS"), 1);
    // The axes stay as they are and just the origin moves by 10 along x, which is enough for the
    // UCS to stop being the world one.
    Matrix3d moved = Matrix3d::Translation(Vector3d(10.0, 0.0, 0.0));
    ASSERT_EQ(SetCurrentUcs(moved), Status::Ok);
    EXPECT_EQ(GetVarInt(L"WORLDUCS"), 0);
    EXPECT_EQ(SetVarInt(L"WORLDUCS", 1), Status::Error);  // read only
    ASSERT_EQ(SetCurrentUcs(Matrix3d::Identity()), Status::Ok);
    EXPECT_EQ(GetVarInt(L"WORLDUCS"), 1);
}

TEST_F(SysVarsTest, DocumentValuesAreKeptPerDrawingSessionValuesAreShared)
{
    // Kept as a reference because New below makes another drawing current, and Activate needs this
    // one to return to.
    Document& first = Doc();
    ASSERT_EQ(SetVarInt(L"DRAGMODE", 0), Status::Normal);
    ASSERT_EQ(SetVarInt(L"PICKBOX", 9), Status::Normal);
    ASSERT_EQ(SetVarReal(L"LTSCALE", 3.0), Status::Normal);

    auto second = DocumentManager::Get().New();
    ASSERT_TRUE(second);
    EXPECT_EQ(DocumentManager::Get().Current(), *second);
    EXPECT_EQ(GetVarInt(L"DRAGMODE"), 2) << "a new drawing has the default";
    EXPECT_EQ(GetVarInt(L"PICKBOX"), 9);
    EXPECT_DOUBLE_EQ(GetVarReal(L"LTSCALE"), 1.0);

    ASSERT_EQ(DocumentManager::Get().Activate(first), Status::Ok);
    // Coming back finds 0 and 3.0 again, so opening the second drawing neither reset nor overwrote
    // the first one's values.
    EXPECT_EQ(GetVarInt(L"DRAGMODE"), 0);
    EXPECT_DOUBLE_EQ(GetVarReal(L"LTSCALE"), 3.0);
}

TEST_F(SysVarsTest, CommandStateIsReadFromTheDocument)
{
    std::wstring names;
    // CMDNAMES is read inside the command's body, while the command is still running, and copied
    // out for the check afterwards.
    AddCommand(L"SHOWNAMES", [&] { names = GetVarString(L"CMDNAMES"); });
    EXPECT_EQ(RunCommand(L"SHOWNAMES"), Status::Ok);
    EXPECT_EQ(names, L"SHOWNAMES");
    Doc().SetActivity(cmdactive::kScript, true);
    EXPECT_EQ(GetVarInt(L"CMDACTIVE"), cmdactive::kScript);
    Doc().SetActivity(cmdactive::kScript, false);
    EXPECT_EQ(GetVarInt(L"CMDACTIVE"), 0);
}

// Plot add-ins switch background plotting off around a plot and ask whether the drawing was
// ever saved before they look for the drawings beside it.
TEST_F(SysVarsTest, BackgroundPlotIsTheSessionsAndTitledFollowsTheDrawingsFile)
{
    EXPECT_EQ(GetVarInt(L"BACKGROUNDPLOT"), 2) << "the default";
    EXPECT_EQ(SetVarInt(L"BACKGROUNDPLOT", 0), Status::Normal);
    EXPECT_EQ(GetVarInt(L"BACKGROUNDPLOT"), 0);
    ResetSysVars();
    EXPECT_EQ(GetVarInt(L"BACKGROUNDPLOT"), 2);

    EXPECT_EQ(GetVarInt(L"DWGTITLED"), 0) << "a new drawing has no file";
    // Nothing is written to disk here; giving the document a file name is enough to turn DWGTITLED
    // to 1.
    Doc().SetFileName(L"C:\\work\\plan.dwg");
    EXPECT_EQ(GetVarInt(L"DWGTITLED"), 1);
    EXPECT_EQ(GetVar(L"DWGTITLED")->code, rt::kShort);
    EXPECT_NE(SetVarInt(L"DWGTITLED", 0), Status::Normal) << "read-only";
}

TEST_F(SysVarsTest, UserTimerFollowsTheHostClockInDays)
{
    const double before = GetVarReal(L"TDUSRTIMER");
    AdvanceClock(3723004);  // 1 h 2 min 3 s 4 ms
    // The variable counts days, so the difference is multiplied by the 86400000 milliseconds of a
    // day: 3600000 + 120000 + 3000 + 4 = 3723004. Taking a difference spares the test from
    // assuming that the timer starts at zero.
    EXPECT_NEAR((GetVarReal(L"TDUSRTIMER") - before) * 86400000.0, 3723004.0, 1e-3);
    EXPECT_NE(SetVarReal(L"TDUSRTIMER", 0.0), Status::Ok);
}

TEST_F(SysVarsTest, HeaderVariablesNeedAnOpenDrawingToChange)
{
    DocumentManager::Get().CloseAll();
    // With no drawing, reading and writing part ways: a read falls back to the default, but a
    // write has nowhere to go and fails.
    EXPECT_DOUBLE_EQ(GetVarReal(L"LTSCALE"), 1.0) << "the known default is still readable";
    EXPECT_EQ(SetVarReal(L"LTSCALE", 2.0), Status::Error);
    EXPECT_EQ(SetVarInt(L"CMDECHO", 0), Status::Normal) << "session variables need no drawing";
}

}  // namespace
}  // namespace host
