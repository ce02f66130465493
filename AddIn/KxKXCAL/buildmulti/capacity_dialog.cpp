// The capacity dialog: its template, its list and its check.
#include "AddIn/KxKXCAL/buildmulti/capacity_dialog.h"

#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/buildmulti/sizing_dialog.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/ui/view_corner.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace cids = kxcal::capacity_ids;
namespace code = kxcal::buildmulti_code;

host::DialogTemplate CapacityTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = cids::kResource,
                           .caption = L"容量設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 170, 64}};
    const unsigned push = kTabStop | kButtonPush;
    t.items = {
        {250, L"Static", L"容　　量：", {14, 18, 54, 28}, 0},
        {cids::kCapacity,
         L"ComboBox",
         L"",
         {56, 16, 126, 76},
         kTabStop | kComboDropDown | kComboSort},
        {252, L"Static", L"[kW]", {130, 18, 158, 28}, 0},
        {-1, L"Button", L"設定条件", {7, 4, 163, 36}, kButtonGroupBox},
        {host::kIdOk, L"Button", L"設定", {7, 44, 57, 58}, kTabStop | kButtonDefaultPush},
        {cids::kPick, L"Button", L"設定確認", {60, 44, 110, 58}, push},
        {cids::kBack, L"Button", L"戻る", {113, 44, 163, 58}, push},
    };
    return t;
}

}  // namespace

cKBms_SetUpYouryou::cKBms_SetUpYouryou(host::Window* parent)
    : host::Dialog(CapacityTemplate(), parent)
{
}

cKBms_SetUpYouryou::~cKBms_SetUpYouryou() = default;

void cKBms_SetUpYouryou::SetKindAndCalculation(int unitKind, cKXCAL_ComFunc* calc)
{
    m_unitKind = unitKind;
    m_calc = calc;
}

void cKBms_SetUpYouryou::SetCapacity(double capacity)
{
    m_capacity = capacity;
}

double cKBms_SetUpYouryou::GetCapacity() const
{
    return m_capacity;
}

bool cKBms_SetUpYouryou::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)m_box.Bind(Item(cids::kCapacity));
    CalComn_PlaceAtViewCorner(Handle());
    RefillCapacityList();
    return true;
}

void cKBms_SetUpYouryou::RefillCapacityList()
{
    m_box.ResetContent();
    FillCapacityList();
}

void cKBms_SetUpYouryou::FillCapacityList()
{
    if (m_calc != nullptr) {
        const std::wstring table = kxcal::LoadText(
            m_unitKind == 1 ? kxcal::res::kIndoorCapacityTable : kxcal::res::kOutdoorCapacityTable);
        std::vector<CalNamedRow> rows;
        (void)m_calc->GetNamedTableRows(table, rows);
        for (const CalNamedRow& row : rows)
            (void)m_box.AddString(row.columns[0]);
    }
    if (m_box.Count() == 0)
        return;
    const std::wstring shown = host::Format(L"%g", m_capacity);
    const int at = m_box.FindStringExact(-1, shown);
    if (at >= 0)
        (void)m_box.SetSelection(at);
    else if (m_capacity > 0.0)
        (void)m_box.Handle().SetText(shown);
    else
        (void)m_box.SetSelection(0);
}

bool cKBms_SetUpYouryou::ValidateCapacity()
{
    const std::wstring text = m_box.Handle().Text();
    if (text.empty()) {
        (void)host::ShowMessageBox(Handle(), kxcal::LoadText(kxcal::res::kCapacityMissing), L"");
        return false;
    }
    const double capacity = host::WtoF(text.c_str());
    if (capacity <= 0.0) {
        (void)host::ShowMessageBox(Handle(), kxcal::LoadText(kxcal::res::kCapacityBad), L"");
        return false;
    }
    m_capacity = capacity;
    return true;
}

void cKBms_SetUpYouryou::OnAccept()
{
    if (ValidateCapacity())
        Finish(code::kSetCapacity);
}

void cKBms_SetUpYouryou::OnDismiss()
{
    Finish(code::kClosed);
}

host::LResult cKBms_SetUpYouryou::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case cids::kPick:
                Finish(code::kPickCapacity);
                return 0;
            case cids::kBack:
                Finish(code::kBack);
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}

void cKBms_SetUpYouryou::Finish(int code)
{
    m_code = code;
    End(code);
}
