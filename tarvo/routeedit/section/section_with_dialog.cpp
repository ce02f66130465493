// Dialog 541: its template, its defaults, the symbol group and the closing buttons.
#include "tarvo/routeedit/section/section_with_dialog.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/files/floor_wiring_readers.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/direction_code.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/pipe/common/special_parts.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialog_template.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <filesystem>

namespace {

namespace ids = tarvo::section_with;

// Runs the dialog that collects the direction, height range, text sizes and mark settings for a
// section. The constructor loads defaults from the settings, floor and project, and OnInit then
// shows the whole dialog, cuts off the symbol group, or shrinks it to the reduced form for the
// add-in. Each closing button goes through TakeValues, which accepts the controls as a whole or
// not at all, and ends the dialog with its own result code. The mark letter, scale and text side
// outlive the dialog in SectionWithMemories(), which the next dialog reads back.
constexpr wchar_t kSectionConfig[] = L"SECTION";
constexpr wchar_t kLetterTable[] = L"%s\\断面生成\\断面記号.csv";
constexpr wchar_t kLeftSymbolDrawing[] = L"%s\\断面生成\\断面記号左.dwg";
constexpr wchar_t kRightSymbolDrawing[] = L"%s\\断面生成\\断面記号右.dwg";
constexpr wchar_t kSymbolFileMissing[] = L"%sが見つかりません。";
constexpr wchar_t kNoSymbolLetter[] = L"記号文字の設定がされていません。";
constexpr wchar_t kNoSymbolScale[] = L"縮尺の設定がされていません。";
// The arbitrary direction must stay last, because OnInit leaves out the final entry for the
// add-in. DirectionLetter likewise has five letters, ending in F.
constexpr const wchar_t* kSecWithDirections[] = {L"↑", L"←", L"↓", L"→", L"任意"};
constexpr double kSecWithRangeLimit = 999999999.0;
// The reduced form, in pixels of the client area.
constexpr host::PointPx kReducedLabelAt{15, 12};
constexpr host::PointPx kReducedDirectionAt{70, 8};
constexpr host::PointPx kReducedOkAt{15, 40};
constexpr host::PointPx kReducedCancelAt{90, 40};
constexpr int kReducedHeightPx = 108;

void FillSecWithCombo(host::WindowHandle combo, const std::vector<std::wstring>& items)
{
    // The combos of the template carry no sort style, so an item's index is its position in the
    // list given here.
    for (const std::wstring& item : items)
        (void)host::Send(combo, host::msg::kComboAddString, 0, host::LParamFromPointer(item.c_str()));
}

int FindSecWithEntry(host::WindowHandle combo, const std::wstring& text)
{
    // The -1 makes the search cover the list from its start. The whole text must match, apart from
    // case, and -1 comes back when none does, which callers test with index >= 0.
    return static_cast<int>(host::Send(combo, host::msg::kComboFindStringExact,
                                       static_cast<host::WParam>(-1),
                                       host::LParamFromPointer(text.c_str())));
}

void SelectSecWithEntry(host::WindowHandle combo, int index)
{
    (void)host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(index));
}

// Moves a control to the point of the dialog's client area, its size unchanged.
void MoveSecWithControl(host::WindowHandle control, host::PointPx at)
{
    const host::RectPx was = control.PlacedRect();
    (void)control.Place({at.x, at.y, at.x + was.Width(), at.y + was.Height()});
}

void HideSecWithControl(host::WindowHandle control)
{
    (void)control.Show(host::ShowCommand::Hide);
    (void)control.Enable(false);
}

// A ".dwg" of the product data is there when the ".dxf" beside it is.
bool SecWithFileExists(const std::wstring& path)
{
    std::filesystem::path file = host::PathArg(path).Resolve();
    if (host::CompareCaseless(host::PathToText(file.extension()), L".dwg") == 0)
        file.replace_extension(L".dxf");
    // The error_code form does not throw: a path that cannot be queried counts as a missing file.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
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
    // In dialog units. Everything from the symbol separator at x 146 rightwards belongs to the
    // mark group, so cutting the window there removes that group and nothing else.
    t.rectDlu = {0, 0, 290, 150};
    const unsigned combo = kComboDropList | kVScroll | kTabStop;
    // The letter and scale boxes accept typed text besides their lists, which FillSymbolScale
    // needs for a scale outside the list; the direction can only be picked.
    const unsigned editable = kComboDropDown | kVScroll | kTabStop;
    const unsigned edit = kBorder | kEditAutoHScroll | kTabStop;
    // The order of the items is also the tab order, and each kGroup starts a new group. The two
    // side radios must stay next to each other with the flag on the first one only, or they would
    // no longer exclude each other and be read as one choice.
    t.items = {
        {kDirectionLabel, L"Static", L"矢視方向", {10, 10, 60, 20}},
        {kDirectionCombo, L"ComboBox", L"", {64, 8, 130, 90}, combo | kGroup},
        {kRangeFrame, L"Button", L"", {6, 26, 140, 84}, kButtonGroupBox},
        {kUpperLabel, L"Static", L"表示範囲上", {10, 36, 60, 46}},
        {kUpperRangeEdit, L"Edit", L"", {64, 34, 130, 46}, edit | kGroup},
        {kFloorLabel, L"Static", L"FL+0", {64, 50, 130, 58}},
        {kLowerLabel, L"Static", L"表示範囲下", {10, 64, 60, 74}},
        {kLowerRangeEdit, L"Edit", L"", {64, 62, 130, 74}, edit},
        {kTextFrame, L"Button", L"", {6, 88, 140, 122}, kButtonGroupBox},
        {kCeilingLabel, L"Static", L"天井高さ", {10, 96, 60, 106}},
        {kCeilingEdit, L"Edit", L"", {64, 94, 130, 106}, edit},
        {kTextSizeLabel, L"Static", L"文字ｻｲｽﾞ", {10, 110, 60, 120}},
        {kTextSizeEdit, L"Edit", L"", {64, 108, 130, 120}, edit},
        {kButtonSeparator, L"Static", L"", {6, 126, 140, 127}, kLabelSunken},
        {kSymbolSeparator, L"Static", L"", {146, 6, 147, 144}, kLabelSunken},
        {-1, L"Button", L"断面記号", {152, 6, 284, 88}, kButtonGroupBox},
        {-1, L"Static", L"記号文字", {158, 18, 218, 28}},
        {kLetterCombo, L"ComboBox", L"", {222, 16, 278, 90}, editable | kGroup},
        {-1, L"Static", L"断面図の縮尺 1/", {158, 36, 218, 46}},
        {kMarkScaleCombo, L"ComboBox", L"", {222, 34, 278, 110}, editable},
        {kMakeMarkButton, L"Button", L"断面記号作成", {190, 64, 278, 78}, kTabStop | kGroup},
        {-1, L"Button", L"表記文字の配置位置", {152, 92, 284, 144}, kButtonGroupBox},
        {kUpperSideRadio, L"Button", L"上側", {158, 104, 210, 114},
         kButtonAutoRadio | kTabStop | kGroup},
        {kLowerSideRadio, L"Button", L"下側", {214, 104, 266, 114}, kButtonAutoRadio},
        {kFromMarkButton, L"Button", L"生成（記号）", {190, 124, 278, 138}, kTabStop | kGroup},
        {host::kIdOk, L"Button", L"OK", {10, 130, 70, 144}, kButtonDefaultPush | kTabStop | kGroup},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {76, 130, 136, 144}, kTabStop},
    };
    return t;
}

std::vector<std::wstring> ReadSectionLetters(const std::wstring& path)
{
    std::vector<std::wstring> letters;
    auto rows = kxcomn::ReadNumberedTable(host::PathArg(path), 0, L'|', kxcomn::TableRules{});
    if (!rows)
        return letters;  // a table that cannot be read or decoded its reader has said
    // Rows and their fields are run together into one flat list, so how the letters are spread
    // over the rows of the table does not matter.
    for (const kxcomn::NumberedRow& row : *rows)
        for (const std::wstring& field : row.fields)
            letters.push_back(field);
    if (letters.empty())
        kxcomn::WarnDataOnce(host::PathToText(host::NormalizePath(path)) +
                             L": no letter; the section dialog offers no mark letter");
    return letters;
}

std::wstring DirectionLetter(int index)
{
    static const wchar_t* const kLetters[] = {L"A", L"B", L"C", L"D", L"F"};
    // An index outside 0 to 4, such as the -1 of an empty selection, falls back to "A".
    return index >= 0 && index < 5 ? kLetters[index] : L"A";
}

SectionWithMemory& SectionWithMemories()
{
    // Created on the first call and kept until the program ends, so choices carry over from one
    // dialog to the next.
    static SectionWithMemory memory;
    return memory;
}

void ResetSectionWithMemory()
{
    // The contents are replaced, not the object, so references obtained earlier stay valid and see
    // the defaults.
    SectionWithMemories() = SectionWithMemory{};
}

}  // namespace tarvo::section_with

CSecWith::CSecWith(host::Window* parent)
    : host::Dialog(tarvo::section_with::SectionWithTemplate(), parent)
{
    std::wstring text;
    // A setting is taken only when the read returns 0; otherwise the member keeps its initial
    // value.
    if (KxComn_readConfig(text, nullptr, kSectionConfig, L"BOTTOM") == 0)
        m_values.lowerRange = host::WtoF(text);
    if (KxComn_readConfig(text, nullptr, kSectionConfig, L"TXHEIGHT") == 0)
        m_values.textSize = host::WtoF(text);
    // floor is needed again below as the key for the project's heights, so this read has to come
    // first.
    std::wstring floor, floorHeight;
    if (KxceComn_GetFloor(&floor, &floorHeight) == 0)
        m_values.upperRange = host::WtoF(floorHeight);
    std::wstring project;
    if (KxceComn_GetProject(&project, host::WorkingDatabase()) == 0 && !project.empty()) {
        std::wstring storey, ceiling;
        // Here a true result means success, unlike the reads above, where 0 does. The project's
        // storey height then replaces the floor height taken before; if the lookup fails, that one
        // remains.
        if (KxPrj_GetFloorHeight(project.c_str(), floor.c_str(), &storey, &ceiling)) {
            m_values.upperRange = host::WtoF(storey);
            m_values.ceiling = host::WtoF(ceiling);
        }
    }
    m_values.textSide = tarvo::section_with::SectionWithMemories().SectionTextSide;
}

const std::vector<std::wstring>& CSecWith::MarkScales()
{
    // The scales are kept as text because they are matched against the frame scale and the typed
    // text, not calculated with.
    static const std::vector<std::wstring> scales = {L"10",  L"20",  L"30", L"50",
                                                     L"100", L"200", L"300"};
    return scales;
}

bool CSecWith::OnInit()
{
    (void)host::Dialog::OnInit();
    // For the add-in interface: no arbitrary direction.
    const bool addin = tarvo::section::PipeSections().addinSectionFlag != 0;
    const host::WindowHandle directions = Item(ids::kDirectionCombo);
    FillSecWithCombo(directions,
                     std::vector<std::wstring>(std::begin(kSecWithDirections),
                                               std::end(kSecWithDirections) - (addin ? 1 : 0)));
    std::wstring stored;
    // The direction is stored as its displayed text, not as an index. A stored text that is not in
    // the list, such as the arbitrary direction when the add-in list lacks it, selects the first
    // entry.
    const int index = KxComn_readConfig(stored, nullptr, kSectionConfig, L"DIRCTION") == 0
                          ? FindSecWithEntry(directions, stored)
                          : -1;
    SelectSecWithEntry(directions, index >= 0 ? index : 0);
    // Must be filled before ShowSymbolGroup, since FillSymbolScale looks up its selection in this
    // list.
    FillSecWithCombo(Item(ids::kMarkScaleCombo), MarkScales());
    if (addin)
        ShowReducedForm();
    else if (ShowSymbolGroup())
        return true;
    // Reached for the add-in and whenever the symbol group is not shown. These controls lie beyond
    // the cut, where they would still take the keyboard focus if left enabled.
    for (const int id : {ids::kLetterCombo, ids::kMarkScaleCombo, ids::kMakeMarkButton,
                         ids::kFromMarkButton})
        (void)Item(id).Enable(false);
    CutAtSymbolSeparator();
    return true;
}

void CSecWith::ShowReducedForm()
{
    // The controls are hidden, not removed, so ExchangeData still finds them and transfers the
    // defaults they hold.
    for (const int id : {ids::kUpperRangeEdit, ids::kLowerRangeEdit, ids::kCeilingEdit,
                         ids::kTextSizeEdit, ids::kCeilingLabel, ids::kUpperLabel,
                         ids::kLowerLabel, ids::kTextSizeLabel, ids::kFloorLabel, ids::kRangeFrame,
                         ids::kTextFrame, ids::kButtonSeparator})
        HideSecWithControl(Item(id));
    MoveSecWithControl(Item(ids::kDirectionLabel), kReducedLabelAt);
    MoveSecWithControl(Item(ids::kDirectionCombo), kReducedDirectionAt);
    MoveSecWithControl(Item(host::kIdOk), kReducedOkAt);
    MoveSecWithControl(Item(host::kIdCancel), kReducedCancelAt);
    // Only the lower edge moves: a window with its top at 200 then ends at 308. The width is set
    // afterwards by CutAtSymbolSeparator.
    const host::RectPx was = Handle().PlacedRect();
    (void)Handle().Place({was.left, was.top, was.right, was.top + kReducedHeightPx});
}

// The symbol group when symbols are on and their files are there: true when it is shown whole.
bool CSecWith::ShowSymbolGroup()
{
    // With the option off the group is left out without a message; a missing file is reported.
    // OnInit treats both alike.
    if (!tarvo::Contains(tarvo::ReadOption(L"SECTION_KIGO"), L"ON"))
        return false;
    const std::wstring system = tarvo::SystemFolder();
    // The order counts: entry 0 is read as the letter table, and entries 1 and 2 become the left
    // and right symbol paths.
    const std::wstring files[] = {host::Format(kLetterTable, system),
                                  host::Format(kLeftSymbolDrawing, system),
                                  host::Format(kRightSymbolDrawing, system)};
    for (const std::wstring& file : files) {
        // The loop stops at the first file that is not there, so the user gets one message even if
        // several are missing.
        if (SecWithFileExists(file))
            continue;
        (void)host::ShowMessageBox(Handle(), host::Format(kSymbolFileMissing, file),
                                   tarvo::LoadText(tarvo::res::kCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return false;
    }
    const host::WindowHandle letters = Item(ids::kLetterCombo);
    FillSecWithCombo(letters, tarvo::section_with::ReadSectionLetters(files[0]));
    // With nothing remembered, or a letter no longer in the table, the first letter is selected.
    const int letter =
        FindSecWithEntry(letters, tarvo::section_with::SectionWithMemories().SectionSymbolLetter);
    SelectSecWithEntry(letters, letter >= 0 ? letter : 0);
    FillSymbolScale();
    m_leftSymbolPath = files[1];
    m_rightSymbolPath = files[2];
    Item(host::kIdOk).SetText(L"生成");
    (void)host::Send(Item(m_values.textSide == 0 ? ids::kUpperSideRadio : ids::kLowerSideRadio),
                     host::msg::kButtonSetCheck, host::kChecked);
    return true;
}

void CSecWith::FillSymbolScale()
{
    const host::WindowHandle scales = Item(ids::kMarkScaleCombo);
    std::wstring frameScale;
    // Without a frame scale the first entry, 10, is selected and a remembered scale is not looked
    // at.
    if (GetDrawingFrameScale(nullptr, &frameScale, nullptr) != 0 || frameScale.empty()) {
        SelectSecWithEntry(scales, 0);
        return;
    }
    const std::wstring& remembered = tarvo::section_with::SectionWithMemories().SectionSymbolScale;
    // The scale used for the last mark goes before the frame scale, which serves only until one
    // has been remembered.
    const std::wstring shown = remembered.empty() ? frameScale : remembered;
    const int index = FindSecWithEntry(scales, shown);
    // A scale outside the list, such as 150, is put into the edit part as text, so it is kept and
    // not rounded to an entry.
    if (index >= 0)
        SelectSecWithEntry(scales, index);
    else
        scales.SetText(shown);
}

void CSecWith::CutAtSymbolSeparator()
{
    // Completes the disabling begun in OnInit: the radios also lie beyond the new right edge.
    for (const int id : {ids::kUpperSideRadio, ids::kLowerSideRadio})
        (void)Item(id).Enable(false);
    const host::RectPx separator = Item(ids::kSymbolSeparator).ScreenRect();
    // Read at this point so that a height already reduced by ShowReducedForm is kept; just the
    // right edge moves, to the separator's left side.
    const host::RectPx was = Handle().PlacedRect();
    (void)Handle().Place({was.left, was.top, separator.left, was.bottom});
}

void CSecWith::ExchangeData(host::DataExchange& exchange)
{
    // The pointer lets one exchange routine serve two targets: TakeValues points it at its own
    // copy for a read and back at m_values afterwards.
    Values& values = *m_exchanged;
    exchange.RealRange(ids::kLowerRangeEdit, values.lowerRange, -kSecWithRangeLimit,
                       kSecWithRangeLimit);
    exchange.RealRange(ids::kUpperRangeEdit, values.upperRange, -kSecWithRangeLimit,
                       kSecWithRangeLimit);
    exchange.RealRange(ids::kCeilingEdit, values.ceiling, -kSecWithRangeLimit,
                       kSecWithRangeLimit);
    // The lower bound is 0.1, not the negative limit used for the heights, so a text size of zero
    // or less is refused.
    exchange.RealRange(ids::kTextSizeEdit, values.textSize, 0.1, kSecWithRangeLimit);
    exchange.Text(ids::kLetterCombo, values.letter);
    exchange.Text(ids::kMarkScaleCombo, values.scale);
    // The radio exchange works on a local because it yields -1 when neither button is checked; the
    // side known before is then kept.
    int side = values.textSide;
    exchange.Radio(ids::kUpperSideRadio, side);
    if (side >= 0)
        values.textSide = side;
}

bool CSecWith::TakeValues()
{
    // Into a copy first: a value out of range leaves every value as it was, and the controls
    // keep what the user typed.
    Values taken = m_values;
    m_exchanged = &taken;
    const bool ok = TransferData(true);
    // Restored before anything else, on failure too, because taken is a local and the pointer must
    // not outlive it.
    m_exchanged = &m_values;
    if (ok)
        m_values = taken;
    return ok;
}

void CSecWith::OnAccept()
{
    (void)KxceComn_GetDirectionCode(Handle(), ids::kDirectionCombo, m_directionCode);
    // The settings for the next run are stored from what the boxes hold, also when a value is
    // out of range and the dialog stays open.
    const double lower = host::WtoF(Item(ids::kLowerRangeEdit).Text());
    const double textSize = host::WtoF(Item(ids::kTextSizeEdit).Text());
    (void)KxComn_writeConfig(kSectionConfig, L"BOTTOM",
                             host::Format(L"%d", static_cast<int>(lower)).c_str(), nullptr);
    (void)KxComn_writeConfig(kSectionConfig, L"DIRCTION", Item(ids::kDirectionCombo).Text().c_str(),
                             nullptr);
    (void)KxComn_writeConfig(kSectionConfig, L"TXHEIGHT", PipeComn_FormatNumber2(textSize).c_str(),
                             nullptr);
    // The dialog closes only with valid values. By now the direction code and the settings are
    // already taken, whatever this returns.
    if (TakeValues())
        End(host::kIdOk);
}

void CSecWith::OnMakeSectionSymbol()
{
    // The numbers are checked before the letter and scale, so a range error is dealt with first
    // and nothing is remembered.
    if (!TakeValues())
        return;
    // The letter is tested before the scale, so with both empty only the letter's message appears.
    const wchar_t* missing = m_values.letter.empty()  ? kNoSymbolLetter
                             : m_values.scale.empty() ? kNoSymbolScale
                                                      : nullptr;
    if (missing != nullptr) {
        (void)host::ShowMessageBox(Handle(), missing, tarvo::LoadText(tarvo::res::kCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    // Written only once both texts are present, so an abandoned or refused attempt does not change
    // what the next dialog offers.
    auto& memory = tarvo::section_with::SectionWithMemories();
    memory.SectionSymbolLetter = m_values.letter;
    memory.SectionSymbolScale = m_values.scale;
    // This result code is what distinguishes the button from OK and from making a section by an
    // existing mark.
    End(ids::kMakeMarkResult);
}

void CSecWith::OnMakeWithSymbol()
{
    if (!TakeValues())
        return;
    // Only the text side is remembered on this path; the letter and scale are neither required nor
    // stored, since they matter for making a mark.
    tarvo::section_with::SectionWithMemories().SectionTextSide = m_values.textSide;
    End(ids::kFromMarkResult);
}

host::LResult CSecWith::OnMessage(host::Message& m)
{
    // A command message carries the notification in the high word of wParam and the control's id
    // in the low word; testing the first keeps other notifications from starting a button's
    // action.
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kButtonClicked)) {
        const auto id = static_cast<int>(host::LowWord(m.wParam));
        if (id == ids::kMakeMarkButton) {
            OnMakeSectionSymbol();
            // Zero reports the click as handled, so the base class does not see it again.
            return 0;
        }
        if (id == ids::kFromMarkButton) {
            OnMakeWithSymbol();
            return 0;
        }
    }
    // Everything else, the OK and cancel buttons included, takes the base dialog's normal path.
    return host::Dialog::OnMessage(m);
}
