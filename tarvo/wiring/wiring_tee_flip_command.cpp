// KX_WIRE_DIRCHG: the selection of R-branch symbols and their turning.
#include "tarvo/wiring/wiring_tee_flip_command.h"

#include "tarvo/common/routines/document_focus.h"
#include "tarvo/wiring/wiring_tee_flip.h"

#include "host/db/coded_value.h"
#include "host/editor/selection.h"

#include <string>

namespace tarvo::wiring {

host::Status SelectWiringTees(host::ObjectIdList& symbols)
{
    PostActivateToDocument();
    // Code -3 opens the extended-data part of the filter and 1001 names the applications, the
    // comma meaning either one. This lets through more than R-branches, so IsWiringTee sorts the
    // picks below.
    static const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    const host::SelectionPrompts prompts{L"配線Ｒ分岐を選択：", L""};
    host::SelectionSetName name{};
    const host::Status status = host::SelectionGet(L"", nullptr, nullptr, &filter, name, &prompts);
    // On any other status symbols is left as the caller passed it.
    if (status != host::Status::Normal)
        return status;
    const host::SelectionSet set(name);
    for (const host::ObjectId id : set.Ids())
        if (IsWiringTee(id))
            symbols.push_back(id);
    return status;
}

void WireDirectionChangeCommand()
{
    host::ObjectIdList symbols;
    // A normal selection can still hold no R-branch symbol.
    if (SelectWiringTees(symbols) != host::Status::Normal || symbols.empty())
        return;
    FlipTeeArcsWithRetries(symbols);
}

}  // namespace tarvo::wiring
