#include "kxcomn/data/route/attribute_part_scan.h"

#include "hostutil/selection_scanner_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/route_part_support.h"
#include "kxcomn/data/route/stacked_copies.h"

#include "host/db/block_record.h"
#include "host/db/change_stamps.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entity.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kxcomn::route {
namespace {

// What a scan reads besides the drawing's objects.
struct ScanState {
    double tolerance = 0.0;
    std::wstring connectLayer;
    bool opensErased = false;
    bool operator==(const ScanState&) const = default;
};

ScanState CurrentState()
{
    return {ConnectTolerance(), KXCONECT_LAYER, OpensErased()};
}

struct KeptScan {
    std::shared_ptr<const AttributePartScan> scan;
    ScanState state;
    std::uint64_t currentAt = 0;  // the drawing's change count the scan is known current at
};

int KeptScanKey()
{
    static const int key = host::Database::NewAttachmentKey();
    return key;
}

// Whether a changed object leaves the scan as it was. A walk makes and fills groups; other work
// keeps records in dictionaries and xrecords, makes blocks, writes records on parts or adds
// entities that are no parts. The scan reads none of those objects, and model space's parts and
// their stacks stay as they were.
bool LeavesScanAlone(const host::Database& db, const AttributePartScan& scan, PartFacts& facts,
                     host::ObjectId id)
{
    if (id == db.ModelSpaceId() || db.OpenForRead<host::Group>(id, true) ||
        db.OpenForRead<host::Dictionary>(id, true) || db.OpenForRead<host::XRecord>(id, true))
        return true;
    // A definition made since the scan, and what is drawn in it, is shown by no part scanned.
    if (id == db.BlockTableId())
        return true;
    if (db.OpenForRead<host::BlockRecord>(id, true))
        return !scan.blocksAtScan.contains(id);
    const auto scanned = scan.keys.find(id);
    {
        const auto entity = db.OpenForRead<host::Entity>(id, true);
        if (!entity)
            return false;
        if (entity->OwnerId() != db.ModelSpaceId())
            return !scan.blocksAtScan.contains(entity->OwnerId());
        if (entity->IsErased())
            return scanned == scan.keys.end();
    }
    if (!hostutil::HasXData(id, kAttributeApp))
        return scanned == scan.keys.end();
    return scanned != scan.keys.end() &&
           StackedCopies::KeyOf(facts, ConnectTolerance(), id) == scanned->second;
}

}  // namespace

std::shared_ptr<const AttributePartScan> ScanAttributeParts()
{
    const auto parts = hostutil::ScanModelSpace([](host::ObjectId& id) -> std::optional<bool> {
        return hostutil::HasXData(id, kAttributeApp);
    });
    if (!parts)
        return nullptr;
    auto scan = std::make_shared<AttributePartScan>();
    PartFacts facts;
    StackedCopies stacks(facts, ConnectTolerance());
    scan->ids = *parts;
    scan->deepCopies.reserve(parts->size());
    for (std::size_t i = 0; i < parts->size(); ++i) {
        auto key = StackedCopies::KeyOf(facts, ConnectTolerance(), (*parts)[i]);
        const bool deep = stacks.IsDeepCopy(key);
        scan->keys.emplace((*parts)[i], std::move(key));
        scan->deepCopies.push_back(deep);
        if (deep)
            scan->deepAt.emplace((*parts)[i], i);
        else
            scan->kept.push_back(i);
    }
    if (const host::Database* db = host::WorkingDatabase())
        if (const auto blocks = db->OpenForRead<host::BlockTable>(db->BlockTableId()))
            for (const host::ObjectId block : blocks->Records(true))
                scan->blocksAtScan.insert(block);
    scan->deepCopyCount = stacks.DeepCopies();
    scan->deepestStack = stacks.DeepestStack();
    return scan;
}

std::shared_ptr<const AttributePartScan> KeptAttributePartScan()
{
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return nullptr;
    auto* kept = static_cast<KeptScan*>(db->FindAttachment(KeptScanKey()));
    if (kept == nullptr) {
        auto made = std::make_shared<KeptScan>();
        kept = made.get();
        db->SetAttachment(KeptScanKey(), std::move(made));
    }
    const std::uint64_t count = db->ChangeCount();
    const ScanState state = CurrentState();
    bool current = kept->scan && kept->state == state;
    if (current && kept->currentAt != count) {
        const auto changed = host::ChangedSince(*db, kept->currentAt);
        current = changed.has_value();
        PartFacts facts;
        for (std::size_t i = 0; current && i < changed->size(); ++i)
            current = LeavesScanAlone(*db, *kept->scan, facts, (*changed)[i]);
    }
    if (!current) {
        kept->scan = ScanAttributeParts();
        kept->state = state;
    }
    kept->currentAt = count;
    return kept->scan;
}

}  // namespace kxcomn::route
