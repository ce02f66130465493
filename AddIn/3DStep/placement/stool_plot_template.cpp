/*
 * Describes the stool's placement window in code: three labels and seven controls in two rows,
 * with floor, height and EL above and the angle with its turn buttons below. The control ids are
 * the ones listed in kStoolPlotControlIds, so a changed id has to stay the same in both places.
 */
#include "AddIn/3DStep/placement/stool_plot_template.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

namespace step {

namespace {

using namespace host::style;
namespace plids = plot_ids;

// Shared by the labels, so a single label cannot be addressed by its id.
constexpr int kStoolPlotNoId = -1;

// The rect holds left, top, right and bottom, not a position and a size: {66, 5, 80, 18} is 14
// wide and 13 high.
void AddStoolPlotItem(host::DialogTemplate& t, int id, std::wstring_view className,
                      const wchar_t* text, host::RectPx rect, unsigned style = 0)
{
    t.items.push_back({id, std::wstring(className), text, rect, style});
}

}  // namespace

host::DialogTemplate StoolPlotTemplate()
{
    host::DialogTemplate t{.id = plids::kResource,
                           .caption = L"踏み台配置",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 205, 44}};
    const unsigned list = kTabStop | kVScroll;
    AddStoolPlotItem(t, kStoolPlotNoId, host::kStaticClass, L"階：", {4, 8, 18, 17});
    // The bottom edge at 80 lies below the 44 high window because a combo box's height includes
    // its dropped-down list.
    AddStoolPlotItem(t, plids::kFloor, host::kComboBoxClass, L"", {19, 6, 63, 80},
                     kComboDropList | list);
    AddStoolPlotItem(t, plids::kPickHeight, host::kButtonClass, L"高", {66, 5, 80, 18}, kTabStop);
    AddStoolPlotItem(t, plids::kHeight, host::kComboBoxClass, L"", {82, 6, 132, 80},
                     kComboDropDown | list);
    AddStoolPlotItem(t, kStoolPlotNoId, host::kStaticClass, L"EL：", {136, 8, 152, 17});
    AddStoolPlotItem(t, plids::kEl, host::kComboBoxClass, L"", {153, 6, 201, 80},
                     kComboDropDown | list);
    AddStoolPlotItem(t, kStoolPlotNoId, host::kStaticClass, L"角度：", {4, 27, 30, 36});
    AddStoolPlotItem(t, plids::kAngle, host::kEditClass, L"", {31, 25, 76, 37},
                     kEditAutoHScroll | kBorder | kTabStop);
    AddStoolPlotItem(t, plids::kTurnLeft, host::kButtonClass, L"", {80, 24, 96, 38},
                     kButtonIcon | kTabStop);
    AddStoolPlotItem(t, plids::kTurnRight, host::kButtonClass, L"", {98, 24, 114, 38},
                     kButtonIcon | kTabStop);
    return t;
}

}  // namespace step
