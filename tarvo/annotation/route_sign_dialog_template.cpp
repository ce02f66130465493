// The template of the route-sign dialog 3700 "線記号": ten columns, one per route piece, with its
// sign text, reverse box and symbol scale; the text size and the axis alignment beside them.
#include "tarvo/annotation/route_sign_dialog.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/dialog.h"

namespace {

using namespace host::style;

constexpr int kColumnWidth = 38;
constexpr int kColumnGap = 2;
// With these numbers the ten columns start at 34, 72 and so on to 376, and the last one ends at
// 412. kRight comes to 418, so the right-hand block clears the last column by 6 units.
constexpr int kLeft = 34;
constexpr int kRight = kLeft + 10 * kColumnWidth + 4;

void SignLabel(host::DialogTemplate& t, const wchar_t* text, host::RectPx at)
{
    t.items.push_back({0, L"Static", text, at});
}

// The three ids of a column are a base plus the row, so each base needs ten consecutive ids free
// after it. All three controls start disabled, unlike the text size and axis controls beside them,
// which can be used at once.
void SignColumn(host::DialogTemplate& t, int row)
{
    const int x = kLeft + row * kColumnWidth;
    const int right = x + kColumnWidth - kColumnGap;
    t.items.push_back({sign_dialog::kFirstText + row, L"Edit", L"", {x, 3, right, 15},
                       kBorder | kTabStop | kDisabled});
    t.items.push_back({sign_dialog::kFirstReverse + row, L"Button", L"", {x + 14, 19, right, 29},
                       kButtonAutoCheckBox | kTabStop | kDisabled});
    t.items.push_back({sign_dialog::kFirstScale + row, L"Edit", L"", {x, 33, right, 45},
                       kBorder | kTabStop | kDisabled});
}

}  // namespace

host::DialogTemplate AnnotationSignTemplate()
{
    // No system menu: the dialog has no working close box.
    host::DialogTemplate t{.id = sign_dialog::kResource,
                           .caption = L"線記号",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption,
                           .rectDlu = {0, 0, kRight + 104, 49}};
    SignLabel(t, L"線記号", {4, 5, kLeft - 2, 15});
    SignLabel(t, L"記号逆", {4, 20, kLeft - 2, 30});
    SignLabel(t, L"ｽｹｰﾙ", {4, 35, kLeft - 2, 45});
    // The literal 10 has to agree with the 10 in kRight and with kRouteSignRows, which DrawSigns
    // uses as the limit when it indexes the row values. Items are also the tab order, so the focus
    // goes down a column (text, reverse, scale) before it moves to the next one.
    for (int row = 0; row < 10; ++row)
        SignColumn(t, row);
    SignLabel(t, L"文字サイズ", {kRight, 5, kRight + 48, 15});
    t.items.push_back({sign_dialog::kTextSize, L"Edit", L"", {kRight + 50, 3, kRight + 100, 15},
                       kBorder | kTabStop});
    t.items.push_back({sign_dialog::kAxisAlign, L"Button", L"座標軸合せ",
                       {kRight, 19, kRight + 100, 29}, kButtonAutoCheckBox | kTabStop});
    // kGroup opens the radio group here and the Y button that follows carries none, so the two
    // form one group and choosing one clears the other. An item pushed between them would join
    // that group.
    t.items.push_back({sign_dialog::kAxisX, L"Button", L"X軸", {kRight + 4, 33, kRight + 48, 43},
                       kButtonAutoRadio | kGroup | kTabStop});
    t.items.push_back({sign_dialog::kAxisY, L"Button", L"Y軸", {kRight + 52, 33, kRight + 100, 43},
                       kButtonAutoRadio});
    return t;
}
