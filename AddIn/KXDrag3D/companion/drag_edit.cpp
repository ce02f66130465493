/*
 * Handles Escape and Return in the companion's edit boxes and gives the keyboard focus back to the
 * drawing; other input goes to the default handling.
 */
#include "AddIn/KXDrag3D/companion/drag_edit.h"

#include "AddIn/KXDrag3D/companion/companion.h"

#include "hostutil/drag/drag.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/controls.h"
#include "host/ui/font_object.h"
#include "host/ui/messages.h"

#include <string>

namespace kxdrag3d {
namespace {

constexpr host::WParam kEscapeKey = 0x1B;
constexpr host::WParam kReturnKey = 0x0D;

// The drawing window of the current document takes the keys again.
void ActivateDrawingWindow()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)doc->ViewHandle().TakeFocus();
}

}  // namespace

bool CDragEdit::CreateHidden(host::WindowHandle parent, int id)
{
    if (!Create({.className = std::wstring(host::kEditClass),
                 .style = host::style::kChild | host::style::kBorder | host::style::kEditAutoHScroll,
                 .rect = {0, 0, 100, 18},
                 .parent = parent,
                 .id = id}))
        return false;
    host::SetWindowFont(Handle(), host::DefaultGuiFont());
    return true;
}

host::LResult CDragEdit::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeyDown && m.wParam == kEscapeKey) {
        // The companion's next Step reads this flag and returns -1. The box stays visible here;
        // End hides it.
        m_companion.EditBoxFlag() = 1;
        ActivateDrawingWindow();
        return 0;
    }
    if (m.id == host::msg::kKeyDown && m.wParam == kReturnKey) {
        (void)Handle().Show(host::ShowCommand::Hide);
        ActivateDrawingWindow();
        // The drag may have ended already, in which case there is no point to reset.
        if (CDrag* drag = m_companion.RunningDrag())
            drag->Data().point = host::Point3d();  // the next sample differs: a move
        return 0;
    }
    // Each of these keys also arrives as a character message with the same code (27 or 13). It is
    // swallowed because a single-line edit control would beep at it.
    if (m.id == host::msg::kChar && (m.wParam == kEscapeKey || m.wParam == kReturnKey))
        return 0;
    return Default(m);
}

}  // namespace kxdrag3d
