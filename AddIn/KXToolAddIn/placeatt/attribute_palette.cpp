#include "AddIn/KXToolAddIn/placeatt/attribute_palette.h"

#include "AddIn/KXToolAddIn/controls/modal_frame_lock.h"
#include "AddIn/KXToolAddIn/placeatt/placement_text.h"

#include "host/ui/controls.h"
#include "host/ui/header_bar.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <memory>

namespace {

// Caption, system menu, sizing border, minimize and maximize boxes, the title flag.
constexpr unsigned kAttributeFrameStyle = 0x00CF8000;
constexpr unsigned kSelected = host::kListStateSelected;

}  // namespace

CAttributeView::~CAttributeView() = default;

void CAttributeView::CreateList()
{
    const host::WindowHandle list =
        host::NewWindow({std::wstring(host::kListViewClass),
                         L"",
                         host::style::kChild | host::style::kVisible |
                             host::style::kListViewReport | host::style::kListViewShowSelAlways,
                         0,
                         {0, 30, 300, 80},
                         Handle(),
                         kxtool::kPaletteListId,
                         0});
    if (list.IsNull() || !m_list.Bind(list))
        return;
    m_list.InsertColumnEx(0, L"属性名", 60);
    m_list.InsertColumnEx(1, L"属性値", 60);
    if (m_displayOrder)
        m_list.InsertColumnEx(2, L"表示順", 50);
    (void)m_list.SetExtendedStyle(m_list.ExtendedStyle() | host::style::kListViewExFullRowSelect |
                                  host::style::kListViewExGridLines);
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        const int at = m_list.InsertItemText(static_cast<int>(row), 0, m_rows[row].title,
                                             static_cast<host::LParam>(row));
        (void)m_list.InsertItemText(at, 1, m_rows[row].value);
    }
    m_list.AutoSizeColumns();
    // The first column's label is drawn indented: room for it, so that titles show whole.
    (void)m_list.SetColumnWidth(0, m_list.ColumnWidth(0) + 12);
}

host::SizePx CAttributeView::FrameSize() const
{
    int widthPx = m_list.ColumnWidth(0) + m_list.ColumnWidth(1) + 15;
    if (m_displayOrder)
        widthPx += m_list.ColumnWidth(2);
    // 16 per row and 30 for the rest, or what the list's rows, header and the frame take when
    // that is more, so that every row shows.
    const auto row = m_list.Count() > 0 ? m_list.ItemRect(0) : std::nullopt;
    const int rowPx = row ? std::max(16, row->Height()) : 16;
    const int chromePx = host::kCaptionPx + 2 * host::kThickFramePx + host::kHeaderBarHeightPx + 4;
    return {widthPx + 2 * host::kThickFramePx, rowPx * m_list.Count() + std::max(30, chromePx)};
}

void CAttributeView::ItemChanged(const host::Message& m)
{
    if (!m_displayOrder)
        return;
    const auto* n = host::PointerFromParam<const host::ListViewNotify>(m.lParam);
    std::vector<std::wstring> numbers;
    std::vector<bool> selected;
    for (int row = 0; row < m_list.Count(); ++row) {
        numbers.push_back(m_list.ItemText(row, 2));
        selected.push_back(m_list.ItemState(row, kSelected) != 0);
    }
    const bool becameSelected = (n->changed & host::kListItemState) != 0 &&
                                (n->newState & kSelected) != 0 && (n->oldState & kSelected) == 0;
    kxtool::RenumberDisplayOrder(numbers, selected, n->item, becameSelected);
    for (int row = 0; row < m_list.Count(); ++row)
        if (m_list.ItemText(row, 2) != numbers[static_cast<std::size_t>(row)])
            (void)m_list.SetItemText(row, 2, numbers[static_cast<std::size_t>(row)]);
}

void CAttributeView::ContextMenu(host::PointPx screen)
{
    std::vector<int> rows;
    if (m_list.GetSelectedRows(rows) == 0)
        return;
    host::Menu menu;
    (void)menu.AddItem(kxtool::kPlaceWithoutLeader, L"属性値記入（引出線無）");
    (void)menu.AddItem(kxtool::kPlaceWithLeader, L"属性値記入（引出線有）");
    const int chosen = host::TrackPopup(menu, screen, Handle(),
                                        host::kTrackRightButton | host::kTrackReturnCommand);
    if (chosen != kxtool::kPlaceWithoutLeader && chosen != kxtool::kPlaceWithLeader)
        return;
    m_choice.leaderMode = chosen == kxtool::kPlaceWithoutLeader ? -1 : 1;
    std::vector<std::wstring> numbers;
    for (int row = 0; row < m_list.Count(); ++row)
        numbers.push_back(m_displayOrder ? m_list.ItemText(row, 2) : std::wstring());
    for (const int row : kxtool::PlacementOrder(rows, numbers, m_displayOrder)) {
        m_choice.titles.push_back(m_list.ItemText(row, 0));
        m_choice.values.push_back(m_list.ItemText(row, 1));
    }
    (void)host::Post(Handle().Parent(), host::msg::kClose);
}

host::LResult CAttributeView::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kCreate: {
            const host::LResult result = Default(m);
            CreateList();
            return result;
        }
        case host::msg::kSize:
            if (!m_list.Handle().IsNull())
                (void)m_list.Handle().Place(Handle().ClientRect());
            return Default(m);
        case host::msg::kContextMenu:
            ContextMenu(host::PointFromLParam(m.lParam));
            return 0;
        case host::msg::kNotify: {
            const auto* n = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
            if (n != nullptr && n->from == m_list.Handle() &&
                n->code == host::notify::kListItemChanged) {
                ItemChanged(m);
                return 0;
            }
            return Default(m);
        }
        default:
            return Default(m);
    }
}

CAttributeFrame::~CAttributeFrame() = default;

host::WindowHandle CAttributeFrame::Make(host::WindowHandle parent)
{
    if (!Create({.text = CModalFrameLock::kCaption,
                 .style = kAttributeFrameStyle,
                 .rect = {0, 0, 320, 120},
                 .parent = parent}))
        return {};
    if (!m_view.Create({.style = host::style::kChild | host::style::kVisible,
                        .rect = Handle().ClientRect(),
                        .parent = Handle()})) {
        Handle().Destroy();
        return {};
    }
    // Sized to the rows and centred on the parent's top-level window.
    const host::SizePx size = m_view.FrameSize();
    host::RectPx around = parent.IsNull() ? host::RectPx{0, 0, 800, 600} : parent.ScreenRect();
    const int left = (around.left + around.right - size.cx) / 2;
    const int top = (around.top + around.bottom - size.cy) / 2;
    (void)Handle().Place({left, top, left + size.cx, top + size.cy});
    (void)m_view.Handle().Place(Handle().ClientRect());
    (void)Handle().Show(host::ShowCommand::Show);
    return Handle();
}

host::LResult CAttributeFrame::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kSize && !m_view.Handle().IsNull())
        (void)m_view.Handle().Place(Handle().ClientRect());
    return Default(m);
}

void CAttributeFrame::OnFinalDestroy() {}

namespace kxtool {

bool RunAttributePalette(const std::vector<AttributeRow>& rows, bool displayOrder,
                         host::WindowHandle parent, PaletteChoice& choice)
{
    auto frame = std::make_unique<CAttributeFrame>(rows, displayOrder, choice);
    return CModalFrameLock::Run([&](host::WindowHandle owner, int) { return frame->Make(owner); },
                                -1, 0, parent, false);
}

}  // namespace kxtool
