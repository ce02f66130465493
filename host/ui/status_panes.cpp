#include "host/ui/status_panes.h"

#include <algorithm>

namespace host {

StatusPane::~StatusPane() = default;

StatusBar::StatusBar()
{
    Reset();
}

StatusPane* StatusBar::PaneAt(int index) const
{
    return index >= 0 && index < PaneCount() ? m_panes[static_cast<std::size_t>(index)] : nullptr;
}

bool StatusBar::InsertPane(int index, StatusPane* pane)
{
    if (pane == nullptr || std::find(m_panes.begin(), m_panes.end(), pane) != m_panes.end())
        return false;
    const int at = std::clamp(index, 0, PaneCount());
    m_panes.insert(m_panes.begin() + at, pane);
    return true;
}

bool StatusBar::RemovePane(const StatusPane* pane)
{
    const auto found = std::find(m_panes.begin(), m_panes.end(), pane);
    if (found == m_panes.end() || pane == &m_coordinates)
        return false;
    m_panes.erase(found);
    return true;
}

bool StatusBar::ClickPane(int index, bool right)
{
    StatusPane* pane = PaneAt(index);
    if (pane == nullptr)
        return false;
    if (right)
        pane->OnRightClick();
    else
        pane->OnLeftClick();
    return true;
}

void StatusBar::Reset()
{
    m_panes.assign(1, &m_coordinates);
    m_updates = 0;
}

StatusBar& ApplicationStatusBar()
{
    static StatusBar bar;
    return bar;
}

}  // namespace host
