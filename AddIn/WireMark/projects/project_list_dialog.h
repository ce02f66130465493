// CProjList: the modal "プロジェクト一覧" (template 206) listing the pattern projects of the
// project folder with their dates; the user sorts by a column, deletes project files and picks
// the project to open.
#pragma once

#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/ui/dialog.h"

#include <string>

namespace wiremark::project_list {
inline constexpr int kResource = 206;
inline constexpr int kList = 316;
inline constexpr int kDelete = 319;
}  // namespace wiremark::project_list

class CProjList : public host::Dialog {
public:
    // current: the project open in the palette.
    CProjList(std::wstring current, host::Window* parent = nullptr);
    ~CProjList() override;

    // The project picked with OK; empty before.
    const std::wstring& Chosen() const { return m_chosen; }
    CListCtrlEx& List() { return m_list; }

    bool OnInit() override;
    // OK and a double click: exactly one selected row is picked; otherwise nothing happens.
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void SortBy(int column);
    void DeleteSelected();

    std::wstring m_current;
    std::wstring m_chosen;
    CListCtrlEx m_list;
    bool m_descending = false;
};
