// The flat rebuild of a two-leg route point: one plain elbow where a level change stood.
#include "tarvo/duct/rework/corner_rebuild.h"

#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/fitting/fitting_block_hatching.h"
#include "tarvo/duct/preview/preview_pieces.h"
#include "tarvo/duct/preview/route_point_symbols.h"
#include "tarvo/duct/rework/corner_rebuild_frame.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/connect_blocks.h"

#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/entity.h"

#include <memory>
#include <string>
#include <utility>

namespace {

using namespace tarvo::duct::corner;

// Builds the elbow first and erases the old symbols only once it is in the drawing, so a maker
// that makes nothing leaves the point as it was. The elbow's id; null when nothing changed.
host::ObjectId BuildFlatElbow(const CornerPoint& point, host::ObjectIdList* workList,
                              host::ObjectIdList* otherList)
{
    // Tested before anything is prepared or made, because the elbow needs a point on each leg.
    if (!HasTwoLegPoints(point))
        return {};
    const CornerBuild build = PrepareCornerBuild(point);
    // Half the section height is added to each leg's height before subtracting. With both heights
    // at 2500 and sections of 300 and 400, the offset is 2650 - 2700 = -50. It is stored before
    // the elbow is made; other ducts and the first family leave the engine's earlier value in
    // place.
    if (point.family == Family::Core && build.rectangular != 0) {
        tarvo::duct::DuctEngine().heightChangeElbowOffset =
            (point.h1 + build.leg1SectionHeight / 2.0) -
            (point.h2 + build.leg2SectionHeight / 2.0);
    }
    std::wstring tableName;
    // The new elbow passes straight from its maker into the drawing, so a single null test on the
    // id covers a failure of either step.
    const host::ObjectId elbow = AddNewPiece(
        DuctCore_PlaceCornerElbow(point.centre, build.firstLegPoint, build.secondLegPoint,
                                  build.rectangular, build.forked, build.whisker, build.linkKind,
                                  build.material, &tableName),
        build);
    if (elbow.IsNull())
        return {};
    // With lists given, the erased ids are removed from them too, so later searches don't meet
    // dead parts; the first family passes null and its lists keep them.
    EraseOldSymbols(point, workList, otherList);

    // The choice shows in a forced rebuild with unequal heights: at 2500 for leg 1 and 2700 for
    // leg 2, the core family's elbow takes 2700. The use comes from leg 1 in both families.
    const std::wstring& height =
        point.family == Family::First ? point.leg1HeightText : point.leg2HeightText;
    WriteNewPieceRecords(point, build, elbow, tableName, height, point.leg1Use, 0);
    // Both legs are refitted to the same elbow, after its records have been written.
    DuctCore_RefitAdjoiningPieces({point.leg1}, elbow);
    DuctCore_RefitAdjoiningPieces({point.leg2}, elbow);

    DuctCore_StoreAttr(elbow);
    DuctCore_HatchFittingBlock(elbow, HatchInEffect());
    (void)RuleComn_blockRefresh(elbow);
    PipeComn_UpdateDisplay();
    ReportTo3D({elbow}, ChangedLegs(point));
    return elbow;
}

// Fills in only what the caller knows. The heights and leg data are not valid until
// ReadCornerPoint has run on the result.
CornerPoint FlatPoint(Family family, const std::wstring& newHeight, host::ObjectId joint,
                      host::ObjectId leg1, host::ObjectId leg2)
{
    CornerPoint point;
    point.family = family;
    point.jointKind = JointKind::LevelChange;
    point.newHeight = newHeight;
    point.joint = joint;
    point.leg1 = leg1;
    point.leg2 = leg2;
    return point;
}

}  // namespace

int DuctCore_RebuildFlatCorner(const std::wstring& newHeight, host::ObjectId joint,
                               host::ObjectIdList pickedIds, host::ObjectId leg1,
                               host::ObjectId leg2, const host::ObjectIdList& workList,
                               const host::ObjectIdList& otherList)
{
    (void)pickedIds;
    CornerPoint point = FlatPoint(Family::First, newHeight, joint, leg1, leg2);
    ReadCornerPoint(point, workList, otherList);
    // The heights are compared as numbers and exactly; any difference leaves the level change
    // standing.
    if (point.h1 == point.h2)
        (void)BuildFlatElbow(point, nullptr, nullptr);
    return 0;
}

int DuctCore_RebuildFlatCornerCore(const std::wstring& newHeight, host::ObjectId& joint,
                                   host::ObjectIdList pickedIds, host::ObjectId leg1,
                                   host::ObjectId leg2, host::ObjectIdList& workList,
                                   host::ObjectIdList& otherList, int force)
{
    (void)pickedIds;
    CornerPoint point = FlatPoint(Family::Core, newHeight, joint, leg1, leg2);
    ReadCornerPoint(point, workList, otherList);
    // Any force other than 0 skips the height test, so the elbow may then join legs at different
    // heights.
    if (force == 0 && point.h1 != point.h2)
        return 0;
    const host::ObjectId elbow = BuildFlatElbow(point, &workList, &otherList);
    // A null elbow means that nothing was erased, so joint and both lists still name living parts
    // and stay as they are.
    if (elbow.IsNull())
        return 0;
    // The old joint is erased by now, so the caller's variable must move to the new elbow, which
    // also joins the work list for the searches that follow.
    joint = elbow;
    IdArray_AddUnique(workList, elbow);
    return 0;
}

std::unique_ptr<host::Entity> DuctCore_PlaceCornerElbow(const host::Point3d& joint,
                                                        const host::Point3d& firstLegPoint,
                                                        const host::Point3d& secondLegPoint,
                                                        int rectangular, int forked, int whisker,
                                                        int linkKind, int material,
                                                        std::wstring* tableName)
{
    using namespace tarvo::duct;
    PreviewSlots slots;
    ArmEnds armEnds{};
    PieceTableNames names;
    (void)DuctCore_MakeCornerSymbols(slots, rectangular, forked, whisker, firstLegPoint, joint,
                                     secondLegPoint, armEnds, linkKind, material,
                                     tableName != nullptr ? &names : nullptr);
    // Taken out before the slots are cleared, since clearing deletes whatever is still in them.
    std::unique_ptr<host::Entity> elbow = std::move(slots[0]);
    // The reducer, joint piece and 45-degree halves are not wanted here.
    ClearPreviewSlots(slots);
    // Without an elbow the caller's string is left as it was, so a null return says nothing about
    // the name.
    if (tableName != nullptr && elbow)
        *tableName = names[0];
    return elbow;
}

void DuctCore_RefreshBlocks(const host::ObjectIdList& ids)
{
    // An id listed twice is refreshed twice, and a refresh that fails does not stop the rest.
    for (const host::ObjectId id : ids)
        (void)RuleComn_blockRefresh(id);
}
