// Counting the preview entities still to be committed.
#include "tarvo/duct/route/route_commit_summary.h"

#include "tarvo/duct/route/route_commit_steps.h"

#include "hostutil/drag/drag.h"

#include "kxcomn/data/part_blocks.h"

#include "host/db/entity.h"

#include <array>
#include <string>
#include <string_view>

namespace tarvo::duct {

namespace {

// Turns a drag's preview into plain entries and reduces them to the flags and counts the commit
// steers by. PreviewEntries reads the drag once; SummarisePreview then works on names and enabled
// marks alone, so it can be run again with a later first as the walk moves on. Enabled entries go
// through CountEnabled, while a few facts are taken from disabled ones as well.
void CountEnabled(const std::wstring& name, RouteCommitSummary& summary)
{
    if (NameBegins(name, L"RBHP"))
        summary.reducerState = 1;
    if (NameBegins(name, L"RBV"))
        summary.transition = true;
    // The longer prefixes come first, as "RBS" would match them too. "RBSTU" and "RBSTD" fall
    // through to riserCount.
    if (NameBegins(name, L"RBSTH"))
        ++summary.throughRiserCount;
    else if (NameBegins(name, L"RBSTN"))
        ++summary.riserNCount;
    else if (NameBegins(name, L"RBS"))
        ++summary.riserCount;
    if (NameBegins(name, L"RBTD"))
        summary.teeD = true;
    if (NameBegins(name, L"RBTH"))
        summary.teeH = true;
    if (NameBegins(name, L"RB45L"))
        ++summary.fortyFiveCount;
    if (NameBegins(name, L"RBMS"))
        summary.offset = true;
}

}  // namespace

RouteCommitSummary SummarisePreview(const std::vector<PreviewEntry>& entries, std::size_t first)
{
    RouteCommitSummary summary;
    bool disabledReducer = false;
    bool enabledSeen = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PreviewEntry& entry = entries[i];
        // Tested before enabledSeen is updated, so an "RBV" that is itself the first enabled
        // entity counts. It also looks at entries ahead of first, hence the skip further down.
        if (!enabledSeen && NameBegins(entry.name, L"RBV"))
            summary.leadingTransition = true;
        enabledSeen = enabledSeen || entry.enabled;
        if (i < first)
            continue;
        if (NameBegins(entry.name, L"RBSTU") || NameBegins(entry.name, L"RBSTD"))
            summary.riserTee = true;
        if (NameBegins(entry.name, L"RBTD"))
            summary.teeDSeen = true;
        if (entry.enabled)
            CountEnabled(entry.name, summary);
        else if (NameBegins(entry.name, L"RBHP"))
            disabledReducer = true;
    }
    // An enabled reducer wins over a disabled one, whichever comes first.
    if (summary.reducerState == 0 && disabledReducer)
        summary.reducerState = 2;
    summary.reducerRiserCount = summary.reducerState != 0 && summary.throughRiserCount != 0 ? 1 : 0;
    return summary;
}

std::vector<PreviewEntry> PreviewEntries(const CDrag& drag)
{
    std::vector<PreviewEntry> entries;
    for (int i = 0; i < drag.Length(); ++i) {
        int enabled = 0;
        const host::Entity* entity = drag.At(i, &enabled);
        PreviewEntry entry;
        entry.enabled = entity != nullptr && enabled != 0;
        std::array<wchar_t, 260> name{};
        // A result other than 0 leaves the name empty, which matches none of the prefixes.
        if (entity != nullptr && KxComn_GetEntityByBlockName(entity, name.data()) == 0)
            entry.name = name.data();
        // Added even for a null entity, so that an index here equals the drag position.
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace tarvo::duct
