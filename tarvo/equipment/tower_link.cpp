// Links between equipment placed as a tower.
#include "tarvo/equipment/tower_link.h"

#include "hostutil/xdata_core.h"

#include "host/db/database.h"

host::ObjectId GetTowerLinkedId(host::ObjectId id, int position)
{
    if (position < 0 || position > 2 || id.IsNull())
        return {};
    const auto strings = hostutil::XDataStrings(id, L"KX_TOWER");
    if (!strings || static_cast<std::size_t>(position) >= strings->size())
        return {};
    const std::wstring& handle = (*strings)[static_cast<std::size_t>(position)];
    host::Database* db = id.GetDatabase();
    const auto parsed = host::Handle::FromText(handle);
    if (db == nullptr || !parsed)
        return {};
    auto linked = db->IdFromHandle(*parsed);
    return linked ? *linked : host::ObjectId{};
}
