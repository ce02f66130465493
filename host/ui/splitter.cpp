// Splitters: the grid of panes and sharing the client area out between them.
#include "host/ui/splitter.h"

#include "host/ui/messages.h"

#include <algorithm>

namespace host {

namespace {
constexpr int kMaxCells = 16;
}

Splitter::~Splitter()
{
    // Panes are children of this window; take them down while their objects are still here.
    if (const WindowHandle own = Handle(); own.Exists()) {
        Unbind();
        own.Destroy();
    }
}

bool Splitter::CreateStatic(Window& parent, int rows, int cols, int firstId)
{
    if (rows < 1 || rows > kMaxCells || cols < 1 || cols > kMaxCells || !parent.Handle().Exists())
        return false;
    if (!Handle().IsNull())
        return false;
    m_rows = rows;
    m_cols = cols;
    m_firstId = firstId;
    m_wantedWidths.assign(static_cast<std::size_t>(cols), 0);
    m_wantedHeights.assign(static_cast<std::size_t>(rows), 0);
    m_widths = m_wantedWidths;
    m_heights = m_wantedHeights;
    m_hiddenRows.assign(static_cast<std::size_t>(rows), false);
    m_panes.clear();
    m_panes.resize(static_cast<std::size_t>(rows * cols));
    return Create({.style = style::kChild | style::kVisible | style::kClipChildren,
                   .rect = parent.Handle().ClientRect(),
                   .parent = parent.Handle(),
                   .id = firstId});
}

bool Splitter::CreateView(int row, int col, std::unique_ptr<Window> pane, SizePx size)
{
    if (pane == nullptr || row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return false;
    auto& slot = m_panes[static_cast<std::size_t>(row * m_cols + col)];
    if (slot != nullptr)
        return false;
    if (!pane->Create({.style = style::kChild | style::kVisible,
                       .rect = MakeRectPx({0, 0}, size),
                       .parent = Handle(),
                       .id = PaneId(row, col)}))
        return false;
    m_wantedWidths[static_cast<std::size_t>(col)] = std::max(0, size.cx);
    m_wantedHeights[static_cast<std::size_t>(row)] = std::max(0, size.cy);
    slot = std::move(pane);
    RecalcLayout();
    return true;
}

Window* Splitter::Pane(int row, int col) const
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return nullptr;
    return m_panes[static_cast<std::size_t>(row * m_cols + col)].get();
}

int Splitter::PaneId(int row, int col) const
{
    return m_firstId + row * kMaxCells + col;
}

bool Splitter::SetColumnWidth(int col, int widthPx)
{
    if (col < 0 || col >= m_cols)
        return false;
    m_wantedWidths[static_cast<std::size_t>(col)] = std::max(0, widthPx);
    RecalcLayout();
    return true;
}

bool Splitter::SetRowHeight(int row, int heightPx)
{
    if (row < 0 || row >= m_rows)
        return false;
    m_wantedHeights[static_cast<std::size_t>(row)] = std::max(0, heightPx);
    RecalcLayout();
    return true;
}

bool Splitter::HideRow(int row)
{
    if (row < 0 || row >= m_rows)
        return false;
    m_hiddenRows[static_cast<std::size_t>(row)] = true;
    RecalcLayout();
    return true;
}

bool Splitter::ShowRow(int row)
{
    if (row < 0 || row >= m_rows)
        return false;
    if (!IsRowHidden(row))
        return true;
    m_hiddenRows[static_cast<std::size_t>(row)] = false;
    for (int c = 0; c < m_cols; ++c)
        if (Window* pane = Pane(row, c))
            pane->Handle().Show(ShowCommand::Show);
    RecalcLayout();
    return true;
}

bool Splitter::IsRowHidden(int row) const
{
    return row >= 0 && row < m_rows && m_hiddenRows[static_cast<std::size_t>(row)];
}

int Splitter::ColumnWidth(int col) const
{
    return col >= 0 && col < m_cols ? m_widths[static_cast<std::size_t>(col)] : 0;
}

int Splitter::RowHeight(int row) const
{
    return row >= 0 && row < m_rows ? m_heights[static_cast<std::size_t>(row)] : 0;
}

// Each cell but the last gets what it wants while room lasts; the last takes the rest. Bars
// sit between cells.
std::vector<int> Splitter::Share(const std::vector<int>& wanted, int totalPx)
{
    std::vector<int> sizes(wanted.size(), 0);
    int left = std::max(0, totalPx - kSplitterBarPx * static_cast<int>(wanted.size() - 1));
    for (std::size_t i = 0; i + 1 < wanted.size(); ++i) {
        sizes[i] = std::min(wanted[i], left);
        left -= sizes[i];
    }
    sizes.back() = left;
    return sizes;
}

void Splitter::RecalcLayout()
{
    if (!Handle().Exists() || m_rows == 0)
        return;
    const RectPx client = Handle().ClientRect();
    m_widths = Share(m_wantedWidths, client.Width());
    // Hidden rows take no room: the rows shown share the height.
    std::vector<int> shownWanted;
    for (int r = 0; r < m_rows; ++r)
        if (!IsRowHidden(r))
            shownWanted.push_back(m_wantedHeights[static_cast<std::size_t>(r)]);
    const std::vector<int> shownHeights =
        shownWanted.empty() ? std::vector<int>{} : Share(shownWanted, client.Height());
    for (int r = 0, shown = 0; r < m_rows; ++r)
        m_heights[static_cast<std::size_t>(r)] =
            IsRowHidden(r) ? 0 : shownHeights[static_cast<std::size_t>(shown++)];
    int y = 0;
    for (int r = 0; r < m_rows; ++r) {
        if (IsRowHidden(r)) {
            for (int c = 0; c < m_cols; ++c)
                if (Window* pane = Pane(r, c))
                    pane->Handle().Show(ShowCommand::Hide);
            continue;
        }
        int x = 0;
        for (int c = 0; c < m_cols; ++c) {
            const SizePx size{m_widths[static_cast<std::size_t>(c)],
                              m_heights[static_cast<std::size_t>(r)]};
            if (Window* pane = Pane(r, c))
                pane->Handle().Place(MakeRectPx({x, y}, size));
            x += size.cx + kSplitterBarPx;
        }
        y += m_heights[static_cast<std::size_t>(r)] + kSplitterBarPx;
    }
}

LResult Splitter::OnMessage(Message& m)
{
    if (m.id == msg::kSize)
        RecalcLayout();
    return Default(m);
}

}  // namespace host
