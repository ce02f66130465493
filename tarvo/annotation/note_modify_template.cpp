// The template of the side-note dialog 5000 "傍記編集": the mode radios, the text, size, angle
// and base position, and the button "一括".
#include "tarvo/annotation/note_modify_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"

namespace {

namespace note_template_ids = note_dialog;
using namespace host::style;

void NoteLabel(host::DialogTemplate& t, const wchar_t* text, host::RectPx at)
{
    t.items.push_back({0, L"Static", text, at});
}

}  // namespace

host::DialogTemplate NoteModifyTemplate()
{
    host::DialogTemplate t{.id = note_template_ids::kResource,
                           .caption = L"傍記編集",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 190, 96}};
    t.items.push_back({note_template_ids::kIndividual, L"Button", L"個別", {8, 6, 48, 16},
                       kButtonAutoRadio | kGroup | kTabStop});
    t.items.push_back({note_template_ids::kAllAtOnce, L"Button", L"一括", {52, 6, 92, 16}, kButtonAutoRadio});
    NoteLabel(t, L"文字列", {8, 24, 60, 34});
    t.items.push_back({note_template_ids::kText, L"Edit", L"", {62, 22, 182, 34}, kBorder | kTabStop | kGroup});
    t.items.push_back({note_template_ids::kSizeOn, L"Button", L"文字サイズ", {8, 40, 60, 50},
                       kButtonAutoCheckBox | kTabStop});
    t.items.push_back({note_template_ids::kSize, L"Edit", L"", {62, 38, 110, 50}, kBorder | kTabStop});
    NoteLabel(t, L"角度", {8, 56, 60, 66});
    t.items.push_back({note_template_ids::kAngle, L"Edit", L"", {62, 54, 110, 66}, kBorder | kTabStop});
    NoteLabel(t, L"文字基準位置", {8, 72, 60, 82});
    t.items.push_back({note_template_ids::kBase, L"ComboBox", L"", {62, 70, 110, 150},
                       kComboDropDown | kVScroll | kTabStop});
    t.items.push_back({note_template_ids::kRunAll, L"Button", L"一括", {132, 76, 182, 90},
                       kTabStop | kButtonDefaultPush});
    return t;
}

