// Label editing as list views and tree views share it: the parent may refuse an edit before it
// begins, and decides afterwards whether the typed text is kept.
#pragma once

#include "host/ui/controls.h"
#include "host/ui/detail/control_state.h"
#include "host/ui/detail/user_value.h"
#include "host/ui/window_handle.h"

#include <string>
#include <utility>

namespace host::detail {

// Asks the parent (with the label's current text) whether editing item may begin.
template <class Notify, class Item>
bool ParentAllowsLabelEdit(WindowHandle w, int code, Item item, std::wstring text)
{
    Notify n;
    n.item = item;
    n.text = std::move(text);
    return NotifyParent(w, code, n) == 0;
}

// Tells the parent the edit of item ended, with the typed text or cancelled (text null); true
// when there is a text and the parent keeps it.
template <class Notify, class Item>
bool ParentKeepsLabel(WindowHandle w, int code, Item item, const std::wstring* text)
{
    Notify n;
    n.item = item;
    n.cancelled = text == nullptr;
    if (text)
        n.text = *text;
    return NotifyParent(w, code, n) != 0 && text != nullptr;
}

// A user types a label into the edit in progress (lParam: const UserValue*); endEdit finishes the
// edit with that text. Answers 1, or 0 when nothing is being edited.
template <class EndEdit>
LResult TypeLabel(LParam lParam, bool editing, EndEdit endEdit)
{
    const auto* value = reinterpret_cast<const UserValue*>(lParam);
    if (value == nullptr || !editing)
        return 0;
    const std::wstring text = UserValueText(*value);
    endEdit(&text);
    return 1;
}

}  // namespace host::detail
