// The template of the number dialog 3900 "番号記入": the kind combo and count-up radios at the
// left, the texts, the text size, the scales and angle, and the two buttons.
#include "tarvo/annotation/mark_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"

namespace {

namespace mark_template_ids = mark_dialog;
using namespace host::style;

void MarkLabel(host::DialogTemplate& t, const wchar_t* text, host::RectPx at)
{
    t.items.push_back({0, L"Static", text, at});
}

void MarkEdit(host::DialogTemplate& t, int id, host::RectPx at)
{
    t.items.push_back({id, L"Edit", L"", at, kBorder | kTabStop});
}

}  // namespace

host::DialogTemplate AnnotationMarkTemplate()
{
    // No system menu: the dialog has no working close box.
    host::DialogTemplate t{.id = mark_template_ids::kResource,
                           .caption = L"番号記入",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption,
                           .rectDlu = {0, 0, 282, 89}};
    t.items.push_back({mark_template_ids::kKind, L"ComboBox", L"", {3, 3, 58, 60},
                       kComboDropList | kVScroll | kTabStop});
    t.items.push_back({mark_template_ids::kCountByNumber, L"Button", L"番号", {6, 58, 30, 68},
                       kButtonAutoRadio | kGroup | kTabStop});
    t.items.push_back({mark_template_ids::kCountByText, L"Button", L"文字", {32, 58, 58, 68}, kButtonAutoRadio});
    t.items.push_back({mark_template_ids::kCountUpGroup, L"Button", L"カウントアップ", {2, 47, 60, 72},
                       kButtonGroupBox});

    MarkLabel(t, L"付加文字", {68, 13, 104, 23});
    MarkEdit(t, mark_template_ids::kPrefix, {106, 11, 170, 23});
    MarkLabel(t, L"番号", {68, 28, 104, 38});
    MarkEdit(t, mark_template_ids::kNumber, {106, 26, 170, 38});
    MarkLabel(t, L"付加注記", {68, 43, 104, 53});
    MarkEdit(t, mark_template_ids::kNote1, {106, 41, 170, 53});
    MarkEdit(t, mark_template_ids::kNote2, {106, 56, 170, 68});
    t.items.push_back({0, L"Button", L"記入文字", {62, 2, 176, 74}, kButtonGroupBox});

    MarkLabel(t, L"高さ", {184, 13, 200, 23});
    MarkEdit(t, mark_template_ids::kHeight, {201, 11, 224, 23});
    MarkLabel(t, L"縦横比", {227, 13, 254, 23});
    MarkEdit(t, mark_template_ids::kWidthFactor, {255, 11, 278, 23});
    t.items.push_back({0, L"Button", L"文字サイズ", {180, 2, 280, 28}, kButtonGroupBox});

    MarkLabel(t, L"X", {186, 42, 194, 52});
    MarkEdit(t, mark_template_ids::kScaleX, {196, 40, 232, 52});
    MarkLabel(t, L"Y", {238, 42, 246, 52});
    MarkEdit(t, mark_template_ids::kScaleY, {248, 40, 278, 52});
    MarkLabel(t, L"角度", {186, 57, 210, 67});
    MarkEdit(t, mark_template_ids::kAngle, {212, 55, 248, 67});
    t.items.push_back({0, L"Button", L"スケール・角度", {180, 31, 280, 72}, kButtonGroupBox});

    t.items.push_back({mark_template_ids::kCopy, L"Button", L"複写", {180, 75, 228, 87}, kTabStop});
    t.items.push_back({mark_template_ids::kWrite, L"Button", L"記入", {232, 75, 280, 87}, kTabStop});
    return t;
}

