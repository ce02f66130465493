// In-memory blocks of straight duct pieces: made through the symbol block steps, so a piece that
// cannot be referenced leaves no definition behind.
#include "tarvo/duct/preview/straight_piece_blocks.h"

#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/plan/role_slot_refit.h"
#include "tarvo/duct/plan/straight_stretch.h"
#include "tarvo/duct/symbols/symbol_block_maker.h"
#include "tarvo/duct/symbols/symbol_drawing.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <memory>
#include <span>

namespace {

namespace symbols = tarvo::duct::symbols;

struct StraightPieceRun {
    double directionDeg = 0.0;
    double length = 0.0;
};

// The piece runs in the plan: its direction (three decimals) and its plan length.
StraightPieceRun StraightPieceRunBetween(const host::Point3d& start, const host::Point3d& end)
{
    return {DuctCore_Round3(RootComn_Get2PointAngle(end, start)),
            std::hypot(end.x - start.x, end.y - start.y)};
}

host::Point3d StraightPieceRunEnd(const StraightPieceRun& run)
{
    return symbols::Toward(host::Point3d(), run.directionDeg, run.length);
}

// Whether the definition of the block reference holds a line the stretch redraws (one off the
// hide layers).
bool HoldsStretchedLine(const host::Entity& piece)
{
    const auto* reference = dynamic_cast<const host::BlockReference*>(&piece);
    if (reference == nullptr)
        return false;
    auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!record)
        return false;
    for (const host::ObjectId id : record->EntityIds()) {
        auto line = host::OpenForRead<host::Line>(id);
        if (line && tarvo::duct::LayerClassOf(line->Layer()) != tarvo::duct::layer_class::kHide)
            return true;
    }
    return false;
}

}  // namespace

int DuctCore_MakeStraightPiece(std::unique_ptr<host::BlockReference>& out,
                               const host::Point3d& start, const host::Point3d& end)
{
    const StraightPieceRun run = StraightPieceRunBetween(start, end);
    return symbols::MakeSymbolBlock(
        out, symbols::SymbolRequest(L"RT", start, false, {}), [&](host::BlockRecord& record) {
            const host::Point3d far = StraightPieceRunEnd(run);
            tarvo::duct::AppendByBlockSegment(record, host::Point3d(), far);
            tarvo::duct::AppendConnectPoint(record, host::Point3d());
            tarvo::duct::AppendConnectPoint(record, far);
            return 0.0;
        });
}

int DuctCore_StretchStraightBlock(host::Entity* piece, const host::Point3d& start,
                                  const host::Point3d& end)
{
    // A piece block that has not been drawn yet (no line) is no straight piece to stretch.
    if (piece == nullptr || !HoldsStretchedLine(*piece))
        return -1;
    return DuctCore_StretchStraightBlock(*piece, start, end);
}

void DuctCore_SetReferencePosition(host::Entity* entity, const host::Point3d& point)
{
    if (auto* reference = dynamic_cast<host::BlockReference*>(entity))
        (void)reference->SetPosition(point);
}
