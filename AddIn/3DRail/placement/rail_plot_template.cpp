#include "AddIn/3DRail/placement/rail_plot_template.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

namespace rail {

namespace {

using namespace host::style;
namespace plids = plot_ids;

constexpr int kLabelId[] = {114, 115, 116};

// The template's rectangles are x, y, width, height; the host's are left, top, right, bottom.
void Add(host::DialogTemplate& t, int id, std::wstring_view className, const wchar_t* text, int x,
         int y, int width, int height, unsigned style = 0)
{
    t.items.push_back({id, std::wstring(className), text, {x, y, x + width, y + height}, style});
}

}  // namespace

host::DialogTemplate RailPlotTemplate()
{
    host::DialogTemplate t{.id = plids::kResource,
                           .caption = L"手摺配置",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | host::style::kCaption | kSysMenu,
                           .rectDlu = {0, 0, 197, 43}};
    const unsigned list = kTabStop | kVScroll;
    Add(t, kLabelId[0], host::kStaticClass, L"階：", 7, 8, 13, 8);
    Add(t, plids::kFloor, host::kComboBoxClass, L"", 22, 7, 34, 38, kComboDropList | list);
    Add(t, plids::kPickHeight, host::kButtonClass, L"高", 59, 7, 16, 14, kTabStop);
    Add(t, plids::kHeight, host::kComboBoxClass, L"", 80, 7, 45, 36, kComboDropDown | list);
    Add(t, kLabelId[1], host::kStaticClass, L"EL：", 130, 8, 11, 8);
    Add(t, plids::kEl, host::kComboBoxClass, L"", 145, 7, 45, 39, kComboDropDown | list);
    // Wider to the left than 7, 24, 21, 8, so that the host's font shows the label whole.
    Add(t, kLabelId[2], host::kStaticClass, L"角度：", 3, 24, 26, 8);
    Add(t, plids::kAngle, host::kEditClass, L"", 29, 24, 40, 12,
        kEditAutoHScroll | kBorder | kTabStop);
    Add(t, plids::kTurnLeft, host::kButtonClass, L"", 73, 22, 16, 14, kButtonIcon | kTabStop);
    Add(t, plids::kTurnRight, host::kButtonClass, L"", 90, 22, 16, 14, kButtonIcon | kTabStop);
    // Enter and Esc, both hidden when the window opens.
    Add(t, host::kIdOk, host::kButtonClass, L"OK", 0, 7, 6, 6, kButtonDefaultPush);
    Add(t, host::kIdCancel, host::kButtonClass, L"キャンセル", 0, 30, 7, 6);
    return t;
}

}  // namespace rail
