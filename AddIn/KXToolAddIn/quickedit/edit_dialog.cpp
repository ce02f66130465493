/*
 * Runs a small modal editor that collects one text and a direction. OnInit decides once between
 * drop-down list and edit box, hides the other, and moves the window to the requested spot.
 * OnAccept reads back the same control and stores the results before it closes the dialog, so the
 * caller takes Value() and Direction() after the modal run. OnMessage only steps in to let the
 * label paint in its own colours.
 */
#include "AddIn/KXToolAddIn/quickedit/edit_dialog.h"

#include "AddIn/shared/main_plugin_binder.h"
#include "kxcomn/ui/bar_menu_ctrl.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <limits>

namespace {

using namespace host::style;
namespace ids = kxtool::edit_ids;

}  // namespace

// The list behind sizes is read again in OnInit and OnAccept through the stored pointer. It must
// outlive the modal run and must not turn empty or filled in between, or OnAccept would read the
// hidden control.
CEditDialog::CEditDialog(kxtool::EditKind kind, std::wstring value, host::PointPx position,
                         const host::StringList* sizes, host::Window* parent)
    : host::Dialog(Template(), parent),
      m_kind(kind),
      m_value(std::move(value)),
      m_position(position),
      m_sizes(sizes)
{
}

host::DialogTemplate CEditDialog::Template()
{
    // Rectangles are left, top, right, bottom in dialog units: the first radio button ends at 60
    // and the second starts at 62.
    host::DialogTemplate t{.id = ids::kTemplate,
                           .caption = L"",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kBorder,
                           .rectDlu = {0, 0, 120, 44}};
    // Only 12 units wide, so OnInit writes the label one character per line.
    t.items.push_back({ids::kLabel, L"Static", L"", {2, 2, 14, 42}, kLabelCenter});
    t.items.push_back(
        {ids::kValue, L"Edit", L"", {18, 4, 80, 16}, kBorder | kTabStop | kEditAutoHScroll});
    // Shares its top-left corner with the edit box, as only one of them stays visible. A combo
    // box's height includes its dropped list, hence the bottom of 80 in a dialog 44 high.
    t.items.push_back({ids::kSizes, L"ComboBox", L"", {18, 4, 80, 80}, kComboDropList | kTabStop});
    t.items.push_back({ids::kForward,
                       L"Button",
                       L"正方向",
                       {18, 20, 60, 30},
                       kButtonAutoRadio | kTabStop | kGroup});
    t.items.push_back({ids::kReverse, L"Button", L"逆方向", {62, 20, 104, 30}, kButtonAutoRadio});
    // kGroup here ends the radio group begun at the forward button, so the two directions exclude
    // each other.
    t.items.push_back(
        {host::kIdOk, L"Button", L"OK", {84, 3, 118, 17}, kTabStop | kButtonDefaultPush | kGroup});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {84, 31, 118, 43}, kTabStop});
    return t;
}

bool CEditDialog::OnInit()
{
    (void)m_list.Bind(Item(ids::kSizes));
    (void)m_edit.Bind(Item(ids::kValue));
    // Sizes compare as numbers, so a value of 20 selects an entry written 20.0. Testing current
    // first matters: two empty optionals compare equal, and a value that is no number would
    // otherwise select an entry that is none.
    if (HasSizes()) {
        // The later of equal sizes is chosen; a value the list lacks chooses the first.
        const auto current = kxtool::ParseNumber(m_value);
        int chosen = 0;
        for (const std::wstring& size : *m_sizes) {
            const int index = m_list.AddString(size);
            if (current && kxtool::ParseNumber(size) == current)
                chosen = index;
        }
        (void)m_list.SetSelection(chosen);
        (void)m_edit.Handle().Show(host::ShowCommand::Hide);
    } else {
        (void)m_edit.Handle().SetText(m_value);
        (void)m_list.Handle().Show(host::ShowCommand::Hide);
    }
    // Only the position changes: a window placed at 300,200 to 480,270 and asked for at 50,60 ends
    // at 230,130.
    const host::RectPx placed = Handle().PlacedRect();
    (void)Handle().Place({m_position.x, m_position.y, m_position.x + placed.right - placed.left,
                          m_position.y + placed.bottom - placed.top});
    (void)m_label.Bind(Item(ids::kLabel));
    (void)m_label.Handle().SetText(m_kind == kxtool::EditKind::Size ? L"サ\nイ\nズ" : L"高\nさ");
    // Without the export, or when it gives no control, the label keeps the colours it has.
    if (const auto menu =
            kxaddin::MainExportAs<kxaddin::exports::GetMenuCtrlFn>(L"KXAddinGetMenuCtrl"))
        if (const CBarMenuCtrl* control = menu()) {
            m_label.SetBkColor(control->BackgroundColor());
            m_label.SetTextColor(control->ItemTextColor());
        }
    m_edit.SetRealRange(0, std::numeric_limits<double>::max());
    m_edit.SetKind(kxtool::NumberKind::Real);
    // These are the characters the parsers look for: ParseRectangularSize splits 300x200 at the x,
    // ParseHeight reads @50 as a step.
    m_edit.SetExtraChar(m_kind == kxtool::EditKind::Size ? L'x' : L'@');
    (void)host::Send(Item(ids::kForward), host::msg::kButtonSetCheck, host::kChecked);
    return true;
}

void CEditDialog::OnAccept()
{
    // One query is enough: whenever reverse is not checked, the direction is forward.
    m_direction =
        host::Send(Item(ids::kReverse), host::msg::kButtonGetCheck) == host::kChecked ? 1 : 0;
    if (!HasSizes() && !m_edit.Validate(true))
        return;  // its message was shown; the editor stays open
    // OnInit selected an entry of the non-empty list, so the list branch needs no validation.
    m_value = HasSizes() ? m_list.ItemText(m_list.Selection()) : m_edit.Handle().Text();
    End(host::kIdOk);
}

host::LResult CEditDialog::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kControlColorStatic) {
        auto* record = host::PointerFromParam<host::ControlColorRecord>(m.lParam);
        auto* canvas = host::PointerFromParam<host::Canvas>(m.wParam);
        // Requests from other static controls go on to the base class.
        if (record != nullptr && canvas != nullptr && record->controlId == ids::kLabel) {
            m_label.TakeColorRequest(*canvas, *record);
            return 1;
        }
    }
    return host::Dialog::OnMessage(m);
}
