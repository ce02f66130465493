// A plan and its section drawing for the linked-drawing benchmarks: two new drawings of many
// short lines each, paired by the section controller under section letter "A".
#pragma once

#include "host_bench_drawing.h"

#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/app/process_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/file_cache.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <optional>

namespace host_bench {

struct LinkedPair {
    host::Document* plan = nullptr;
    host::Document* section = nullptr;
};

// Opens the pair with entities lines in each drawing, from a cleared file cache and process
// state; nothing when a drawing could not be opened.
inline std::optional<LinkedPair> OpenLinkedPair(int entities)
{
    host::ClearFileCache();
    tarvo::ResetProcessState();
    auto& manager = host::DocumentManager::Get();
    LinkedPair pair{manager.Adopt(host::Database::CreateDefault()),
                    manager.Adopt(host::Database::CreateDefault())};
    if (pair.plan == nullptr || pair.section == nullptr)
        return std::nullopt;
    CSecCtrl::RegisterPlan({pair.plan, {L"A"}, {pair.section}});
    AddRowsOfShortLines(pair.plan->GetDatabase(), entities);
    AddRowsOfShortLines(pair.section->GetDatabase(), entities);
    return pair;
}

// Erases what a step made in the plan, but the kept object, and makes the section the working
// drawing again, so that every step starts from the same drawings.
inline void EraseMadeInPlan(const LinkedPair& pair, const host::ObjectIdList& made,
                            host::ObjectId kept = {})
{
    const host::DocumentLock planLock(*pair.plan);
    host::SetWorkingDatabase(&pair.plan->GetDatabase());
    for (host::ObjectId id : made)
        if (id != kept)
            (void)RuleComn_eraseAll(id);
    host::SetWorkingDatabase(&pair.section->GetDatabase());
}

// Forgets the pairing and the process state the steps left.
inline void CloseLinkedPair()
{
    CSecCtrl::Clear();
    tarvo::ResetProcessState();
}

}  // namespace host_bench
