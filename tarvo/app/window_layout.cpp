// Window-layout commands.
#include "tarvo/app/window_layout.h"

#include "hostutil/commands.h"
#include "tarvo/common/windows/menu_palette.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/document_view.h"
#include "host/ui/control_bar.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"

#include <cstdint>

namespace tarvo {

namespace {


// Shows or hides the palette set and lays out the drawing windows. The palette commands share the
// pointer slot behind EquipmentPaletteSet and do nothing while it is null. SecTile finds the plan,
// either the current drawing itself or the one named in its record, and recognises the plan's
// window among the child windows by its title. Kx3d only queues a command line; KX4D comes last in
// it because Kx4d needs the 3D drawing to be there already.
void ShowPaletteSet(bool show)
{
    host::ControlBar* bar = EquipmentPaletteSet();
    if (bar == nullptr || !bar->Handle().Exists())
        return;
    host::MainFrame().ShowBar(*bar, show, false);
}

host::Document* PlanDocument()
{
    host::Document* current = host::DocumentManager::Get().Current();
    if (current == nullptr)
        return nullptr;
    // A current drawing that has the plan role is its own answer; another one must lead to its
    // plan through its record.
    if (CSecCtrl::GetLinkedRole(current) == CSecCtrl::kPlanWithSectionsRole)
        return current;
    host::Document* linked = nullptr;
    SecPlanRecord record;
    if (!CSecCtrl::GetPlanRecord(current, linked, &record))
        return nullptr;
    return record.plan;
}

}  // namespace

host::ControlBar*& EquipmentPaletteSet()
{
    // One slot for the process, returned by reference so that the code opening the palette can
    // store its bar here.
    static host::ControlBar* set = nullptr;
    return set;
}

void ManagerOn()
{
    ShowPaletteSet(true);
}

void ManagerOff()
{
    ShowPaletteSet(false);
}

void SecTile()
{
    const host::Document* plan = PlanDocument();
    if (plan == nullptr)
        return;
    // The title is the only key to the plan's window, and an empty one could match an untitled
    // child.
    const std::wstring title = plan->Title();
    if (title.empty())
        return;
    const host::RectPx area = host::MdiClientWindow().ClientRect();
    const int documents = static_cast<int>(host::DocumentManager::Get().All().size());
    // The plan alone takes the whole area; otherwise the others share the right half in rows.
    const bool alone = documents <= 1;
    // The alone case also keeps documents - 1 from being a zero divisor. Four drawings in an area
    // 900 high give three rows of 300.
    const int rowHeight = alone ? area.Height() : area.Height() / (documents - 1);
    const int halfWidth = alone ? area.Width() : area.Width() / 2;
    int y = area.top;
    for (const host::WindowHandle child : host::MdiChildWindows()) {
        // Skipped windows do not advance y, so the rows that are placed stay adjacent.
        if (!child.Owner().IsNull() || (child.Style() & host::style::kMinimize) != 0)
            continue;
        if (child.Text() == title) {
            child.Place({area.left, area.top, area.left + halfWidth, area.bottom});
        } else {
            child.Place({area.left + halfWidth, y, area.left + 2 * halfWidth, y + rowHeight});
            y += rowHeight;
        }
    }
}

void Kx3d()
{
    (void)ApiComn_sendCommand(L"MAKEMDOCUMENT kx3d.dwt TOGGLEREALTIMEON KX4D", true, false, true);
}

void Kx4d()
{
    host::DocumentManager& manager = host::DocumentManager::Get();
    host::Document* view3d = nullptr;
    // The loop runs to the end, so of several drawings titled 3D the last one in the manager's
    // order is used.
    for (host::Document* doc : manager.All())
        if (host::EqualCaseless(doc->GetDatabase().GetSummaryInfo().title, L"3D"))
            view3d = doc;
    if (view3d == nullptr)
        return;
    (void)manager.EnableActivation();
    if (CKxMenu* menu = MenuPalette())
        (void)host::Post(menu->Handle(), kKxMenuDocument, 1,
                         static_cast<host::LParam>(reinterpret_cast<std::uintptr_t>(view3d)));
    host::SendOptions options;
    options.activate = true;
    options.wrapUpInactive = false;
    options.echo = false;
    (void)view3d->SendString(L"MDITILE ", options);
}

}  // namespace tarvo
