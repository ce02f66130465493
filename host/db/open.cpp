// Opening and closing objects by id: the readers-or-one-writer model and its failures.
#include "host/db/open.h"

#include <algorithm>

#include "host/db/detail/database_impl.h"

namespace host {

namespace {
Status OpenPeeked(DbObject* object, OpenMode mode, bool openErased)
{
    if (object->IsErased() && !openErased)
        return Status::WasErased;
    auto& opens = detail::ObjectAccess::Opens(*object);
    const bool writeOpen = std::find(opens.begin(), opens.end(), OpenMode::Write) != opens.end();
    switch (mode) {
    case OpenMode::Read:
        if (writeOpen)
            return Status::AlreadyOpen;
        break;
    case OpenMode::Write: {
        const bool othersHaveIt = std::any_of(opens.begin(), opens.end(),
                                              [](OpenMode m) { return m != OpenMode::Notify; });
        if (othersHaveIt)
            return Status::AlreadyOpen;
        if (Status s = detail::ObjectAccess::CheckWriteAccess(*object); s != Status::Ok)
            return s;
        break;
    }
    case OpenMode::Notify:
        break;
    }
    opens.push_back(mode);
    return Status::Ok;
}
}  // namespace

Status OpenObject(DbObject*& out, ObjectId id, OpenMode mode, bool openErased)
{
    out = nullptr;
    DbObject* object = detail::PeekObject(id);
    if (object == nullptr)
        return Status::NullId;
    Status s = OpenPeeked(object, mode, openErased);
    if (s == Status::Ok)
        out = object;
    return s;
}

namespace detail {

Status OpenObjectOfKind(DbObject*& out, ObjectId id, OpenMode mode, bool openErased,
                        const ClassInfo& kind)
{
    out = nullptr;
    DbObject* object = PeekObject(id);
    if (object == nullptr)
        return Status::NullId;
    if (object->IsErased() && !openErased)
        return Status::WasErased;
    if (!object->IsKindOf(kind))
        return Status::WrongKind;
    Status s = OpenPeeked(object, mode, openErased);
    if (s == Status::Ok)
        out = object;
    return s;
}

void CloseOpen(DbObject* object, OpenMode mode) noexcept
{
    if (object == nullptr)
        return;
    auto& opens = ObjectAccess::Opens(*object);
    auto it = std::find(opens.rbegin(), opens.rend(), mode);
    if (it == opens.rend())
        return;
    opens.erase(std::next(it).base());
    // Most objects are opened now and then and closed again: an object nobody holds open keeps
    // no storage for its opens, which across a large drawing adds up to megabytes.
    if (opens.empty())
        opens.shrink_to_fit();
    if (ObjectAccess::HandedOver(*object)) {
        if (opens.empty())
            ObjectAccess::FreeHandedOver(*object);
        return;
    }
    if (mode == OpenMode::Write)
        ObjectAccess::FinishWrite(*object);
}

}  // namespace detail

}  // namespace host
