// CProjList of the customer build ("プロジェクト一覧", resource 203): the pattern projects of the
// project folder with their creation and update dates; OK takes exactly one, "コピー" copies one
// under a new name, "削除" deletes the selected ones after asking (twice for the project shown).
// Main thread only.
#pragma once

#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/ui/dialog.h"

#include <filesystem>
#include <string>

namespace wirebundle::project_list_ids {
inline constexpr int kResource = 203;
inline constexpr int kList = 360;
inline constexpr int kDelete = 359;
inline constexpr int kCopy = 361;
}  // namespace wirebundle::project_list_ids

namespace wirebundle {
host::DialogTemplate PatternProjectListTemplate();
}  // namespace wirebundle

class CProjList final : public host::Dialog {
public:
    // current: the project the pattern editor shows; folder: the pattern project folder.
    CProjList(std::wstring current, std::filesystem::path folder, host::Window* owner);
    ~CProjList() override;

    bool OnInit() override;
    // Only with exactly one row selected: its name becomes the result.
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    const std::wstring& Result() const { return m_result; }
    CListCtrlEx& List() { return m_list; }

private:
    void Fill();
    void Copy();
    void Delete();
    std::wstring SingleSelected() const;

    CListCtrlEx m_list;
    std::wstring m_result;
    std::wstring m_current;
    std::filesystem::path m_folder;
    host::Window* m_owner;
};
