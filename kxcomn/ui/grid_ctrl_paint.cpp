// The grid's painting: the list view's custom-draw questions answered cell by cell with the
// drawing operation of the cell's type, the colours and font style the owner gives a cell, and
// the small button and check-box pictures drawn once into memory canvases and copied into cells.
#include "kxcomn/ui/grid_ctrl.h"

#include "host/ui/custom_draw.h"
#include "host/ui/image_list.h"

#include <algorithm>

namespace {

constexpr int kButtonWidthPx = 14;
constexpr int kImageBandPx = 17;
// The system colours the grid starts with.
constexpr host::Rgb kSysShadow{128, 128, 128};
constexpr host::Rgb kSysWindow{255, 255, 255};
constexpr host::Rgb kSysHighlight{0, 0, 128};
constexpr host::Rgb kSysFace{192, 192, 192};
constexpr host::Rgb kSysWindowText{0, 0, 0};
constexpr host::Rgb kSysHighlightText{255, 255, 255};

void Pixel(host::Canvas& c, int x, int y, host::Rgb rgb)
{
    c.FillSolid({x, y, x + 1, y + 1}, rgb);
}

// Face fill with a frame on the top, right and bottom edges.
void ButtonFace(host::Canvas& c, host::Rgb face, host::Rgb frame)
{
    const host::RectPx r = c.Bounds();
    c.FillSolid(r, face);
    c.FillSolid({r.left, r.top, r.right, r.top + 1}, frame);
    c.FillSolid({r.right - 1, r.top, r.right, r.bottom}, frame);
    c.FillSolid({r.left, r.bottom - 1, r.right, r.bottom}, frame);
}

}  // namespace

void CGridCtrl::ResetColorsToSystem()
{
    m_frameRgb = kSysShadow;
    m_backRgb = kSysWindow;
    m_selBackRgb = kSysHighlight;
    m_faceRgb = kSysFace;
    m_textRgb = kSysWindowText;
    m_selTextRgb = kSysHighlightText;
    m_systemColors = true;
}

void CGridCtrl::SetColors(host::Rgb frame, host::Rgb back, host::Rgb selectionBack, host::Rgb face,
                          host::Rgb text, host::Rgb selectedText)
{
    m_frameRgb = frame;
    m_backRgb = back;
    m_selBackRgb = selectionBack;
    m_faceRgb = face;
    m_textRgb = text;
    m_selTextRgb = selectedText;
    m_systemColors = false;
    CacheVisuals();
}

void CGridCtrl::SetColorsToDefault()
{
    ResetColorsToSystem();
    CacheVisuals();
}

void CGridCtrl::CacheVisuals()
{
    const bool images = Handle().Exists() && GetImageList(host::kListImageSmall) != nullptr;
    const int buttonHeight = images ? 16 : 13;
    const int boxHeight = images ? 17 : 14;

    m_comboButton = std::make_unique<host::Canvas>(kButtonWidthPx, buttonHeight);
    ButtonFace(*m_comboButton, m_faceRgb, m_frameRgb);
    const int m = buttonHeight / 2;
    for (int i = 0; i < 3; ++i)  // rows of 5, 3 and 1 pixels centred at x = 6
        m_comboButton->FillSolid({4 + i, m - 1 + i, 9 - i, m + i}, m_frameRgb);

    m_customButton = std::make_unique<host::Canvas>(kButtonWidthPx, buttonHeight);
    ButtonFace(*m_customButton, m_faceRgb, m_frameRgb);
    for (const int x : {2, 5, 8})
        m_customButton->FillSolid({x, buttonHeight - 5, x + 2, buttonHeight - 3}, m_frameRgb);

    m_checkOff = std::make_unique<host::Canvas>(kButtonWidthPx, boxHeight, m_backRgb);
    const int cx = kButtonWidthPx / 2, cy = boxHeight / 2;
    const host::RectPx box{cx - 5, cy - 5, cx + 6, cy + 6};
    m_checkOff->FrameBox(box, host::SolidBrush(m_frameRgb));

    m_checkOn = std::make_unique<host::Canvas>(kButtonWidthPx, boxHeight, m_backRgb);
    m_checkOn->FrameBox(box, host::SolidBrush(m_frameRgb));
    for (int y = cy - 4; y <= cy - 2; ++y) {
        // Down two pixels from (cx - 3, y + 3), then up to (cx + 4, y).
        for (int i = 0; i <= 2; ++i)
            Pixel(*m_checkOn, cx - 3 + i, y + 3 + i, m_frameRgb);
        for (int i = 1; i <= 5; ++i)
            Pixel(*m_checkOn, cx - 1 + i, y + 5 - i, m_frameRgb);
    }
}

bool CGridCtrl::OnGetCellColors(int, int, host::Rgb&, host::Rgb&, unsigned char&)
{
    return false;
}

host::LResult CGridCtrl::OnCustomDraw(host::NotifyCustomDraw& draw)
{
    namespace cd = host::custom_draw;
    switch (draw.drawStage) {
        case cd::kPrePaint:
            draw.canvas->SetBackTransparent(true);
            return cd::kNotifyItemDraw;
        case cd::kItemPrePaint:
            m_paintRow = draw.rect;
            m_paintScroll = ScrollX();
            return cd::kNotifySubItemDraw;
        case cd::kSubItemPrePaint:
            break;
        default:
            return cd::kDoDefault;
    }
    const int row = draw.item;
    const int column = draw.subItem;
    const bool gridLines = HasGridLines();
    int x = 0;
    for (int c = 0; c < column; ++c)
        x += ColumnWidth(c);
    host::RectPx rect{x - m_paintScroll + (gridLines && column > 0 ? 1 : 0), m_paintRow.top,
                      x + ColumnWidth(column) - m_paintScroll,
                      m_paintRow.bottom - (gridLines ? 1 : 0)};
    const host::RectPx client = Handle().ClientRect();
    if (rect.right <= client.left || rect.left >= client.right)
        return cd::kSkipDefault;
    host::ListViewItem item{host::kListItemText | host::kListItemImage, row, column};
    host::Send(Handle(), host::msg::kListViewGetItem, 0, host::LParamFromPointer(&item));
    const int type = OnGetCellType(row, column);
    const host::ImageList* images = GetImageList(host::kListImageSmall);
    host::Canvas& canvas = *draw.canvas;
    canvas.SetBackTransparent(true);
    if (type != CellSeparator && images != nullptr && item.image >= 0) {
        canvas.FillSolid({rect.left, rect.top, rect.left + kImageBandPx, rect.bottom}, m_backRgb);
        images->Draw(canvas, item.image, {rect.left, rect.top}, host::image_list::kDrawTransparent);
        rect.left += kImageBandPx;
    }
    if (rect.Width() < 2)
        return cd::kDoDefault;
    const auto column0 = Column(column);
    const int format = column0 ? column0->format : host::kListColumnLeft;
    m_cell.canvas = &canvas;
    m_cell.row = row;
    m_cell.column = column;
    m_cell.rect = rect;
    m_cell.focused =
        row == m_focusRow && column == m_focusColumn && host::FocusedWindow() == Handle();
    m_cell.selected = ItemState(row, host::kListStateSelected) != 0 && column == m_focusColumn;
    m_cell.align = format == host::kListColumnRight    ? host::text_flag::kRight
                   : format == host::kListColumnCenter ? host::text_flag::kCenter
                                                       : host::text_flag::kLeft;
    m_cell.text = item.text;
    m_cell.type = type;
    m_cell.gridLines = gridLines;
    switch (type) {
        case CellRegular:
            DrawRegularCell();
            break;
        case CellCustom:
            DrawCustomCell();
            break;
        case CellEditBox:
            DrawEditBoxCell();
            break;
        case CellComboList:
        case CellComboEdit:
            DrawComboBoxCell();
            break;
        case CellCheckOn:
        case CellCheckOff:
            DrawCheckBoxCell();
            break;
        case CellSeparator:
            DrawSeparatorCell();
            break;
        default:
            break;
    }
    m_cell.canvas = nullptr;
    return cd::kSkipDefault;
}

void CGridCtrl::DrawTextBlock(host::RectPx rect)
{
    host::Canvas& canvas = *m_cell.canvas;
    host::Rgb text = m_cell.selected ? m_selTextRgb : m_textRgb;
    host::Rgb back = m_cell.selected ? m_selBackRgb : m_backRgb;
    unsigned char style = 0;
    const host::Font previous = canvas.CurrentFont();
    if (OnGetCellColors(m_cell.row, m_cell.column, text, back, style) && style != 0) {
        if (m_cellFontStyle != style) {
            host::FontSpec spec = previous.spec;
            spec.weight = (style & 1) != 0 ? host::kFontWeightBold : host::kFontWeightNormal;
            spec.italic = (style & 2) != 0;
            spec.underline = (style & 4) != 0;
            spec.strikeOut = (style & 8) != 0;
            m_cellFont = host::Font{spec};
            m_cellFontStyle = style;
        }
        canvas.Use(m_cellFont);
    }
    canvas.FillSolid(rect, back);
    canvas.SetTextRgb(text);
    if (m_cell.focused) {
        canvas.SetBackRgb(back);
        canvas.DrawFocusBox(rect);
    }
    rect.left += 2;
    rect.right -= 2;
    canvas.DrawTextIn(rect, m_cell.text,
                      m_cell.align | host::text_flag::kSingleLine | host::text_flag::kVCenter |
                          host::text_flag::kEndEllipsis | host::text_flag::kNoPrefix);
    canvas.Use(previous);
}

void CGridCtrl::DrawRegularCell()
{
    DrawTextBlock(m_cell.rect);
}

void CGridCtrl::DrawEditBoxCell()
{
    host::RectPx rect = m_cell.rect;
    if (!m_cell.gridLines) {
        rect.bottom -= 1;
        rect.right -= 1;
    }
    m_cell.canvas->FrameBox(rect, host::SolidBrush(m_frameRgb));
    rect.Inflate(-1, -1);
    DrawTextBlock(rect);
}

namespace {

// Copies the button picture to the cell's rightmost pixels (only its right part when the cell is
// narrower) and returns the width it took.
int PutButton(host::Canvas& canvas, const host::Canvas& button, const host::RectPx& rect)
{
    const int width = std::min(kButtonWidthPx, rect.Width());
    const host::SizePx size = button.Size();
    canvas.StretchBlit({rect.right - width, rect.top, rect.right, rect.bottom}, button,
                       {size.cx - width, 0, size.cx, size.cy});
    return width;
}

}  // namespace

void CGridCtrl::DrawComboBoxCell()
{
    host::RectPx rect = m_cell.rect;
    if (!m_cell.gridLines) {
        rect.bottom -= 1;
        rect.right -= 1;
    }
    const int width = PutButton(*m_cell.canvas, *m_comboButton, rect);
    rect.right -= width;
    if (rect.Width() <= 0)
        return;
    m_cell.canvas->FrameBox(rect, host::SolidBrush(m_frameRgb));
    rect.left += 1;
    rect.right -= 1;
    DrawTextBlock(rect);
}

void CGridCtrl::DrawCustomCell()
{
    host::RectPx rect = m_cell.rect;
    if (!m_cell.gridLines) {
        rect.bottom -= 1;
        rect.right -= 1;
    }
    const int width = PutButton(*m_cell.canvas, *m_customButton, rect);
    rect.right -= width;
    if (rect.Width() <= 0)
        return;
    m_cell.canvas->FrameBox(rect, host::SolidBrush(m_frameRgb));
    rect.Inflate(-1, -1);
    DrawTextBlock(rect);
}

void CGridCtrl::DrawCheckBoxCell()
{
    host::RectPx rect = m_cell.rect;
    const host::Canvas& box = m_cell.type == CellCheckOn ? *m_checkOn : *m_checkOff;
    const host::SizePx size = box.Size();
    const int width = std::min(kButtonWidthPx, rect.Width());
    m_cell.canvas->StretchBlit({rect.left, rect.top, rect.left + width, rect.bottom}, box,
                               {0, 0, width, size.cy});
    rect.left += kButtonWidthPx;
    if (rect.Width() > 0)
        DrawTextBlock(rect);
}

void CGridCtrl::DrawSeparatorCell()
{
    host::Rgb text = m_textRgb;
    host::Rgb back = m_backRgb;
    unsigned char style = 0;
    if (OnGetCellColors(m_cell.row, m_cell.column, text, back, style) && back != m_backRgb)
        m_cell.canvas->FillSolid(m_cell.rect, back);
    else
        m_cell.canvas->FillSolid(m_cell.rect, m_backRgb);
    const int mid = (m_cell.rect.top + m_cell.rect.bottom) / 2;
    m_cell.canvas->Use(host::Pen{host::kPenSolid, 1, text});
    m_cell.canvas->DrawLine({m_cell.rect.left, mid}, {m_cell.rect.right, mid});
}

bool CGridCtrl::OnEraseBkgnd(host::Canvas& canvas)
{
    if (Count() == 0)
        return false;
    const host::RectPx client = Handle().ClientRect();
    if (const auto first = ItemRect(TopIndex())) {
        canvas.FillSolid({client.left, client.top, client.right, first->top}, m_backRgb);
        if (Count() - TopIndex() <= CountPerPage()) {
            if (const auto last = ItemRect(Count() - 1))
                canvas.FillSolid({client.left, last->bottom, client.right, client.bottom},
                                 m_faceRgb);
        }
    }
    return true;
}
