// The full settings dialog (201 "環境設定"): a tab control over the settings page and the scales
// page. 設定 asks first, checks the boundary size and the separator, writes the offered values to
// KxConfig.ini and hands them over to Tarvo.arx and KXTA.arx; Cancel writes nothing. Main thread
// only.
#pragma once

#include "AddIn/KXConfig/app/config_pages.h"
#include "AddIn/KXConfig/app/config_settings.h"

#include "host/ui/dialog.h"
#include "host/ui/tab_strip.h"

#include <memory>
#include <optional>
#include <string>

namespace kxconfig::ex_ids {
inline constexpr int kResource = 201;
inline constexpr int kTabs = 201;
}  // namespace kxconfig::ex_ids

namespace kxconfig {

class CConfigExDlg final : public host::Dialog {
public:
    explicit CConfigExDlg(const std::wstring& mainFile);
    ~CConfigExDlg() override;
    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    CSettingsTabDlg& SettingsPage() { return *m_settings; }
    CScalesTabDlg& ScalesPage() { return *m_scales; }
    // Shows the page of the tab (0 settings, 1 scales) and hides the other.
    void ShowPage(int tab);

private:
    // The first failed check's message and control; nullopt when the input is good.
    struct Refusal {
        const wchar_t* text;
        int control;
    };
    std::optional<Refusal> CheckInput() const;
    // Writes the offered values and builds the list from the controls.
    HandOver WriteAndCollect() const;
    void WriteOptions() const;

    std::wstring m_mainFile;
    host::TabStrip m_tabs;
    std::unique_ptr<CSettingsTabDlg> m_settings;
    std::unique_ptr<CScalesTabDlg> m_scales;
};

host::DialogTemplate ConfigExTemplate();

}  // namespace kxconfig
