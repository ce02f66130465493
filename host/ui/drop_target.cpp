// The registry of drop targets by window.
#include "host/ui/drop_target.h"

#include <unordered_map>

namespace host {
namespace {

// Main thread only: one entry per registered window.
std::unordered_map<std::uintptr_t, DropTarget*>& DropTargets()
{
    // The map does not own the targets; each removes its own entry through Revoke when destroyed.
    static std::unordered_map<std::uintptr_t, DropTarget*> targets;
    return targets;
}

}  // namespace

DropTarget::~DropTarget()
{
    Revoke();
}

bool DropTarget::Register(WindowHandle window)
{
    if (!window.Exists())
        return false;
    // An object serves one window at a time. Without this, the earlier window's entry would stay
    // behind, out of Revoke's reach. A failed Register returns before this point and keeps the
    // earlier registration.
    Revoke();
    DropTargets()[window.Value()] = this;
    m_window = window;
    return true;
}

void DropTarget::Revoke()
{
    if (m_window.IsNull())
        return;
    auto& targets = DropTargets();
    // The entry may by now belong to another target registered later for the same window; that one
    // must stay.
    if (auto at = targets.find(m_window.Value()); at != targets.end() && at->second == this)
        targets.erase(at);
    m_window = {};
}

DropEffect DropTarget::OnDragOver(const StringList&, PointPx)
{
    return DropEffect::None;
}

DropEffect DropTarget::OnDrop(const StringList&, PointPx)
{
    return DropEffect::None;
}

DropTarget* RegisteredDropTarget(WindowHandle window)
{
    auto& targets = DropTargets();
    const auto at = targets.find(window.Value());
    if (at == targets.end())
        return nullptr;
    if (!window.Exists()) {  // the window went before its target: forget it
        targets.erase(at);
        return nullptr;
    }
    return at->second;
}

DropEffect DropFiles(WindowHandle window, const StringList& files, PointPx client)
{
    DropTarget* target = RegisteredDropTarget(window);
    // OnDrop is called only if OnDragOver accepts the same files at the same point.
    if (target == nullptr || target->OnDragOver(files, client) == DropEffect::None)
        return DropEffect::None;
    return target->OnDrop(files, client);
}

}  // namespace host
