// The lists of the 3D view's layer dialogs: a click toggles a row's switch and no row stays
// highlighted.
#pragma once

#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cstdint>

namespace kx3d {

// Handles m when it is a click or an item change notified by list (control id listId): a click
// calls toggle with the row; a row that became focused or selected is cleared again. True when m
// was handled.
template <class Toggle>
bool HandleToggleListNotify(const host::Message& m, int listId, host::ListView& list,
                            Toggle&& toggle)
{
    if (m.id != host::msg::kNotify)
        return false;
    const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
    if (header == nullptr || header->id != static_cast<std::uintptr_t>(listId))
        return false;
    const auto* change = host::PointerFromParam<const host::ListViewNotify>(m.lParam);
    if (header->code == host::notify::kClick) {
        toggle(change->item);
        return true;
    }
    constexpr unsigned kHighlight = host::kListStateFocused | host::kListStateSelected;
    if (header->code == host::notify::kListItemChanged && change->item >= 0 &&
        (change->newState & kHighlight) != 0) {
        (void)list.SetItemState(change->item, 0, kHighlight);
        return true;
    }
    return false;
}

}  // namespace kx3d
