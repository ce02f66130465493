// CUserPartsdlg4, the master-attribute page (dialog 20300 "マスタ属性選択"): the new part's place
// in the master classification, five combo boxes from 分野 to 細分類. Ends with 1 after "次へ"
// (which also sets the electrical-equipment switch from the 分野 entry), 2 for "ｷｬﾝｾﾙ", 3 for
// "戻る", -1 when the system folder is not set.
#pragma once

#include "AddIn/KXUserParts/pages/master_choice.h"

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

#include <array>

namespace kxup::master_page {
inline constexpr int kResource = 20300;
inline constexpr int kFirstCombo = 20307;  // 20307 to 20311: 分野 to 細分類
inline constexpr int kBack = 20312;
inline constexpr int kNoSystemFolder = -1;
}  // namespace kxup::master_page

// The template 20300 "マスタ属性選択".
host::DialogTemplate MasterPageTemplate();

namespace kxup {
// The wizard's step result for the page's end code: 0 next, 2 back, -1 cancel, 1 show it again.
// -1 (no system folder) cancels the job: shown again the page would end so at every showing.
int MasterPageStepResult(int endCode);
}  // namespace kxup

class CUserPartsdlg4 : public host::Dialog {
public:
    CUserPartsdlg4();
    ~CUserPartsdlg4() override;

    void SetLevelIndexes(int field, int major, int middle, int minor, int detail);
    void GetLevelIndexes(int& field, int& major, int& middle, int& minor, int& detail) const;
    // Runs the page modally with the add-in's resources; the end code.
    virtual int DoModal();

    const kxup::MasterChoice& Choice() const { return m_choice; }

    bool OnInit() override;
    void OnAccept() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void FillCombos();

    kxup::MasterChoice m_choice;
    std::array<int, kxup::kMasterLevels> m_indexes{};
    std::array<host::ComboBox, kxup::kMasterLevels> m_combos;
};
