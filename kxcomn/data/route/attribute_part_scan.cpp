#include "kxcomn/data/route/attribute_part_scan.h"

#include "hostutil/selection_scanner_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/route_part_support.h"
#include "kxcomn/data/route/stacked_copies.h"

#include "host/db/change_stamps.h"
#include "host/db/database.h"
#include "host/db/group.h"
#include "host/db/open.h"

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

// Whether a changed object leaves the scan as it was: a walk makes and fills groups, which
// changes the groups, their dictionary and the dictionary above it, and no entity.
bool LeavesScanAlone(const host::Database& db, host::ObjectId id)
{
    if (id == db.GroupDictionaryId() || id == db.NamedObjectsDictionaryId())
        return true;
    return static_cast<bool>(db.OpenForRead<host::Group>(id, true));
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
        const bool deep = stacks.IsDeepCopy((*parts)[i]);
        scan->deepCopies.push_back(deep);
        if (deep)
            scan->deepAt.emplace((*parts)[i], i);
        else
            scan->kept.push_back(i);
    }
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
        for (std::size_t i = 0; current && i < changed->size(); ++i)
            current = LeavesScanAlone(*db, (*changed)[i]);
    }
    if (!current) {
        kept->scan = ScanAttributeParts();
        kept->state = state;
    }
    kept->currentAt = count;
    return kept->scan;
}

}  // namespace kxcomn::route
