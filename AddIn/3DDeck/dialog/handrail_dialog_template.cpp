/*
 * Builds the handrail dialog's template in memory, item by item, in dialog units. The ids given
 * here are the ones CHrailDlg uses to bind its combos, grid and sketch frame and to recognise the
 * place button, so a control left out or renumbered here breaks that binding.
 */
#include "AddIn/3DDeck/dialog/handrail_dialog_template.h"

#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace deck {

namespace {

using namespace host::style;
namespace ids = handrail_ids;

// Both kinds of combo are pure drop-down lists: the user picks an entry and can't type one, so the
// handlers read the selection alone.
constexpr unsigned kHandrailDropList = kComboDropList | kTabStop | kVScroll;
// Shared by the labels and the group box, which no code looks up by id.
constexpr int kHandrailNoId = -1;

// An item at x, y of width w and height h, in dialog units.
host::RectPx At(int x, int y, int w, int h)
{
    // The template wants corners, not sizes: At(58, 6, 44, 56) gives {58, 6, 102, 62}.
    return {x, y, x + w, y + h};
}

}  // namespace

host::DialogTemplate HandrailDialogTemplate()
{
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"手摺作図",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 371, 260}};
    // The hidden default button: Enter reaches it and does nothing.
    t.items.push_back({host::kIdOk, std::wstring(host::kButtonClass), L"OK", At(5, 241, 24, 14),
                       kButtonDefaultPush});
    t.items.push_back({host::kIdCancel, std::wstring(host::kButtonClass), L"キャンセル",
                       At(265, 241, 50, 14), kTabStop});
    t.items.push_back({ids::kSketchFrame, std::wstring(host::kStaticClass), L"",
                       At(7, 42, 189, 196), kLabelLeft});
    t.items.push_back(
        {ids::kPlace, std::wstring(host::kButtonClass), L"配置", At(63, 241, 50, 14), kTabStop});
    t.items.push_back(
        {kHandrailNoId, std::wstring(host::kStaticClass), L"手摺鋼材", At(22, 9, 34, 8)});
    // As in a Win32 template, the height of a drop-down combo covers its opened list: 56 units do
    // for two kinds, while the size combos get 233.
    t.items.push_back({ids::kRailKind, std::wstring(host::kComboBoxClass), L"", At(58, 6, 44, 56),
                       kHandrailDropList});
    t.items.push_back({ids::kRailMember, std::wstring(host::kComboBoxClass), L"",
                       At(106, 6, 169, 233), kHandrailDropList});
    t.items.push_back(
        {kHandrailNoId, std::wstring(host::kStaticClass), L"支持鋼材", At(21, 24, 35, 8)});
    t.items.push_back({ids::kPostKind, std::wstring(host::kComboBoxClass), L"", At(58, 22, 44, 56),
                       kHandrailDropList});
    t.items.push_back({ids::kPostMember, std::wstring(host::kComboBoxClass), L"",
                       At(106, 22, 169, 233), kHandrailDropList});
    // The grid spans 208 to 361 across and 51 to 209 down, which keeps it inside the group box
    // that follows (204 to 364, 40 to 215).
    t.items.push_back(
        {ids::kGrid, kVirtualGridClassName, L"", At(208, 51, 153, 158), kBorder | kTabStop});
    t.items.push_back({kHandrailNoId, std::wstring(host::kButtonClass), L"パラメータ",
                       At(204, 40, 160, 175), kButtonGroupBox});
    return t;
}

}  // namespace deck
