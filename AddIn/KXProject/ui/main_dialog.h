// CMainDlg: the main project dialog of KX_SETPROJECT_ATT and KX_SETPROJECT_MWAKU. It lists the
// projects of the store, sets one on the drawing or releases the drawing, creates and edits
// projects, and manages the store: its folder, and deleting, renaming and copying projects.
#pragma once

#include "AddIn/KXProject/project/project_paths.h"

#include "host/ui/dialog.h"

#include <memory>
#include <string>

class CListCtrlEx;

namespace kxproject::main_ids {
inline constexpr int kDialog = 200;
inline constexpr int kSet = 235;
inline constexpr int kRelease = 236;
inline constexpr int kCreate = 227;
inline constexpr int kEdit = 209;
inline constexpr int kChangeFolder = 201;
inline constexpr int kDelete = 200;
inline constexpr int kRename = 224;
inline constexpr int kCopy = 226;
inline constexpr int kFolderText = 225;
inline constexpr int kList = 999;
}  // namespace kxproject::main_ids

class CMainDlg : public host::Dialog {
public:
    CMainDlg(int mode, host::Window* parent = nullptr);
    ~CMainDlg() override;

    CListCtrlEx& List() { return *m_list; }
    const std::wstring& StoreFolder() const { return m_store; }

protected:
    // Without a system folder: text 148 and the dialog ends; without a store folder the folder
    // browser asks for one (a cancel ends the dialog).
    bool OnInit() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void OnSet();
    void OnRelease();
    void OnCreate();
    void OnEdit();
    void OnChangeFolder();
    void OnDelete();
    void OnRename();
    void OnCopy();
    // The selected row's name (the last selected in list order); empty when none.
    std::wstring SelectedName() const;
    int SelectedCount() const;
    // The listed project whose name equals name caselessly; empty when none.
    std::wstring ListedAs(const std::wstring& name) const;
    void Relist();
    void ShowFolder();
    void SetCaptionFor(const std::wstring& project);

    int m_mode;
    kxproject::Variant m_variant = kxproject::Variant::Standard;
    std::wstring m_system;
    std::wstring m_store;
    std::wstring m_current;  // RVM: the remembered current project
    std::unique_ptr<CListCtrlEx> m_list;
};

namespace kxproject {

// Opens the project settings dialog for the project, modal over parent.
void OpenProjectSettings(const std::wstring& name, host::Window* parent);

// The main project dialog, modal, over the host's main window.
void RunMainDialog();

}  // namespace kxproject
