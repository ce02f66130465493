// The classes the host always has: the framework's window class and every standard control with
// its procedure, so that a "Button" or "Edit" window works from its first message without any
// start-up call.
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/controls_ranges.h"
#include "host/ui/detail/window_registry.h"
#include "host/ui/edit_box.h"
#include "host/ui/header_bar.h"
#include "host/ui/label.h"
#include "host/ui/list_box.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/tab_strip.h"
#include "host/ui/tool_tip.h"
#include "host/ui/tree_view.h"
#include "host/ui/windows.h"

namespace host::detail {

const std::vector<BuiltInClass>& BuiltInClasses()
{
    static const std::vector<BuiltInClass> classes = {
        {kFrameworkWindowClass.data(), &DefaultProcedure, 0},
        {kButtonClass.data(), &ButtonProcedure, 0},
        {kEditClass.data(), &EditProcedure, 0},
        {kStaticClass.data(), &LabelProcedure, 0},
        {kListBoxClass.data(), &ListBoxProcedure, 0},
        {kComboBoxClass.data(), &ComboBoxProcedure, 0},
        {kComboBoxExClass.data(), &ComboBoxProcedure, 0},
        {kListViewClass.data(), &ListViewProcedure, 0},
        {kHeaderBarClass.data(), &HeaderBarProcedure, 0},
        {kTreeViewClass.data(), &TreeViewProcedure, 0},
        {kTabStripClass.data(), &TabStripProcedure, 0},
        {kToolTipClass.data(), &ToolTipProcedure, 0},
        {kScrollBarClass.data(), &ScrollBarProcedure, 0},
        {kSpinButtonClass.data(), &SpinButtonProcedure, 0},
        {kProgressBarClass.data(), &ProgressBarProcedure, 0},
        {kSliderClass.data(), &SliderProcedure, 0},
    };
    return classes;
}

}  // namespace host::detail
