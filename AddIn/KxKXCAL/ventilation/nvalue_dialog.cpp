// The N-value dialog: its template, opening from the record, 計算 and 登録.
#include "AddIn/KxKXCAL/ventilation/nvalue_dialog.h"

#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/ui/view_corner.h"
#include "AddIn/KxKXCAL/ventilation/room_dialog_fields.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace nval = kxcal::nvalue_ids;
namespace res = kxcal::res;

// The control ids here must match those bound in OnInit and read in OnCalculate and OnAccept.
// Labels use -1 because no code addresses them.
host::DialogTemplate NValueTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = nval::kResource,
                           .caption = kxcal::kVentilationCaption,
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 206, 122}};
    const unsigned label = 0;
    const unsigned edit = kBorder | kTabStop | kEditAutoHScroll;
    // The drop-down style keeps the text field editable, so a room name or N outside the list can
    // be typed. The rectangle's height includes the opened list, which is why the combo boxes are
    // far taller than the edit fields.
    const unsigned combo = kTabStop | kComboDropDown | kVScroll;
    t.items = {
        {-1, L"Static", L"室名", {8, 9, 44, 19}, label},
        {nval::kRoomName, L"ComboBox", L"", {46, 7, 150, 90}, combo},
        {nval::kCalculate, L"Button", L"計算", {156, 6, 198, 20}, kTabStop | kButtonPush},
        {-1, L"Static", L"N値", {8, 28, 44, 38}, label},
        {nval::kNValue, L"ComboBox", L"", {46, 26, 110, 110}, combo},
        {-1, L"Static", L"床面積", {8, 47, 44, 57}, label},
        {nval::kFloorArea, L"Edit", L"", {46, 45, 110, 58}, edit},
        {-1, L"Static", L"㎡", {114, 47, 150, 57}, label},
        {-1, L"Static", L"計算風量", {8, 66, 44, 76}, label},
        {nval::kCalcVolume, L"Edit", L"", {46, 64, 110, 77}, edit},
        {-1, L"Static", L"m3/h", {114, 66, 150, 76}, label},
        {-1, L"Static", L"決定風量", {8, 85, 44, 95}, label},
        {nval::kFixedVolume, L"Edit", L"", {46, 83, 110, 96}, edit},
        {-1, L"Static", L"m3/h", {114, 85, 150, 95}, label},
        {host::kIdOk, L"Button", L"登録", {46, 102, 96, 116}, kTabStop | kButtonDefaultPush},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {104, 102, 154, 116}, kTabStop | kButtonPush},
    };
    return t;
}

}  // namespace

cKKch_NValDlg::cKKch_NValDlg(host::Window* parent) : host::Dialog(NValueTemplate(), parent) {}

cKKch_NValDlg::~cKKch_NValDlg() = default;

// The controls are bound before the lists are filled, since the fill functions work through the
// bound combo objects. Values of 0 appear as empty fields, so a new record opens with blank
// volumes.
bool cKKch_NValDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)m_roomName.Bind(Item(nval::kRoomName));
    (void)m_nValue.Bind(Item(nval::kNValue));
    (void)m_floorArea.Bind(Item(nval::kFloorArea));
    (void)m_calcVolume.Bind(Item(nval::kCalcVolume));
    (void)m_fixedVolume.Bind(Item(nval::kFixedVolume));
    CalComn_PlaceAtViewCorner(Handle());
    // Runs with the record's name, which may be empty or missing from the list; both cases are
    // settled in FillRoomNames.
    kxcal::FillRoomNames(m_calc, m_roomName, m_record.roomName);
    kxcal::FillNChoices(m_calc, m_nValue, res::kNValueTable, m_record.nValue);
    (void)Item(nval::kFloorArea).SetText(kxcal::PositiveValueText(m_record.floorArea));
    (void)Item(nval::kCalcVolume).SetText(kxcal::PositiveValueText(m_record.calcVolume));
    (void)Item(nval::kFixedVolume).SetText(kxcal::PositiveValueText(m_record.fixedVolume));
    return true;
}

// Shows the volume without touching the record or the decided volume. With an area of 50 and N of
// 10 the field shows 20 * 50 / 10 = 100. Each check shows its own message and stops at the first
// refusal, leaving the old result in place.
void cKKch_NValDlg::OnCalculate()
{
    const auto n = kxcal::PositiveValue(Handle(), Item(nval::kNValue).Text(), res::kNValueMissing,
                                        res::kNValueBad);
    if (!n)
        return;
    // Calculation needs an area above 0, whereas 登録 accepts an empty one.
    const auto area = kxcal::PositiveValue(Handle(), Item(nval::kFloorArea).Text(),
                                           res::kFloorAreaMissing, res::kFloorAreaBad);
    if (!area)
        return;
    (void)Item(nval::kCalcVolume).SetText(host::Format(L"%g", kxcal::NValueVolume(*area, *n)));
}

// The room name and N are checked before the first assignment, so a refusal keeps the dialog open
// with the record unchanged. Only the path that reaches End gives the caller a record to store.
void cKKch_NValDlg::OnAccept()
{
    const std::wstring roomName = Item(nval::kRoomName).Text();
    if (!kxcal::CheckRoomName(Handle(), roomName))
        return;
    const auto n = kxcal::PositiveValue(Handle(), Item(nval::kNValue).Text(), res::kNValueMissing,
                                        res::kNValueBad);
    if (!n)
        return;
    m_record.roomName = roomName;
    m_record.nValue = *n;
    // The floor area is taken as typed: an empty one stores 0.
    m_record.floorArea = host::WtoF(Item(nval::kFloorArea).Text().c_str());
    // Both volumes are read from the fields as they stand; 登録 does not calculate. The calculated
    // one passed through "%g", so it has at most six significant digits: 1234.567 is stored as
    // 1234.57.
    m_record.calcVolume = host::WtoF(Item(nval::kCalcVolume).Text().c_str());
    m_record.fixedVolume = host::WtoF(Item(nval::kFixedVolume).Text().c_str());
    End(host::kIdOk);
}

host::LResult cKKch_NValDlg::OnMessage(host::Message& m)
{
    // Only 計算 is handled here; the other buttons go to the base class.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked &&
        static_cast<int>(host::LowWord(m.wParam)) == nval::kCalculate) {
        OnCalculate();
        return 0;
    }
    return host::Dialog::OnMessage(m);
}
