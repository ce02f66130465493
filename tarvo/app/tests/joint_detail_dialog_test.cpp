// The joint detail dialog: the joint lists a table row and the current joints give, and the dialog
// driven as a user would, handing back paths, sizes, scale and automatic mode.
#include "tarvo/common/windows/joint_detail_dialog.h"

#include "tarvo_fixture.h"

#include "host/base/encoding.h"
#include "host/ui/combo_box.h"
#include "host/ui/window_render.h"

#include <variant>

namespace tarvo::testing {
namespace {

// A path with no separator comes back whole. In the mixed path the last separator is "/", so a
// search for the backslash alone would give "b/c.dwg".
TEST(JointFileName, IsTheTextAfterTheLastSeparator)
{
    EXPECT_EQ(JointFileName(L"C:\\kx\\Joint\\ねじ.dwg"), L"ねじ.dwg");
    EXPECT_EQ(JointFileName(L"joints/weld/溶接.dwg"), L"溶接.dwg");
    EXPECT_EQ(JointFileName(L"a\\b/c.dwg"), L"c.dwg");  // "/" is looked for first
    EXPECT_EQ(JointFileName(L"plain.dwg"), L"plain.dwg");
}

// The joints of a row begin at its fifth field. A current joint missing from them is added at the
// end, the one above before the one below. The two indexes point into the finished list, so a
// change in the order of the paths changes them too.
TEST(ListJoints, FollowsTheRowAndTheCurrentJoints)
{
    // The third row repeats the key of the first in another case. Its never.dwg is in no expected
    // list, so the search has to stop at the first matching row and must not merge rows.
    const std::vector<host::StringList> rows = {
        {L"SGP", L"x", L"x", L"x", L"J\\ねじ.dwg", L"J\\溶接.dwg", L"J\\ﾌﾗﾝｼﾞ.dwg"},
        {L"VP", L"x", L"x", L"x"},  // only four fields: no joints of its own
        {L"sgp", L"x", L"x", L"x", L"never.dwg"},
    };
    using Paths = std::vector<std::wstring>;
    struct Case {
        const char* what;
        const wchar_t* key;
        const wchar_t* above;
        const wchar_t* below;
        Paths paths;
        int aboveIndex;
        int belowIndex;
    };
    const Paths sgp = {L"J\\ねじ.dwg", L"J\\溶接.dwg", L"J\\ﾌﾗﾝｼﾞ.dwg"};
    // Paths are compared without regard to case: ねじ.DWG finds entry 0 and adds nothing. With three
    // joints in the row at 0 to 2, the added a.dwg and b.dwg get 3 and 4. When both current joints
    // are a.dwg, the second lookup finds the entry added for the first, and both indexes are 0.
    const Case cases[] = {
        {"both among the row, the first row of the key in any case", L"Sgp", L"J\\溶接.dwg",
         L"j\\ねじ.DWG", sgp, 1, 0},
        {"the same joint above and below, listed once and selected in both", L"SGP",
         L"J\\ﾌﾗﾝｼﾞ.dwg", L"J\\ﾌﾗﾝｼﾞ.dwg", sgp, 2, 2},
        {"a current joint not in the row is appended", L"SGP", L"K\\other.dwg", L"J\\ねじ.dwg",
         {L"J\\ねじ.dwg", L"J\\溶接.dwg", L"J\\ﾌﾗﾝｼﾞ.dwg", L"K\\other.dwg"}, 3, 0},
        {"the current joint below appended after the one above", L"SGP", L"K\\a.dwg",
         L"K\\b.dwg", {L"J\\ねじ.dwg", L"J\\溶接.dwg", L"J\\ﾌﾗﾝｼﾞ.dwg", L"K\\a.dwg", L"K\\b.dwg"},
         3, 4},
        {"a row of four fields lists only the current joints", L"VP", L"K\\a.dwg", L"K\\b.dwg",
         {L"K\\a.dwg", L"K\\b.dwg"}, 0, 1},
        {"the same current joint, no row: listed once", L"VP", L"K\\a.dwg", L"K\\a.dwg",
         {L"K\\a.dwg"}, 0, 0},
        {"no row of the key", L"CU", L"K\\a.dwg", L"K\\b.dwg", {L"K\\a.dwg", L"K\\b.dwg"}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const JointChoices choices = ListJoints(rows, c.key, c.above, c.below);
        EXPECT_EQ(choices.paths, c.paths);
        EXPECT_EQ(choices.above, c.aboveIndex);
        EXPECT_EQ(choices.below, c.belowIndex);
    }
}

class JointDialogTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // The table is written in Cp932, so the Japanese paths compared in the tests match only if
        // the dialog decodes it the same way.
        WriteBytes(Table(), host::Encode(L"# joints by material\r\n"
                                         L"SGP|配管用炭素鋼鋼管|0|0|C:\\kx\\Joint\\ねじ.dwg|"
                                         L"C:\\kx\\Joint\\溶接.dwg\r\nEND\r\n",
                                         host::TextEncoding::Cp932)
                                .value());
    }
    fs::path Table() const { return Root() / "継手.csv"; }
    // An action names its target by window caption and control id. A click carries no value, a
    // selection or check an int, an edit a text.
    static host::UiAction Action(int control, host::UiVerb verb,
                                 std::variant<std::monostate, int, std::wstring> value = {})
    {
        return host::UiAction{.windowCaption = L"詳細設定",
                              .controlId = control,
                              .verb = verb,
                              .value = std::move(value)};
    }
};

// The dialog starts with ねじ above and 溶接 below, entries 0 and 1 of the row, and the actions swap
// them. The key is given in lower case while the table has it in capitals.
TEST_F(JointDialogTest, OkHandsBackTheChosenJointsAndValues)
{
    double scale = 1.0;
    int autoMode = 0;
    CDlgJoint dialog(host::PathToText(Table()), L"sgp", L"50", L"25", L"C:\\kx\\Joint\\ねじ.dwg",
                     L"C:\\kx\\Joint\\溶接.dwg", &scale, &autoMode);
    // The actions are queued before RunModal, which returns only when the dialog has ended. The OK
    // click comes last because it ends the dialog.
    for (host::UiAction action :
         {Action(dlg_joint::kAbove, host::UiVerb::Select, 1),
          Action(dlg_joint::kBelow, host::UiVerb::Select, 0),
          Action(dlg_joint::kBoundary, host::UiVerb::Set, std::wstring(L"65")),
          Action(dlg_joint::kScale, host::UiVerb::Set, std::wstring(L"1.5")),
          Action(dlg_joint::kSingleLine, host::UiVerb::Set, std::wstring(L"32")),
          Action(dlg_joint::kAutoMode, host::UiVerb::Check, 1),
          Action(host::kIdOk, host::UiVerb::Click)})
        host::InputQueue::Get().Push(std::move(action));
    EXPECT_EQ(dialog.RunModal(), host::kIdOk);
    EXPECT_EQ(dialog.m_above, L"C:\\kx\\Joint\\溶接.dwg");
    EXPECT_EQ(dialog.m_below, L"C:\\kx\\Joint\\ねじ.dwg");
    EXPECT_EQ(dialog.m_boundarySize, 65);
    EXPECT_EQ(dialog.m_singleLineSize, 32);
    EXPECT_EQ(scale, 1.5);
    EXPECT_EQ(autoMode, 1);
}

TEST_F(JointDialogTest, CancelAndAnUnreadableTableLeaveTheCallersValues)
{
    double scale = 2.0;
    int autoMode = 1;
    CDlgJoint cancelled(host::PathToText(Table()), L"SGP", L"50", L"25", L"a", L"b", &scale,
                        &autoMode);
    // The 9 is entered before the cancel, so a dialog that wrote edits straight through the scale
    // pointer would fail the check for 2.0 at the end.
    host::InputQueue::Get().Push(Action(dlg_joint::kScale, host::UiVerb::Set, std::wstring(L"9")));
    host::InputQueue::Get().Push(Action(host::kIdCancel, host::UiVerb::Click));
    EXPECT_EQ(cancelled.RunModal(), host::kIdCancel);

    CDlgJoint missing(host::PathToText(Root() / "none.csv"), L"SGP", L"50", L"25", L"a", L"b",
                      &scale, &autoMode);
    host::InputQueue::Get().Push(Action(host::kIdOk, host::UiVerb::Click));
    EXPECT_EQ(missing.RunModal(), host::kIdCancel);
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u) << "the dialog took no action";
    // The click left over is removed so that no later dialog reading this shared queue takes it.
    host::InputQueue::Get().Clear();
    EXPECT_EQ(scale, 2.0);
    EXPECT_EQ(autoMode, 1);
    EXPECT_TRUE(missing.m_above.empty());
}

TEST_F(JointDialogTest, TheDialogShowsTheListsAndValues)
{
    double scale = 1.25;
    int autoMode = 1;
    // The joint below is not in the table row. It is appended to the two row joints, which gives
    // three entries and makes it entry 2.
    CDlgJoint dialog(host::PathToText(Table()), L"SGP", L"50", L"25", L"C:\\kx\\Joint\\溶接.dwg",
                     L"D:\\old\\ﾕﾆｵﾝ.dwg", &scale, &autoMode);
    ASSERT_TRUE(dialog.CreateModeless());
    const host::WindowHandle above = dialog.Item(dlg_joint::kAbove);
    const host::WindowHandle below = dialog.Item(dlg_joint::kBelow);
    EXPECT_EQ(host::Send(above, host::msg::kComboGetCount), 3);
    EXPECT_EQ(host::Send(above, host::msg::kComboGetCurSel), 1);
    EXPECT_EQ(host::Send(below, host::msg::kComboGetCurSel), 2);
    // The box shows the bare file name, although the dialog was given a full path.
    EXPECT_EQ(below.Text(), L"ﾕﾆｵﾝ.dwg");
    EXPECT_EQ(dialog.Item(dlg_joint::kBoundary).Text(), L"50");
    EXPECT_EQ(dialog.Item(dlg_joint::kSingleLine).Text(), L"25");
    const fs::path picture = Root() / "joint_detail_dialog.png";
    ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)),
              host::Status::Ok);
    EXPECT_GT(fs::file_size(picture), 1000u);
    dialog.End(host::kIdCancel);
}

}  // namespace
}  // namespace tarvo::testing
