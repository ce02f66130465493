// The level-change rebuild of a two-leg route point and the maker of its incline elbows.
#include "tarvo/duct/rework/corner_level.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/core/section_drawing.h"
#include "tarvo/duct/fitting/fitting_block_hatching.h"
#include "tarvo/duct/piece/stand_symbol_support.h"
#include "tarvo/duct/preview/level_change_context.h"
#include "tarvo/duct/preview/level_change_pieces.h"
#include "tarvo/duct/preview/preview_pieces.h"
#include "tarvo/duct/preview/stand_symbol_records.h"
#include "tarvo/duct/rework/corner_rebuild.h"
#include "tarvo/duct/rework/corner_rebuild_frame.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/part_props.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/numbers.h"
#include "host/db/entity.h"

#include <memory>
#include <string>
#include <utility>

namespace {

using namespace tarvo::duct::corner;
namespace rework = tarvo::duct::rework;
namespace preview = tarvo::duct::preview;
using tarvo::duct::DuctEngine;

// The drag's two-leg route-point kind, which the corner rule reads.
constexpr int kTwoLegKind = 4;

// The core family turns the stand symbol when the riser section's piece lies along the joint's
// double-line angle either way; it also takes that piece's width and height texts.
int CoreStandSwitch(const CornerPoint& point, host::ObjectId up, host::ObjectId down)
{
    double rotationDeg = 0.0;
    // This is a reference into the shared engine state, so the pick below writes its width and
    // height texts straight there; the returned switch is only half of this function's result.
    auto& sizes = DuctEngine().sizeTexts;
    (void)DuctCore_PickRiserSection(up, down, rotationDeg, sizes.width, sizes.height);
    std::wstring angleText;
    (void)DuctCore_GetParaValue(point.para, L"複線角度:", angleText);
    // The picked rotation arrives as the block stores it, so all three angles get the same
    // normalisation before the equality test. With an angle text of 90, a riser turned to 90 or to
    // 270 gives 1.
    const double along = rework::NormalAngle(host::WtoF(angleText));
    const double back = rework::NormalAngle(along + 180.0);
    const double riser = rework::NormalAngle(rotationDeg);
    return riser == along || riser == back ? 1 : 0;
}

// Copies the three records of leg 1 for the new symbol, while the fitting parameters come from the
// point. Returns null when no symbol was made, which the caller has to check before listing it.
host::ObjectId PlaceStand(const CornerPoint& point, const CornerBuild& build, host::ObjectId up,
                          host::ObjectId down)
{
    const host::StringList links = preview::ReadRecord(point.leg1, kxcomn::kLinkApp);
    host::StringList attrs = preview::ReadRecord(point.leg1, kxcomn::kAttributeApp);
    host::StringList para = preview::ReadRecord(point.leg1, tarvo::duct::kDuctParaRecordApp);
    // The diameter is refreshed for both families, but the width and height beside it only through
    // CoreStandSwitch; for the first family they keep whatever the engine held before.
    DuctEngine().sizeTexts.diameter = tarvo::duct::PartAttr(point.leg1, L"S120");
    const int symbolSwitch = point.family == Family::Core ? CoreStandSwitch(point, up, down) : 0;
    int doubleLine = build.linkKind;
    int shape = build.rectangular;
    host::ObjectId stand;
    (void)DuctCore_MakeSymbolAttributes(stand, point.group, up, down, point.para, doubleLine,
                                        shape, links, attrs, para, symbolSwitch);
    if (!stand.IsNull())
        (void)DuctCore_SetEntityProps(stand, build.layer, build.linetype, build.lineWeight,
                                      build.colour);
    return stand;
}

// Accepts null so that the failure path can pass both ids without working out which of the two
// elbows reached the drawing.
void EraseAdded(host::ObjectId id)
{
    if (!id.IsNull())
        (void)RuleComn_eraseAll(id);
}

// Builds both incline elbows first and erases the old symbols only once both are in the drawing:
// a maker that makes fewer leaves the point as it was.
int RebuildLevelChange(CornerPoint& point)
{
    // Equal heights need no level change and nothing has been touched yet;
    // DuctCore_RebuildFlatCorner handles that case.
    if (point.h1 == point.h2)
        return 0;
    // A joint exactly at h2 counts as not below it. With h1 = 2 and h2 = 3, a joint at 2.5 gives
    // -1 and a joint at 3 gives -2; with h1 = 4 and h2 = 3, a joint at 3 gives -1.
    if (point.byRotations &&
        KXComn_AngleAptitude(point.leg1Deg + 180.0) == point.leg2Deg) {
        // The joint faces its joined symbol: the continued height change deals with it.
        return (point.h1 < point.h2) == (point.jointHeight < point.h2) ? -1 : -2;
    }
    if (!HasTwoLegPoints(point))
        return 0;
    // True when leg 1 is the lower leg. The same flag goes to the maker and later decides which
    // elbow serves which leg, so the two uses must stay in step.
    const bool descending = point.h1 < point.h2;
    const CornerBuild build = PrepareCornerBuild(point);

    // Until AddNewPiece takes them over, these pointers own the elbows, so each early return has
    // to dispose of whatever they hold.
    std::unique_ptr<host::Entity> upMade;
    std::unique_ptr<host::Entity> downMade;
    std::wstring upTable;
    std::wstring downTable;
    // A result other than 0 can still leave one of the two elbows made, hence both are dropped.
    // The null argument skips the corner elbow's table name, as that elbow is discarded inside the
    // maker.
    if (DuctCore_BuildTwoLegPieces(point.centre, build.firstLegPoint, build.secondLegPoint,
                                   build.rectangular, build.forked, build.whisker,
                                   build.linkKind, build.material, descending ? 1 : 0, upMade,
                                   downMade, nullptr, &upTable, &downTable) != 0) {
        tarvo::duct::DropPreviewPiece(upMade);
        tarvo::duct::DropPreviewPiece(downMade);
        return 0;
    }
    const host::ObjectId up = AddNewPiece(std::move(upMade), build);
    const host::ObjectId down = AddNewPiece(std::move(downMade), build);
    // Both additions are tried before this test, so one elbow may already be in the drawing while
    // the other failed; it is taken out again and the old symbols remain.
    if (up.IsNull() || down.IsNull()) {
        EraseAdded(up);
        EraseAdded(down);
        return 0;
    }
    // This is the point of no return: both replacements exist. The lists are null because the
    // callers' lists are const here and keep the erased ids.
    EraseOldSymbols(point, nullptr, nullptr);

    // The upward elbow carries the higher leg.
    const bool leg1Up = !descending;
    // Height and use must come from the same leg. With h1 = 3 and h2 = 2, leg1Up is true, so the
    // upward elbow gets leg 1's texts and the downward one leg 2's. The closing 1 and 2 tell the
    // two elbows apart; the flat rebuild passes 0.
    WriteNewPieceRecords(point, build, up, upTable,
                         leg1Up ? point.leg1HeightText : point.leg2HeightText,
                         leg1Up ? point.leg1Use : point.leg2Use, 1);
    WriteNewPieceRecords(point, build, down, downTable,
                         leg1Up ? point.leg2HeightText : point.leg1HeightText,
                         leg1Up ? point.leg2Use : point.leg1Use, 2);
    // Each leg is refitted to the elbow that has just received its height, so this choice has to
    // mirror the one used for the records above.
    DuctCore_RefitAdjoiningPieces({point.leg1}, leg1Up ? up : down);
    DuctCore_RefitAdjoiningPieces({point.leg2}, leg1Up ? down : up);

    HideLowerUnderHigher(up, down);
    // Made only now because the symbol is built from the ids of both finished elbows. A null
    // result does not undo the rebuild.
    const host::ObjectId stand = PlaceStand(point, build, up, down);
    DuctCore_StoreAttr(up);
    DuctCore_StoreAttr(down);
    DuctCore_StoreAttr(stand);
    host::ObjectIdList changed = ChangedLegs(point);
    host::ObjectIdList newParts{up, down};
    // The stand symbol is optional, and a null id must not get into the list reported to the 3D
    // side.
    if (!stand.IsNull())
        IdArray_AddUnique(newParts, stand);
    // Only DuctCore_RebuildElbowAsRiser brings this pair of values; the other three entry points
    // leave the hatching of the legs alone.
    if (point.jointKind == JointKind::Elbow && point.family == Family::First) {
        DuctCore_HatchFittingBlocks(changed, HatchInEffect());
        DuctCore_RefreshBlocks(changed);
    }
    // Each elbow is hatched before it is refreshed, and the display is updated once after both.
    for (const host::ObjectId piece : {up, down}) {
        DuctCore_HatchFittingBlock(piece, HatchInEffect());
        (void)RuleComn_blockRefresh(piece);
    }
    PipeComn_UpdateDisplay();
    // Both lists are moved away here, so they can't be used after this call.
    ReportTo3D(std::move(newParts), std::move(changed));
    return 0;
}

// The four public rebuilds all come through here and differ only in family and joint kind.
int Rebuild(Family family, JointKind kind, const std::wstring& newHeight, host::ObjectId joint,
            host::ObjectId leg1, host::ObjectId leg2, const host::ObjectIdList& workList,
            const host::ObjectIdList& otherList)
{
    CornerPoint point;
    point.family = family;
    point.jointKind = kind;
    // The rotation rule applies to one of the four combinations, the core riser corner. It has to
    // be set, with the fields around it, before ReadCornerPoint fills in the heights and
    // directions.
    point.byRotations = family == Family::Core && kind == JointKind::LevelChange;
    point.newHeight = newHeight;
    point.joint = joint;
    point.leg1 = leg1;
    point.leg2 = leg2;
    ReadCornerPoint(point, workList, otherList);
    return RebuildLevelChange(point);
}

}  // namespace

// The result is dropped: -1 and -2 belong to the rotation rule, which Rebuild switches on for the
// core family only.
int DuctCore_RebuildRiserCorner(const std::wstring& newHeight, host::ObjectId joint,
                                host::ObjectIdList pickedIds, host::ObjectId leg1,
                                host::ObjectId leg2, const host::ObjectIdList& workList,
                                const host::ObjectIdList& otherList)
{
    (void)pickedIds;
    (void)Rebuild(Family::First, JointKind::LevelChange, newHeight, joint, leg1, leg2, workList,
                  otherList);
    return 0;
}

// Differs from DuctCore_RebuildRiserCorner in the joint kind alone, which makes the rebuild also
// hatch and refresh the two legs.
int DuctCore_RebuildElbowAsRiser(const std::wstring& newHeight, host::ObjectId joint,
                                 host::ObjectIdList pickedIds, host::ObjectId leg1,
                                 host::ObjectId leg2, const host::ObjectIdList& workList,
                                 const host::ObjectIdList& otherList)
{
    (void)pickedIds;
    (void)Rebuild(Family::First, JointKind::Elbow, newHeight, joint, leg1, leg2, workList,
                  otherList);
    return 0;
}

// The one entry point that passes the result on, so that its caller can tell a joint left for the
// continued height change (-1 or -2) from the other outcomes, which all give 0.
int DuctCore_RebuildRiserCornerCore(const std::wstring& newHeight, host::ObjectId joint,
                                    host::ObjectIdList pickedIds, host::ObjectId leg1,
                                    host::ObjectId leg2, const host::ObjectIdList& workList,
                                    const host::ObjectIdList& otherList)
{
    (void)pickedIds;
    return Rebuild(Family::Core, JointKind::LevelChange, newHeight, joint, leg1, leg2, workList,
                   otherList);
}

// The elbow kind keeps the rotation rule off even in the core family, so there is no -1 or -2 to
// pass on.
int DuctCore_RebuildElbowAsRiserCore(const std::wstring& newHeight, host::ObjectId joint,
                                     host::ObjectIdList pickedIds, host::ObjectId leg1,
                                     host::ObjectId leg2, const host::ObjectIdList& workList,
                                     const host::ObjectIdList& otherList)
{
    (void)pickedIds;
    (void)Rebuild(Family::Core, JointKind::Elbow, newHeight, joint, leg1, leg2, workList,
                  otherList);
    return 0;
}

int DuctCore_BuildTwoLegPieces(const host::Point3d& joint, const host::Point3d& firstLegPoint,
                               const host::Point3d& secondLegPoint, int rectangular, int forked,
                               int whisker, int linkKind, int material, int descending,
                               std::unique_ptr<host::Entity>& up,
                               std::unique_ptr<host::Entity>& down, std::wstring* elbowTable,
                               std::wstring* upTable, std::wstring* downTable)
{
    using namespace tarvo::duct;
    // The corner rule reads the two-leg kind and the swap switch; both hold for this call only.
    LevelChangeContext context;
    // The context is a local object, so these settings end with the call and need no restoring on
    // any path.
    context.routePointKind = kTwoLegKind;
    context.swap = true;
    context.heightChange = true;
    context.sectionDocument = tarvo::duct::InSectionDrawing();
    PreviewSlots slots;
    PieceTableNames names;
    LevelArmEnds armEnds{};
    int movedJoint = 0;
    // The maker takes the centre as a variable of its own, so a copy is passed and the caller's
    // joint stays fixed.
    host::Point3d centre = joint;  // the moved joint is not used
    (void)DuctCore_MakeTwoLegPieces(slots, rectangular, forked, whisker, descending, movedJoint,
                                    centre, firstLegPoint, secondLegPoint, armEnds, linkKind,
                                    material, 0, context, &names);
    // The wanted elbows must leave their slots before the slots are cleared, or they would be
    // deleted with the rest. Slots and table names share their numbering: 0 corner elbow, 1
    // upward, 2 downward.
    up = std::move(slots[1]);
    down = std::move(slots[2]);
    ClearPreviewSlots(slots);  // the corner elbow and the reducer
    // The names are handed out even when the result is -1, so a caller should look at the result
    // before using them.
    if (elbowTable != nullptr)
        *elbowTable = names[0];
    if (upTable != nullptr)
        *upTable = names[1];
    if (downTable != nullptr)
        *downTable = names[2];
    // On -1 one of the outputs may still own an elbow, which the caller must drop.
    return up && down ? 0 : -1;
}
