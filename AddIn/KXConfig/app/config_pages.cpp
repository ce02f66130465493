#include "AddIn/KXConfig/app/config_pages.h"

#include "AddIn/KXConfig/app/config_lists.h"
#include "AddIn/KXConfig/app/config_settings.h"

#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/painting.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kxconfig {

namespace {

namespace ids = page_ids;

struct Row {
    int id;
    const wchar_t* className;
    const wchar_t* text;
    int x, y, width, height;
    unsigned style;
};

host::DialogTemplate PageTemplate(int id, const std::vector<Row>& rows)
{
    using namespace host::style;
    host::DialogTemplate t{.id = id,
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kChild,
                           .rectDlu = {0, 0, 229, 200}};
    for (const Row& r : rows)
        t.items.push_back(
            {r.id, r.className, r.text, {r.x, r.y, r.x + r.width, r.y + r.height}, r.style});
    return t;
}

constexpr unsigned kCheck = host::style::kButtonAutoCheckBox | host::style::kTabStop;
constexpr unsigned kEditableCombo = host::style::kComboDropDown | host::style::kComboSort |
                                    host::style::kVScroll | host::style::kTabStop;
constexpr unsigned kListCombo = host::style::kComboDropList | host::style::kComboSort |
                                host::style::kVScroll | host::style::kTabStop;

host::DialogTemplate SettingsTemplate()
{
    return PageTemplate(
        ids::kSettingsPage,
        {
            {ids::kPlusMinus, L"Button", L"取付け高さの±指定逆転", 7, 10, 95, 14, kCheck},
            {ids::kBoss, L"Button", L"境界口径：", 7, 35, 49, 14, kCheck},
            {ids::kBossSize, L"ComboBox", L"", 60, 33, 48, 137, kEditableCombo},
            {ids::kBossLabel, L"Static", L"A未満はボス直付け", 114, 35, 66, 13, host::style::kLabelLeft},
            {ids::kSingleizeMark, L"Button", L"複線→単線時経路記号表示", 7, 60, 112, 14, kCheck},
            {ids::kAutoRouteSign, L"Button", L"単線作図時経路記号表示", 7, 85, 104, 14, kCheck},
            {ids::kKeepSign, L"Button", L"経路記号を強制保持", 7, 110, 86, 14, kCheck},
            {ids::kSeparatorOn, L"Button", L"属性値記入時の区切り記号", 7, 134, 106, 14, kCheck},
            {ids::kSeparator, L"ComboBox", L"", 117, 131, 29, 114, kEditableCombo},
            {ids::kDecimalsLabel, L"Static", L"実数化対応　小数点以下の桁数　0 ～ 8", 7, 159, 136,
             13, host::style::kLabelLeft},
            {ids::kDecimals, L"ComboBox", L"", 147, 157, 29, 126, kListCombo},
            {ids::kAnnoDecimalsLabel, L"Static", L"実数化対応　取付高さ注記小数点以下の桁数　0 ～ 8",
             7, 183, 181, 13, host::style::kLabelLeft},
            {ids::kAnnoDecimals, L"ComboBox", L"", 193, 181, 29, 126, kListCombo},
            {-1, L"Button", L"", 0, 0, 229, 200, host::style::kButtonGroupBox},
        });
}

host::DialogTemplate ScalesTemplate()
{
    return PageTemplate(
        ids::kScalesPage,
        {
            {ids::kLtScale, L"Button", L"線種尺度の設定", 7, 10, 76, 14, kCheck},
            {ids::kDimScale, L"Button", L"寸法尺度の設定", 7, 35, 76, 14, kCheck},
            {ids::kDrawAssist, L"Button", L"AutoCAD 作図補助機能有効", 7, 70, 111, 10, kCheck},
            {ids::kStandByHeight, L"Button", L"高さ指定", 141, 101, 76, 11, kCheck},
            {ids::kStandOn, L"Button", L"長さまたは高さ指定を有効にする", 7, 101, 118, 10, kCheck},
            {ids::kKeitou, L"Button", L"系統図", 7, 132, 40, 10, kCheck},
            {-1, L"Button", L"尺度", 0, 0, 229, 51, host::style::kButtonGroupBox},
            {-1, L"Button", L"作図補助", 0, 57, 229, 27, host::style::kButtonGroupBox},
            {-1, L"Button", L"竪管止", 0, 88, 229, 27, host::style::kButtonGroupBox},
            {-1, L"Button", L"作図モード", 0, 119, 229, 27, host::style::kButtonGroupBox},
        });
}

void SetChecked(const host::Dialog& page, int id, bool checked)
{
    (void)host::Send(page.Item(id), host::msg::kButtonSetCheck, checked ? 1 : 0, 0);
}

void Disable(const host::Dialog& page, std::initializer_list<int> controls)
{
    for (const int id : controls)
        (void)page.Item(id).Enable(false);
}

// A check box offered when its option holds "ON", checked when its value is exactly "ON".
void StartFlag(const host::Dialog& page, const std::wstring& mainFile, int id,
               const wchar_t* optionKey, const std::wstring& valueText)
{
    if (OptionHoldsOn(mainFile, optionKey))
        SetChecked(page, id, valueText == L"ON");
    else
        Disable(page, {id});
}

// A "<text>,<ON|OFF>" setting: the text into the combo, the box checked when the value holds
// "ON", the combo enabled only then (an empty value leaves both as they are).
void StartPair(const host::Dialog& page, int box, int combo, const std::wstring& valueText,
               bool lastComma)
{
    if (valueText.empty())
        return;
    (void)page.Item(combo).SetText(BeforeComma(valueText, lastComma));
    const bool on = valueText.find(L"ON") != std::wstring::npos;
    SetChecked(page, box, on);
    (void)page.Item(combo).Enable(on);
}

// The decimals list: the entry whose index is the value's whole number.
void StartDecimals(const host::Dialog& page, const std::wstring& mainFile, int label, int list,
                   const wchar_t* optionKey, const wchar_t* valueKey)
{
    if (OptionText(mainFile, optionKey).empty()) {
        Disable(page, {label, list});
        return;
    }
    const std::wstring text = EnvValue(valueKey);
    (void)host::Send(page.Item(list), host::msg::kComboSetCurSel,
                     text.empty() ? 0 : static_cast<host::WParam>(host::WtoI(text)), 0);
}

constexpr host::Rgb kPageWhite{255, 255, 255};

// The pages paint themselves, their check boxes and labels white, to match the tab control.
std::optional<host::LResult> PaintWhite(const host::Dialog& page, host::Message& m)
{
    if (m.id == host::msg::kPaint && m.wParam != 0) {
        auto* canvas = reinterpret_cast<host::Canvas*>(m.wParam);
        canvas->FillSolid(page.Handle().ClientRect(), kPageWhite);
        return std::nullopt;  // the dialog's own painting follows
    }
    if (m.id == host::msg::kControlColorStatic || m.id == host::msg::kControlColorButton) {
        auto* record = host::PointerFromParam<host::ControlColorRecord>(m.lParam);
        if (record == nullptr)
            return std::nullopt;
        record->brush = host::SolidBrush(kPageWhite);
        return 1;
    }
    return std::nullopt;
}

}  // namespace

bool Checked(const host::Dialog& page, int id)
{
    return host::Send(page.Item(id), host::msg::kButtonGetCheck, 0, 0) == 1;
}

CSettingsTabDlg::CSettingsTabDlg(std::wstring mainFile, std::wstring projectFolder)
    : host::Dialog(SettingsTemplate()), m_mainFile(std::move(mainFile)),
      m_projectFolder(std::move(projectFolder))
{
}

CSettingsTabDlg::~CSettingsTabDlg() = default;

void CSettingsTabDlg::FillLists()
{
    auto fill = [this](int id, const std::vector<std::wstring>& entries) {
        (void)host::Send(Item(id), host::msg::kComboResetContent, 0, 0);
        for (const std::wstring& entry : entries)
            (void)host::Send(Item(id), host::msg::kComboAddString, 0, host::LParamFromPointer(entry.c_str()));
    };
    const std::wstring folder = m_projectFolder.empty() ? L"" : m_projectFolder + L"\\";
    fill(ids::kBossSize, folder.empty() ? std::vector<std::wstring>{}
                                        : ReadListFile(folder + kSizeListFile));
    const std::vector<std::wstring> digits = {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"};
    fill(ids::kDecimals, digits);
    fill(ids::kAnnoDecimals, digits);
    fill(ids::kSeparator, folder.empty() ? std::vector<std::wstring>{}
                                         : ReadListFile(folder + kSeparatorListFile));
}

bool CSettingsTabDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    FillLists();
    StartFlag(*this, m_mainFile, ids::kPlusMinus, option::kPlusMinus, EnvValue(value::kPlusMinus));
    if (OptionHoldsOn(m_mainFile, option::kBoss))
        StartPair(*this, ids::kBoss, ids::kBossSize, EnvValue(value::kBoss), false);
    else
        Disable(*this, {ids::kBoss, ids::kBossSize, ids::kBossLabel});
    StartFlag(*this, m_mainFile, ids::kSingleizeMark, option::kSingleizeMark,
              EnvValue(value::kSingleizeMark));
    StartFlag(*this, m_mainFile, ids::kAutoRouteSign, option::kAutoRouteSign,
              EnvValue(value::kAutoRouteSign));
    Disable(*this, {ids::kKeepSign});
    if (OptionHoldsOn(m_mainFile, option::kExAttribute))
        StartPair(*this, ids::kSeparatorOn, ids::kSeparator, EnvValue(value::kSeparator), true);
    else
        Disable(*this, {ids::kSeparatorOn, ids::kSeparator});
    StartDecimals(*this, m_mainFile, ids::kDecimalsLabel, ids::kDecimals, option::kRealAccuracy,
                  value::kRealAccuracy);
    StartDecimals(*this, m_mainFile, ids::kAnnoDecimalsLabel, ids::kAnnoDecimals,
                  option::kRealAccuracyAnno, value::kRealAccuracyAnno);
    return true;
}

host::LResult CSettingsTabDlg::OnMessage(host::Message& m)
{
    if (const auto painted = PaintWhite(*this, m))
        return *painted;
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        if (code == host::notify::kButtonClicked && (id == ids::kBoss || id == ids::kSeparatorOn)) {
            (void)Item(id == ids::kBoss ? ids::kBossSize : ids::kSeparator).Enable(Checked(*this, id));
            return 0;
        }
        if (code == host::notify::kComboKillFocus && id == ids::kBossSize) {
            const std::wstring size = Item(ids::kBossSize).Text();
            if (!size.empty() && !IsValidSize(size)) {
                (void)host::ShowMessageBox(Handle(), kSizeNotWhole, L"環境設定",
                                           host::MessageBoxButtons::Ok,
                                           host::MessageBoxIcon::Warning);
                (void)Item(ids::kBossSize).TakeFocus();
            }
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}

CScalesTabDlg::CScalesTabDlg(std::wstring mainFile)
    : host::Dialog(ScalesTemplate()), m_mainFile(std::move(mainFile))
{
}

CScalesTabDlg::~CScalesTabDlg() = default;

host::LResult CScalesTabDlg::OnMessage(host::Message& m)
{
    if (const auto painted = PaintWhite(*this, m))
        return *painted;
    return host::Dialog::OnMessage(m);
}

bool CScalesTabDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    // The scales are offered when their option is set at all.
    for (const auto& [id, optionKey, valueKey] :
         {std::tuple{ids::kLtScale, option::kLtScale, value::kLtScale},
          std::tuple{ids::kDimScale, option::kDimScale, value::kDimScale}}) {
        if (OptionText(m_mainFile, optionKey).empty())
            Disable(*this, {id});
        else
            SetChecked(*this, id, EnvValue(valueKey) == L"ON");
    }
    StartFlag(*this, m_mainFile, ids::kDrawAssist, option::kDrawAssist,
              ConfigValue(kOptionSection, option::kDrawAssist));
    if (OptionHoldsOn(m_mainFile, option::kStandLength)) {
        std::wstring stand = ConfigValue(kOptionSection, option::kStandLength);
        if (stand.empty()) {
            // Kept as it always was: opening the dialog stores the default, even when cancelled.
            stand = L"ON,H";
            (void)WriteConfigValue(kOptionSection, option::kStandLength, stand);
        }
        SetChecked(*this, ids::kStandOn, stand.rfind(L"ON", 0) == 0);
        SetChecked(*this, ids::kStandByHeight, stand.find(L",H") != std::wstring::npos);
    } else {
        Disable(*this, {ids::kStandByHeight, ids::kStandOn});
    }
    StartFlag(*this, m_mainFile, ids::kKeitou, option::kKeitouMode,
              ConfigValue(kOptionSection, option::kKeitouMode));
    return true;
}

}  // namespace kxconfig
