// The application status bar's panes: the host's own coordinate readout first, then the panes
// plug-ins insert, each a text with a tool tip and a style the plug-in chooses. A plug-in answers
// the clicks on its pane; the host calls them (ClickPane is how hostcad and the tests click).
// Inserted panes are not owned: the plug-in removes its pane before the pane goes. Main thread
// only.
#pragma once

#include "host/export.h"

#include <string>
#include <vector>

namespace host {

class HOST_API StatusPane {
public:
    virtual ~StatusPane();

    void SetText(std::wstring text) { m_text = std::move(text); }
    const std::wstring& Text() const { return m_text; }
    void SetToolTip(std::wstring text) { m_toolTip = std::move(text); }
    const std::wstring& ToolTip() const { return m_toolTip; }
    virtual void SetStyle(int style) { m_style = style; }
    int Style() const { return m_style; }

    virtual void OnLeftClick() {}
    virtual void OnRightClick() {}

private:
    std::wstring m_text;
    std::wstring m_toolTip;
    int m_style = 0;
};

class HOST_API StatusBar {
public:
    StatusBar();
    StatusBar(const StatusBar&) = delete;
    StatusBar& operator=(const StatusBar&) = delete;

    int PaneCount() const { return static_cast<int>(m_panes.size()); }
    StatusPane* PaneAt(int index) const;
    // Inserts pane at index (clamped to the panes there); false for a null pane or one that is
    // there already.
    bool InsertPane(int index, StatusPane* pane);
    // False when the pane is not there.
    bool RemovePane(const StatusPane* pane);
    // Redraws the panes; counted, for the checks of who asked.
    void Update() { ++m_updates; }
    int UpdateCount() const { return m_updates; }
    // Clicks the pane at index with the left or the right button; false without one.
    bool ClickPane(int index, bool right);

    // Back to the host's own pane alone (the process reset).
    void Reset();

private:
    StatusPane m_coordinates;
    std::vector<StatusPane*> m_panes;
    int m_updates = 0;
};

// The host's one application status bar.
HOST_API StatusBar& ApplicationStatusBar();

}  // namespace host
