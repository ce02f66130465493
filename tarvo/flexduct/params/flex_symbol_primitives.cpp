// Small drawing routines of the flexible-duct plan symbols.
#include "tarvo/flexduct/params/flex_symbol_primitives.h"

#include "hostutil/blocks.h"
#include "hostutil/entities.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/flexduct/kduct/kregen_whisker.h"
#include "tarvo/duct/symbols/symbol_primitives.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// Makes the whisker line, the straight piece and the plain line of the flexible-duct plan symbols
// and hands each to the caller through a unique_ptr. The straight piece also adds a block record
// to the working database, holding a line and the two connection points made here, before its
// reference is built.
std::unique_ptr<host::PointEntity> ConnectPoint(const host::Point3d& at)
{
    auto point = std::make_unique<host::PointEntity>(at);
    (void)point->SetLayer(KXCONECT_LAYER);
    return point;
}

}  // namespace

int KDuctCore_DrawWhiskerLine(std::unique_ptr<host::Line>& out, double directionDeg,
                              const host::Point3d& point)
{
    // Emptied first, so a call that makes no line cannot leave an earlier one behind. The result
    // is 0 either way, so callers have to test out.
    out.reset();
    (void)DuctCore_MakeWhiskerLine(out, directionDeg, point);
    if (out)
        tarvo::duct::flex::StyleAsWhisker(*out);
    return 0;
}

int KDuctCore_MakeStraightPieceBlock(std::unique_ptr<host::BlockReference>& out,
                                     const host::Point3d& start, const host::Point3d& end)
{
    out.reset();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    // The buffer goes in with the prefix "RT" and comes back holding the free block name.
    std::array<wchar_t, 260> name{L'R', L'T'};
    if (ApiComn_SpaceBlockName(name.data(), 4) != 0)
        return -1;
    const double length = std::hypot(end.x - start.x, end.y - start.y, end.z - start.z);
    // Adding 0.5 before the cut to int rounds to the nearest degree: 44.6 becomes 45. The length
    // stays exact, so the block's far end can lie beside the given end, by up to about 87 on a
    // piece 10000 long.
    const int directionDeg = static_cast<int>(RootComn_Get2PointAngle(end, start) + 0.5);
    const host::Point3d origin(0.0, 0.0, 0.0);
    host::Point3d far;
    RootComn_PointRotation2(origin, length, directionDeg, far);
    // The record is filled before it joins the table: a failure adds no block.
    auto record = std::make_unique<host::BlockRecord>(name.data());
    auto line = std::make_unique<host::Line>(origin, far);
    (void)line->SetColorIndex(0);
    (void)line->SetLineWeight(host::LineWeight::ByBlock);
    (void)line->SetLinetype(L"ByBlock");
    (void)record->AppendEntity(std::move(line));
    (void)record->AppendEntity(ConnectPoint(origin));
    (void)record->AppendEntity(ConnectPoint(far));
    host::ObjectId block;
    {
        // The inner block closes the table before the reference is made; only the new record's id
        // is carried out.
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return -1;
        auto added = table->Add(std::move(record));
        if (!added)
            return -1;
        block = *added;
    }
    out = std::make_unique<host::BlockReference>(start, block);
    return 0;
}

int KDuctCore_MakeCurrentStyleLine(std::unique_ptr<host::Line>& out, const host::Point3d& start,
                                   const host::Point3d& end)
{
    // The helper returns a raw pointer, which out owns from the reset on. It stays null, and out
    // empty, if no line is made.
    host::Line* made = nullptr;
    (void)ApiComn_CreateLine(&made, start, end);
    out.reset(made);
    return 0;
}
