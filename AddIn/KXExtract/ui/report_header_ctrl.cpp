#include "AddIn/KXExtract/ui/report_header_ctrl.h"

#include "host/ui/canvas.h"
#include "host/ui/font_object.h"
#include "host/ui/header_bar.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"
#include "host/ui/painting.h"

#include <algorithm>

namespace {

unsigned TextFlagsOf(int format)
{
    switch (format & host::kHeaderFormatAlignMask) {
        case host::kHeaderFormatCenter:
            return host::text_flag::kCenter;
        case host::kHeaderFormatRight:
            return host::text_flag::kRight;
        default:
            return host::text_flag::kLeft;
    }
}

}  // namespace

CReportHeaderCtrl::~CReportHeaderCtrl() = default;

void CReportHeaderCtrl::SetSort(int column, bool ascending)
{
    m_sortColumn = column;
    m_ascending = ascending;
    if (!Handle().IsNull())
        Handle().Invalidate();
}

host::LResult CReportHeaderCtrl::OnMessage(host::Message& m)
{
    if (m.id != host::msg::kPaint)
        return Default(m);
    host::PaintScope paint(m);
    host::Canvas& canvas = paint.Target();
    (void)host::UseWindowFont(Handle(), canvas);
    const host::RectPx client = Handle().ClientRect();
    canvas.FillSolid(client, host::classic_color::kFace);
    const auto count = static_cast<int>(host::Send(Handle(), host::msg::kHeaderGetItemCount, 0, 0));
    for (int index = 0; index < count; ++index) {
        host::HeaderItem item;
        host::RectPx cell;
        if (host::Send(Handle(), host::msg::kHeaderGetItem, static_cast<host::WParam>(index),
                       reinterpret_cast<host::LParam>(&item)) == 0 ||
            host::Send(Handle(), host::msg::kHeaderGetItemRect, static_cast<host::WParam>(index),
                       reinterpret_cast<host::LParam>(&cell)) == 0)
            continue;
        DrawItem(canvas, index, cell, item.text, item.format);
    }
    return 0;
}

void CReportHeaderCtrl::DrawItem(host::Canvas& canvas, int index, const host::RectPx& cell,
                                 std::wstring_view title, int format) const
{
    if (cell.IsEmpty())
        return;  // a hidden column
    const int state = canvas.PushState();
    canvas.SetClip(&cell);
    canvas.FillSolid(cell, host::classic_color::kFace);
    canvas.Draw3dFrame(cell, host::classic_color::kHighlight, host::classic_color::kShadow);
    const bool sorted = index == m_sortColumn;
    const int quarter = cell.Height() / 4;
    host::RectPx text{cell.left + quarter, cell.top,
                      cell.right - quarter - (sorted ? 3 * quarter : 0), cell.bottom};
    (void)canvas.SetBackTransparent(true);
    (void)canvas.SetTextRgb(host::classic_color::kButtonText);
    (void)canvas.DrawTextIn(text, title,
                            host::text_flag::kSingleLine | host::text_flag::kVCenter |
                                host::text_flag::kNoPrefix | host::text_flag::kEndEllipsis |
                                TextFlagsOf(format));
    if (sorted) {
        // A triangle in the three quarters kept free at the right end, lit on two sides.
        const int half = std::max(quarter - 1, 2);
        const int middleX = cell.right - quarter - half;
        const int top = cell.top + (cell.Height() - 2 * half) / 2;
        const int bottom = top + 2 * half;
        const host::PointPx apex{middleX, m_ascending ? top : bottom};
        const host::PointPx left{middleX - half, m_ascending ? bottom : top};
        const host::PointPx right{middleX + half, m_ascending ? bottom : top};
        (void)canvas.Use(host::Pen{host::kPenSolid, 1, host::classic_color::kHighlight});
        canvas.DrawLine(apex, right);
        canvas.DrawLine(left, right);
        (void)canvas.Use(host::Pen{host::kPenSolid, 1, host::classic_color::kShadow});
        canvas.DrawLine(apex, left);
    }
    (void)canvas.PopState(state);
}
