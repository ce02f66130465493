// The diagnosis dialog: its template, the red fault rows and the filling of the list.
#include "tarvo/ui/diagnosis/medical_dialog.h"

#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"
#include "host/ui/window_centring.h"

#include <utility>

// Rectangles are left, top, right, bottom in dialog units: the OK button's 423 to 473 by 186 to
// 200 is 50 wide and 14 high, just under the list, which ends at 182.
host::DialogTemplate MedicalTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = medical_dialog::kResource,
                           .caption = L"ｼｽﾃﾑ診断",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 474, 205}};
    // The has-strings style keeps the row texts in the control, where DrawItem fetches them by
    // index. No sort style is set, so the rows keep the order in which they are added.
    t.items.push_back({medical_dialog::kFaultList,
                       L"ListBox",
                       L"",
                       {0, 0, 473, 182},
                       kListBoxOwnerDrawVariable | kListBoxHasStrings | kListBoxNotify |
                           kListBoxNoIntegralHeight | kVScroll | kHScroll | kTabStop});
    t.items.push_back(
        {host::kIdOk, L"Button", L"OK", {423, 186, 473, 200}, kButtonDefaultPush | kTabStop});
    return t;
}

CMedList::~CMedList() = default;

bool CMedList::Attach(host::WindowHandle dialog, int id)
{
    // The control must exist and be bound before its height is set; on failure the caller must not
    // fill the list.
    const host::WindowHandle control = dialog.Child(id);
    if (control.IsNull() || !Bind(control))
        return false;
    (void)SetItemHeight(kItemHeightPx);
    return true;
}

void CMedList::DrawItem(const host::DrawItemRecord& item)
{
    // An owner-drawn list box can ask for row -1 when it is empty and takes the focus; there is no
    // text to fetch then.
    if (item.itemId < 0 || item.canvas == nullptr)
        return;
    host::Canvas& canvas = *item.canvas;
    (void)canvas.SetTextRgb(kFaultColor);
    (void)canvas.SetBackTransparent(true);
    // The no-prefix flag below keeps an "&" in a path visible instead of turning it into an
    // underline.
    host::RectPx rect = item.rect;
    (void)canvas.DrawTextIn(
        rect, ItemText(item.itemId),
        host::text_flag::kLeft | host::text_flag::kSingleLine | host::text_flag::kNoPrefix);
}

void CMedList::MeasureItem(host::MeasureItemRecord& item) const
{
    // The variable-height style asks for a height row by row; the constant is the one Attach sets,
    // so both ways agree.
    item.itemHeightPx = kItemHeightPx;
}

// Owner-draw messages go to the list's parent, which reflects them back here. Those handled set
// result to 1 and return true; one without a record, like any other message, goes to the base
// class.
bool CMedList::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kDrawItem && m.lParam != 0) {
        DrawItem(*host::PointerFromParam<const host::DrawItemRecord>(m.lParam));
        result = 1;
        return true;
    }
    if (m.id == host::msg::kMeasureItem && m.lParam != 0) {
        MeasureItem(*host::PointerFromParam<host::MeasureItemRecord>(m.lParam));
        result = 1;
        return true;
    }
    return host::ListBox::OnReflected(m, result);
}

CMedical::CMedical(std::vector<std::wstring> faults, host::Window* parent)
    : host::Dialog(MedicalTemplate(), parent), m_faults(std::move(faults))
{
}

CMedical::~CMedical() = default;

bool CMedical::OnInit()
{
    // The base class result is returned whether or not the list could be filled.
    const bool result = host::Dialog::OnInit();
    // A dialog without a parent is centred over the main window.
    const host::WindowHandle parent = Handle().Parent();
    (void)host::CentreWindowOver(Handle(), parent.IsNull() ? host::MainWindow() : parent);
    // Without its list the dialog still opens, with nothing in it.
    if (!m_list.Attach(Handle(), medical_dialog::kFaultList))
        return result;
    // Rows follow the order of the checks, the same as the lines in the log.
    for (const std::wstring& fault : m_faults)
        (void)m_list.AddString(fault);
    return result;
}
