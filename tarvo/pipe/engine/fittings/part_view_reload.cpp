// Part blocks reloaded from another view, or turned end for end.
#include "tarvo/pipe/engine/fittings/part_view_reload.h"

#include "hostutil/blocks_core.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/common/routines/pipe_block_edits.h"
#include "tarvo/pipe/engine/fittings/fitting_tables.h"
#include "tarvo/pipe/engine/fittings/part_drawings.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// "-NN" of a part path ending "-NN.dxf"; empty when it has no "-".
std::wstring ViewSuffix(const std::wstring& path)
{
    // The last "-" counts, so dashes earlier in the name do no harm. The number is written again
    // with two digits: "A-7.dxf" and "A-07.dxf" both give "-07".
    const std::size_t dash = path.rfind(L'-');
    if (dash == std::wstring::npos)
        return {};
    return host::Format(L"-%02d", host::WtoI(std::wstring_view(path).substr(dash + 1)));
}

// A block table that cannot be opened and a name that is not in it give the same empty result.
std::optional<host::ObjectId> BlockNamed(host::Database& db, const std::wstring& name)
{
    auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
    if (!table)
        return std::nullopt;
    auto id = table->GetId(name);
    if (!id)
        return std::nullopt;
    return *id;
}

}  // namespace

// Both records are opened before anything is erased, so a failure to open leaves the two blocks as
// they were. The entities are cloned into the target and the originals erased, so they get new ids
// there.
bool PipeComn_MoveBlockEntities(host::ObjectId from, host::ObjectId to)
{
    auto source = host::OpenForWrite<host::BlockRecord>(from);
    auto target = host::OpenForWrite<host::BlockRecord>(to);
    if (!source || !target)
        return false;
    // The target is emptied before the first copy goes in; in the other order this loop would
    // erase the copies too.
    for (const host::ObjectId id : target->EntityIds())
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->Erase();
    for (const host::ObjectId id : source->EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;
        std::unique_ptr<host::DbObject> copy = entity->Clone();
        // The cast only looks at the object. The release must come before made is given to a new
        // owner, or two pointers would delete the same clone; if the cast fails, copy still frees
        // it.
        if (auto* made = host::Cast<host::Entity>(copy.get())) {
            (void)copy.release();
            (void)target->AppendEntity(std::unique_ptr<host::Entity>(made));
        }
        (void)entity->Erase();
    }
    (void)source->Erase();
    return true;
}

namespace {

// X of the second of exactly two connection points, else the largest X of the block.
double FlipOffset(const host::BlockRecord& block)
{
    std::vector<double> ports;
    double largest = 0.0;
    bool any = false;
    for (const host::ObjectId id : block.EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        if (const auto* point = host::Cast<host::PointEntity>(entity.get());
            point != nullptr && host::EqualCaseless(entity->Layer(), KXCONECT_LAYER))
            ports.push_back(point->Position().x);
        if (const auto box = entity->GeomExtents()) {
            // The first box sets the value instead of being compared with the starting 0.0: boxes
            // ending at -30 and -10 give -10, not 0.
            largest = any ? std::max(largest, box->Max().x) : box->Max().x;
            any = true;
        }
    }
    // The second point is the second in the block's entity order, which need not be the one with
    // the larger X. One point, or three and more, fall back to the extents.
    return ports.size() == 2 ? ports[1] : largest;
}

}  // namespace

int PipeComn_ReloadPartView(CPipeView* palette, host::ObjectId part, std::wstring& partPath,
                            const std::wstring& tableName, const std::wstring& doubleSuffix)
{
    using namespace tarvo::pipe;
    // Taken before partPath is overwritten below; the same view number then goes into both the new
    // part path and the drawing name.
    const std::wstring view = ViewSuffix(partPath);
    std::wstring folder = RoutePartsFolder();
    if (tableName.find(L'\\') == std::wstring::npos) {
        const std::size_t slash = partPath.find_last_of(L"\\/");
        folder = slash == std::wstring::npos ? std::wstring() : partPath.substr(0, slash);
    }
    if (folder.empty())
        return -1;
    // For example, partPath "D:\P\A-02.dxf" with the table name "B" becomes "D:\P\B-02.dxf".
    partPath = host::Format(L"%s\\%s%s.dxf", folder, tableName, view);
    const bool doubleLine = PipeDrag().m_doubleLine != 0;
    std::wstring drawing;
    (void)PipeComn_FindPartDrawing(palette, folder + L"\\" + tableName + L".csv", doubleLine,
                                   nullptr, 0, drawing, nullptr, host::ObjectId(), nullptr);
    if (drawing.empty())
        return -1;
    const PipePaletteReads* reads = PaletteReads();
    // Plant mode makes PipeComn_FindPartDrawing name the double-line folder even when the flag is
    // 0, so the suffix has to follow it in that case too.
    const bool plant = palette != nullptr && reads != nullptr && reads->PlantMode(*palette);
    if (doubleLine || plant)
        drawing += doubleSuffix;
    drawing += view + L".dxf";

    // The reference is open only inside the braces below; just its block's id is needed
    // afterwards.
    host::ObjectId block;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return -1;
        block = reference->BlockRecordId();
    }
    host::Database* db = block.GetDatabase();
    const std::optional<std::wstring> scratch = hostutil::FreeBlockName(L"RBV", 4);
    if (db == nullptr || !scratch)
        return -1;
    // The new view is read into a block of its own first: a drawing that cannot be read leaves
    // the part's entities as they are.
    if (PipeComn_MakeBlockFromDxf(*scratch, drawing, doubleLine, doubleLine ? 1 : 0) != 0) {
        // A failed read may already have added the scratch block under its name, so it is looked
        // up and erased.
        if (const auto made = BlockNamed(*db, *scratch))
            if (auto record = host::OpenForWrite<host::BlockRecord>(*made))
                (void)record->Erase();
        return -1;
    }
    const auto made = BlockNamed(*db, *scratch);
    // The move also erases the scratch block, so nothing is left to clean up after success.
    if (!made || !PipeComn_MoveBlockEntities(*made, block))
        return -1;
    return 0;
}

// The turn is done on a copy of the reference: placed at the origin with half a turn and exploded,
// it yields the block's entities already turned. These are then shifted and put in place of the
// block's own entities, while the placed reference keeps its position and rotation.
int PipeComn_FlipPartBlock(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return -1;
    double offset = 0.0;
    {
        // Closed again at the end of this scope, because the same record is opened for write
        // further down.
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return -1;
        offset = FlipOffset(*block);
    }
    std::unique_ptr<host::DbObject> copied = reference->Clone();
    auto* placed = host::Cast<host::BlockReference>(copied.get());
    if (placed == nullptr)
        return -1;
    (void)placed->SetPosition(host::Point3d(0, 0, 0));
    (void)placed->SetRotationRad(std::numbers::pi);
    std::vector<std::unique_ptr<host::Entity>> drawn;
    if (placed->Explode(drawn) != host::Status::Ok)
        return -1;
    // With ports at X 0 and 120 the half turn puts them at 0 and -120, and the shift by 120 moves
    // them to 120 and 0: the ports have changed places and one of them is still at the insertion
    // point.
    const host::Matrix3d shift = host::Matrix3d::Translation(host::Vector3d(offset, 0, 0));
    for (std::unique_ptr<host::Entity>& entity : drawn)
        (void)entity->TransformBy(shift);
    // Opened for write only after the explode has succeeded, so the failures before it leave the
    // block unchanged.
    auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return -1;
    tarvo::pipe::ReplaceBlockEntities(*block, drawn);
    return 0;
}
