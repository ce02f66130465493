// The point a chain sends as the answer after handing a route to the route move.
#include "tarvo/routeedit/edit/handed_point.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompt_parse.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <string_view>
#include <variant>

namespace tarvo::routeedit {

namespace {

bool IsPointText(std::wstring_view text)
{
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\n' || text.back() == L'\r'))
        text.remove_suffix(1);
    return host::ParsePointText(text, {}).has_value();
}

// A point given with the command as its answer (owned input, as a command run with its
// answers queues them) that the command left untaken.
bool DropAnsweredPoint()
{
    host::InputQueue& queue = host::InputQueue::Get();
    if (queue.PeekOwner() == 0)
        return false;
    const auto* typed = std::get_if<host::TypedText>(queue.Peek());
    if (typed == nullptr || !IsPointText(typed->text))
        return false;
    (void)queue.Take();
    return true;
}

}  // namespace

bool DropHandedPointLeftWaiting()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc != nullptr && doc->HasPendingStrings() &&
        IsPointText(doc->PendingStrings().front().text)) {
        doc->PendingStrings().pop_front();
        return true;
    }
    return DropAnsweredPoint();
}

}  // namespace tarvo::routeedit
