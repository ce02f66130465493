// The colour-index combo box: its rows and how each is drawn.
#include "host/ui/color_combo_box.h"

#include "host/ui/aci_colors.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/windows.h"

#include <array>

namespace host {

namespace {

// Fills a drop list with colour indexes and paints its rows when the draw request sent to the
// parent is reflected back. FillColors stores each index as item data; the selection methods and
// DrawRow work from that data, so they don't depend on row order. OnReflected checks a draw
// request before handing it to DrawRow.
constexpr int kSwatchGapPx = 2;
constexpr int kLastIndexColour = 255;

bool IsOffered(int colorIndex)
{
    return colorIndex >= 0 && colorIndex <= kColorIndexByLayer;
}

void DrawRow(const DrawItemRecord& record)
{
    Canvas& canvas = *record.canvas;
    const bool selected = (record.state & kOwnerDrawSelected) != 0;
    // The background is filled before the checks below, so a field with nothing picked (itemId -1)
    // is still cleared.
    canvas.FillSolid(record.rect, selected ? Rgb{0, 0, 128} : classic_color::kWindow);
    const int colorIndex = static_cast<int>(record.itemData);
    if (record.itemId < 0 || !IsOffered(colorIndex))
        return;
    // The swatch is square: a row 16 pixels high gives a side of 16 - 2 * 2 = 12.
    const int side = record.rect.Height() - 2 * kSwatchGapPx;
    const RectPx swatch{record.rect.left + kSwatchGapPx, record.rect.top + kSwatchGapPx,
                        record.rect.left + kSwatchGapPx + side, record.rect.bottom - kSwatchGapPx};
    // ByLayer and ByBlock have no colour of their own: an empty box.
    const bool byIndex = colorIndex >= 1 && colorIndex <= kLastIndexColour;
    if (byIndex)
        canvas.FillSolid(swatch, AciToRgb(colorIndex));
    canvas.FrameBox(swatch, SolidBrush(Rgb{0, 0, 0}));
    RectPx label = record.rect;
    label.left = swatch.right + 2 * kSwatchGapPx;
    canvas.SetBackTransparent(true);
    canvas.SetTextRgb(selected ? classic_color::kWindow : classic_color::kWindowText);
    canvas.DrawTextIn(label, ColorComboBox::ColorName(colorIndex),
                      text_flag::kSingleLine | text_flag::kVCenter | text_flag::kNoPrefix);
}

}  // namespace

ColorComboBox::~ColorComboBox() = default;

bool ColorComboBox::Create(WindowHandle parent, int id, const RectPx& rect)
{
    WindowSpec spec;
    spec.className = kComboBoxClass;
    spec.style = style::kChild | style::kVisible | style::kTabStop | style::kComboDropList |
                 style::kComboOwnerDrawFixed | style::kComboHasStrings;
    spec.rect = rect;
    spec.parent = parent;
    spec.id = id;
    // The window must exist before the fill, which works by sending it messages.
    if (!Window::Create(spec))
        return false;
    FillColors();
    return true;
}

void ColorComboBox::FillColors()
{
    // Clearing first keeps a second fill from doubling the rows.
    ResetContent();
    const auto add = [this](int colorIndex) {
        const int row = AddString(ColorName(colorIndex));
        // The data goes to the row AddString reports, since row and index differ: unsorted,
        // ByLayer (256) is row 0 and colour 1 is row 2.
        SetItemData(row, colorIndex);
    };
    add(kColorIndexByLayer);
    add(kColorIndexByBlock);
    for (int colorIndex = 1; colorIndex <= kLastIndexColour; ++colorIndex)
        add(colorIndex);
}

int ColorComboBox::SelectedColorIndex() const
{
    const int row = Selection();
    return row < 0 ? -1 : static_cast<int>(ItemData(row));
}

bool ColorComboBox::SelectColorIndex(int colorIndex)
{
    for (int row = 0; row < Count(); ++row) {
        if (ItemData(row) == colorIndex)
            return SetSelection(row) == row;
    }
    return false;
}

std::wstring ColorComboBox::ColorName(int colorIndex)
{
    static constexpr std::array<const wchar_t*, 8> kNamed{
        L"ByBlock", L"Red", L"Yellow", L"Green", L"Cyan", L"Blue", L"Magenta", L"White"};
    if (colorIndex == kColorIndexByLayer)
        return L"ByLayer";
    // Index 7 is the last with a name; 8 falls through to "Color 8".
    if (colorIndex >= 0 && colorIndex < static_cast<int>(kNamed.size()))
        return kNamed[static_cast<std::size_t>(colorIndex)];
    return L"Color " + std::to_wstring(colorIndex);
}

bool ColorComboBox::OnReflected(Message& m, LResult& result)
{
    if (m.id != msg::kDrawItem || m.lParam == 0)
        return ComboBox::OnReflected(m, result);
    const auto& record = *PointerFromParam<const DrawItemRecord>(m.lParam);
    // A request for another control, or one without a canvas, is declined with result left as it
    // was.
    if (record.control != Handle() || record.canvas == nullptr)
        return false;
    DrawRow(record);
    result = 1;
    return true;
}

}  // namespace host
