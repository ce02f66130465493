// The back-link test of plan and section objects.
#include "tarvo/app/section/linked_back.h"

#include "tarvo/app/selection_data.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/object.h"

namespace tarvo {
namespace {

constexpr wchar_t kPlaneApp[] = L"KX_PLANE";

std::wstring FirstOf(const std::optional<host::StringList>& strings)
{
    return strings && !strings->empty() ? strings->front() : std::wstring();
}

}  // namespace

host::ObjectId IdOfHandleText(const host::Database& db, const std::wstring& handle)
{
    const auto parsed = host::Handle::FromText(handle);
    if (!parsed)
        return {};
    const auto id = db.IdFromHandle(*parsed);
    return id ? *id : host::ObjectId();
}

std::wstring PlaneHandleOf(const host::DbObject& object)
{
    return FirstOf(hostutil::XDataStrings(object, kPlaneApp));
}

std::wstring PlaneHandleOf(host::ObjectId object)
{
    return FirstOf(hostutil::XDataStrings(object, kPlaneApp));
}

}  // namespace tarvo

int KxceComn_IsLinkedBack(const host::Database& db, const std::wstring& handle,
                          host::ObjectId object)
{
    const host::ObjectId linked = tarvo::IdOfHandleText(db, handle);
    if (linked.IsNull())
        return 2;
    const std::wstring back = tarvo::PlaneHandleOf(linked);
    const std::wstring own = KxceComn_GetHandleStringById(object);
    return !back.empty() && !own.empty() && host::CompareCaseless(back, own) == 0 ? 1 : 2;
}
