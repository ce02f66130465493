// Dialog 585: its template, the hopper kinds it offers and the straight duct's fields following
// the chosen kind.
#include "tarvo/routeedit/slope_disposition_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialog_template.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <array>

namespace {

namespace slope_ids = tarvo::routeedit::slope_disposition;

constexpr std::array<const wchar_t*, 4> kHopperKindTexts = {L"角ホッパー", L"角丸ホッパー",
                                                            L"丸ホッパー", L"丸角ホッパー"};
constexpr int kRoundElbowFirstKind = 2;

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
    t.rectDlu = {0, 0, 220, 190};
    const unsigned edit = kBorder | kEditAutoHScroll | kTabStop;
    const unsigned radio = kButtonAutoRadio | kTabStop;
    t.items = {
        {s::kHopperKindLabel, L"Static", L"ホッパー", {8, 10, 60, 20}},
        {s::kHopperKindList, L"ComboBox", L"", {64, 8, 150, 80}, kComboDropList | kTabStop},
        {s::kWidthLabel, L"Static", L"直ダクト W", {8, 28, 60, 38}},
        {s::kWidthEdit, L"Edit", L"", {64, 26, 120, 38}, edit},
        {s::kHeightLabel, L"Static", L"直ダクト H", {8, 44, 60, 54}},
        {s::kHeightEdit, L"Edit", L"", {64, 42, 120, 54}, edit},
        {s::kLengthLabel, L"Static", L"拡大縮小 L寸", {8, 60, 60, 70}},
        {s::kLengthEdit, L"Edit", L"", {64, 58, 120, 70}, edit},
        {s::kDistanceLabel, L"Static", L"部品間距離", {8, 76, 60, 86}},
        {s::kDistanceEdit, L"Edit", L"", {64, 74, 120, 86}, edit},
        {s::kHeightDiffLabel, L"Static", L"高さ差分", {8, 92, 60, 102}},
        {s::kHeightDiffEdit, L"Edit", L"", {64, 90, 120, 102}, edit},
        {s::kVerticalCheck, L"Button", L"垂直方向", {8, 108, 80, 118},
         kButtonAutoCheckBox | kTabStop},
        {s::kPlanLabel, L"Static", L"平面", {10, 134, 40, 144}},
        {s::kPlanCentre, L"Button", L"中心", {44, 134, 94, 144}, radio | kGroup},
        {s::kPlanCentre + 1, L"Button", L"片側", {98, 134, 148, 144}, radio},
        {s::kPlanCentre + 2, L"Button", L"反対側", {152, 134, 210, 144}, radio},
        {s::kSectionLabel, L"Static", L"断面", {10, 150, 40, 160}},
        {s::kSectionCentre, L"Button", L"中心", {44, 150, 94, 160}, radio | kGroup},
        {s::kSectionCentre + 1, L"Button", L"上面", {98, 150, 148, 160}, radio},
        {s::kSectionCentre + 2, L"Button", L"下面", {152, 150, 210, 160}, radio},
        {s::kAlignFrame, L"Button", L"面合わせ位置", {4, 122, 216, 168}, kButtonGroupBox | kGroup},
        {host::kIdOk, L"Button", L"OK", {100, 172, 154, 186},
         kButtonDefaultPush | kTabStop | kGroup},
        {host::kIdCancel, L"Button", L"キャンセル", {160, 172, 214, 186}, kTabStop},
    };
    return t;
}

bool IsRoundStraightKind(int hopperKind)
{
    return hopperKind == 1 || hopperKind == 2;
}

}  // namespace tarvo::routeedit

CSlopeDispositionDlg::CSlopeDispositionDlg(host::Window* parent)
    : host::Dialog(tarvo::routeedit::SlopeDispositionTemplate(), parent)
{
}

CSlopeDispositionDlg::~CSlopeDispositionDlg() = default;

int CSlopeDispositionDlg::DoModal(bool round, int kind)
{
    m_bRound = round;
    m_nKind = kind;
    m_nHopperKind = round ? kRoundElbowFirstKind : 0;
    return RunModal() == host::kIdOk ? 1 : 0;
}

bool CSlopeDispositionDlg::OnInit()
{
    const host::WindowHandle list = Item(slope_ids::kHopperKindList);
    for (const wchar_t* text : kHopperKindTexts)
        (void)host::Send(list, host::msg::kComboAddString, 0, host::LParamFromPointer(text));
    const bool done = host::Dialog::OnInit();
    ShowStraightShape();
    return done;
}

void CSlopeDispositionDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.ComboIndex(slope_ids::kHopperKindList, m_nHopperKind);
    exchange.Real(slope_ids::kWidthEdit, m_dW);
    exchange.Real(slope_ids::kHeightEdit, m_dH);
    exchange.Real(slope_ids::kLengthEdit, m_dLSize);
    exchange.Real(slope_ids::kDistanceEdit, m_dDistance);
    exchange.Real(slope_ids::kHeightDiffEdit, m_dHeightDiff);
    exchange.Check(slope_ids::kVerticalCheck, m_nVertical);
    exchange.Radio(slope_ids::kPlanCentre, m_nPlanAlign);
    exchange.Radio(slope_ids::kSectionCentre, m_nSectionAlign);
}

host::LResult CSlopeDispositionDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand &&
        host::LowWord(m.wParam) == static_cast<unsigned>(slope_ids::kHopperKindList) &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kComboSelChange)) {
        const host::LResult result = host::Dialog::OnMessage(m);
        ShowStraightShape();
        return result;
    }
    return host::Dialog::OnMessage(m);
}

void CSlopeDispositionDlg::ShowStraightShape()
{
    const auto chosen = static_cast<int>(
        host::Send(Item(slope_ids::kHopperKindList), host::msg::kComboGetCurSel, 0, 0));
    const bool round = tarvo::routeedit::IsRoundStraightKind(chosen);
    Item(slope_ids::kWidthLabel).SetText(round ? L"直ダクト D" : L"直ダクト W");
    for (int id : {slope_ids::kHeightLabel, slope_ids::kHeightEdit})
        (void)Item(id).Show(round ? host::ShowCommand::Hide : host::ShowCommand::Normal);
}
