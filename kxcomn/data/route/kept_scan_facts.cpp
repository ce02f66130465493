#include "kxcomn/data/route/kept_scan_facts.h"

#include "kxcomn/data/route/part_facts.h"

#include "host/db/block_record.h"
#include "host/db/change_stamps.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entity.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <cstdint>

namespace kxcomn::route {
namespace {

struct KeptFacts {
    std::shared_ptr<const AttributePartScan> scan;
    std::shared_ptr<PartFacts> facts;
    std::uint64_t currentAt = 0;  // the drawing's change count the facts are known current at
};

int KeptFactsKey()
{
    static const int key = host::Database::NewAttachmentKey();
    return key;
}

// Brings the facts up to one changed object: false when they must all be read again.
bool TakeChange(const host::Database& db, const AttributePartScan& scan, PartFacts& facts,
                host::ObjectId id)
{
    if (id == db.ModelSpaceId() || id == db.BlockTableId() ||
        db.OpenForRead<host::Group>(id, true) || db.OpenForRead<host::Dictionary>(id, true) ||
        db.OpenForRead<host::XRecord>(id, true))
        return true;
    // A definition made since the scan is drawn by no part scanned; one it saw may be.
    if (db.OpenForRead<host::BlockRecord>(id, true))
        return !scan.blocksAtScan.contains(id);
    const auto entity = db.OpenForRead<host::Entity>(id, true);
    if (!entity)
        return false;
    if (entity->OwnerId() != db.ModelSpaceId())
        return !scan.blocksAtScan.contains(entity->OwnerId());
    facts.Forget(id);
    return true;
}

}  // namespace

std::shared_ptr<PartFacts> KeptScanFacts(const std::shared_ptr<const AttributePartScan>& scan)
{
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr || !scan)
        return std::make_shared<PartFacts>();
    auto* kept = static_cast<KeptFacts*>(db->FindAttachment(KeptFactsKey()));
    if (kept == nullptr) {
        auto made = std::make_shared<KeptFacts>();
        kept = made.get();
        db->SetAttachment(KeptFactsKey(), std::move(made));
    }
    const std::uint64_t count = db->ChangeCount();
    bool current = kept->facts && kept->scan == scan;
    if (current && kept->currentAt != count) {
        const auto changed = host::ChangedSince(*db, kept->currentAt);
        current = changed.has_value();
        for (std::size_t i = 0; current && i < changed->size(); ++i)
            current = TakeChange(*db, *scan, *kept->facts, (*changed)[i]);
    }
    if (!current) {
        kept->facts = std::make_shared<PartFacts>();
        kept->facts->Reserve(scan->ids.size());
        kept->scan = scan;
    }
    kept->facts->ForgetGroups();
    kept->currentAt = count;
    return kept->facts;
}

}  // namespace kxcomn::route
