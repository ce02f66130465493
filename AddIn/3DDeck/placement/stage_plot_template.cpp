/*
 * Builds the stage placement window as one row: height label, edit box and pick button, then angle
 * label, edit box and two turn buttons. Its control ids are those the shared placement window is
 * given in kStagePlotControlIds, so the two must change together.
 */
#include "AddIn/3DDeck/placement/stage_plot_template.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

namespace deck {

namespace {

using namespace host::style;
namespace plids = plot_ids;

// The two labels share this id because no code needs to address them.
constexpr int kStagePlotNoId = -1;

// Turns a position and size into edges: (42, 6, 36, 12) becomes left 42, top 6, right 78, bottom
// 18.
host::RectPx StagePlotAt(int x, int y, int w, int h)
{
    return {x, y, x + w, y + h};
}

}  // namespace

host::DialogTemplate StagePlotTemplate()
{
    // The rectangles are in dialog units, which scale with the font, so another font or size
    // changes the whole window.
    host::DialogTemplate t{.id = plids::kResource,
                           .caption = L"ステージ配置",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 197, 23}};
    const auto add = [&t](int id, std::wstring_view className, const wchar_t* text,
                          host::RectPx rect, unsigned style) {
        t.items.push_back({id, std::wstring(className), text, rect, style});
    };
    const unsigned edit = kEditAutoHScroll | kBorder | kTabStop;
    add(kStagePlotNoId, host::kStaticClass, L"設置高さ", StagePlotAt(8, 8, 31, 11), 0);
    add(plids::kHeight, host::kEditClass, L"", StagePlotAt(42, 6, 36, 12), edit);
    add(plids::kPickHeight, host::kButtonClass, L"高", StagePlotAt(82, 5, 16, 14), kTabStop);
    add(kStagePlotNoId, host::kStaticClass, L"角度", StagePlotAt(105, 8, 16, 9), 0);
    add(plids::kAngle, host::kEditClass, L"", StagePlotAt(125, 6, 30, 12), edit);
    // The turn buttons carry no text, as kButtonIcon makes them show an image; they adjoin at x =
    // 175.
    add(plids::kTurnLeft, host::kButtonClass, L"", StagePlotAt(159, 5, 16, 14),
        kButtonIcon | kTabStop);
    add(plids::kTurnRight, host::kButtonClass, L"", StagePlotAt(175, 5, 16, 14),
        kButtonIcon | kTabStop);
    return t;
}

}  // namespace deck
