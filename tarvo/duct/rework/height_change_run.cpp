// The shared values and the per-part steps of a duct height change.
#include "tarvo/duct/rework/height_change_run.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/duct/rework/part_collectors.h"
#include "tarvo/duct/rework/piece_attr_pairs.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/rework/piece_texts.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/connect_blocks.h"

#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

namespace tarvo::duct {

// Gives the fitting reworks of a height change their shared small steps, most of them passed on to
// the engine's rows held in the run. The level values live in the one engine state that the
// connection searches read, so they must be published before a search and stay set until this
// object goes out of scope. The match mode is separate state that the destructor leaves alone, so
// it has to be set before a search that depends on it.
PublishedHeights::PublishedHeights(double oldHeight, double newHeight)
{
    ConnectLevelSearch& search = DuctEngine().connectLevelSearch;
    search.firstLevel = oldHeight;
    search.secondLevel = newHeight;
}

PublishedHeights::~PublishedHeights()
{
    ConnectLevelSearch& search = DuctEngine().connectLevelSearch;
    search.firstLevel = 0.0;
    search.secondLevel = 0.0;
}

void PublishStretchMoved(const HeightChangeRun& run)
{
    DuctEngine().connectLevelSearch.firstLevel = run.newHeight;
}

void SetConnectMatchMode(int mode)
{
    DuctEngine().connectLevelSearch.levelMode = mode;
}

void ShiftByRun(const HeightChangeRun& run, host::ObjectId part)
{
    run.rows->shift(part, run.difference);
}

void RecordChangeIn3D(host::ObjectId part)
{
    KxceComn_Draw3D(part, kChangedIn3D, 1);
}

void RefitAtPart(const HeightChangeRun& run, host::ObjectId part)
{
    run.rows->refitAt(part, *run.listA, *run.listB);
}

void CarryPart(const HeightChangeRun& run, host::ObjectId part)
{
    // The shift comes first, so the 3D record and the refit both work on a part that already has
    // its new S401.
    ShiftByRun(run, part);
    run.rows->record3D(part);
    RefitAtPart(run, part);
}

int MoveOnePiece(host::ObjectId piece, const host::StringList& pairs)
{
    // The texts are captured before the attribute write and put back after it; the result handed
    // back is that of the write, whatever the later steps do.
    DuctCore_CapturePieceTexts(piece);
    const int written = DuctCore_SetAttrPairs(piece, pairs);
    DuctCore_RestorePieceTexts(piece);
    RecordChangeIn3D(piece);
    return written;
}

double PartLevel(host::ObjectId part)
{
    return DuctCore_GetAttrReal(part, L"S401");
}

bool PartExists(host::ObjectId id)
{
    return static_cast<bool>(host::OpenForRead<host::Entity>(id));
}

int LevelSymbolJoined(host::ObjectId fitting, const HeightChangeRun& run)
{
    return run.rows->centreSymbol(fitting, *run.listA, *run.listB);
}

host::ObjectId FirstPieceFound(const host::ObjectIdList& candidates, host::ObjectId part,
                               const host::Point3d& point)
{
    host::ObjectIdList found;
    int count = 0;
    (void)RouteEdit_GetConnectBlocksAtLevel(candidates, part, point, found, count,
                                            kStraightPieceClass, kDuctRouteKind);
    // The list decides and the count is ignored, so an empty result gives a null id that callers
    // must test.
    return found.empty() ? host::ObjectId() : found.front();
}

}  // namespace tarvo::duct
