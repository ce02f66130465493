/*
 * Finds the rooms of the working drawing by asking the main plug-in's exported functions about
 * each entity of its model space. The walk looks one level into external-reference inserts,
 * reading the referenced file when the block itself lists no entities. Databases read that way are
 * kept in a shared list, which the next walk empties, so results of an earlier walk must not be
 * used after it. Names and outlines are fetched per object, and a missing export gives an empty
 * result.
 */
#include "AddIn/KxAinReport/area/room_objects.h"

#include "AddIn/KxAinReport/app/main_plugin.h"
#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <memory>

namespace kxreport {

namespace {

// The forwarders' types exactly as the main plug-in exports them.
using RoomCheckFn = int (*)(host::ObjectId, int*, void*) noexcept;
using RoomNameFn = int (*)(host::ObjectId, std::wstring*) noexcept;
using RoomOutlineFn = int (*)(host::ObjectId, int, std::vector<host::Entity*>*) noexcept;

RoomCheckFn BoundRoomCheck()
{
    return kxaddin::MainExportAs<RoomCheckFn>(L"KXAddinCustomObj_Check");
}
RoomNameFn BoundRoomName()
{
    return kxaddin::MainExportAs<RoomNameFn>(L"KXAddinCustomObjApi_GetRoomName");
}

// The referenced drawings read by the last walk: their rooms' ids stay valid until the next.
std::vector<std::unique_ptr<host::Database>>& ReferencedDrawings()
{
    // Held by pointer, so a database stays at its address when the list grows during a walk.
    static std::vector<std::unique_ptr<host::Database>> drawings;
    return drawings;
}

// The entities an external-reference insert shows: the model space of its drawing, read into a
// side database; nullopt for anything that is no such insert.
std::optional<host::ObjectIdList> ExternalEntitiesOf(const host::Database& db, host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return std::nullopt;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block || !(block->IsFromExternalReference() || block->IsOverlaidReference()))
        return std::nullopt;
    // The block's own entities are used when it has some; the file is read only for an empty
    // block. From here on a failure returns the empty list and not nullopt, so the caller still
    // treats the object as an external reference, one that adds no rooms.
    host::ObjectIdList entities = block->EntityIds();
    if (!entities.empty())
        return entities;
    const auto file = host::FindXrefFile(block->PathName(), db.FileName());
    if (!file)
        return entities;
    auto read = host::dxf::Read(*file);
    if (!read)
        return entities;
    // The database is stored before its ids are handed out: a local one would be destroyed on
    // return and leave the ids pointing at nothing.
    ReferencedDrawings().push_back(std::make_unique<host::Database>(std::move(read->db)));
    if (auto space =
            host::OpenForRead<host::BlockRecord>(ReferencedDrawings().back()->ModelSpaceId()))
        entities = space->EntityIds();
    return entities;
}

void AppendRoomIf(host::ObjectId id, const host::Matrix3d& transform,
                  std::vector<DrawingRoom>& rooms)
{
    if (auto name = RoomNameOf(id))
        rooms.push_back({id, std::move(*name), transform, id.GetHandle().ToText()});
}

}  // namespace

void ResetRoomDrawings()
{
    ReferencedDrawings().clear();
}

bool RoomCheckBound()
{
    return BoundRoomCheck() != nullptr;
}

bool RoomNameBound()
{
    return BoundRoomName() != nullptr;
}

bool RoomOutlineBound()
{
    return kxaddin::MainExportAs<RoomOutlineFn>(L"KXAddinCustomObj_GetDivisionLine") != nullptr;
}

std::optional<std::wstring> RoomNameOf(host::ObjectId id)
{
    const auto check = BoundRoomCheck();
    const auto nameOf = BoundRoomName();
    if (check == nullptr || nameOf == nullptr)
        return std::nullopt;
    int type = 0;
    int value = 0;
    // An answer other than 0 rules the object out whatever type holds, and a type other than 5
    // does so even when the call succeeds.
    if (check(id, &type, &value) != 0 || type != kRoomObjectType)
        return std::nullopt;
    std::wstring name;
    if (nameOf(id, &name) != 0 || name.empty())
        return std::nullopt;
    return name;
}

std::vector<DrawingRoom> RoomsOfDrawing()
{
    std::vector<DrawingRoom> rooms;
    host::Database* db = host::WorkingDatabase();
    // Tested before the reset, so a walk that cannot start leaves the databases of the previous
    // one in place.
    if (db == nullptr || !RoomCheckBound() || !RoomNameBound())
        return rooms;
    ResetRoomDrawings();
    host::ObjectIdList ids;
    // The ids are copied out and the model space is released before the walk opens the entities
    // one by one.
    if (auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId()))
        ids = space->EntityIds();
    for (host::ObjectId id : ids) {
        // nullopt means an entity of the drawing itself, tested as a room where it stands; a list,
        // even an empty one, means the insert's contents are tested in its place.
        const auto inner = ExternalEntitiesOf(*db, id);
        if (!inner) {
            AppendRoomIf(id, host::Matrix3d::Identity(), rooms);
            continue;
        }
        // Each insert brings its own transform, so a drawing inserted twice gives its rooms twice,
        // at two places.
        const host::Matrix3d transform =
            host::OpenForRead<host::BlockReference>(id)->BlockTransform();
        for (host::ObjectId innerId : *inner)
            AppendRoomIf(innerId, transform, rooms);
    }
    return rooms;
}

std::vector<std::wstring> RoomNamesOfDrawing()
{
    std::vector<std::wstring> names;
    // Rooms named A, B, A give A, B: a name keeps the place where it was first found.
    for (const DrawingRoom& room : RoomsOfDrawing())
        if (std::find(names.begin(), names.end(), room.name) == names.end())
            names.push_back(room.name);
    return names;
}

std::optional<std::vector<host::Point3d>> RoomOutlinePoints(host::ObjectId room)
{
    const auto outline = kxaddin::MainExportAs<RoomOutlineFn>(L"KXAddinCustomObj_GetDivisionLine");
    if (outline == nullptr)
        return std::nullopt;
    std::vector<host::Entity*> lines;
    const int result = outline(room, kRoomOutlineMode, &lines);
    // Ownership is taken before the result is tested, so the entities are deleted on every way
    // out, including a failed call that still filled the list.
    std::vector<std::unique_ptr<host::Entity>> owned(lines.begin(), lines.end());
    if (result != 0 || owned.empty())
        return std::nullopt;
    const auto* polyline = host::Cast<host::Polyline>(owned.front().get());
    // A polyline without vertices is turned away here because closing the outline below needs a
    // first point.
    if (polyline == nullptr || polyline->NumVerts() == 0)
        return std::nullopt;
    std::vector<host::Point3d> points;
    for (int i = 0; i < polyline->NumVerts(); ++i) {
        const host::Point2d p = polyline->Point2dAt(i).value();
        points.emplace_back(p.x, p.y, 0.0);
    }
    // Four vertices give five points, all at height 0, so each edge is a pair of neighbours in the
    // list.
    points.push_back(points.front());
    return points;
}

}  // namespace kxreport
