// The ROUTE3D option as the add-in reads it: upper-casing, the visual style, the middle-button
// click, the command-mode table and the row look-up of a running command.
#include "AddIn/KXDrag3D/option/route3d_option.h"

#include <gtest/gtest.h>

namespace {

using kxdrag3d::BuildCommandModeTable;
using kxdrag3d::CommandKind;
using kxdrag3d::FindCommandRow;
using kxdrag3d::ParseRoute3dOption;

TEST(Route3dOption, ReadsTextStyleAndClickTimeFromOneTable)
{
    // raw is the option as typed; the other fields are what the parsed option has to report for
    // it.
    struct Case {
        const wchar_t* raw;
        const wchar_t* text;
        const wchar_t* style;
        int clickMs;
        bool on;
        bool sync;
    };
    // In the first row RENDER=2 is dropped because of SYNC, so the style falls back to "r", and
    // without MB the click time is 250. The fallback is a lower-case "r", but a style given as
    // RENDER=r comes back as "R", since it is read from the upper-cased text. MB=x is no number
    // and leaves 250.
    const Case cases[] = {
        // Lower case is upper-cased; a synchronised display refuses the styles 2 and 3.
        {L"on,sync,render=2", L"ON,SYNC,RENDER=2", L"r", 250, true, true},
        {L"ON,SYNC,RENDER=3,MB=100", L"ON,SYNC,RENDER=3,MB=100", L"r", 100, true, true},
        {L"ON,RENDER=2", L"ON,RENDER=2", L"2", 250, true, false},
        {L"ON,UCS,SPPIPE,PARTS,RENDER=r,MB=250", L"ON,UCS,SPPIPE,PARTS,RENDER=R,MB=250", L"R", 250,
         true, false},
        {L"ON,MB=400", L"ON,MB=400", L"r", 400, true, false},
        {L"ON,MB=x", L"ON,MB=X", L"r", 250, true, false},
        {L"", L"", L"r", 250, false, false},
        {L"OFF,UCS", L"OFF,UCS", L"r", 250, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ROUTE3D=" << c.raw);
        const auto option = ParseRoute3dOption(c.raw);
        EXPECT_EQ(option.text, c.text);
        EXPECT_EQ(option.visualStyle, c.style);
        EXPECT_EQ(option.middleClickMs, c.clickMs);
        // On() needs the word ON in the option: both the empty option and "OFF,UCS" report false,
        // although the second one names another feature.
        EXPECT_EQ(option.On(), c.on);
        EXPECT_EQ(option.Sync(), c.sync);
    }
}

TEST(Route3dOption, RowsOfSwitchedOffOptionsNeverMatchAndKeepTheirIndex)
{
    const auto plain = BuildCommandModeTable(ParseRoute3dOption(L"ON"));
    // The size is asserted before the rows are read by index. It counts the switched-off rows too,
    // because they stay in the table.
    ASSERT_EQ(plain.size(), 14u);
    EXPECT_EQ(plain[0], L"KX_MAKE_PIPE,0");
    // A row holds one or more command names separated by "|", then a comma and a number.
    EXPECT_EQ(plain[1], L"KX_ROOT_PIPE|KX_ROOT_PLANT|KX_ROOT_WPIPE,0");
    // A switched-off row has "KXx" in place of "KX". No running command has such a name, so the
    // row cannot match, yet the rows after it keep their index.
    EXPECT_EQ(plain[6], L"KXx_PIPE_OTHER,1");
    EXPECT_EQ(plain[7], L"KXx_DUCT_OTHER,1");
    EXPECT_EQ(plain[8], L"KXx_DUCT_VARIABLE,1");
    EXPECT_EQ(plain[9], L"KX_REJOB1,2");
    EXPECT_EQ(plain[10], L"KXx_KIKI_DESIGN,3");
    EXPECT_EQ(plain[12], L"KXx_MAKE_KATOU,0");
    EXPECT_EQ(plain[13], L"KXx_ROOT_KATOU,0");

    // With PARTS and EQUIPMENT given, rows 6, 8 and 11 carry their real names, at the same
    // positions as before.
    const auto parts = BuildCommandModeTable(ParseRoute3dOption(L"ON,PARTS,EQUIPMENT"));
    EXPECT_EQ(parts[6], L"KX_PIPE_OTHER,1");
    EXPECT_EQ(parts[8], L"KX_DUCT_VARIABLE,1");
    EXPECT_EQ(parts[11], L"KX_KIKI_VARIABLE_OK,3");
    EXPECT_EQ(parts[13], L"KXx_ROOT_KATOU,0") << "the disabled rows stay disabled";

    EXPECT_FALSE(FindCommandRow(plain, L"KX_PIPE_OTHER")) << "a switched-off row";
    // The look-up ignores case, and the number 1 after the comma of row 6 comes back as
    // CommandKind::Part.
    const auto row = FindCommandRow(parts, L"kx_pipe_other");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->row, 6);
    EXPECT_EQ(row->kind, CommandKind::Part);
}

TEST(Route3dOption, RunningCommandFindsItsRowByWholeTextOrOneName)
{
    const auto table = BuildCommandModeTable(ParseRoute3dOption(L"ON,PARTS,EQUIPMENT"));
    struct Case {
        const wchar_t* running;
        int row;
    };
    // KX_ROOT_PLANT is the second of three names in row 1 and still finds it. KX_MAKE is merely
    // the beginning of KX_MAKE_PIPE and finds nothing, so names are compared whole. KX_ROOT_KATOU
    // fails because its row stays disabled even with both options on.
    const Case cases[] = {
        {L"KX_MAKE_DUCT", 2},
        {L"KX_ROOT_PLANT", 1},
        {L"kx_root_busduct", 3},
        {L"KX_REJOB1", 9},
        {L"KX_KIKI_DESIGN", 10},
        {L"KX_ROOT_KATOU", -1},
        {L"KX_MAKE", -1},
        {L"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "running " << c.running);
        const auto match = FindCommandRow(table, c.running);
        // The value -1 stands for an empty result, so that found and missing rows fit into the
        // same column of the table.
        EXPECT_EQ(match ? match->row : -1, c.row);
    }
}

TEST(Route3dOption, LinkAndDisplayStatesFollowTheOptionAndTheViewports)
{
    const auto on = ParseRoute3dOption(L"ON");
    const auto sync = ParseRoute3dOption(L"ON,SYNC");
    const auto off = ParseRoute3dOption(L"");
    // Without SYNC the state is 2 even though no viewport pair is given. Without ON it is 0 even
    // with a pair.
    EXPECT_EQ(kxdrag3d::LinkState(on, 0, 0, 2), 2);
    EXPECT_EQ(kxdrag3d::LinkState(off, 2, 3, 3), 0);
    EXPECT_EQ(kxdrag3d::LinkState(sync, 0, 3, 3), 0) << "no split display";
    // With SYNC and the pair 2 and 3, the last argument decides: 3 gives state 1 and 2 gives state
    // 3.
    EXPECT_EQ(kxdrag3d::LinkState(sync, 2, 3, 3), 1);
    EXPECT_EQ(kxdrag3d::LinkState(sync, 2, 3, 2), 3);

    // With UP&KK the second argument no longer counts and the third one decides: 1 gives 8 and 0
    // gives 2, the opposite of the pane style passed in both cases. Without it the pane's style 8
    // is returned as it is.
    const auto upkk = ParseRoute3dOption(L"ON,UP&KK");
    EXPECT_EQ(kxdrag3d::DisplayState(on, 8, 0), 8) << "the pane's style";
    EXPECT_EQ(kxdrag3d::DisplayState(upkk, 2, 1), 8) << "the last display mode";
    EXPECT_EQ(kxdrag3d::DisplayState(upkk, 8, 0), 2);
}

}  // namespace
