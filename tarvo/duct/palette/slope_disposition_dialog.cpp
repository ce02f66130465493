// Dialog 585: its template, the two hopper kinds offered for the elbow's shape, the fields
// following the chosen kind, and the entries checked on OK.
#include "tarvo/duct/palette/slope_disposition_dialog.h"

#include "tarvo/duct/palette/slope_disposition_pictures.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/dialog_template.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/icon.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_centring.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

namespace slope_ids = tarvo::routeedit::slope_disposition;

// The kinds by the elbow's shape: the first and the second radio button.
constexpr std::array<const wchar_t*, 2> kRectKindTexts = {L"角ホッパー", L"角丸ホッパー"};
constexpr std::array<const wchar_t*, 2> kRoundKindTexts = {L"丸ホッパー", L"丸角ホッパー"};
constexpr int kRoundFirstKind = 2;

constexpr wchar_t kWidthTitle[] = L"直ダクト W";
constexpr wchar_t kDiameterTitle[] = L"直ダクト D";
constexpr wchar_t kHeightTitle[] = L"直ダクト H";
constexpr wchar_t kDistanceTitle[] = L"部品間距離";
constexpr wchar_t kLengthTitle[] = L"拡大縮小 L寸";
constexpr wchar_t kHeightDiffTitle[] = L"高さ差分";

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

void SetChecked(const host::WindowHandle& button, bool checked)
{
    (void)host::Send(button, host::msg::kButtonSetCheck, checked ? 1 : 0, 0);
}

bool IsChecked(const host::WindowHandle& button)
{
    return host::Send(button, host::msg::kButtonGetCheck, 0, 0) == host::kChecked;
}

void ShowItem(const host::WindowHandle& item, bool shown)
{
    (void)item.Show(shown ? host::ShowCommand::Normal : host::ShowCommand::Hide);
}

// The index of the checked button of a row (0 when none is).
template <std::size_t N>
int CheckedIndex(const CSlopeDispositionDlg& dialog, const int (&ids)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (IsChecked(dialog.Item(ids[i])))
            return static_cast<int>(i);
    return 0;
}

}  // namespace

namespace tarvo::routeedit {

host::DialogTemplate SlopeDispositionTemplate()
{
    using namespace host::style;
    namespace s = slope_disposition;
    host::DialogTemplate t;
    t.id = s::kTemplateId;
    t.caption = L"ダクト勾配配置";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 290, 196};
    const unsigned edit = kBorder | kEditAutoHScroll | kTabStop;
    const unsigned radio = kButtonAutoRadio | kTabStop;
    const unsigned picture = kLabelBitmap | kBorder;
    constexpr int kStatic = -1;
    t.items = {
        {s::kRectPicture, L"Static", L"", {8, 8, 120, 72}, picture},
        {s::kRoundPicture, L"Static", L"", {8, 8, 120, 72}, picture},
        {s::kFirstKindRadio, L"Button", L"", {134, 18, 144, 28}, radio | kGroup},
        {s::kFirstKindLabel, L"Static", L"角ホッパー", {146, 18, 206, 28}},
        {s::kSecondKindRadio, L"Button", L"", {210, 18, 220, 28}, radio},
        {s::kSecondKindLabel, L"Static", L"角丸ホッパー", {222, 18, 280, 28}},
        {s::kHopperFrame, L"Button", L"ホッパー種類", {128, 4, 282, 34}, kButtonGroupBox | kGroup},
        {s::kWidthLabel, L"Static", kWidthTitle, {128, 40, 186, 50}},
        {s::kWidthEdit, L"Edit", L"", {190, 38, 250, 50}, edit | kGroup},
        {s::kHeightLabel, L"Static", kHeightTitle, {128, 56, 186, 66}},
        {s::kHeightEdit, L"Edit", L"", {190, 54, 250, 66}, edit},
        {kStatic, L"Static", kDistanceTitle, {128, 72, 186, 82}},
        {s::kDistanceEdit, L"Edit", L"", {190, 70, 250, 82}, edit},
        {kStatic, L"Static", kLengthTitle, {128, 88, 186, 98}},
        {s::kLengthEdit, L"Edit", L"", {190, 86, 250, 98}, edit},
        {kStatic, L"Static", kHeightDiffTitle, {128, 104, 186, 114}},
        {s::kHeightDiffEdit, L"Edit", L"", {190, 102, 250, 114}, edit},
        {s::kVerticalCheck,
         L"Button",
         L"垂直方向",
         {8, 104, 100, 114},
         kButtonAutoCheckBox | kTabStop},
        {s::kPlanLabel, L"Static", L"平面", {10, 134, 40, 144}},
        {s::kPlanRadios[0], L"Button", L"", {44, 134, 54, 144}, radio | kGroup},
        {s::kPlanIcons[0], L"Static", L"", {56, 132, 96, 146}, picture},
        {s::kPlanRadios[1], L"Button", L"", {124, 134, 134, 144}, radio},
        {s::kPlanIcons[1], L"Static", L"", {136, 132, 176, 146}, picture},
        {s::kPlanRadios[2], L"Button", L"", {204, 134, 214, 144}, radio},
        {s::kPlanIcons[2], L"Static", L"", {216, 132, 256, 146}, picture},
        {s::kSectionLabel, L"Static", L"断面", {10, 154, 40, 164}},
        {s::kSectionRadios[0], L"Button", L"", {44, 154, 54, 164}, radio | kGroup},
        {s::kSectionIcons[0], L"Static", L"", {56, 152, 96, 166}, picture},
        {s::kSectionRadios[1], L"Button", L"", {124, 154, 134, 164}, radio},
        {s::kSectionIcons[1], L"Static", L"", {136, 152, 176, 166}, picture},
        {s::kSectionRadios[2], L"Button", L"", {204, 154, 214, 164}, radio},
        {s::kSectionIcons[2], L"Static", L"", {216, 152, 256, 166}, picture},
        {s::kAlignFrame, L"Button", L"面合わせ位置", {4, 120, 286, 172}, kButtonGroupBox | kGroup},
        {host::kIdOk,
         L"Button",
         L"OK",
         {170, 178, 224, 192},
         kButtonDefaultPush | kTabStop | kGroup},
        {host::kIdCancel, L"Button", L"キャンセル", {230, 178, 284, 192}, kTabStop},
    };
    return t;
}

bool IsRoundStraightKind(int hopperKind)
{
    return hopperKind == 1 || hopperKind == 2;
}

std::wstring WholeNumberRefusal(const std::wstring& text, const std::wstring& title)
{
    if (std::all_of(text.begin(), text.end(), IsDigit))
        return {};
    return host::Format(L"[%s]には、整数値を入力してください。", title.c_str());
}

std::wstring NumberRefusal(const std::wstring& text, const std::wstring& title)
{
    if (!std::all_of(text.begin(), text.end(), [](wchar_t c) { return IsDigit(c) || c == L'.'; }))
        return host::Format(L"[%s]には、数値を入力してください。", title.c_str());
    if (std::count(text.begin(), text.end(), L'.') > 1)
        return host::Format(L"[%s]の入力データが不正です。", title.c_str());
    return {};
}

}  // namespace tarvo::routeedit

CSlopeDispositionDlg::CSlopeDispositionDlg(host::Window* parent)
    : host::Dialog(tarvo::routeedit::SlopeDispositionTemplate(), parent)
{
}

CSlopeDispositionDlg::~CSlopeDispositionDlg()
{
    DropPictures();
}

void CSlopeDispositionDlg::DropPictures()
{
    for (const host::IconHandle picture : m_pictures)
        (void)host::DestroyIcon(picture);
    m_pictures.clear();
}

void CSlopeDispositionDlg::ShowPicture(int id, const host::Bitmap& picture)
{
    const host::IconHandle icon = host::CreateIconFromImage(picture);
    m_pictures.push_back(icon);
    (void)host::Send(Item(id), host::msg::kLabelSetImage, host::kImageBitmap,
                     static_cast<host::LParam>(icon));
}

void CSlopeDispositionDlg::DrawPictures()
{
    DropPictures();
    const int run = Round() ? slope_ids::kRoundPicture : slope_ids::kRectPicture;
    ShowPicture(run, tarvo::routeedit::DrawSlopeRunPicture(Round(), Item(run).ClientRect().Size()));
    for (int i = 0; i < 3; ++i)
        for (int id : {slope_ids::kPlanIcons[i], slope_ids::kSectionIcons[i]})
            ShowPicture(id, tarvo::routeedit::DrawAlignmentPicture(i, Item(id).ClientRect().Size()));
}

int CSlopeDispositionDlg::DoModal(int round, bool offerVertical)
{
    roundMode = round;
    ductWidth = ductHeight = partDistance = lengthScale = heightDifference = 0.0;
    showVertical = offerVertical ? 1 : 0;
    vertical = planAlignment = hopperKind = sectionAlignment = -1;
    return RunModal() == host::kIdOk ? 1 : 0;
}

bool CSlopeDispositionDlg::OnInit()
{
    ShowItem(Item(slope_ids::kRectPicture), !Round());
    ShowItem(Item(slope_ids::kRoundPicture), Round());
    DrawPictures();
    const auto& kinds = Round() ? kRoundKindTexts : kRectKindTexts;
    Item(slope_ids::kFirstKindLabel).SetText(kinds[0]);
    Item(slope_ids::kSecondKindLabel).SetText(kinds[1]);
    ShowItem(Item(slope_ids::kVerticalCheck), showVertical != 0);
    for (int id : {slope_ids::kWidthEdit, slope_ids::kHeightEdit, slope_ids::kDistanceEdit,
                   slope_ids::kLengthEdit, slope_ids::kHeightDiffEdit})
        Item(id).SetText(L"0");
    SetChecked(Item(slope_ids::kVerticalCheck), false);
    for (int i = 0; i < 3; ++i) {
        SetChecked(Item(slope_ids::kPlanRadios[i]), i == 0);
        SetChecked(Item(slope_ids::kSectionRadios[i]), i == 0);
    }
    SetChecked(Item(slope_ids::kFirstKindRadio), true);
    SetChecked(Item(slope_ids::kSecondKindRadio), false);
    ShowChosenKind();
    (void)host::CentreWindowOver(Handle(), host::MainWindow());
    return true;
}

bool CSlopeDispositionDlg::SecondKindChosen() const
{
    return IsChecked(Item(slope_ids::kSecondKindRadio));
}

host::LResult CSlopeDispositionDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kButtonClicked)) {
        const auto id = static_cast<int>(host::LowWord(m.wParam));
        if (id == slope_ids::kFirstKindRadio || id == slope_ids::kSecondKindRadio) {
            const host::LResult result = host::Dialog::OnMessage(m);
            SetChecked(Item(id == slope_ids::kFirstKindRadio ? slope_ids::kSecondKindRadio
                                                             : slope_ids::kFirstKindRadio),
                       false);
            ShowChosenKind();
            return result;
        }
    }
    return host::Dialog::OnMessage(m);
}

void CSlopeDispositionDlg::ShowChosenKind()
{
    const bool second = SecondKindChosen();
    // A round straight duct: 角丸ホッパー on a rectangular elbow, 丸ホッパー on a round one.
    const bool roundDuct = Round() ? !second : second;
    Item(slope_ids::kWidthLabel).SetText(roundDuct ? kDiameterTitle : kWidthTitle);
    ShowItem(Item(slope_ids::kHeightLabel), !roundDuct);
    ShowItem(Item(slope_ids::kHeightEdit), !roundDuct);
    // A round elbow's alignments and L size matter only to 丸角ホッパー.
    const bool aligned = !Round() || second;
    std::vector<int> alignment = {slope_ids::kAlignFrame, slope_ids::kPlanLabel,
                                  slope_ids::kSectionLabel};
    for (int i = 0; i < 3; ++i)
        for (int id : {slope_ids::kPlanRadios[i], slope_ids::kPlanIcons[i],
                       slope_ids::kSectionRadios[i], slope_ids::kSectionIcons[i]})
            alignment.push_back(id);
    for (int id : alignment)
        ShowItem(Item(id), aligned);
    (void)Item(slope_ids::kLengthEdit).Enable(aligned);
}

void CSlopeDispositionDlg::OnAccept()
{
    struct Entry {
        int id;
        std::wstring title;
        bool whole;
        double* value;
    };
    const Entry entries[] = {
        {slope_ids::kWidthEdit, Item(slope_ids::kWidthLabel).Text(), true, &ductWidth},
        {slope_ids::kHeightEdit, kHeightTitle, true, &ductHeight},
        {slope_ids::kDistanceEdit, kDistanceTitle, false, &partDistance},
        {slope_ids::kLengthEdit, kLengthTitle, true, &lengthScale},
        {slope_ids::kHeightDiffEdit, kHeightDiffTitle, true, &heightDifference},
    };
    for (const Entry& entry : entries) {
        const std::wstring text = Item(entry.id).Text();
        const std::wstring refusal = entry.whole
                                         ? tarvo::routeedit::WholeNumberRefusal(text, entry.title)
                                         : tarvo::routeedit::NumberRefusal(text, entry.title);
        if (!refusal.empty()) {
            (void)host::ShowMessageBox(Handle(), refusal, Template().caption,
                                       host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
            Item(entry.id).TakeFocus();
            return;
        }
    }
    for (const Entry& entry : entries) {
        const std::wstring text = Item(entry.id).Text();
        *entry.value = text.empty() ? 0.0 : host::WtoF(text);
    }
    if (showVertical != 0)
        vertical = IsChecked(Item(slope_ids::kVerticalCheck)) ? 1 : 0;
    const bool second = SecondKindChosen();
    hopperKind = (Round() ? kRoundFirstKind : 0) + (second ? 1 : 0);
    if (!Round() || second) {
        planAlignment = CheckedIndex(*this, slope_ids::kPlanRadios);
        sectionAlignment = CheckedIndex(*this, slope_ids::kSectionRadios);
    }
    End(host::kIdOk);
}
