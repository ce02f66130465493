// CAinFileSelect, dialog 209 "ファイル出力": what the take-off's file output writes (take-off
// list, aggregate, or CI-NET code / link file), serial numbers, material division, separator,
// quantity unit and decimals, and the CI-NET code set when the system offers several. The
// choices are the work record's and are kept in [REPORTOUT] of KxConfig.ini. Modal.
#pragma once

#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

#include <optional>
#include <string>
#include <vector>

namespace kxreport {

namespace file_select_dialog {
inline constexpr int kResource = 209;
inline constexpr int kSerialNumbers = 211;
inline constexpr int kMaterialDivision = 213;
inline constexpr int kDecimals = 214;
inline constexpr int kCodeSet = 215;
inline constexpr int kTakeOffList = 221;
inline constexpr int kAggregate = 222;
inline constexpr int kCodeOutput = 232;
inline constexpr int kComma = 233;
inline constexpr int kVerticalBar = 234;
inline constexpr int kTab = 235;
inline constexpr int kMetres = 237;
inline constexpr int kMillimetres = 238;
inline constexpr int kDecimalsLabel = 239;
inline constexpr int kMaterialLabel = 259;
}  // namespace file_select_dialog

host::DialogTemplate FileSelectDialogTemplate();

// The separator text of a choice: "," for 0, "|" for 1, a tab for 2 (and any other).
std::wstring SeparatorText(int choice);

// The code-set rows of "\拾い\CI-NETコード.odr" below the system folder: the name shown and
// the set's code file "\拾い\<folder>\CI-NETコード.csv". Rows with fewer than two columns, and
// folder names that are empty or hold a separator or "..", are left out; empty when the table
// is missing.
struct CodeSet {
    std::wstring name;
    std::wstring codeFile;
};
std::vector<CodeSet> ReadCodeSets(const std::wstring& systemFolder);

class CAinFileSelect : public host::Dialog {
public:
    explicit CAinFileSelect(host::Window* parent);

    bool OnInit() override;
    void OnAccept() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void EnableDecimals(bool enable);
    void ReadStoredChoices();

    int m_outputClass = -1;
    int m_separator = -1;
    int m_unit = -1;
    std::vector<CodeSet> m_codeSets;
    std::wstring m_settingsFile;  // KxConfig.ini; empty without a system folder
    host::ComboBox m_serialNumbers, m_materialDivision, m_decimals, m_codeSetList;
};

}  // namespace kxreport
