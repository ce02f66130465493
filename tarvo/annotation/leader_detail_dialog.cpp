// The leader detail dialog and its template.
#include "tarvo/annotation/leader_detail_dialog.h"

#include "tarvo/annotation/leader_settings.h"
#include "tarvo/common/resources.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <vector>

namespace {

namespace detail_ids = tarvo::annotation::leader_detail;
namespace annotation = tarvo::annotation;
namespace res = tarvo::res;
using namespace host::style;

// Builds the dialog's template in memory and carries the five leader settings between the shared
// settings record and the controls. OnInit copies the record into the members, ExchangeData ties
// members to controls, and Accept reads the controls back and writes the record. The arrow type
// travels as a bare list position, so the list's order is part of the stored value's meaning.
void Label(host::DialogTemplate& t, const wchar_t* text, host::RectPx at)
{
    t.items.push_back({0, L"Static", text, at});
}

// The arrow types in the order of their index; the half arrow only while it is offered.
std::vector<unsigned> ArrowTypeTexts()
{
    // The position in this list is the stored arrow type, and it does not follow the resource
    // numbers: the text at offset 2 comes before the one at offset 1. With the half arrow at
    // position 3, tick and none move from 3 and 4 to 4 and 5.
    std::vector<unsigned> texts = {res::kArrowBlackDot, res::kArrowBlackDot + 2,
                                   res::kArrowBlackDot + 1};
    if (annotation::HalfArrowSwitch())
        texts.push_back(res::kArrowBlackDot + 3);
    texts.push_back(res::kArrowTick);
    texts.push_back(res::kArrowNone);
    return texts;
}

}  // namespace

host::DialogTemplate LeaderDetailTemplate()
{
    host::DialogTemplate t{.id = detail_ids::kResource,
                           .caption = L"引出詳細",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 150, 112}};
    const unsigned edit = kBorder | kTabStop;
    Label(t, L"注記並び", {6, 8, 60, 18});
    // kGroup opens the radio group here and the next kGroup, on the spacing field, ends it. That
    // keeps the two radios exclusive and lets the exchange treat them as one index, 0 for the
    // first and 1 for the second.
    t.items.push_back({detail_ids::kVertical, L"Button", L"縦", {64, 7, 94, 18},
                       kButtonAutoRadio | kGroup | kTabStop});
    t.items.push_back({detail_ids::kHorizontal, L"Button", L"横", {100, 7, 130, 18}, kButtonAutoRadio});
    Label(t, L"引出線間隔", {6, 25, 60, 35});
    t.items.push_back({detail_ids::kSpacing, L"Edit", L"", {64, 23, 112, 35}, edit | kGroup});
    Label(t, L"ｍｍ", {116, 25, 144, 35});
    Label(t, L"矢印ﾀｲﾌﾟ", {6, 42, 60, 52});
    // The height of a drop-down list box includes its opened list, hence 80 units for a control
    // that shows one line when closed.
    t.items.push_back({detail_ids::kArrowType, L"ComboBox", L"", {64, 40, 144, 120},
                       kComboDropList | kVScroll | kTabStop});
    Label(t, L"矢印ｻｲｽﾞ", {6, 59, 60, 69});
    t.items.push_back({detail_ids::kArrowSize, L"Edit", L"", {64, 57, 112, 69}, edit});
    Label(t, L"ｍｍ", {116, 59, 144, 69});
    Label(t, L"補正角度", {6, 76, 60, 86});
    t.items.push_back({detail_ids::kAngleStep, L"Edit", L"", {64, 74, 112, 86}, edit});
    Label(t, L"度", {116, 76, 144, 86});
    // The two buttons carry the dialog's own ids rather than the standard ones, so OnMessage has
    // to turn their clicks into the dialog's results.
    t.items.push_back({detail_ids::kOk, L"Button", L"OK", {38, 93, 88, 107},
                       kTabStop | kButtonDefaultPush});
    t.items.push_back({detail_ids::kCancel, L"Button", L"ｷｬﾝｾﾙ", {94, 93, 144, 107}, kTabStop});
    return t;
}

LeaderDetail::LeaderDetail(host::Window* parent) : host::Dialog(LeaderDetailTemplate(), parent)
{
}

LeaderDetail::~LeaderDetail() = default;

bool LeaderDetail::OnInit()
{
    const host::WindowHandle list = Item(detail_ids::kArrowType);
    (void)host::Send(list, host::msg::kComboResetContent);
    const std::vector<unsigned> texts = ArrowTypeTexts();
    // The combo box has no sorting style, so the entries keep the order they are added in and the
    // selected index equals the arrow type.
    for (const unsigned id : texts) {
        // The name has to live until the message has been handled, as only its pointer is passed.
        const std::wstring name = tarvo::LoadText(id);
        (void)host::Send(list, host::msg::kComboAddString, 0,
                         host::LParamFromPointer(name.c_str()));
    }
    const annotation::LeaderSettings& settings = annotation::Leader();
    // A stored type the list does not offer is shown as the first entry: 5 becomes 0 when the half
    // arrow is off and the list has five entries. OK then stores that 0.
    m_arrowType = settings.arrowType >= 0 && settings.arrowType < static_cast<int>(texts.size())
                      ? settings.arrowType
                      : 0;
    m_arrangement = settings.arrangement;
    m_spacing = settings.spacing;
    m_arrowSize = settings.arrowSize;
    m_angleStep = settings.correction;
    // Called last, when the list is filled and the members are set, so that the first showing has
    // both to work with.
    return host::Dialog::OnInit();
}

void LeaderDetail::ExchangeData(host::DataExchange& exchange)
{
    // The order OK takes them in: a field that holds no number stops the pass there.
    exchange.ComboIndex(detail_ids::kArrowType, m_arrowType);
    // Example of the stopped pass: if the spacing is not a number, arrow type, arrow size and
    // arrangement are already taken, while spacing and angle step keep their former values.
    exchange.Real(detail_ids::kArrowSize, m_arrowSize);
    exchange.Radio(detail_ids::kVertical, m_arrangement);
    exchange.Real(detail_ids::kSpacing, m_spacing);
    exchange.Real(detail_ids::kAngleStep, m_angleStep);
}

void LeaderDetail::Accept()
{
    // Stored and ended even after a refused number: the fields from it on keep what was shown.
    (void)TransferData(true);
    // The record is written before End, so whoever opened the dialog finds the new values as soon
    // as it returns.
    annotation::LeaderSettings& settings = annotation::Leader();
    settings.arrowType = m_arrowType;
    settings.arrowSize = m_arrowSize;
    settings.arrangement = m_arrangement;
    settings.spacing = m_spacing;
    settings.correction = m_angleStep;
    End(host::kIdOk);
}

host::LResult LeaderDetail::OnMessage(host::Message& m)
{
    // A command message carries the notification code in the high word and the control's id in the
    // low word. Testing for a click leaves the notifications of the edit fields and the list to
    // the base class.
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kButtonClicked) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id == detail_ids::kOk) {
            Accept();
            return 0;
        }
        if (id == detail_ids::kCancel) {
            End(host::kIdCancel);
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
