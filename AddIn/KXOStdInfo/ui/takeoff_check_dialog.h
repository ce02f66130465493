// CCollectInfJob (dialog 2000 標準図拾い確認): the take-off check of the informed standard
// drawings. It lists one line per item record with its codes, lets the user change the member and
// the codes of the selected line, writes the take-off file and, on 登録, stores the rows back in
// the drawing. Main thread only.
#pragma once

#include "AddIn/KXOStdInfo/takeoff/code_assignment.h"
#include "AddIn/KXOStdInfo/takeoff/code_tables.h"
#include "AddIn/KXOStdInfo/takeoff/takeoff_rows.h"
#include "AddIn/KXOStdInfo/ui/list_ctrl2.h"

#include "host/db/ids.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

#include <array>

namespace kxostd::takeoff_ids {
inline constexpr int kResource = 2000;
inline constexpr int kList = 389;
inline constexpr int kMember = 2300;
inline constexpr int kCinetCode = 2100;
inline constexpr int kUse = 2301;
inline constexpr int kConstruction = 2302;
inline constexpr int kSupply = 2303;
inline constexpr int kNightWork = 2304;
inline constexpr int kLining = 2305;
inline constexpr int kFileOutput = 2200;
}  // namespace kxostd::takeoff_ids

namespace kxostd {
host::DialogTemplate TakeoffCheckTemplate();
inline constexpr wchar_t kNoInformationMessage[] = L"情報が設定されていません。";
inline constexpr wchar_t kDiscardQuestion[] = L"編集内容を破棄します。よろしいですか。";
}  // namespace kxostd

class CCollectInfJob : public host::Dialog {
public:
    CCollectInfJob();
    ~CCollectInfJob() override;

    // Runs the dialog on the sheet-number texts: kIdOk after 登録, kIdCancel after ｷｬﾝｾﾙ, 0 when
    // there is nothing to show.
    int DoModal(const host::ObjectIdList& sheetNoTexts);

    bool OnInit() override;
    void OnAccept() override;   // 登録: the rows back into the drawing
    void OnDismiss() override;  // asks before the edits are dropped
    host::LResult OnMessage(host::Message& m) override;

private:
    void OnSelection();
    void ShowLine(int line);
    void FillMemberCombo(int line);
    void OnFileOutput();

    CListCtrl2 m_list;
    std::array<host::ComboBox, 6> m_combos;  // 2300, then 2301 to 2305
    host::ObjectIdList m_sheetNoTexts;
    kxostd::TakeoffRowSet m_rows;
    kxostd::TakeoffCodeTables m_tables;
    kxostd::MemberList m_memberList;
    int m_current = -1;
};
