// The 照明機器等の個数表 dialog: a fixture number to give the selected fixtures (番号設定), the list
// of numbers used so far (from the number file of the system folder), クリア of that list, and
// 器具表作成 of a count table.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

#include <string>
#include <vector>

namespace tarvo::equipment::tools {

namespace ligth_num {
inline constexpr int kTemplateId = 540;
inline constexpr int kAssign = 235;
inline constexpr int kMakeTable = 236;
inline constexpr int kClear = 237;
inline constexpr int kNumber = 265;
inline constexpr int kFrame = 65535;
inline constexpr int kAssignResult = 101;
inline constexpr int kMakeTableResult = 102;
}  // namespace ligth_num

host::DialogTemplate LigthNumTemplate();
// "<system folder>\照明器具番号.dat"; empty without a system folder.
std::wstring FixtureNumberFile();
// The numbers of the number file in file order; empty when it cannot be read.
std::vector<std::wstring> ReadFixtureNumbers(const std::wstring& file);

class CLigthNum : public host::Dialog {
public:
    explicit CLigthNum(host::Window* parent);
    bool OnInit() override;
    // Enter closes nothing.
    void OnAccept() override {}
    host::LResult OnMessage(host::Message& m) override;

    std::wstring m_number;  // the combo box's text when 番号設定 ended the dialog
    std::wstring m_file;

private:
    void Assign();
    void Clear();
};

}  // namespace tarvo::equipment::tools
