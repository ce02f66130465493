// Part names, the work drawing and the tolerances as the route functions read them.
#include "kxcomn/data/route/route_part_support.h"

#include "hostutil/xdata_core.h"
#include "hostutil/xdata_find.h"
#include "kxcomn/data/detail/part_blocks_state.h"

#include "host/db/database.h"
#include "host/db/open.h"

namespace kxcomn::route {

host::Database* WorkDatabase() noexcept
{
    host::Database* db = detail::PartBlocks().workDatabase;
    return db != nullptr ? db : host::WorkingDatabase();
}

bool WorkDatabaseIsSet() noexcept
{
    return detail::PartBlocks().workDatabase != nullptr;
}

host::ObjectId GroupDictionaryId() noexcept
{
    host::Database* db = WorkDatabase();
    return db != nullptr ? db->GroupDictionaryId() : host::ObjectId{};
}

double ConnectTolerance() noexcept
{
    return DrawingScale() > 1.0 ? FirstTolerance() : SecondTolerance();
}

double FirstTolerance() noexcept
{
    return detail::PartBlocks().toleranceAboveOne;
}

double SecondTolerance() noexcept
{
    return detail::PartBlocks().tolerance;
}

double DrawingScale() noexcept
{
    return detail::PartBlocks().globalScale;
}

bool OpensErased() noexcept
{
    return detail::PartBlocks().openErased;
}

void SetOpensErased(bool on) noexcept
{
    detail::PartBlocks().openErased = on;
}

void CollectAddedIds(host::ObjectIdList* ids) noexcept
{
    detail::PartBlocks().collecting = ids;
}

bool FirstRecordString(const host::DbObject* object, const wchar_t* app, std::wstring& out)
{
    if (object == nullptr)
        return false;
    return hostutil::FirstXDataString(*object, app, out);
}

bool FirstRecordString(host::ObjectId id, const wchar_t* app, std::wstring& out)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    return object && FirstRecordString(object.get(), app, out);
}

}  // namespace kxcomn::route
