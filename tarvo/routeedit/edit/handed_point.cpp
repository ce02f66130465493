// The point a chain sends as the answer after handing a route to the route move.
#include "tarvo/routeedit/edit/handed_point.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompt_parse.h"

#include <string_view>

namespace tarvo::routeedit {

bool DropHandedPointLeftWaiting()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr || !doc->HasPendingStrings())
        return false;
    std::wstring_view text = doc->PendingStrings().front().text;
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\n' || text.back() == L'\r'))
        text.remove_suffix(1);
    if (!host::ParsePointText(text, {}))
        return false;
    doc->PendingStrings().pop_front();
    return true;
}

}  // namespace tarvo::routeedit
