// Accelerator tables by owner window, and the translation of key-downs into commands.
#include "host/ui/accelerators.h"

#include "host/ui/detail/window_registry.h"
#include "host/ui/key_state.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <map>
#include <utility>

namespace host {

namespace {

constexpr int kMaxCommandId = 0xFFFF;  // a command id travels in wParam's low word

// The one store behind all functions here, keyed by the window handle's value and constructed on
// first use.
std::map<std::uintptr_t, std::vector<Accelerator>>& Tables()
{
    static std::map<std::uintptr_t, std::vector<Accelerator>> tables;
    return tables;
}

// Runs when a window goes away. A table left behind would apply to a later window given the same
// handle value.
void DropTableOf(WindowHandle window)
{
    Tables().erase(window.Value());
}

}  // namespace

bool AttachAccelerators(WindowHandle owner, std::vector<Accelerator> table)
{
    if (!owner.Exists())
        return false;
    // The whole table is checked before anything changes, so one bad id leaves the previous table
    // in force. An empty table passes and goes on to be removed.
    const bool idsFit = std::all_of(table.begin(), table.end(), [](const Accelerator& a) {
        return a.commandId >= 1 && a.commandId <= kMaxCommandId;
    });
    if (!idsFit)
        return false;
    detail::AddWindowGoneListener(&DropTableOf);
    if (table.empty())
        Tables().erase(owner.Value());
    else
        Tables()[owner.Value()] = std::move(table);
    return true;
}

std::vector<Accelerator> AcceleratorsOf(WindowHandle owner)
{
    const auto it = Tables().find(owner.Value());
    return it == Tables().end() ? std::vector<Accelerator>{} : it->second;
}

bool ApplyAccelerators(const Message& message)
{
    if (message.id != msg::kKeyDown && message.id != msg::kSysKeyDown)
        return false;
    const auto& tables = Tables();
    if (tables.empty())
        return false;
    WindowHandle owner;
    const std::vector<Accelerator>* table = nullptr;
    // Climbs from the target window to the nearest one with a table. The first window without the
    // child style is still looked up but ends the climb, so its parent's table is not used.
    for (WindowHandle w = message.window; w.Exists(); w = w.Parent()) {
        if (const auto it = tables.find(w.Value()); it != tables.end()) {
            owner = w;
            table = &it->second;
            break;
        }
        if ((w.Style() & style::kChild) == 0)
            break;
    }
    // A disabled owner ends the search; no table further up is tried.
    if (table == nullptr || !owner.IsEnabled())
        return false;
    const KeyModifiers held = HeldModifiers();
    const int key = static_cast<int>(message.wParam);
    // Accelerators know Shift, Ctrl and Alt only: a held Tab does not change which one matches.
    const auto entry = std::find_if(table->begin(), table->end(), [&](const Accelerator& a) {
        return a.virtualKey == key && a.modifiers.shift == held.shift &&
               a.modifiers.ctrl == held.ctrl && a.modifiers.alt == held.alt;
    });
    if (entry == table->end())
        return false;
    // Nothing is read from the table after this call, so a command handler may replace or remove
    // it.
    Send(owner, msg::kCommand,
         MakeWParam(static_cast<unsigned>(entry->commandId),
                    static_cast<unsigned>(notify::kAccelerator)),
         0);
    return true;
}

}  // namespace host
