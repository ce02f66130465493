// CModPrjDlg: the project settings dialog, the hub of one project. It shows the project's name
// and opens the dialog of each part of the project file: floors, pipe systems, duct systems and
// wiring heights; under モルヴァン the wiring button prepares the project's customer folder and
// hands the project to the customer's own module KXMvProject.arx when that is loaded.
#pragma once

#include "host/ui/dialog.h"

#include <string>

namespace kxproject::settings_ids {
inline constexpr int kDialog = 212;
inline constexpr int kName = 219;
inline constexpr int kFloors = 203;
inline constexpr int kPipes = 204;
inline constexpr int kWiring = 205;
inline constexpr int kDucts = 206;
inline constexpr int kClose = 1;
}  // namespace kxproject::settings_ids

class CModPrjDlg : public host::Dialog {
public:
    CModPrjDlg(std::wstring project, host::Window* parent = nullptr);
    ~CModPrjDlg() override;

protected:
    // Without a store folder: text 126 and the dialog ends.
    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    host::Window* m_owner = nullptr;  // the window that opened the dialog
    void OnWiring();

    std::wstring m_project;
    std::wstring m_store;
};

namespace kxproject {

// The customer module's file name and the export it is handed the project by.
inline constexpr wchar_t kCustomerModule[] = L"KXMvProject.arx";
inline constexpr char kCustomerExport[] = "_mvUtilSetIkisaki";

// The モルヴァン wiring step: makes "<system>\Custom\<project>", copies the two customer tables of
// "<system>\Custom" into it when it lacks them (no copy replaced, failures silent) and calls the
// customer module's export with the project name. Nothing when the module or its export is
// missing.
void HandProjectToCustomer(const std::wstring& project);

}  // namespace kxproject
