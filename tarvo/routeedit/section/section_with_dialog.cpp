// Dialog 541: its template, the letter table and the closing buttons.
#include "tarvo/routeedit/section/section_with_dialog.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/pipe/common/pipe_section_state.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialog_template.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace ids = tarvo::section_with;

constexpr wchar_t kLetterTable[] = L"%s\\断面生成\\断面記号.csv";
constexpr const wchar_t* kDirections[] = {L"↑", L"←", L"↓", L"→", L"任意"};

void FillCombo(host::WindowHandle combo, const std::vector<std::wstring>& items)
{
    for (const std::wstring& item : items)
        (void)host::Send(combo, host::msg::kComboAddString, 0, host::LParamFromPointer(item.c_str()));
}

}  // namespace

namespace tarvo::section_with {

host::DialogTemplate SectionWithTemplate()
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = kTemplateId;
    t.caption = L"断面生成";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 226, 150};
    const unsigned combo = kComboDropList | kVScroll | kTabStop;
    const unsigned edit = kBorder | kEditAutoHScroll | kTabStop;
    constexpr int kStatic = -1;
    t.items = {
        {kStatic, L"Static", L"矢視方向", {8, 8, 60, 18}},
        {kDirectionCombo, L"ComboBox", L"", {64, 6, 120, 90}, combo | kGroup},
        {kStatic, L"Static", L"表示範囲下", {8, 26, 60, 36}},
        {kLowerRangeEdit, L"Edit", L"", {64, 24, 120, 36}, edit | kGroup},
        {kStatic, L"Static", L"表示範囲上", {8, 42, 60, 52}},
        {kUpperRangeEdit, L"Edit", L"", {64, 40, 120, 52}, edit},
        {kStatic, L"Static", L"天井高さ", {8, 58, 60, 68}},
        {kCeilingEdit, L"Edit", L"", {64, 56, 120, 68}, edit},
        {kStatic, L"Static", L"文字ｻｲｽﾞ", {8, 74, 60, 84}},
        {kTextSizeEdit, L"Edit", L"", {64, 72, 120, 84}, edit},
        {kStatic, L"Static", L"記号文字", {124, 8, 182, 18}},
        {kLetterCombo, L"ComboBox", L"", {184, 6, 220, 90}, combo | kGroup},
        {kStatic, L"Static", L"断面図の縮尺 1/", {124, 26, 182, 36}},
        {kMarkScaleCombo, L"ComboBox", L"", {184, 24, 220, 110}, combo},
        {kMakeMarkButton, L"Button", L"断面記号作成", {128, 72, 214, 86}, kTabStop | kGroup},
        {kFromMarkButton, L"Button", L"生成（記号）", {128, 90, 214, 104}, kTabStop},
        {host::kIdOk, L"Button", L"生成", {100, 128, 156, 142}, kButtonDefaultPush | kTabStop | kGroup},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {160, 128, 214, 142}, kTabStop},
    };
    return t;
}

std::vector<std::wstring> ReadSectionLetters(const std::wstring& path)
{
    // Every line is letters: the table has no comment or end line.
    const kxcomn::TableRules everyLine{false, false};
    const std::wstring left = L"; the section dialog offers no mark letter";
    const std::wstring shown = host::PathToText(host::NormalizePath(path));
    std::vector<std::wstring> letters;
    auto rows = kxcomn::ReadNumberedTable(host::PathArg(path), 0, L'|', everyLine);
    if (!rows) {
        // A table that cannot be read or decoded its reader has said.
        if (rows.status() == host::Status::FileNotFound)
            kxcomn::WarnDataOnce(shown + L": not found" + left);
        return letters;
    }
    for (const kxcomn::NumberedRow& row : *rows)
        for (const std::wstring& field : row.fields)
            if (!field.empty())
                letters.push_back(field);
    if (letters.empty())
        kxcomn::WarnDataOnce(shown + L": no letter" + left);
    return letters;
}

std::wstring DirectionLetter(int index)
{
    static const wchar_t* const kLetters[] = {L"A", L"B", L"C", L"D", L"F"};
    return index >= 0 && index < 5 ? kLetters[index] : L"A";
}

}  // namespace tarvo::section_with

CSecWith::CSecWith(host::Window* parent)
    : host::Dialog(tarvo::section_with::SectionWithTemplate(), parent)
{
}

const std::vector<std::wstring>& CSecWith::MarkScales()
{
    static const std::vector<std::wstring> scales = {L"1",  L"10",  L"20",  L"30", L"50",
                                                      L"60", L"100", L"200", L"300"};
    return scales;
}

bool CSecWith::OnInit()
{
    const bool result = host::Dialog::OnInit();
    // For the add-in interface: no arbitrary direction and no section marks.
    const bool addin = tarvo::section::PipeSections().addinSectionFlag != 0;
    FillCombo(Item(ids::kDirectionCombo),
              std::vector<std::wstring>(std::begin(kDirections),
                                        std::end(kDirections) - (addin ? 1 : 0)));
    (void)Item(ids::kMakeMarkButton).Enable(!addin);
    (void)Item(ids::kFromMarkButton).Enable(!addin);
    m_letters =
        tarvo::section_with::ReadSectionLetters(host::Format(kLetterTable, tarvo::SystemFolder()));
    FillCombo(Item(ids::kLetterCombo), m_letters);
    FillCombo(Item(ids::kMarkScaleCombo), MarkScales());
    (void)TransferData(false);
    return result;
}

void CSecWith::ExchangeData(host::DataExchange& exchange)
{
    exchange.ComboIndex(ids::kDirectionCombo, m_direction);
    exchange.RealRange(ids::kLowerRangeEdit, m_lowerRange, 0.0, 99999.0);
    exchange.RealRange(ids::kUpperRangeEdit, m_upperRange, 0.0, 99999.0);
    exchange.RealRange(ids::kCeilingEdit, m_ceiling, 0.0, 99999.0);
    exchange.RealRange(ids::kTextSizeEdit, m_textSize, 0.0, 9999.0);
    exchange.ComboIndex(ids::kLetterCombo, m_letterIndex);
    exchange.ComboIndex(ids::kMarkScaleCombo, m_scaleIndex);
}

void CSecWith::TakeChoices()
{
    m_letter = m_letterIndex >= 0 && m_letterIndex < static_cast<int>(m_letters.size())
                   ? m_letters[static_cast<std::size_t>(m_letterIndex)]
                   : L"";
    const auto& scales = MarkScales();
    m_scale = m_scaleIndex >= 0 && m_scaleIndex < static_cast<int>(scales.size())
                  ? scales[static_cast<std::size_t>(m_scaleIndex)]
                  : L"";
}

host::LResult CSecWith::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kButtonClicked)) {
        const auto id = static_cast<int>(host::LowWord(m.wParam));
        if (id == ids::kMakeMarkButton || id == ids::kFromMarkButton || id == host::kIdOk) {
            if (!TransferData(true))
                return 0;  // a value out of range has been reported; the dialog stays
            TakeChoices();
            End(id == ids::kMakeMarkButton   ? ids::kMakeMarkResult
                : id == ids::kFromMarkButton ? ids::kFromMarkResult
                                             : host::kIdOk);
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
