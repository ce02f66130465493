// CProjList, "プロジェクト一覧", in both builds. The general build's (resource 205) lists the
// .pr2 projects of the storage folder for picking one; the customer build's (resource 203) lists
// the pattern projects with their creation and update dates, takes exactly one on OK, copies one
// under a new name ("コピー") and deletes the selected ones after asking ("削除", twice for the
// project shown). Main thread only.
#pragma once

#include "AddIn/WireBundle/common/build_kind.h"
#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/ui/dialog.h"

#include <filesystem>
#include <string>

namespace wirebundle::project_list_ids {
inline constexpr int kResource = 203;  // customer build
inline constexpr int kList = 360;
inline constexpr int kDelete = 359;
inline constexpr int kCopy = 361;
inline constexpr int kGeneralResource = 205;
inline constexpr int kGeneralPrompt = 247;
inline constexpr int kGeneralList = 228;
}  // namespace wirebundle::project_list_ids

namespace wirebundle {

inline constexpr wchar_t kPickProjectPrompt[] = L"プロジェクトを選択し［OK］ボタンを押して下さい。";
host::DialogTemplate ProjectListTemplate(BuildKind build);

}  // namespace wirebundle

class CProjList final : public host::Dialog {
public:
    // General build: text is the prompt (empty: the default one), folder the storage folder
    // (empty: not set, the list stays empty; a text path goes through host::ToPath). Customer
    // build: text is the project the pattern editor shows, folder the pattern project folder.
    CProjList(wirebundle::BuildKind build, std::wstring text, std::filesystem::path folder,
              host::Window* owner);
    ~CProjList() override;

    bool OnInit() override;
    // The general build with a row selected, the customer build with exactly one: its name
    // becomes the result.
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    const std::wstring& Result() const { return m_result; }
    CListCtrlEx& List() { return m_list; }

private:
    void InitGeneral();
    void InitCustomer();
    void Fill();
    void Copy();
    void Delete();
    // The customer list's header click: the rows sorted by the column, the direction toggled.
    void SortBy(int column);
    std::wstring SingleSelected() const;

    wirebundle::BuildKind m_build;
    CListCtrlEx m_list;
    std::wstring m_result;
    std::wstring m_text;  // general: the prompt; customer: the current project
    std::filesystem::path m_folder;
    host::Window* m_owner;
    bool m_descending = false;
};
