// The duct's rows of the height rework: the duct rework's own routines.
#include "tarvo/duct/rework/height_rework_rows.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/rework/corner_level.h"
#include "tarvo/duct/rework/corner_rebuild.h"
#include "tarvo/duct/rework/height_change_fittings.h"
#include "tarvo/duct/rework/height_change_merge.h"
#include "tarvo/duct/rework/height_change_risers.h"
#include "tarvo/duct/rework/height_change_run.h"
#include "tarvo/duct/rework/junction_level_rebuild.h"
#include "tarvo/duct/rework/junction_rebuild.h"
#include "tarvo/duct/rework/part_collectors.h"
#include "tarvo/duct/rework/piece_attr_pairs.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <string>
#include <utility>

namespace tarvo::duct {
namespace {

// Fixes the kind of change and the last argument, so that the call fits the row's one-parameter
// signature.
void DuctRowsRecord3D(host::ObjectId part)
{
    KxceComn_Draw3D(part, kChangedIn3D, 1);
}

// Writes engine-wide state that the next fitting overwrites, so it has to run for each fitting
// before that fitting's rework.
void DuctRowsPrepare(host::ObjectId fitting)
{
    const std::wstring hatch = DuctCore_GetHatchName(fitting);
    // An empty hatch name is stored as "None", so the shared text is never left empty or holding
    // the previous fitting's name.
    DuctEngine().currentHatchName = hatch.empty() ? L"None" : hatch;
    DuctCore_LoadAttrDefaults(fitting);
}

// The routine's own result is dropped; the driver judges by the counts and leg lists filled in
// here.
void DuctRowsCollect(int mode, host::ObjectId symbol, const host::ObjectIdList& listA,
                     const host::ObjectIdList& listB, int& countA, int& countB,
                     host::ObjectIdList& legsA, host::ObjectIdList& legsB)
{
    (void)DuctCore_CollectRiserRuns(mode, symbol, listA, listB, countA, countB, legsA, legsB);
}

// Always searches in mode 0, and the outcome reaches the driver only through the reference
// parameters.
void DuctRowsRisers(host::ObjectId fitting, const host::ObjectIdList& listA,
                    const host::ObjectIdList& listB, int& equipmentFound, int& riserFound,
                    host::ObjectId& equipment, host::ObjectIdList& risers)
{
    (void)DuctCore_FindRiserAndEquipment(0, fitting, listA, listB, equipmentFound, riserFound,
                                         equipment, risers);
}

// The search also hands back a code, the symbol and a riser, which this row has no way to return.
// ReworkContinuedRiserTee calls the same search directly because it needs the symbol's level.
int DuctRowsCentreSymbol(host::ObjectId fitting, const host::ObjectIdList& listA,
                         const host::ObjectIdList& listB)
{
    int code = 0;
    host::ObjectId symbol;
    host::ObjectId riser;
    return DuctCore_FindLevelChangeSymbol(fitting, listA, listB, code, symbol, riser);
}

// picked arrives as a copy and is moved on, so the driver's own list stays unchanged.
void DuctRowsFlip(int up, const std::wstring& heightText, host::ObjectId fitting,
                  host::ObjectIdList picked)
{
    (void)DuctCore_ReverseElbowUpDown(up, heightText, fitting, std::move(picked));
}

HeightReworkRows MakeDuctRows()
{
    // The braces set every pointer to null and every flag to false. A row added to the table but
    // not filled here stays null, and calling it would crash.
    HeightReworkRows rows{};
    rows.shift = DuctCore_RaisePieceHeight;
    rows.pieceAt = FirstPieceFound;
    rows.refitAt = DuctCore_RefitPiecesAtPoints;
    rows.record3D = DuctRowsRecord3D;
    rows.prepareFitting = DuctRowsPrepare;
    rows.readConnections = ReadConnectionRecord;
    rows.heightPairs = HeightAttrPairs;
    rows.moveOnePiece = MoveOnePiece;
    rows.routeAngle = DuctCore_GetRouteAngle;
    rows.collectNeighbours = DuctRowsCollect;
    rows.findRiserNeighbours = DuctRowsRisers;
    rows.centreSymbol = DuctRowsCentreSymbol;
    rows.merge = DuctCore_MergeCollinearLegs;
    // These three rows share one function type, so swapping two of them still compiles. The first
    // makes a flat corner, the second rebuilds an existing rise, and the third turns a flat corner
    // into a rise.
    rows.rebuildCorner = DuctCore_RebuildFlatCorner;
    rows.rebuildRiseElbow = DuctCore_RebuildRiserCorner;
    rows.rebuildCornerAsRise = DuctCore_RebuildElbowAsRiser;
    // The first two tee rows can be swapped unnoticed in the same way. The third cannot, since it
    // takes sides, points and pieces instead of two leg lists.
    rows.rebuildTee = DuctCore_RebuildFlatJunction;
    rows.rebuildRiseTee = DuctCore_RebuildRiserJunction;
    rows.rebuildTeeAsRise = DuctCore_RebuildRiserTee;
    rows.flipRiseFitting = DuctRowsFlip;
    rows.writeRunLength = DuctCore_WritePieceLength;
    // These flags default to false in the table, so the driver's duct-only steps run only because
    // they are set here.
    rows.levelSearch = true;
    rows.handOverKeptLast = true;
    rows.drawnTeesAndStretches = true;
    return rows;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. It is const and shared by all of them.
const HeightReworkRows& DuctHeightRows()
{
    static const HeightReworkRows rows = MakeDuctRows();
    return rows;
}

}  // namespace tarvo::duct
