#include "host/editor/host_commands/edit_refusal.h"

#include "host/base/format.h"
#include "host/db/class_info.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"

namespace host::commands {

namespace {

// An entity kept as read has no class of its own; its record's type names it.
std::wstring KindOf(const Entity& entity)
{
    if (const auto* opaque = Cast<OpaqueEntity>(&entity))
        return opaque->DxfTypeName();
    const std::wstring_view name = entity.Class().DxfName();
    return name.empty() ? std::wstring(entity.Class().Name()) : std::wstring(name);
}

std::wstring Reason(Status status, bool keptAsRead)
{
    switch (status) {
        case Status::NotApplicable:
            return keptAsRead ? L"the host keeps this kind as read and cannot move, turn or scale it"
                              : L"this kind cannot take that change";
        case Status::OnLockedLayer:
            return L"its layer is locked";
        case Status::WasErased:
            return L"it is erased";
        case Status::AlreadyOpen:
        case Status::LockViolation:
            return L"it is open in another edit";
        case Status::NoWriteAccess:
        case Status::NotOpenForWrite:
            return L"it is read-only";
        default:
            return std::wstring(L"the edit failed (") + StatusName(status) + L")";
    }
}

}  // namespace

std::wstring DescribeRefusal(ObjectId id, Status status)
{
    std::wstring what = L"entity";
    bool keptAsRead = false;
    if (auto entity = OpenForRead<Entity>(id, true)) {
        what = KindOf(*entity);
        keptAsRead = entity->IsKindOf(OpaqueEntity::Type());
    }
    return Format(L"%s %s could not be changed: %s.", what, id.GetHandle().ToText(),
                  Reason(status, keptAsRead));
}

}  // namespace host::commands
