// The two small dialogs of the main project dialog: CNewPrjDlg asks for the name of a new or
// copied project, CRenamePrj for a project's new name. Both refuse a name that cannot stand as a
// file or folder name (a "\", "/" or ":", or "." and ".."), saying so, and stay open.
#pragma once

#include "host/ui/dialog.h"

#include <string>

namespace kxproject {

namespace name_ids {
inline constexpr int kNewDialog = 213;
inline constexpr int kRenameDialog = 209;
inline constexpr int kName = 201;     // the new name; in the rename dialog the current name
inline constexpr int kNewName = 202;  // the rename dialog's new name
}  // namespace name_ids

}  // namespace kxproject

class CNewPrjDlg : public host::Dialog {
public:
    // mode 0 creates (caption text 172), 1 copies (text 173).
    CNewPrjDlg(int mode, host::Window* parent = nullptr);
    ~CNewPrjDlg() override;

    const std::wstring& Name() const { return m_name; }

protected:
    bool OnInit() override;
    // An empty name: text 171; a name that is no plain name: the refusal; the dialog stays open.
    void OnAccept() override;

private:
    int m_mode;
    std::wstring m_name;
};

class CRenamePrj : public host::Dialog {
public:
    CRenamePrj(std::wstring current, host::Window* parent = nullptr);
    ~CRenamePrj() override;

    const std::wstring& NewName() const { return m_newName; }

protected:
    bool OnInit() override;
    // Any text but one that is no plain name (refused, the dialog stays open); empty is taken.
    void OnAccept() override;

private:
    std::wstring m_current;
    std::wstring m_newName;
};
