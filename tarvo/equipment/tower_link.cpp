// Links between equipment placed as a tower.
#include "tarvo/equipment/tower_link.h"

#include "hostutil/xdata_core.h"

#include "host/db/database.h"
#include "host/db/object.h"
#include "host/db/open.h"

namespace {

// Writes and reads the handle record that ties a tower's blocks together. TowerRecordOf builds the
// record for one block, and GetTowerLinkedId later resolves one of its handles back to a live
// object, so both depend on the same element order.
constexpr std::size_t kTowerRecordElements = 4;

}  // namespace

host::ObjectId GetTowerLinkedId(host::ObjectId id, int position)
{
    if (position < 0 || position > 2 || id.IsNull())
        return {};
    const auto strings = hostutil::XDataStrings(id, L"KX_TOWER");
    if (!strings || strings->size() < kTowerRecordElements)
        return {};
    // Element 0 is the block's own handle, hence the + 1: position 2 reads element 3, the last one
    // the size check guarantees.
    const std::wstring& handle = (*strings)[static_cast<std::size_t>(position) + 1];
    host::Database* db = id.GetDatabase();
    const auto parsed = host::Handle::FromText(handle);
    if (db == nullptr || !parsed)
        return {};
    const auto linked = db->IdFromHandle(*parsed);
    if (!linked)
        return {};
    auto object = host::OpenForRead<host::DbObject>(*linked, true);
    return object && !object->IsErased() ? *linked : host::ObjectId{};
}

// towerHandles must hold three handles in the order body, skirt, base; with fewer, the record
// falls below the four elements GetTowerLinkedId accepts.
host::StringList TowerRecordOf(host::ObjectId block, const host::StringList& towerHandles)
{
    host::StringList record = {block.GetHandle().ToText()};
    record.insert(record.end(), towerHandles.begin(), towerHandles.end());
    return record;
}
