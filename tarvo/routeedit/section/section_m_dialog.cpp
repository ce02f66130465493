// Dialog 10100: its template, the BM list, the number boxes and the direction buttons.
#include "tarvo/routeedit/section/section_m_dialog.h"

#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/dialog_controls.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog_template.h"
#include "host/ui/edit_box.h"
#include "host/ui/icon.h"
#include "host/ui/image.h"
#include "host/ui/image_list.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/module_bitmaps.h"
#include "host/ui/module_image_list.h"

#include <array>
#include <utility>

namespace {

namespace basin_ids = tarvo::section::basin_dialog;
namespace basin_ctl = tarvo::duct::controls;

// Builds and runs the modal dialog that collects the settings of a catch-basin section. OnInit
// fills the boxes from defaults and the preset BM; after that, notices arriving in OnMessage copy
// each changed control into the public members, which the caller reads once the dialog has closed.
// Numbers are taken when a box loses the focus, the direction when its button is clicked. OnAccept
// writes the BM into the drawing's level record before it ends the dialog. The direction pictures
// are drawn in code when the module holds no strip.
constexpr int kBasinIconPx = 16;
constexpr wchar_t kBasinDefaultBenchmark[] = L"10000";
// The direction buttons in the order of SectionDirection.
constexpr std::array<int, 4> kBasinDirectionButtons = {basin_ids::kRightButton,
                                                       basin_ids::kLeftButton,
                                                       basin_ids::kUpButton,
                                                       basin_ids::kDownButton};

// A number box's text as the dialog shows it: "%f" with trailing zeros dropped, one digit kept.
std::wstring BasinNumberText(double value)
{
    // "%f" gives six decimals before the trimming: 1.6 becomes "1.600000" and then "1.6", and 2
    // ends as "2.0".
    std::wstring text = host::Format(L"%f", value);
    DuctCore_TrimDecimalText(text, false);
    return text;
}

// An arrow of the direction strip: a shaft and a head, pointing along (dx, dy).
void DrawBasinArrow(host::Bitmap& strip, int index, int dx, int dy)
{
    constexpr host::Rgba kInk{0, 0, 0, 255};
    const int origin = index * kBasinIconPx;
    const int mid = kBasinIconPx / 2;
    auto dot = [&](int along, int across) {
        // along: from -6 (tail) to 6 (tip); across: off the shaft.
        const int x = mid + along * dx - across * dy;
        const int y = mid + along * dy + across * dx;
        strip.Set(origin + x, y, kInk);
    };
    for (int along = -6; along <= 6; ++along)
        dot(along, 0);
    // The head is two diagonals going back from the tip, four dots on either side of the shaft.
    for (int back = 1; back <= 4; ++back) {
        dot(6 - back, back);
        dot(6 - back, -back);
    }
}

}  // namespace

namespace tarvo::section::basin_dialog {

host::DialogTemplate SectionMTemplate()
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = kTemplateId;
    t.caption = L"桝縦断面図作成";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 200, 118};
    const unsigned edit = kBorder | kEditAutoHScroll | kTabStop;
    // Check boxes drawn as push buttons, so that the chosen direction stays pressed in. They
    // toggle by themselves on a click; PressDirection then sets all four again.
    const unsigned direction = kButtonAutoCheckBox | kButtonPushLike | kButtonIcon | kTabStop;
    // The labels share -1 because no code looks them up by id.
    constexpr int kStatic = -1;
    // Rectangles are left, top, right, bottom in dialog units. The combo box's bottom of 120
    // includes its dropped list, which is why it overlaps the rows below. kGroup on → and on 実行
    // bounds the direction buttons as one group for the arrow keys.
    t.items = {
        {kStatic, L"Static", L"基準地盤面 BM：", {8, 9, 70, 19}},
        {kBenchmarkCombo, L"ComboBox", L"", {72, 7, 150, 120},
         kComboDropDown | kComboSort | kVScroll | kTabStop | kGroup},
        {kStatic, L"Static", L"倍率：", {8, 29, 40, 39}},
        {kStatic, L"Static", L"横", {42, 29, 52, 39}},
        {kHorizontalEdit, L"Edit", L"", {54, 27, 90, 39}, edit},
        {kStatic, L"Static", L"縦", {100, 29, 110, 39}},
        {kVerticalEdit, L"Edit", L"", {112, 27, 148, 39}, edit},
        {kStatic, L"Static", L"文字高さ：", {8, 47, 52, 57}},
        {kTextHeightEdit, L"Edit", L"", {54, 45, 90, 57}, edit},
        {kStatic, L"Static", L"文字幅：", {8, 63, 52, 73}},
        {kCharPitchEdit, L"Edit", L"", {54, 61, 90, 73}, edit},
        {kStatic, L"Static", L"行間隔：", {8, 79, 52, 89}},
        {kLinePitchEdit, L"Edit", L"", {54, 77, 90, 89}, edit},
        {kStatic, L"Static", L"指定方向：", {100, 47, 148, 57}},
        {kRightButton, L"Button", L"→", {100, 59, 120, 73}, direction | kGroup},
        {kLeftButton, L"Button", L"←", {124, 59, 144, 73}, direction},
        {kUpButton, L"Button", L"↑", {148, 59, 168, 73}, direction},
        {kDownButton, L"Button", L"↓", {172, 59, 192, 73}, direction},
        {host::kIdOk, L"Button", L"実行", {84, 98, 136, 112},
         kButtonDefaultPush | kTabStop | kGroup},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {140, 98, 192, 112}, kTabStop},
    };
    return t;
}

const std::vector<std::wstring>& BenchmarkEntries()
{
    // Built on the first call and shared afterwards; callers get a reference to the one list.
    static const std::vector<std::wstring> entries = [] {
        std::vector<std::wstring> list;
        for (int level = 1000; level <= 10000; level += 1000)
            list.push_back(std::to_wstring(level));
        // Starts at 15000 because the first loop already gave 10000; together they make 10 + 18 =
        // 28 entries.
        for (int level = 15000; level <= 100000; level += 5000)
            list.push_back(std::to_wstring(level));
        return list;
    }();
    return entries;
}

void RegisterDirectionBitmap()
{
    const host::ModuleHandle module = host::ThisModule();
    // A strip the module already holds is kept, so opening the dialog again draws nothing new.
    if (host::LoadModuleBitmap(module, kDirectionBitmap))
        return;
    // Four cells of 16 pixels make the strip 64 wide. The white ground must match the mask colour
    // SetDirectionIcons passes when it loads the strip.
    host::Bitmap strip(4 * kBasinIconPx, kBasinIconPx, host::Rgba{255, 255, 255, 255});
    DrawBasinArrow(strip, 0, 1, 0);   // →
    DrawBasinArrow(strip, 1, -1, 0);  // ←
    DrawBasinArrow(strip, 2, 0, -1);  // ↑
    DrawBasinArrow(strip, 3, 0, 1);   // ↓
    (void)host::RegisterModuleBitmap(module, kDirectionBitmap, std::move(strip));
}

}  // namespace tarvo::section::basin_dialog

CSectionMDlg::CSectionMDlg(host::Window* parent)
    : host::Dialog(tarvo::section::basin_dialog::SectionMTemplate(), parent)
{
}

CSectionMDlg::~CSectionMDlg()
{
    // The buttons only borrow the icon handles, so the dialog has to keep them until it goes away
    // and destroy them itself.
    for (const std::uintptr_t icon : m_icons)
        (void)host::DestroyIcon(icon);
}

bool CSectionMDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    // The entries in their listed order, although the box sorts what it adds: each goes at the
    // end; a BM that is no entry goes on top.
    const host::WindowHandle benchmark = Item(basin_ids::kBenchmarkCombo);
    // Covers a caller that preset no BM: the box then opens on 10000.
    if (m_benchmarkText.empty())
        m_benchmarkText = kBasinDefaultBenchmark;
    for (const std::wstring& entry : basin_ids::BenchmarkEntries())
        (void)basin_ctl::Insert(benchmark, -1, entry);
    // Searched once the list is filled. A preset of 7000 is found at index 6; 7500 is not in the
    // list, so it is inserted at index 0 and selected there.
    int chosen = basin_ctl::FindExact(benchmark, m_benchmarkText);
    if (chosen < 0)
        chosen = basin_ctl::Insert(benchmark, 0, m_benchmarkText);
    basin_ctl::Select(benchmark, chosen);

    // The numbers start from these values whatever the caller put into the members; of the
    // settings, only the BM text can be preset.
    m_horizontalScale = m_verticalScale = 1.0;
    m_textHeight = 2.0;
    m_charPitch = 1.6;
    m_linePitch = 3.0;
    const std::pair<int, double> numbers[] = {{basin_ids::kHorizontalEdit, m_horizontalScale},
                                              {basin_ids::kVerticalEdit, m_verticalScale},
                                              {basin_ids::kTextHeightEdit, m_textHeight},
                                              {basin_ids::kCharPitchEdit, m_charPitch},
                                              {basin_ids::kLinePitchEdit, m_linePitch}};
    // Taking each box's text straight back fills the matching text member as well, so the caller
    // finds valid texts even if the user never enters a box.
    for (const auto& [id, value] : numbers) {
        Item(id).SetText(BasinNumberText(value));
        TakeNumberText(id);
    }
    PressDirection(basin_ids::kRightButton);
    SetDirectionIcons();
    return true;
}

void CSectionMDlg::SetDirectionIcons()
{
    basin_ids::RegisterDirectionBitmap();
    host::ImageList strip;
    const int count = host::LoadModuleImageList(strip, host::ThisModule(),
                                                basin_ids::kDirectionBitmap, kBasinIconPx,
                                                host::Rgb{255, 255, 255});
    if (count < static_cast<int>(kBasinDirectionButtons.size()))
        return;  // the buttons keep their texts and all four stay usable
    for (std::size_t i = 0; i < kBasinDirectionButtons.size(); ++i) {
        // The strip is extracted in the order of the button array, which is also the order
        // RegisterDirectionBitmap draws in; changing one means changing the other.
        m_icons.push_back(strip.ExtractIcon(static_cast<int>(i)));
        (void)host::Send(Item(kBasinDirectionButtons[i]), host::msg::kButtonSetImage,
                         host::kImageIcon, static_cast<host::LParam>(m_icons.back()));
    }
    // Only → and ← are offered.
    for (const int id : {basin_ids::kUpButton, basin_ids::kDownButton}) {
        basin_ctl::Show(Item(id), false);
        basin_ctl::Enable(Item(id), false);
    }
}

void CSectionMDlg::PressDirection(int buttonId)
{
    // Goes over all four buttons so that one stays pressed and the rest are released. Clicking the
    // pressed button again would let it pop out by its own toggle; this presses it back in. The
    // button's index is the value stored in SectionDirection.
    for (std::size_t i = 0; i < kBasinDirectionButtons.size(); ++i) {
        const bool pressed = kBasinDirectionButtons[i] == buttonId;
        basin_ctl::SetCheck(Item(kBasinDirectionButtons[i]), pressed);
        if (pressed)
            SectionDirection = static_cast<int>(i);
    }
}

void CSectionMDlg::TakeNumberText(int editId)
{
    // The number is kept as typed while the text is rounded to six decimals. Typing 1.23456789
    // shows "1.234568" with the member still at 1.23456789, until the next loss of focus reads the
    // shorter text.
    const double value = host::WtoF(Item(editId).Text());
    const std::wstring text = BasinNumberText(value);
    Item(editId).SetText(text);
    switch (editId) {
        case basin_ids::kHorizontalEdit:
            m_horizontalScale = value;
            m_horizontalText = text;
            break;
        case basin_ids::kVerticalEdit:
            m_verticalScale = value;
            m_verticalText = text;
            break;
        case basin_ids::kTextHeightEdit:
            m_textHeight = value;
            m_textHeightText = text;
            break;
        case basin_ids::kCharPitchEdit:
            m_charPitch = value;
            m_charPitchText = text;
            break;
        case basin_ids::kLinePitchEdit:
            m_linePitch = value;
            m_linePitchText = text;
            break;
        default:
            break;
    }
}

void CSectionMDlg::OnBenchmarkNotice(int notice)
{
    const host::WindowHandle benchmark = Item(basin_ids::kBenchmarkCombo);
    if (notice == host::notify::kComboSelChange) {
        // At this notice the edit part still shows the former text, so the level is read from the
        // selected list entry.
        m_benchmarkText = basin_ctl::SelectedText(benchmark);
    } else if (notice == host::notify::kComboKillFocus) {
        // A typed level becomes a whole-number entry of the list, in the list's order.
        m_benchmarkText = host::Format(L"%d", host::WtoI(benchmark.Text()));
        const int index = basin_ctl::AddNumber(benchmark, m_benchmarkText, 0);
        basin_ctl::Select(benchmark, index);
    } else if (notice == host::notify::kComboEditChange) {
        // Keeps the raw text while the user types, so that OnAccept has it when Enter is pressed
        // before the box has lost the focus.
        m_benchmarkText = benchmark.Text();
    }
}

host::LResult CSectionMDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand) {
        // A command message carries the control's id in the low word of wParam and the notice in
        // the high word.
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int notice = static_cast<int>(host::HighWord(m.wParam));
        if (id == basin_ids::kBenchmarkCombo) {
            OnBenchmarkNotice(notice);
        } else if (notice == host::notify::kEditKillFocus &&
                   (id == basin_ids::kHorizontalEdit || id == basin_ids::kVerticalEdit ||
                    id == basin_ids::kTextHeightEdit || id == basin_ids::kCharPitchEdit ||
                    id == basin_ids::kLinePitchEdit)) {
            TakeNumberText(id);
        } else if (notice == host::notify::kButtonClicked) {
            for (const int button : kBasinDirectionButtons)
                if (id == button) {
                    PressDirection(id);
                    // A direction click ends here. Other commands, those of the BM and number
                    // boxes included, still go on to the base class, as do OK and Cancel.
                    return 0;
                }
        }
    }
    return host::Dialog::OnMessage(m);
}

void CSectionMDlg::OnAccept()
{
    const host::WindowHandle benchmark = Item(basin_ids::kBenchmarkCombo);
    // The selected entry; a typed level that has not become one yet is taken as typed.
    std::wstring level = basin_ctl::Selection(benchmark) >= 0 ? basin_ctl::SelectedText(benchmark)
                                                              : m_benchmarkText;
    // The record is written as a whole, so its two other values are read first and handed back
    // unchanged; the null stands in the place of the BM, which is being replaced.
    std::wstring groundDifference, seaLevelDifference;
    (void)KxceComn_GetLevel(&groundDifference, nullptr, &seaLevelDifference);
    DuctCore_TrimDecimalText(level, true);
    // A drawing without a frame has no level record to write: nothing is written.
    (void)KxceComn_SetLevel(groundDifference.c_str(), level.c_str(), seaLevelDifference.c_str());
    End(host::kIdOk);
}

int RunSectionMDlg(CSectionMDlg& dialog, const std::wstring& initialBenchmark)
{
    // An empty text leaves m_benchmarkText alone, and OnInit then falls back to its default if
    // that is empty too.
    if (!initialBenchmark.empty())
        dialog.m_benchmarkText = initialBenchmark;
    return dialog.RunModal();
}
