// Counting the preview entities still to be committed.
#include "tarvo/duct/route/route_commit_summary.h"

#include "hostutil/drag/drag.h"

#include "kxcomn/data/part_blocks.h"

#include "host/db/entity.h"

#include <array>
#include <string_view>

namespace tarvo::duct {

namespace {

bool Begins(const std::wstring& name, std::wstring_view prefix)
{
    return std::wstring_view(name).starts_with(prefix);
}

void CountEnabled(const std::wstring& name, RouteCommitSummary& summary)
{
    if (Begins(name, L"RBHP"))
        summary.reducerState = 1;
    if (Begins(name, L"RBV"))
        summary.transition = true;
    if (Begins(name, L"RBSTH"))
        ++summary.throughRiserCount;
    else if (Begins(name, L"RBSTN"))
        ++summary.riserNCount;
    else if (Begins(name, L"RBS"))
        ++summary.riserCount;
    if (Begins(name, L"RBTD"))
        summary.teeD = true;
    if (Begins(name, L"RBTH"))
        summary.teeH = true;
    if (Begins(name, L"RB45L"))
        ++summary.fortyFiveCount;
    if (Begins(name, L"RBMS"))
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
        if (!enabledSeen && Begins(entry.name, L"RBV"))
            summary.leadingTransition = true;
        enabledSeen = enabledSeen || entry.enabled;
        if (i < first)
            continue;
        if (Begins(entry.name, L"RBSTU") || Begins(entry.name, L"RBSTD"))
            summary.riserTee = true;
        if (Begins(entry.name, L"RBTD"))
            summary.teeDSeen = true;
        if (entry.enabled)
            CountEnabled(entry.name, summary);
        else if (Begins(entry.name, L"RBHP"))
            disabledReducer = true;
    }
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
        if (entity != nullptr && KxComn_GetEntityByBlockName(entity, name.data()) == 0)
            entry.name = name.data();
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace tarvo::duct
