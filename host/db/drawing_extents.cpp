#include "host/db/drawing_extents.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"

namespace host {

Result<Extents3d> ModelSpaceExtents(const Database& db)
{
    ObjectIdList ids;
    {
        auto space = OpenForRead<BlockRecord>(db.ModelSpaceId());
        if (!space)
            return space.status();
        ids = space->EntityIds();
    }
    Extents3d box;
    for (ObjectId id : ids) {
        auto entity = OpenForRead<Entity>(id);
        if (!entity)
            continue;
        if (auto extents = entity->GeomExtents(); extents && extents->IsValid())
            box.AddExtents(*extents);
    }
    if (!box.IsValid())
        return Status::NullExtents;
    return box;
}

Status UpdateDrawingExtents(Database& db)
{
    auto box = ModelSpaceExtents(db);
    if (!box)
        return box.status() == Status::NullExtents ? Status::Ok : box.status();
    if (Status s = db.SetHeaderVar(L"EXTMIN", CodedValue{10, box->Min()}); s != Status::Ok)
        return s;
    return db.SetHeaderVar(L"EXTMAX", CodedValue{10, box->Max()});
}

Point3d DrawingExtentsMax(Database& db)
{
    UpdateDrawingExtents(db);
    const auto value = db.HeaderVar(L"EXTMAX");
    if (value) {
        if (const auto* p = std::get_if<Point3d>(&value->value))
            return *p;
    }
    return Point3d();
}

}  // namespace host
