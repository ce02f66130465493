// Painting of the list view: the report rows with their cells and check boxes, the icon,
// small-icon and list layouts, and the custom-draw questions to the parent at each stage.
#include "host/ui/detail/list_view_state.h"

namespace host::list_view_detail {

LResult ListViewState::AskCustomDraw(WindowHandle w, Canvas& canvas, unsigned stage,
                                     const RectPx& rect, int item, int subItem, const Row* row,
                                     Colours& colours)
{
    NotifyCustomDraw n;
    n.drawStage = stage;
    n.canvas = &canvas;
    n.rect = rect;
    n.item = item;
    n.subItem = subItem;
    n.itemState = row != nullptr ? row->state : 0u;
    n.itemParam = row != nullptr ? row->param : 0;
    n.textRgb = colours.text;
    n.backRgb = colours.back;
    const LResult answer = detail::NotifyParent(w, notify::kCustomDraw, n);
    colours = {n.textRgb, n.backRgb};
    return answer;
}

LResult ListViewState::AskKeepingFont(WindowHandle w, Canvas& canvas, int& level, unsigned stage,
                                      const RectPx& rect, int item, int subItem, const Row* row,
                                      Colours& colours)
{
    const LResult answer = AskCustomDraw(w, canvas, stage, rect, item, subItem, row, colours);
    if ((answer & custom_draw::kNewFont) == 0) {
        canvas.PopState(level);
        level = canvas.PushState();
    }
    return answer;
}

void ListViewState::DrawLabel(Canvas& canvas, RectPx cell, const std::wstring& text,
                              const Colours& colours, unsigned align) const
{
    if (colours.back != classic_color::kWindow)
        canvas.FillSolid(cell, colours.back);
    canvas.SetTextRgb(colours.text);
    cell.Inflate(-2, 0);
    canvas.DrawTextIn(cell, text,
                      align | text_flag::kSingleLine | text_flag::kVCenter | text_flag::kNoPrefix |
                          text_flag::kEndEllipsis);
}

void ListViewState::PaintReportRow(WindowHandle w, Canvas& canvas, int i, const RectPx& row,
                                   LResult itemAnswer, const Colours* itemColours)
{
    const Row& r = At(i);
    const bool selected = (r.state & kListStateSelected) != 0;
    const bool checkBoxes = (exStyle & style::kListViewExCheckBoxes) != 0;
    int left = -scrollX;
    // The cells in display order; the label (column 0) keeps its check box and image wherever
    // it stands.
    for (int p = 0; p < static_cast<int>(columns.size()); ++p) {
        const int c = ColumnAt(p);
        RectPx cell{left, row.top, left + columns[static_cast<std::size_t>(c)].widthPx, row.bottom};
        left = cell.right;
        Colours colours =
            itemColours != nullptr
                ? *itemColours
                : DefaultColours(selected &&
                                 (c == 0 || (exStyle & style::kListViewExFullRowSelect) != 0));
        int level = canvas.PushState();
        if ((itemAnswer & custom_draw::kNotifySubItemDraw) != 0) {
            const LResult answer = AskKeepingFont(w, canvas, level, custom_draw::kSubItemPrePaint,
                                                  cell, i, c, &r, colours);
            if ((answer & custom_draw::kSkipDefault) != 0) {
                canvas.PopState(level);
                continue;
            }
        }
        if (c == 0) {
            if (checkBoxes) {
                const int y = cell.top + (cell.Height() - kCheckBoxPx) / 2;
                const bool checked = (r.state & kListStateImageMask) == ListStateImage(2);
                canvas.DrawControlPart(
                    {cell.left + 2, y, cell.left + 2 + kCheckBoxPx, y + kCheckBoxPx}, part::kButton,
                    part::kButtonCheck | (checked ? part::kChecked : 0u));
            }
            cell.left += LabelLeft();
            if (r.image >= 0 && images[kListImageSmall] != nullptr)
                images[kListImageSmall]->Draw(canvas, r.image,
                                              {cell.left - kImagePx - 2, cell.top});
            else if (r.image >= 0)  // without a list images are shown as boxes
                canvas.FrameBox(
                    {cell.left - kImagePx, cell.top + 1, cell.left - 2, cell.bottom - 1},
                    SolidBrush(classic_color::kShadow));
        } else if ((exStyle & style::kListViewExSubItemImages) != 0 && Image(i, c) >= 0 &&
                   images[kListImageSmall] != nullptr) {
            images[kListImageSmall]->Draw(canvas, Image(i, c), {cell.left + 2, cell.top});
            cell.left += kImagePx + 2;
        }
        const int format = columns[static_cast<std::size_t>(c)].format;
        DrawLabel(canvas, cell, Text(i, c), colours,
                  format == kListColumnRight    ? text_flag::kRight
                  : format == kListColumnCenter ? text_flag::kCenter
                                                : 0u);
        canvas.PopState(level);
    }
    if ((exStyle & style::kListViewExGridLines) != 0)
        canvas.DrawLine({-scrollX, row.bottom - 1}, {left, row.bottom - 1});
}

void ListViewState::PaintIconItem(WindowHandle w, Canvas& canvas, int i, const RectPx& box,
                                  const Colours& colours)
{
    const Row& r = At(i);
    const ImageList* list = images[View(w) == style::kListViewIcon ? kListImageNormal
                                                                    : kListImageSmall];
    const RectPx icon = IconPart(w, box);
    if (r.image >= 0 && (list == nullptr || !list->Draw(canvas, r.image, icon.TopLeft())))
        canvas.FrameBox(icon, SolidBrush(classic_color::kShadow));
    const bool icons = View(w) == style::kListViewIcon;
    DrawLabel(canvas, LabelPart(w, box), Text(i, 0), colours, icons ? text_flag::kCenter : 0u);
}

void ListViewState::Paint(WindowHandle w, Canvas& canvas)
{
    const RectPx client = w.ClientRect();
    canvas.FillSolid(client, classic_color::kWindow);
    Colours none = DefaultColours(false);
    int paintLevel = canvas.PushState();
    const LResult pre =
        AskKeepingFont(w, canvas, paintLevel, custom_draw::kPrePaint, client, -1, 0, nullptr, none);
    if ((pre & custom_draw::kSkipDefault) != 0) {
        canvas.PopState(paintLevel);
        return;
    }
    canvas.SetBackTransparent(true);
    const bool report = IsReport(w);
    if (report && HeaderHeight(w) > 0 && header.Exists()) {
        // The header bar sits at the client's top-left corner: it paints there.
        const int level = canvas.PushState();
        Send(header, msg::kPaint, WParamFromPointer(&canvas));
        canvas.PopState(level);
    }
    for (int i = report ? top : 0; i < static_cast<int>(rows.size()); ++i) {
        const RectPx box = ItemBox(w, i);
        if (report && box.top >= client.bottom)
            break;
        if (!IntersectionOf(box, client).IsEmpty())
            PaintItem(w, canvas, i, box, (pre & custom_draw::kNotifyItemDraw) != 0);
    }
    if (Has(editing))
        canvas.FrameBox(ItemBox(w, editing), SolidBrush(classic_color::kDarkShadow));
    if ((pre & custom_draw::kNotifyPostPaint) != 0)
        AskCustomDraw(w, canvas, custom_draw::kPostPaint, client, -1, 0, nullptr, none);
    canvas.PopState(paintLevel);
}

void ListViewState::PaintItem(WindowHandle w, Canvas& canvas, int i, const RectPx& box,
                              bool askItem)
{
    const Row& r = At(i);
    if (IsReport(w) && (w.Style() & style::kListViewOwnerDrawFixed) != 0) {
        DrawItemRecord record;
        record.controlType = kOwnerDrawListView;
        record.itemId = i;
        record.state = (r.state & kListStateSelected) != 0 ? kOwnerDrawSelected : 0u;
        record.canvas = &canvas;
        record.rect = box;
        record.itemData = r.param;
        detail::AskParentToDraw(w, record);
        return;
    }
    const Colours defaults = DefaultColours((r.state & kListStateSelected) != 0);
    Colours colours = defaults;
    int level = canvas.PushState();
    LResult answer = custom_draw::kDoDefault;
    if (askItem)
        answer =
            AskKeepingFont(w, canvas, level, custom_draw::kItemPrePaint, box, i, 0, &r, colours);
    if ((answer & custom_draw::kSkipDefault) == 0) {
        if (IsReport(w)) {
            // Colours the parent changed hold for the whole row; else each cell has its own.
            const bool changed = colours.text != defaults.text || colours.back != defaults.back;
            PaintReportRow(w, canvas, i, box, answer, changed ? &colours : nullptr);
        } else {
            PaintIconItem(w, canvas, i, box, colours);
        }
    }
    if ((answer & custom_draw::kNotifyPostPaint) != 0)
        AskCustomDraw(w, canvas, custom_draw::kItemPostPaint, box, i, 0, &r, colours);
    canvas.PopState(level);
}

}  // namespace host::list_view_detail
