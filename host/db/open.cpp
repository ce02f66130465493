// Opening and closing objects by id: the readers-or-one-writer model and its failures.
#include "host/db/open.h"

#include <algorithm>

#include "host/db/detail/database_impl.h"

namespace host {

namespace {
// layerChecked: the caller knows the entity is not on a locked layer, so its layer is not looked
// up again.
Status OpenPeeked(DbObject* object, OpenMode mode, bool openErased, bool layerChecked = false)
{
    if (object->IsErased() && !openErased)
        return Status::WasErased;
    using detail::ObjectAccess;
    const bool writeOpen = ObjectAccess::HasOpen(*object, OpenMode::Write);
    switch (mode) {
    // Readers share: a read open is refused only while a writer has the object, so earlier read or
    // notify opens don't matter.
    case OpenMode::Read:
        if (writeOpen)
            return Status::AlreadyOpen;
        break;
    case OpenMode::Write: {
        // A writer needs the object free of readers and of other writers; notify opens don't
        // count. One read open is enough to answer AlreadyOpen, while three notify opens still let
        // the writer in.
        const bool othersHaveIt = ObjectAccess::HasOpenOtherThan(*object, OpenMode::Notify);
        if (othersHaveIt)
            return Status::AlreadyOpen;
        const Status access = layerChecked ? ObjectAccess::CheckWriteAccessRule(*object)
                                           : ObjectAccess::CheckWriteAccess(*object);
        if (access != Status::Ok)
            return access;
        break;
    }
    // Succeeds even while a writer has the object; only the erased test above can refuse it.
    case OpenMode::Notify:
        break;
    }
    // Reached only after every check has passed, so a refused open records nothing and needs no
    // close.
    ObjectAccess::PushOpen(*object, mode);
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
    // Tested here as well as in OpenPeeked so that an erased object of the wrong kind answers
    // WasErased, not WrongKind.
    if (object->IsErased() && !openErased)
        return Status::WasErased;
    if (!object->IsKindOf(kind))
        return Status::WrongKind;
    Status s = OpenPeeked(object, mode, openErased);
    if (s == Status::Ok)
        out = object;
    return s;
}

Status OpenForWriteOnUnlockedLayer(DbObject*& out, ObjectId id)
{
    out = nullptr;
    DbObject* object = PeekObject(id);
    if (object == nullptr)
        return Status::NullId;
    Status s = OpenPeeked(object, OpenMode::Write, false, true);
    if (s == Status::Ok)
        out = object;
    return s;
}

void CloseOpen(DbObject* object, OpenMode mode) noexcept
{
    if (object == nullptr)
        return;
    // Without a recorded open of this mode nothing more happens, so a surplus close can't finish a
    // write twice.
    if (!ObjectAccess::RemoveLastOpen(*object, mode))
        return;
    // A handed-over object is freed with its last open, whatever that open's mode, and skips
    // FinishWrite; the caller's pointer may be dangling afterwards.
    if (ObjectAccess::HandedOver(*object)) {
        if (ObjectAccess::OpenCount(*object) == 0)
            ObjectAccess::FreeHandedOver(*object);
        return;
    }
    if (mode == OpenMode::Write)
        ObjectAccess::FinishWrite(*object);
}

}  // namespace detail

}  // namespace host
