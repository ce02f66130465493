// Structural members shown from the side the current view looks at them.
#include "AddIn/KXAECMember/display/member_display.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/viewport.h"
#include "host/db/open.h"
#include "host/editor/layout_viewport.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"

namespace aecmember {

host::Status CurrentViewDirection(host::Vector3d& direction)
{
    // A null id selects the VIEWDIR branch below. With a viewport, its own direction is returned
    // and the transform is never reached.
    const host::ObjectId viewportId = host::CurrentViewportId();
    if (!viewportId.IsNull()) {
        auto viewport = host::OpenForRead<host::Viewport>(viewportId);
        if (!viewport)
            return viewport.status();
        direction = viewport->ViewDirection();
        return host::Status::Ok;
    }
    // VIEWDIR is a direction carried in a point's three coordinates, so the result is repacked as
    // a vector once it is in world axes.
    const host::Point3d inUcs = host::GetVarPoint(L"VIEWDIR");
    const auto inWorld =
        host::TransformPoint(inUcs, host::CoordSys::User, host::CoordSys::World, true);
    if (!inWorld)
        return host::Status::InvalidInput;
    direction = host::Vector3d(inWorld->x, inWorld->y, inWorld->z);
    return host::Status::Ok;
}

host::Status ShowMembersFromTheViewSide()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return host::Status::NullId;
    host::Vector3d direction;
    if (const host::Status s = CurrentViewDirection(direction); s != host::Status::Ok)
        return s;
    const auto rep = host::AecMember::DisplayForViewDirection(direction);
    // The ids are copied out inside their own scope, so the block record is closed again before
    // the first entity is opened for writing.
    host::ObjectIdList ids;
    {
        auto modelSpace = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
        if (!modelSpace)
            return modelSpace.status();
        ids = modelSpace->EntityIds();
    }
    for (const host::ObjectId id : ids) {
        auto member = host::OpenForWrite<host::AecStructuralMember>(id);
        // Model space also holds entities that are not structural members, and these are passed
        // over. Any other failed open ends the loop, and members already changed keep their new
        // representation.
        if (member.status() == host::Status::WrongKind)
            continue;
        if (!member)
            return member.status();
        // A member that already shows the representation is not written, so a second run from the
        // same view sets nothing.
        if (member->Display() == rep)
            continue;
        if (const host::Status s = member->SetDisplay(rep); s != host::Status::Ok)
            return s;
    }
    return host::Status::Ok;
}

}  // namespace aecmember
