// Part names, the work drawing and the tolerances as the route functions read them.
#include "kxcomn/data/route/route_part_support.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/detail/part_blocks_state.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/database.h"
#include "host/db/open.h"

namespace kxcomn::route {

host::Database* WorkDatabase() noexcept
{
    return KxComn_getWorkDatabase();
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

std::wstring PartNameOf(const host::Entity* entity)
{
    wchar_t name[260] = {};
    return KxComn_GetEntityByBlockName(entity, name) == 0 ? std::wstring(name) : std::wstring();
}

std::wstring PartNameOf(host::ObjectId id)
{
    wchar_t name[260] = {};
    return KxComn_GetIDByBlockName(id, name) == 0 ? std::wstring(name) : std::wstring();
}

double ConnectTolerance() noexcept
{
    return DrawingScale() > 1.0 ? FirstTolerance() : SecondTolerance();
}

double FirstTolerance() noexcept
{
    double aboveOne = 0;
    KxComn_getTolerance(&aboveOne, nullptr);
    return aboveOne;
}

double SecondTolerance() noexcept
{
    double otherwise = 0;
    KxComn_getTolerance(nullptr, &otherwise);
    return otherwise;
}

double DrawingScale() noexcept
{
    return KxComn_GetGlobalScale();
}

bool OpensErased() noexcept
{
    return detail::PartBlocks().openErased;
}

bool FirstRecordString(const host::DbObject* object, const wchar_t* app, std::wstring& out)
{
    if (object == nullptr)
        return false;
    auto record = hostutil::XDataStrings(*object, app);
    if (!record || record->empty())
        return false;
    out = std::move(record->front());
    return true;
}

bool FirstRecordString(host::ObjectId id, const wchar_t* app, std::wstring& out)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    return object && FirstRecordString(object.get(), app, out);
}

}  // namespace kxcomn::route
