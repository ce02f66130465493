#include "AddIn/KXToolAddIn/quickfind/find_scan.h"

#include "AddIn/KXToolAddIn/quickfind/wire_count.h"
#include "AddIn/KXToolAddIn/selection/scan_checks.h"
#include "kxcomn/data/route/wire_routes.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"

#include <optional>
#include <string>
#include <unordered_set>

namespace kxtool {

namespace {

// The found objects in order, and as a set for the look-ups of a large scan.
struct Found {
    host::ObjectIdList ids;
    std::unordered_set<host::ObjectId> members;

    bool Has(host::ObjectId id) const { return members.count(id) != 0; }
    void Add(host::ObjectId id)
    {
        if (members.insert(id).second)
            ids.push_back(id);
    }
};

// The wire-count text a run's pieces must have: the compared one, upper case; none when no
// wire-count text is compared.
std::optional<std::wstring> ComparedWireText(const std::vector<FindCondition>& conditions)
{
    for (const FindCondition& condition : conditions)
        if (condition.id == kWireTextId)
            return host::ToUpperWide(condition.value);
    return std::nullopt;
}

// The runs hanging on the wiring piece, appended to found when not there yet and, with a
// compared text, when their wire-count text is empty or that text.
void AppendRuns(host::ObjectId piece, const std::optional<std::wstring>& text, Found& found)
{
    host::ObjectIdList runs;
    if (KxComn_GetWireRoots(piece, runs, 0) < 0)
        return;
    for (host::ObjectId id : runs) {
        if (found.Has(id))
            continue;
        if (text) {
            WireCountMark mark;
            const std::wstring own =
                ReadWireCountMark(id, mark) == 0 ? host::ToUpperWide(mark.count.text) : L"";
            if (!own.empty() && own != *text)
                continue;
        }
        found.Add(id);
    }
}

}  // namespace

host::ObjectIdList FindByConditions(host::Database& db, host::ObjectId sample,
                                    const std::vector<FindCondition>& conditions,
                                    const host::ObjectIdList& excluded)
{
    Found found;
    const std::unordered_set<host::ObjectId> left(excluded.begin(), excluded.end());
    const host::ClassInfo* sampleClass = nullptr;
    if (auto entity = host::OpenForRead<host::Entity>(sample))
        sampleClass = &entity->Class();
    auto model = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (sampleClass == nullptr || !model)
        return {};
    const host::ObjectIdList candidates = model->EntityIds();
    model.Close();
    const std::optional<std::wstring> wireText = ComparedWireText(conditions);
    LayerCheck layers(db);
    const ScanProgress progress(static_cast<int>(candidates.size()));
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const host::ObjectId id = candidates[i];
        if (i % kBreakCheckEvery == 0) {
            if (host::UserBreak())
                break;  // what was found so far stays
            progress.At(static_cast<int>(i));
        }
        if (left.count(id) != 0 || found.Has(id))
            continue;
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || &entity->Class() != sampleClass)
            continue;
        bool marked = false;
        // The layer check last, as quick select's: only a match is told of its locked layer.
        if (!MatchesConditions(id, conditions, &marked) || !layers.Accepts(*entity))
            continue;
        entity.Close();
        found.Add(id);
        if (marked)
            AppendRuns(id, wireText, found);
    }
    return found.ids;
}

}  // namespace kxtool
