/*
 * Supplies the block work that the capacity table and the circuit symbol share. InsertFigure
 * brings a file into model space and reports the new entities, NewAnonymousBlock makes an empty
 * block, and MoveToBlock transfers the entities into it. The two erase functions clean up when a
 * later step fails or the placement is given up. The functions that change the drawing take the
 * document lock themselves, so callers need not hold it.
 */
#include "AddIn/KXEC/figures/figure_blocks.h"

#include "AddIn/KXEC/records/document_lock.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/matrix.h"

#include <memory>
#include <string>

namespace kxec {

namespace {

host::ObjectIdList ModelSpaceEntities(host::Database& db)
{
    if (auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        return space->EntityIds();
    return {};
}

}  // namespace

double FigureFactor(double scale)
{
    // At a drawing scale of 100 the figure is inserted with factor 90.
    return scale * 0.9;
}

bool InsertFigure(std::wstring_view path, double scale, host::ObjectIdList& ids)
{
    // Cleared before anything can fail, so ids never holds entities of an earlier call when false
    // is returned.
    ids.clear();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    auto side = host::dxf::Read(host::NormalizePath(path));
    if (!side)
        return false;
    // The insertion does not report what it added, so the new entities are found by counting
    // before and after. This relies on model space listing new entities last.
    const std::size_t before = ModelSpaceEntities(*db).size();
    {
        const CurrentDocumentLock lock;
        if (!host::Succeeded(db->Insert(host::Matrix3d::Scaling(FigureFactor(scale)), side->db, true)))
            return false;
    }
    const host::ObjectIdList after = ModelSpaceEntities(*db);
    // With 120 entities before and 125 after, the last five are taken. The minimum keeps the start
    // inside the list when the second read returns fewer entities, for example none because model
    // space did not open.
    ids.assign(after.begin() + static_cast<std::ptrdiff_t>(std::min(before, after.size())),
               after.end());
    return true;
}

host::ObjectId NewAnonymousBlock(const host::Point3d& base)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    const CurrentDocumentLock lock;
    // The name *U asks the database for a generated anonymous name, so repeated runs do not
    // collide.
    auto record = std::make_unique<host::BlockRecord>(L"*U");
    (void)record->SetOrigin(base);
    auto table = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
    if (!table)
        return {};
    auto added = table->Add(std::move(record));
    return added ? *added : host::ObjectId();
}

std::size_t MoveToBlock(host::ObjectId block, const host::ObjectIdList& ids,
                        std::wstring_view layer, std::optional<host::Vector3d> displacement)
{
    const CurrentDocumentLock lock;
    std::size_t moved = 0;
    for (const host::ObjectId id : ids) {
        auto source = host::OpenForWrite<host::Entity>(id);
        if (!source)
            continue;
        // The entity is moved by copying: a clone goes into the block and the original is erased.
        // On success the ids passed in therefore refer to erased entities, and the block's members
        // have new ids.
        std::unique_ptr<host::DbObject> object = source->Clone();
        auto* clone = dynamic_cast<host::Entity*>(object.get());
        if (clone == nullptr)
            continue;
        if (displacement)
            (void)clone->TransformBy(host::Matrix3d::Translation(*displacement));
        (void)clone->SetLayer(std::wstring(layer));
        (void)clone->SetColor(host::Color::ByLayer());
        (void)clone->SetLineWeight(host::LineWeight::ByLayer);
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        // An entity that cannot be opened is merely skipped, but a block that cannot be opened
        // ends the loop. The clone is still owned by object here and is destroyed, and the
        // original stays in place.
        if (!record)
            break;
        (void)object.release();
        if (!record->AppendEntity(std::unique_ptr<host::Entity>(clone)))
            continue;
        (void)source->Erase();
        ++moved;
    }
    return moved;
}

void EraseEntities(const host::ObjectIdList& ids)
{
    const CurrentDocumentLock lock;
    for (const host::ObjectId id : ids)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->Erase();
}

void EraseBlockDefinition(host::ObjectId block)
{
    const CurrentDocumentLock lock;
    // The member ids are copied first, so the read access to the record has ended before its
    // entities and then the record itself are opened for writing.
    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        members = record->EntityIds();
    for (const host::ObjectId member : members)
        if (auto entity = host::OpenForWrite<host::Entity>(member))
            (void)entity->Erase();
    if (auto record = host::OpenForWrite<host::BlockRecord>(block))
        (void)record->Erase();
}

}  // namespace kxec
