// Dialog 10020: its template, the set-up by mode, the buttons, the checks before OK and 区間指定,
// and the reformatting of an entry the user leaves. The set-up by route kind is in
// root_edit_value_fields.cpp.
#include "tarvo/routeedit/rework/root_edit_value_dialog.h"

#include "tarvo/routeedit/rework/root_edit_value_settings.h"

#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialog_template.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <optional>

namespace {

namespace value_ids = tarvo::routeedit::root_edit_value;

// The caption and the state of the buttons by mode.
struct ValueModeSetup {
    // Goes to the window title in SetUpByMode, replacing the fixed caption of the template.
    const wchar_t* caption;
    // In order: whether 区間指定, 差分 and 設定確認 are enabled, and whether the 高 button is shown. The
    // first three stay visible when off, while 高 disappears.
    bool range, difference, confirm, pickHeight;
};

// The default case serves both radius modes, 5 and 6. A new mode without a case of its own would
// get the radius caption and buttons too.
ValueModeSetup ValueSetupOfMode(int mode)
{
    using namespace value_ids;
    switch (mode) {
        case kHeightMode: return {L"高さ変更", true, true, false, true};
        case kHeight45Mode: return {L"45°高さ変更", false, true, false, true};
        case kHeightOnlyMode: return {L"高さ変更", false, true, false, true};
        case kSizeMode: return {L"サイズ変更", true, false, true, false};
        case kSizeOnlyMode: return {L"サイズ変更", false, false, false, false};
        default: return {L"Rサイズ変更", true, false, false, false};
    }
}

// Every entry and label that shares the one place; ShowOnly picks among them.
constexpr int kValuePlacedFields[] = {
    value_ids::kHeightLabel,    value_ids::kHeightEdit,       value_ids::kWidthLabel,
    value_ids::kWidthEdit,      value_ids::kRectHeightLabel,  value_ids::kRectHeightEdit,
    value_ids::kSizeLabel,      value_ids::kDiameterEdit,     value_ids::kSizeList,
    value_ids::kRadiusLabel,    value_ids::kRadiusCombo,
};

void ShowValueItem(const host::WindowHandle& item, bool shown)
{
    (void)item.Show(shown ? host::ShowCommand::Normal : host::ShowCommand::Hide);
}

// Asks the control itself, so the answer is right only while the dialog's window exists.
bool IsValueBoxChecked(const host::WindowHandle& button)
{
    return host::Send(button, host::msg::kButtonGetCheck, 0, 0) == host::kChecked;
}

// The whole text read as a number; nullopt when it is empty or holds anything else.
std::optional<double> ReadWholeTextNumber(const std::wstring& text)
{
    if (text.empty())
        return std::nullopt;
    wchar_t* end = nullptr;
    const double value = std::wcstod(text.c_str(), &end);
    // Stopping before the end of the text means something follows the number, so "12a" and "12 "
    // are refused. The finite test also drops "inf" and "nan", which wcstod accepts.
    if (end == text.c_str() || *end != L'\0' || !std::isfinite(value))
        return std::nullopt;
    return value;
}

constexpr int kValueDefaultButton = 1;  // hidden and disabled: Enter does nothing

}  // namespace

namespace tarvo::routeedit {

host::DialogTemplate RootEditValueTemplate()
{
    using namespace host::style;
    namespace v = root_edit_value;
    host::DialogTemplate t;
    t.id = v::kTemplateId;
    t.caption = L"高さ変更";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 168, 96};
    const unsigned edit = kBorder | kEditAutoHScroll | kTabStop;
    const unsigned check = kButtonAutoCheckBox | kTabStop;
    // The entries for height, width, size and radius overlap on purpose in the row from 24 to 36,
    // and ShowOnly decides which are seen. The combo boxes reach down to 110 because their height
    // includes the list that drops open.
    t.items = {
        {v::kCurrentLabel, L"Static", L"", {8, 8, 160, 18}},
        {v::kHeightLabel, L"Static", L"高さ", {8, 26, 30, 36}},
        {v::kHeightEdit, L"Edit", L"", {34, 24, 124, 36}, edit},
        {v::kPickHeight, L"Button", L"高", {128, 24, 148, 36}, kButtonPush | kTabStop},
        {v::kWidthLabel, L"Static", L"W", {8, 26, 18, 36}},
        {v::kWidthEdit, L"Edit", L"", {20, 24, 70, 36}, edit},
        {v::kRectHeightLabel, L"Static", L"H", {78, 26, 88, 36}},
        {v::kRectHeightEdit, L"Edit", L"", {90, 24, 140, 36}, edit},
        {v::kSizeLabel, L"Static", L"D", {8, 26, 18, 36}},
        {v::kDiameterEdit, L"Edit", L"", {20, 24, 100, 36}, edit},
        {v::kSizeList, L"ComboBox", L"", {20, 24, 100, 110}, kComboDropList | kVScroll | kTabStop},
        {v::kRadiusLabel, L"Static", L"R", {8, 26, 18, 36}},
        {v::kRadiusCombo, L"ComboBox", L"", {20, 24, 100, 110}, kComboDropDown | kVScroll | kTabStop},
        {v::kDifferenceCheck, L"Button", L"差分", {8, 44, 56, 54}, check},
        {v::kConfirmCheck, L"Button", L"設定確認", {64, 44, 132, 54}, check},
        {v::kFreeAngleCheck, L"Button", L"任意角接続", {8, 58, 90, 68}, check},
        {v::kOk, L"Button", L"OK", {8, 76, 56, 90}, kButtonPush | kTabStop},
        {v::kRange, L"Button", L"区間指定", {60, 76, 108, 90}, kButtonPush | kTabStop},
        {v::kCancel, L"Button", L"ｷｬﾝｾﾙ", {112, 76, 160, 90}, kButtonPush | kTabStop},
        {kValueDefaultButton, L"Button", L"OK", {8, 76, 56, 90}, kButtonDefaultPush},
    };
    return t;
}

bool IsHeightValueMode(int mode)
{
    return mode == root_edit_value::kHeightMode || mode == root_edit_value::kHeight45Mode ||
           mode == root_edit_value::kHeightOnlyMode;
}

bool IsSizeValueMode(int mode)
{
    return mode == root_edit_value::kSizeMode || mode == root_edit_value::kSizeOnlyMode;
}

bool IsRadiusValueMode(int mode)
{
    return mode == root_edit_value::kPipeRadiusMode || mode == root_edit_value::kWiringRadiusMode;
}

// The text is edited, not printed anew, so the decimals stay as they were written. A negative text
// loses its first character, which must therefore be the minus sign.
std::wstring FlipHeightSign(const std::wstring& text)
{
    const double value = host::WtoF(text);
    if (value > 0.0)
        return L"-" + text;
    if (value < 0.0)
        return text.substr(1);
    return text;
}

// Prints the number with a limited count of significant digits and then shortens the text. For
// 1234.123456789 with 8 decimals there are 4 integer digits, so 13 digits are printed and the text
// is cut after 13 characters to "1234.12345678".
std::wstring CutToDecimals(const std::wstring& text, int decimals)
{
    if (text.empty())
        return text;
    const double value = host::WtoF(text);
    // Starts at 1 because a value below 10, including 0.5, still has one digit before the point.
    int integerDigits = 1;
    for (double whole = std::fabs(value); whole >= 10.0; whole /= 10.0)
        ++integerDigits;
    // One digit more than kept, so that printing does not round the last kept one.
    std::wstring printed = host::Format(L"%.*g", integerDigits + decimals + 1, value);
    const std::size_t point = printed.find(L'.');
    // A text without a point has no decimals to cut, and cutting one with an exponent could change
    // its size, so both are returned as printed.
    if (point == std::wstring::npos || printed.find_first_of(L"eE") != std::wstring::npos)
        return printed;
    printed.resize(std::min(printed.size(), point + 1 + static_cast<std::size_t>(decimals)));
    // The point is still in the text here and stops the loop, so zeros of the whole part are never
    // removed. "1.20" becomes "1.2"; with 0 decimals "1234." loses only its point.
    while (printed.back() == L'0')
        printed.pop_back();
    if (printed.back() == L'.')
        printed.pop_back();
    return printed;
}

std::wstring WholeSizeText(double value)
{
    // Moves the value slightly away from zero before cutting, so a size stored a hair under a
    // whole number keeps it: 199.9999999999 becomes just over 200 and gives "200", while 199.5
    // still gives "199".
    const double nudged = value > 0.0 ? value + 1e-9 : value < 0.0 ? value - 1e-9 : 0.0;
    return host::Format(L"%d", static_cast<int>(std::trunc(nudged)));
}

// Signs, blanks and points are refused by the digit test, and "0" or "000" by the final
// comparison. Leading zeros pass, so "0150" is accepted.
bool IsPositiveWholeNumber(const std::wstring& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t c) {
        return c >= L'0' && c <= L'9';
    }) && host::WtoI(text) > 0;
}

}  // namespace tarvo::routeedit

CRootEditDlg2::CRootEditDlg2(host::Window* parent)
    : host::Dialog(tarvo::routeedit::RootEditValueTemplate(), parent)
{
}

CRootEditDlg2::~CRootEditDlg2() = default;

// The entries are not cleared here. SetUpHeight prefers a non-empty heightEntry to the part's own
// height, so a caller that reuses the object for another part has to empty that text first.
int CRootEditDlg2::DoModal(int newMode, int newRouteKind, int newShapeFlag, host::ObjectId newPart)
{
    mode = newMode;
    routeKind = newRouteKind;
    shapeFlag = newShapeFlag;
    part = newPart;
    m_ready = false;
    return RunModal();
}

// Runs in both directions: TransferData(false) fills the controls from the entries and
// TransferData(true) reads them back. Hidden fields take part as well. The pipe size list is
// missing because CheckSize reads it directly.
void CRootEditDlg2::ExchangeData(host::DataExchange& exchange)
{
    exchange.Text(value_ids::kHeightEdit, heightEntry);
    exchange.Text(value_ids::kWidthEdit, widthEntry);
    exchange.Text(value_ids::kRectHeightEdit, rectHeightEntry);
    exchange.Text(value_ids::kDiameterEdit, sizeEntry);
    exchange.Text(value_ids::kRadiusCombo, radiusEntry);
}

// SetUpByMode comes first because the set-up by kind then corrects it, for example by disabling
// 区間指定 or showing 任意角接続. The entries must be filled before TransferData writes them to the
// controls. Size modes for any route kind other than duct use the pipe size list.
bool CRootEditDlg2::OnInit()
{
    SetUpByMode();
    if (tarvo::routeedit::IsRadiusValueMode(mode))
        SetUpRadius();
    else if (tarvo::routeedit::IsHeightValueMode(mode))
        SetUpHeight();
    else if (routeKind == value_ids::kDuct)
        SetUpDuctSizes();
    else
        SetUpPipeSizes();
    (void)TransferData(false);
    ShowValueItem(Item(kValueDefaultButton), false);
    (void)Item(kValueDefaultButton).Enable(false);
    // Set last, since filling the controls can itself send commands, and OnMessage would then read
    // half-filled fields back into the entries.
    m_ready = true;
    return true;
}

void CRootEditDlg2::SetUpByMode()
{
    const ValueModeSetup setup = ValueSetupOfMode(mode);
    (void)Handle().SetText(setup.caption);
    (void)Item(value_ids::kRange).Enable(setup.range);
    // The button keeps its id and its answer 1 in the radius modes; only the text differs.
    if (tarvo::routeedit::IsRadiusValueMode(mode))
        (void)Item(value_ids::kRange).SetText(L"複数選択");
    (void)Item(value_ids::kDifferenceCheck).Enable(setup.difference);
    (void)Item(value_ids::kConfirmCheck).Enable(setup.confirm);
    ShowValueItem(Item(value_ids::kPickHeight), setup.pickHeight);
    ShowValueItem(Item(value_ids::kRadiusLabel), false);
    ShowValueItem(Item(value_ids::kRadiusCombo), false);
    ShowValueItem(Item(value_ids::kFreeAngleCheck), false);
    (void)host::Send(Item(value_ids::kFreeAngleCheck), host::msg::kButtonSetCheck, 0, 0);
    freeAngleFlag = 0;
    // The flags are taken from the boxes of this run, so a tick from an earlier run of the object
    // does not linger.
    differenceFlag = IsValueBoxChecked(Item(value_ids::kDifferenceCheck)) ? 1 : 0;
    confirmFlag = IsValueBoxChecked(Item(value_ids::kConfirmCheck)) ? 1 : 0;
}

// Goes through the whole shared list, so a field not named is hidden. An id outside
// kValuePlacedFields has no effect here, which is why 高 and 任意角接続 are shown separately.
void CRootEditDlg2::ShowOnly(std::initializer_list<int> shown)
{
    for (int id : kValuePlacedFields)
        ShowValueItem(Item(id), std::find(shown.begin(), shown.end(), id) != shown.end());
}

// Each command that arrives while the dialog is ready first reads the controls into the entries,
// so the checks and answers below work on what is on the screen.
host::LResult CRootEditDlg2::OnMessage(host::Message& m)
{
    if (m.id != host::msg::kCommand)
        return host::Dialog::OnMessage(m);
    const auto id = static_cast<int>(host::LowWord(m.wParam));
    const auto code = static_cast<int>(host::HighWord(m.wParam));
    // Only between the set-up and the end: the controls are not the entries before or after.
    if (!m_ready)
        return host::Dialog::OnMessage(m);
    (void)TransferData(true);
    // Leaving a field tidies its text and writes all entries back, so the user sees the value that
    // will be checked. The host still gets the message afterwards.
    if (code == host::notify::kEditKillFocus) {
        ReformatLeftField(id);
        (void)TransferData(false);
        return host::Dialog::OnMessage(m);
    }
    if (code != host::notify::kButtonClicked)
        return host::Dialog::OnMessage(m);
    switch (id) {
        // A failed check leaves the dialog open with the entries as they are. 区間指定 passes the same
        // check and differs only in its answer.
        case value_ids::kOk:
            if (CheckEntries())
                Finish(value_ids::kAnswerOk);
            return 0;
        case value_ids::kRange:
            if (CheckEntries())
                Finish(value_ids::kAnswerRange);
            return 0;
        case value_ids::kCancel:
            // ｷｬﾝｾﾙ throws the texts away, whereas Esc and the close box keep them. The controls
            // still hold the old text, but Finish stops any further reading from them.
            heightEntry.clear();
            widthEntry.clear();
            rectHeightEntry.clear();
            sizeEntry.clear();
            radiusEntry.clear();
            Finish(value_ids::kAnswerCancel);
            return 0;
        // No check is made, because the height is still to be picked. Whatever was typed stays in
        // the entries for the next run.
        case value_ids::kPickHeight: Finish(value_ids::kAnswerPickHeight); return 0;
        case value_ids::kDifferenceCheck:
            differenceFlag = IsValueBoxChecked(Item(id)) ? 1 : 0;
            return 0;
        case value_ids::kConfirmCheck: confirmFlag = IsValueBoxChecked(Item(id)) ? 1 : 0; return 0;
        case value_ids::kFreeAngleCheck: freeAngleFlag = IsValueBoxChecked(Item(id)) ? 1 : 0; return 0;
        default: return host::Dialog::OnMessage(m);
    }
}

// Heights keep the configured number of decimals, and duct sizes become whole numbers. For any
// other id, such as the radius, the text is left alone and is formatted only in CheckEntries.
void CRootEditDlg2::ReformatLeftField(int id)
{
    switch (id) {
        case value_ids::kHeightEdit:
            heightEntry = tarvo::routeedit::CutToDecimals(
                heightEntry, tarvo::routeedit::ReadValueDialogSettings().decimals);
            break;
        case value_ids::kWidthEdit:
        case value_ids::kRectHeightEdit:
        case value_ids::kDiameterEdit: {
            std::wstring& text = id == value_ids::kWidthEdit       ? widthEntry
                                 : id == value_ids::kRectHeightEdit ? rectHeightEntry
                                                                    : sizeEntry;
            // An emptied field stays empty instead of being filled with a number the user did not
            // type.
            if (!text.empty())
                text = host::Format(L"%d", host::WtoI(text));
            break;
        }
        default: break;
    }
}

// The flag drops before End, so commands sent while the dialog closes cannot change the entries
// the caller is about to read.
void CRootEditDlg2::Finish(int answer)
{
    m_ready = false;
    End(answer);
}

void CRootEditDlg2::OnAccept() {}

void CRootEditDlg2::OnDismiss()
{
    // Saves the last typed text, but only after the set-up; before that the controls would
    // overwrite the entries with unfinished contents.
    if (m_ready)
        (void)TransferData(true);
    Finish(value_ids::kAnswerClosed);
}

// Besides judging the entries it prepares them for the caller: the radius is reformatted, a pipe
// size is taken from the list and convertedHeight is worked out. It therefore has to run before
// Finish for the answers 0 and 1.
bool CRootEditDlg2::CheckEntries()
{
    const int decimals = tarvo::routeedit::ReadValueDialogSettings().decimals;
    if (tarvo::routeedit::IsRadiusValueMode(mode)) {
        radiusEntry = KxComn_RealFormat(host::WtoF(radiusEntry), decimals, 1);
        if (host::WtoF(radiusEntry) > 0.0)
            return true;
        (void)Item(value_ids::kRadiusCombo).TakeFocus();
        return false;
    }
    return tarvo::routeedit::IsSizeValueMode(mode) ? CheckSize() : CheckHeight();
}

bool CRootEditDlg2::CheckSize()
{
    namespace v = value_ids;
    if (routeKind == v::kDuct) {
        // Returns false so that it can stand after ||, which moves the focus only when the test
        // before it has failed.
        const auto fail = [this](int id) {
            (void)Item(id).TakeFocus();
            return false;
        };
        if (shapeFlag == 0)
            return tarvo::routeedit::IsPositiveWholeNumber(sizeEntry) || fail(v::kDiameterEdit);
        if (!tarvo::routeedit::IsPositiveWholeNumber(widthEntry))
            return fail(v::kWidthEdit);
        return tarvo::routeedit::IsPositiveWholeNumber(rectHeightEntry) || fail(v::kRectHeightEdit);
    }
    const host::WindowHandle list = Item(v::kSizeList);
    const auto selection = static_cast<int>(host::Send(list, host::msg::kComboGetCurSel, 0, 0));
    sizeEntry = list.Text();
    bool passed = !sizeEntry.empty();
    // A filled bSizes means the list shows another column than the one the caller needs. The
    // selected position then picks the first-column text, which works only while list and bSizes
    // have the same rows in the same order; the count is compared for that reason.
    if (passed && !bSizes.empty()) {
        const auto count = static_cast<int>(host::Send(list, host::msg::kComboGetCount, 0, 0));
        passed = selection >= 0 && count == static_cast<int>(bSizes.size());
        if (passed)
            sizeEntry = bSizes[static_cast<std::size_t>(selection)];
    }
    if (!passed)
        (void)list.TakeFocus();
    return passed;
}

bool CRootEditDlg2::CheckHeight()
{
    const tarvo::routeedit::ValueDialogSettings settings = tarvo::routeedit::ReadValueDialogSettings();
    // Emptied on each check, so a value from an earlier run cannot remain when neither branch
    // below applies.
    convertedHeight.clear();
    const auto typed = ReadWholeTextNumber(heightEntry);
    // A difference of 0 would change nothing and is refused, as is a difference that is not wholly
    // a number. An absolute height of 0 is allowed.
    const bool refused = heightEntry.empty() || (differenceFlag != 0 && typed.value_or(0.0) == 0.0);
    if (refused) {
        (void)Item(value_ids::kHeightEdit).TakeFocus();
        return false;
    }
    const double value = typed.value_or(host::WtoF(heightEntry));
    // Turns an elevation back into a height. With SELV 3500 and a height of 2500 the offset is
    // 1000, so a typed 3700 gives 2700. A difference is the same on both scales, so 200 stays 200.
    if (settings.ElevationShown(routeKind))
        convertedHeight = KxComn_RealFormat(differenceFlag != 0 ? value : value - elevationOffset,
                                            settings.decimals, 1);
    else if (settings.elRoute && (routeKind == value_ids::kPipe || routeKind == value_ids::kDuct))
        convertedHeight = KxComn_RealFormat(value, settings.decimals, 1);
    return true;
}
