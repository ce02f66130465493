// CUserPartsdlg3, the part-name page (dialog 20200 "部品名入力"): the part's name and up to three
// levels of new folders below the part folder. Ends with 1 after "次へ" when the folders were
// made, 11 to 13 when the deepest level's folder could not be, 3 for "戻る", 2 for "ｷｬﾝｾﾙ".
#pragma once

#include "AddIn/KXUserParts/pages/part_name_rules.h"

#include "host/ui/dialog.h"

namespace kxup::part_name_page {
inline constexpr int kResource = 20200;
inline constexpr int kNameGroup = 20201;
inline constexpr int kName = 20202;
inline constexpr int kFolderGroup = 20203;
inline constexpr int kLevel1 = 20204;  // 20205, 20206: levels 2 and 3
inline constexpr int kFolderLabel = 20207;
inline constexpr int kBaseName = 20208;
inline constexpr int kLevelHint = 20209;
inline constexpr int kBack = 20211;
}  // namespace kxup::part_name_page

// The template 20200 "部品名入力".
host::DialogTemplate PartNamePageTemplate();

class CUserPartsdlg3 : public host::Dialog {
public:
    CUserPartsdlg3();
    ~CUserPartsdlg3() override;

    // Sets the base folder and runs the page modally with the add-in's resources; the end code.
    virtual int DoModal(const std::wstring& baseFolder);

    // Before DoModal: the name shown in the name field when not empty.
    void SetPartName(const std::wstring& name) { m_fields.partName = name; }
    // After DoModal: the part name, file names, paths and folder display name.
    const kxup::PartNameFields& Fields() const { return m_fields; }

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    kxup::PartNameFields m_fields;
};
