#include "AddIn/KXToolAddIn/selection/similar_scan.h"

#include "AddIn/KXToolAddIn/selection/scan_checks.h"
#include "AddIn/KXToolAddIn/selection/similar_attributes.h"

#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kxtool {

namespace {

// The texts of the entity's KX_ATTR record; empty without one.
std::vector<std::wstring> AttributeRecord(const host::Entity& entity)
{
    std::vector<std::wstring> record;
    for (const host::CodedValue& item : entity.XData(L"KX_ATTR"))
        if (item.code == 1000)
            if (const auto* text = std::get_if<std::wstring>(&item.value))
                record.push_back(*text);
    return record;
}

bool Contains(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

host::ObjectIdList SimilarObjects(host::Database& db, const host::ObjectIdList& samples,
                                  const host::ObjectIdList& excluded)
{
    std::vector<AttributePairs> wanted;
    for (const host::ObjectId id : samples)
        if (auto entity = host::OpenForRead<host::Entity>(id))
            if (AttributePairs pairs = ComparedAttributes(AttributeRecord(*entity)); !pairs.empty())
                wanted.push_back(std::move(pairs));
    host::ObjectIdList found;
    if (wanted.empty())
        return found;
    auto model = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!model)
        return found;
    LayerCheck layers(db);
    const host::ObjectIdList candidates = model->EntityIds();
    const ScanProgress progress(static_cast<int>(candidates.size()));
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const host::ObjectId id = candidates[i];
        if (i % kBreakCheckEvery == 0) {
            if (host::UserBreak())
                break;  // what was found so far stays
            progress.At(static_cast<int>(i));
        }
        if (Contains(excluded, id))
            continue;
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || entity->XData(L"KX_LINK").empty())
            continue;
        const AttributePairs own = ComparedAttributes(AttributeRecord(*entity));
        const bool similar = std::any_of(wanted.begin(), wanted.end(), [&](const auto& sample) {
            return IsSimilar(sample, own);
        });
        if (similar && layers.Accepts(*entity))
            found.push_back(id);
    }
    return found;
}

}  // namespace kxtool
