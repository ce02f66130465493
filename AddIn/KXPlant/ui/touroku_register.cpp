// The registration dialog's "登録": the list's rows and the dialog's choices handed to the run,
// with the dialog's progress text and bar.
#include "AddIn/KXPlant/commands/registration_run.h"
#include "AddIn/KXPlant/ui/touroku_dlg.h"
#include "AddIn/KXPlant/ui/touroku_texts.h"

#include "host/ui/dialogs.h"

namespace {

using namespace kxplant::touroku;

class DialogProgress : public kxplant::RegistrationProgress {
public:
    DialogProgress(host::WindowHandle dialog, host::WindowHandle text, host::ProgressBar& bar)
        : m_dialog(dialog), m_text(text), m_bar(bar)
    {
    }
    ~DialogProgress() override = default;
    void Show(bool shown) override
    {
        const host::ShowCommand how = shown ? host::ShowCommand::Normal : host::ShowCommand::Hide;
        if (shown) {
            m_dialog.Invalidate();
            m_dialog.PaintNow();
        }
        (void)m_text.Show(how);
        (void)m_bar.Handle().Show(how);
    }
    void SetText(const std::wstring& text) override { (void)m_text.SetText(text); }
    void SetRange(int low, int high) override { m_bar.SetRange(low, high); }
    void SetPosition(int position) override { (void)m_bar.SetPosition(position); }

private:
    host::WindowHandle m_dialog;
    host::WindowHandle m_text;
    host::ProgressBar& m_bar;
};

}  // namespace

void CTourokuDlg::Register()
{
    if (m_list.Count() == 0) {
        (void)host::ShowMessageBox(Handle(), kNothingToRegister, kErrorCaption,
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
        return;
    }
    kxplant::RegistrationSetup setup;
    setup.db = m_database.get();
    for (int row = 0; row < m_list.Count() && row < static_cast<int>(m_paths.size()); ++row)
        setup.rows.push_back({m_paths[static_cast<std::size_t>(row)], m_list.ItemText(row, 0),
                              m_list.ItemText(row, 1)});
    setup.facilityItem = m_facilityBox.Selection();
    setup.facilityName = setup.facilityItem >= 0 ? m_facilityBox.ItemText(setup.facilityItem) : L"";
    setup.facilityCodes = m_facilityCodes;
    setup.kindNames = m_kindNames;
    setup.kindCodes = m_kindCodes;
    setup.managementFolder = m_managementFolder;
    DialogProgress progress(Handle(), Item(kProgressText), m_progress);
    (void)kxplant::RunRegistration(setup, progress);
}
