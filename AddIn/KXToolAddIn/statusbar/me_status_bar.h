// The status-bar tool: a thin bar on the host's main frame with the click-mode and dynamic-display
// switches and buttons that start editing commands. It starts hidden; message 0x1400 with a
// non-zero wParam shows it docked at the bottom, zero hides it.
#pragma once

#include "AddIn/KXToolAddIn/controls/mac_button.h"
#include "AddIn/KXToolAddIn/statusbar/bar_layout.h"

#include "host/ui/control_bar.h"
#include "host/ui/font_object.h"
#include "host/ui/messages.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class FrameWindow;
}

class CMeStatusBar : public host::ControlBar {
public:
    static constexpr host::MessageId kShowMessage = 0x1400;
    static constexpr int kBarId = 0xE801;
    static constexpr int kHeightPx = 22;

    ~CMeStatusBar() override;

    // Makes the bar on frame with its controls for the settings file (its name gives the host
    // year, its options the erase button and the right-click menu); false when a window cannot
    // be made (nothing is left behind).
    bool CreateOn(host::FrameWindow& frame, const std::wstring& settingsFile);

    // The control with the id; null when the bar has none.
    CMacButton* Control(int id) const;
    // The click-mode box: 0 double-click editing, 1 single-click editing.
    int ClickMode() const;
    // Checks or unchecks the box; its caption stays.
    void SetClickMode(int state);
    bool DynamicTips() const;
    void SetDynamicTips(bool on);

    host::LResult OnMessage(host::Message& m) override;

private:
    bool CreateControls();
    // A command of a control of this bar.
    void OnControlCommand(int id);
    void OnRightClick(host::PointPx client) const;

    std::vector<std::unique_ptr<CMacButton>> m_controls;
    // The two switches, kept apart: the message filter reads them at every message.
    CMacButton* m_clickBox = nullptr;
    CMacButton* m_tipsBox = nullptr;
    host::FontObject m_font;
    std::wstring m_settingsFile;
};

namespace kxtool {

// The loaded add-in's bar; null before it is made and after the add-in unloads.
CMeStatusBar* StatusBar();
// Makes the bar on the host's main frame once; false when it cannot be made.
bool StartStatusBar(const std::wstring& settingsFile);
// Destroys the bar: its code leaves with the module.
void StopStatusBar();
// Unchecks both switches (a drawing is closing).
void ResetStatusBarSwitches();

}  // namespace kxtool
