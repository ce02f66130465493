// CInsDataDlg of the customer build ("パターンデータの取込み", resource 204): a project and one of
// its patterns chosen from the pattern project folder, the pattern's rows listed, and the chosen
// rows (or all) handed back to the pattern editor. Reads the .tpr files, writes nothing. Main
// thread only.
#pragma once

#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <filesystem>
#include <vector>

namespace wirebundle::import_ids {
inline constexpr int kResource = 204;
inline constexpr int kList = 360;
inline constexpr int kProject = 362;
inline constexpr int kPattern = 363;
}  // namespace wirebundle::import_ids

namespace wirebundle {

host::DialogTemplate PatternImportTemplate();
// The eight listed texts of each row of the project's pattern (the first pattern of that name),
// up to the first row whose eight keys are all empty; ONRACK 1 shows "○". Empty when the
// project has no such pattern.
std::vector<host::StringList> PatternRowsForImport(const std::filesystem::path& folder,
                                                   const std::wstring& project,
                                                   const std::wstring& pattern);

}  // namespace wirebundle

class CInsDataDlg final : public host::Dialog {
public:
    CInsDataDlg(std::filesystem::path folder, host::Window* owner);
    ~CInsDataDlg() override;

    bool OnInit() override;
    // Hands over the selected rows, last selected first, or all rows top to bottom.
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    const std::vector<host::StringList>& Result() const { return m_result; }
    void EmptyResult() { m_result.clear(); }
    CListCtrlEx& List() { return m_list; }

private:
    void ProjectChanged();
    void PatternChanged();
    std::wstring Chosen(int control) const;

    CListCtrlEx m_list;
    std::vector<host::StringList> m_result;
    std::filesystem::path m_folder;
    host::Window* m_owner;
};
