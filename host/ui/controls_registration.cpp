// Start-up registration of the standard control classes. The window core already lists the
// classes it knows by name; those get the control procedure in place of the default one, and
// the rest are registered as ordinary classes.
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/controls_ranges.h"
#include "host/ui/detail/window_registry.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/list_box.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/tab_strip.h"
#include "host/ui/tool_tip.h"
#include "host/ui/tree_view.h"
#include "host/ui/windows.h"

namespace host {

namespace {

struct ControlClass {
    std::wstring_view name;
    WindowProc proc;
};

bool Install(const ControlClass& control)
{
    auto& classes = detail::WindowRegistry::Get().Classes();
    const auto it = classes.find(std::wstring(control.name));
    if (it == classes.end())
        return RegisterWindowClass({.name = std::wstring(control.name), .proc = control.proc});
    WindowProc& current = it->second.windowClass.proc;
    if (current == control.proc)
        return true;
    if (current != &DefaultProcedure)
        return false;  // someone else's class of that name
    current = control.proc;
    return true;
}

}  // namespace

bool RegisterStandardControls()
{
    const ControlClass controls[] = {
        {kButtonClass, &ButtonProcedure},
        {kEditClass, &EditProcedure},
        {kStaticClass, &LabelProcedure},
        {kComboBoxClass, &ComboBoxProcedure},
        {kComboBoxExClass, &ComboBoxProcedure},
        {kListBoxClass, &ListBoxProcedure},
        {kListViewClass, &ListViewProcedure},
        {kTreeViewClass, &TreeViewProcedure},
        {kTabStripClass, &TabStripProcedure},
        {kToolTipClass, &ToolTipProcedure},
        {kScrollBarClass, &ScrollBarProcedure},
        {kSpinButtonClass, &SpinButtonProcedure},
        {kProgressBarClass, &ProgressBarProcedure},
        {kSliderClass, &SliderProcedure},
    };
    bool allInstalled = true;
    for (const ControlClass& control : controls)
        allInstalled = Install(control) && allInstalled;
    return allInstalled;
}

}  // namespace host
