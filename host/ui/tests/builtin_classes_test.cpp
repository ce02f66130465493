// The standard control classes are built in with their procedures: no start-up call is needed
// before a control works, and nobody can take or drop their names.
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls_ranges.h"
#include "host/ui/edit_box.h"
#include "host/ui/header_bar.h"
#include "host/ui/label.h"
#include "host/ui/list_box.h"
#include "host/ui/list_view.h"
#include "host/ui/tab_strip.h"
#include "host/ui/tests/controls_test_support.h"
#include "host/ui/tool_tip.h"
#include "host/ui/tree_view.h"

namespace host::test {
namespace {

using BuiltinClassesTest = ControlsTest;

// A procedure that differs from those of the controls, used to try to take over their names. It
// just forwards, so its address is what matters.
LResult OtherProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    return DefaultProcedure(window, id, wParam, lParam);
}

// For each class name, checks the procedure found, then tries to register and to unregister the
// name; both have to fail. The two combo box classes share one procedure.
TEST_F(BuiltinClassesTest, EveryStandardClassCarriesItsControlProcedure)
{
    struct Case {
        std::wstring_view name;
        WindowProc proc;
    };
    const Case cases[] = {
        {L"button", &ButtonProcedure},  // names compare without regard to case
        {kEditClass, &EditProcedure},
        {kStaticClass, &LabelProcedure},
        {kListBoxClass, &ListBoxProcedure},
        {kComboBoxClass, &ComboBoxProcedure},
        {kComboBoxExClass, &ComboBoxProcedure},
        {kListViewClass, &ListViewProcedure},
        {kHeaderBarClass, &HeaderBarProcedure},
        {kTreeViewClass, &TreeViewProcedure},
        {kTabStripClass, &TabStripProcedure},
        {kToolTipClass, &ToolTipProcedure},
        {kScrollBarClass, &ScrollBarProcedure},
        {kSpinButtonClass, &SpinButtonProcedure},
        {kProgressBarClass, &ProgressBarProcedure},
        {kSliderClass, &SliderProcedure},
    };
    for (const Case& c : cases) {
        // Narrowed character by character, just to label a failure with the class name.
        SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
        const std::optional<WindowClass> found = FindWindowClass(c.name);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->proc, c.proc);
        EXPECT_FALSE(RegisterWindowClass({.name = std::wstring(c.name), .proc = &OtherProcedure}));
        EXPECT_FALSE(UnregisterWindowClass(c.name));
        // Looked up again, because a refused call could still have replaced or removed the entry.
        EXPECT_EQ(FindWindowClass(c.name)->proc, c.proc) << "a failed registration changes nothing";
    }
}

// Creates two controls with no set-up of their classes and uses them through messages alone.
TEST_F(BuiltinClassesTest, ControlsAnswerTheirMessagesWithoutAStartUpCall)
{
    const WindowHandle edit = Make(kEditClass, 10, 0, L"abc");
    EXPECT_EQ(edit.Text(), L"abc");
    EXPECT_EQ(Send(edit, msg::kGetTextLength), 3);

    const WindowHandle combo = Make(kComboBoxClass, 11, style::kComboDropList);
    const std::wstring item = L"first";
    // The answer is the new item's index, so 0 means the first row and not a failure; the count of
    // 1 confirms that it was added.
    EXPECT_EQ(Send(combo, msg::kComboAddString, 0, LParamFromPointer(item.c_str())), 0);
    EXPECT_EQ(Send(combo, msg::kComboGetCount), 1);
}

}  // namespace
}  // namespace host::test
