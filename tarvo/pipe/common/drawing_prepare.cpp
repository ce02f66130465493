// Piece drawings read from file made ready to become blocks: their code layers given the
// program's names and their connection point brought to the origin.
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/pipe/common/part_file_insert.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Prepares a drawing database read from file in two steps, each of which first fetches the
// model-space entities and passes a negative code on when that fails. PipeComn_PrepareCodeLayers
// renames the layers and dissolves layer "2". PipeComn_MoveToConnectPoint then looks for points by
// the connection layer's new name, so a drawing whose points still lie on "11" must have its
// layers prepared first, or nothing moves. The remaining functions are helpers for collecting a
// block's entities, renaming one layer and removing a character.
constexpr int kNoBlockTable = -1;
constexpr int kNoModelSpace = -2;
constexpr int kModelSpaceUnwalkable = -3;

// The model-space entities of the drawing, or the failure code of the preparation steps.
int ModelSpaceEntities(const host::Database& db, host::ObjectIdList& ids)
{
    // Opened only to tell an unreadable block table apart from a missing model space; the handle
    // closes again with the condition.
    if (!host::OpenForRead<host::SymbolTable>(db.BlockTableId()))
        return kNoBlockTable;
    const host::ObjectId model = db.ModelSpaceId();
    if (model.IsNull())
        return kNoModelSpace;
    auto space = host::OpenForRead<host::BlockRecord>(model);
    if (!space)
        return kModelSpaceUnwalkable;
    // The list is replaced, not appended to, and is left as it was on each failure above.
    ids = space->EntityIds();
    return 0;
}

// An unreadable layer table and a missing layer both give nullopt, so callers treat the two alike.
std::optional<host::ObjectId> LayerOf(const host::Database& db, const std::wstring& name)
{
    auto table = host::OpenForRead<host::SymbolTable>(db.LayerTableId());
    if (!table)
        return std::nullopt;
    auto id = table->GetId(name);
    return id ? std::optional<host::ObjectId>(*id) : std::nullopt;
}

bool AnyPointOn(const host::ObjectIdList& ids, const std::wstring& layer)
{
    return std::any_of(ids.begin(), ids.end(), [&](host::ObjectId id) {
        auto point = host::OpenForRead<host::PointEntity>(id);
        return point && point->Layer() == layer;
    });
}

// Each entity of the drawing's blocks and spaces on the layer, open for write.
template <typename Edit>
void ForEachEntityOn(const host::Database& db, const std::wstring& layer, Edit edit)
{
    auto blocks = host::OpenForRead<host::SymbolTable>(db.BlockTableId());
    if (!blocks)
        return;
    // The records include the model space itself, so top-level entities and those nested in block
    // definitions are both reached.
    for (const host::ObjectId blockId : blocks->Records()) {
        auto block = host::OpenForRead<host::BlockRecord>(blockId);
        if (!block)
            continue;
        for (const host::ObjectId id : block->EntityIds()) {
            auto entity = host::OpenForWrite<host::Entity>(id);
            if (entity && entity->Layer() == layer)
                edit(*entity);
        }
    }
}

// The entities of layer "2" go to "0", colour 7, with the route line weight; then the layer goes.
void DissolveOutlineLayer(host::Database& db)
{
    const std::wstring outline = L"2";
    const auto layer = LayerOf(db, outline);
    if (!layer)
        return;
    // The entities have to leave the layer before its record is erased below, or they would still
    // name a layer that is gone.
    ForEachEntityOn(db, outline, [](host::Entity& entity) {
        (void)entity.SetLayer(L"0");
        (void)entity.SetColorIndex(7);
        (void)entity.SetLineWeight(gblComn_lineWeight);
    });
    // The drawing's current layer is moved to "0" before the erase, so that the layer being erased
    // is not the current one.
    if (db.CurrentLayer() == *layer)
        if (const auto zero = LayerOf(db, L"0"))
            (void)db.SetCurrentLayer(*zero);
    if (auto record = host::OpenForWrite<host::LayerRecord>(*layer))
        (void)record->Erase();
}

}  // namespace

// Non-zero only when the model space cannot be listed. The rename results are dropped on purpose:
// a drawing without a layer "13", for example, gives 1 there and the preparation goes on.
int PipeComn_PrepareCodeLayers(host::Database& db)
{
    host::ObjectIdList ids;
    if (const int status = ModelSpaceEntities(db, ids); status != 0)
        return status;
    // Layer "11" counts as the connection layer only when a point entity of the model space lies
    // on it; with nothing but lines there it keeps its name.
    if (AnyPointOn(ids, L"11"))
        (void)PipeComn_RenameLayer(db, KXCONECT_LAYER, L"11");
    (void)PipeComn_RenameLayer(db, KXHIDE_LAYER, L"13");
    (void)PipeComn_RenameLayer(db, KXCENTERLINE_LAYER, L"3");
    DissolveOutlineLayer(db);
    return 0;
}

int PipeComn_MoveToConnectPoint(host::Database& db)
{
    host::ObjectIdList ids;
    if (const int status = ModelSpaceEntities(db, ids); status != 0)
        return status;
    std::vector<host::Point3d> points;
    for (const host::ObjectId id : ids)
        if (auto point = host::OpenForRead<host::PointEntity>(id))
            if (point->Layer() == KXCONECT_LAYER)
                points.push_back(point->Position());
    // The move is defined for exactly two connection points; with none, one, or three and more the
    // drawing stays where it is, and that is no error.
    if (points.size() != 2)
        return 0;
    const host::Point3d origin(0, 0, 0);
    // A drawing that already has one of its points at the origin is left alone, even when that
    // point is the right-hand one.
    if (points[0].IsEqualTo(origin) || points[1].IsEqualTo(origin))
        return 0;
    // The point with the smaller x goes to the origin; with equal x it is the second one. Points
    // at (10, 5, 0) and (60, 5, 0) give a shift of (-10, -5, 0) and end at (0, 0, 0) and (50, 0,
    // 0).
    const host::Point3d& left = points[0].x < points[1].x ? points[0] : points[1];
    const host::Matrix3d move = host::Matrix3d::Translation(origin - left);
    for (const host::ObjectId id : ids)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->TransformBy(move);
    return 0;
}

// Appends to ids, so the members of several blocks can be gathered in one list. Returns -1, with
// ids untouched, when the block does not exist or does not open.
int PipeComn_CollectBlockEntityIds(host::Database& db, const std::wstring& blockName,
                                   host::ObjectIdList& ids)
{
    const auto block = tarvo::BlockIn(db, blockName);
    auto record =
        block ? host::OpenForRead<host::BlockRecord>(*block) : host::Opened<host::BlockRecord>();
    if (!record)
        return -1;
    const host::ObjectIdList members = record->EntityIds();
    ids.insert(ids.end(), members.begin(), members.end());
    return 0;
}

// Returns 0 when renamed, 1 when the drawing has no layer of the old name, and -1 when the record
// does not open or refuses the new name; in the last two cases no entity has been changed.
int PipeComn_RenameLayer(host::Database& db, const std::wstring& newName,
                         const std::wstring& oldName)
{
    const auto layer = LayerOf(db, oldName);
    if (!layer)
        return 1;
    {
        // The inner scope closes the layer record before the entities are opened for write.
        auto record = host::OpenForWrite<host::LayerRecord>(*layer);
        if (!record || record->SetName(newName) != host::Status::Ok)
            return -1;
    }
    // Entities name their layer: they follow the record.
    ForEachEntityOn(db, oldName, [&](host::Entity& entity) { (void)entity.SetLayer(newName); });
    return 0;
}

void PipeComn_RemoveChar(std::wstring& text, wchar_t c)
{
    std::erase(text, c);
}
