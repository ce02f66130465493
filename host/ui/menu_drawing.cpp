// An owner-drawn pop-up menu painted onto a canvas, so tests and the transcript can show what a
// plug-in's own menu looks like.
#include "host/ui/canvas.h"
#include "host/ui/menu.h"
#include "host/ui/painting.h"

#include <algorithm>

namespace host {
namespace {

constexpr int kRowPx = 22;
constexpr int kSeparatorPx = 8;
constexpr int kImagePx = 16;
constexpr int kTextLeftPx = 28;  // the image column, then the text
constexpr int kArrowPx = 20;     // room for a sub-menu's mark
constexpr Rgb kMenuFace{240, 240, 240};
constexpr Rgb kMenuText{0, 0, 0};
constexpr Rgb kGrayText{128, 128, 128};
constexpr Rgb kSeparatorColor{190, 190, 190};

// The text as a user reads it: no accelerator after a tab and "&x" read as x.
std::wstring Shown(std::wstring_view text)
{
    text = text.substr(0, std::min(text.size(), text.find(L'\t')));
    std::wstring plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&' && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

int RowHeight(const Menu& menu, int position)
{
    return menu.IsSeparator(position) ? kSeparatorPx : kRowPx;
}

// A checked item shows a tick in the image column, or a sunken frame round its image, so that a
// picture of the menu tells a switch's state.
void DrawCheck(Canvas& canvas, int rowTop, bool hasImage)
{
    if (hasImage) {
        canvas.Draw3dFrame({2, rowTop + 1, 6 + kImagePx, rowTop + 5 + kImagePx},
                           kSeparatorColor, Rgb{255, 255, 255});
        return;
    }
    const Pen previous = canvas.Use(Pen{kPenSolid, 2, kMenuText});
    const PointPx tick[] = {{7, rowTop + 11}, {10, rowTop + 15}, {17, rowTop + 6}};
    canvas.DrawPolyline(tick);
    (void)canvas.Use(previous);
}

}  // namespace

Canvas DrawMenu(const Menu& menu)
{
    // Measured on a scratch canvas with the same font as the menu.
    const Canvas scratch(1, 1);
    int widthPx = 120;
    int heightPx = menu.Title().empty() ? 0 : kRowPx;
    if (!menu.Title().empty())
        widthPx = std::max(widthPx, scratch.MeasureText(menu.Title()).cx + 16);
    for (int i = 0; i < menu.Count(); ++i) {
        heightPx += RowHeight(menu, i);
        widthPx = std::max(
            widthPx, kTextLeftPx + scratch.MeasureText(Shown(menu.ItemText(i))).cx + kArrowPx);
    }
    Canvas canvas(widthPx, std::max(heightPx, 1) + 2, kMenuFace);
    (void)canvas.SetBackTransparent(true);
    int y = 1;
    if (!menu.Title().empty()) {
        canvas.FillSolid({0, y, widthPx, y + kRowPx}, menu.TitleBackground());
        (void)canvas.SetTextRgb(menu.TitleTextColor());
        canvas.DrawTextAt({8, y + 4}, menu.Title());
        y += kRowPx;
    }
    for (int i = 0; i < menu.Count(); ++i) {
        if (menu.IsSeparator(i)) {
            canvas.FillSolid(
                {kTextLeftPx - 4, y + kSeparatorPx / 2, widthPx - 2, y + kSeparatorPx / 2 + 1},
                kSeparatorColor);
            y += kSeparatorPx;
            continue;
        }
        const Bitmap* image = menu.ItemImage(i);
        if (image != nullptr)
            canvas.DrawBitmap(RectPx{4, y + 3, 4 + kImagePx, y + 3 + kImagePx}, *image);
        const int id = menu.ItemId(i);
        if (menu.SubMenu(i) == nullptr && menu.IsChecked(id))
            DrawCheck(canvas, y, image != nullptr);
        const bool enabled = menu.SubMenu(i) != nullptr || menu.IsEnabled(id);
        (void)canvas.SetTextRgb(enabled ? kMenuText : kGrayText);
        canvas.DrawTextAt({kTextLeftPx, y + 4}, Shown(menu.ItemText(i)));
        if (menu.SubMenu(i) != nullptr)
            canvas.DrawTextAt({widthPx - kArrowPx + 6, y + 4}, L">");
        y += kRowPx;
    }
    return canvas;
}

}  // namespace host
