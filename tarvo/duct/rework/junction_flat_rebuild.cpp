// A corner with a riser tee whose three legs now lie at one height becomes one junction symbol.
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/level_texts.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/fitting/fitting_block_hatching.h"
#include "tarvo/duct/preview/preview_pieces.h"
#include "tarvo/duct/rework/fitting_records.h"
#include "tarvo/duct/rework/junction_rebuild.h"
#include "tarvo/duct/rework/junction_rebuild_frame.h"
#include "tarvo/duct/rework/junction_rebuild_routines.h"
#include "tarvo/duct/rework/kept_fitting_params.h"
#include "tarvo/duct/rework/part_props.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/single_line_values.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "host/db/entity.h"

#include <array>
#include <memory>
#include <string>

namespace tarvo::duct {

namespace {

// Replaces a three-leg joint whose legs' heights agree with one junction symbol. Both entry points
// fill a JunctionFrame from the joint and its two sides, test the three heights and hand the frame
// to BuildJunction. That function makes the new symbol first, erases the old ones, then writes the
// records and refits the neighbours to the new id. The steps share the engine's selected parameter
// list, so selecting list 0, making the symbol and storing the list have to keep their order.
constexpr wchar_t kContinuous[] = L"CONTINUOUS";

// Rebuilds the joint as one junction symbol; false (nothing changed) when the maker made none.
bool BuildJunction(const JunctionFrame& frame, int teeKind, const std::wstring& height)
{
    const std::array<host::Point3d, 3> legs = ReferenceOrderedLegs(frame);
    const std::wstring sizeText = JunctionSizeText(frame);
    const JointLook look = ReadJointLook(frame.joint, frame.para);
    SetJunctionLegSizes(frame, look.rectangular);

    // Built before anything is erased, so a maker that makes nothing leaves the point whole.
    DuctCore_ClearParaLists();
    DuctCore_SetRouteAttrKind(0);
    PreviewSlots slots;
    std::wstring table;
    (void)DuctCore_PlaceJunctionSymbol(slots, frame.centre, legs[0], legs[1], legs[2],
                                       look.rectangular,
                                       look.attach, look.whisker, look.linkKind, look.material,
                                       table, teeKind);
    if (!slots[0])
        return false;
    // Taking the entity out of its slot first keeps it alive when ClearPreviewSlots empties the
    // rest.
    std::unique_ptr<host::Entity> made = std::move(slots[0]);
    ClearPreviewSlots(slots);
    const bool memberDefaults = look.linkKind != 0;
    (void)DuctCore_SetPartProps(made.get(), look.layer, look.linetype, look.lineWeight, look.colour,
                                kContinuous, static_cast<int>(gblComn_ductLineWeight),
                                memberDefaults ? 1 : 0);
    EraseJunctionSymbols(frame);
    host::ObjectId junction;
    // A result of 0 means the drawing has taken the entity over, so the pointer gives it up;
    // otherwise made still owns it and deletes it on return.
    if (RuleComn_addEntity(made.get(), &junction) == 0)
        (void)made.release();
    if (junction.IsNull())
        return true;

    std::wstring elevation;
    (void)DuctCore_AddHeightTexts(junction, frame.floorLevel, height, elevation);
    (void)DuctCore_WriteFittingRecords(junction, look.rectangular, look.material, table, nullptr,
                                       height.c_str(), sizeText.c_str(), frame.s303.c_str(),
                                       &frame.links, nullptr, elevation.c_str());
    // Selects list 0 again before the store, because GetRouteAttrArray hands out the selected list
    // and the calls in between may have selected another.
    DuctCore_SetRouteAttrKind(0);
    (void)StoreDuctParaRecord(junction, DuctCore_GetRouteAttrArray());
    std::wstring groupName;
    (void)RootComn_AddGroupMember(frame.group, junction, groupName);

    const int k = frame.caseNumber;
    host::ObjectIdList changed;
    // Refits one neighbour at a time and notes it for the 3D report. It has no null test of its
    // own, so the case checks below decide which roles reach it.
    const auto refit = [&](host::ObjectId piece) {
        const host::ObjectIdList one{piece};
        DuctCore_RefitAdjoiningPieces(one, junction);
        IdArray_AppendUnique(changed, one);
    };
    refit(frame.n0);
    // Case 6 refits n0 alone, cases 3 and 4 refit n0 and n1, and the other cases refit all three.
    if (k != 6)
        refit(frame.n1);
    if (k != 3 && k != 4 && k != 6)
        refit(frame.n2);
    host::ObjectIdList added;
    IdArray_AddUnique(added, junction);
    DuctCore_HatchFittingBlock(junction, DuctEngine().currentHatchName.c_str());
    (void)RuleComn_blockRefresh(junction);
    PipeComn_UpdateDisplay();
    KxceComn_Draw3DList(added, kChangedIn3D, 1);
    KxceComn_Draw3DList(changed, kChangedIn3D, 1);
    return true;
}

}  // namespace

}  // namespace tarvo::duct

int DuctCore_RebuildFlatJunction(const std::wstring& newHeight, host::ObjectId joint,
                                 host::ObjectIdList ignored, host::ObjectIdList sideA,
                                 host::ObjectIdList sideB, host::ObjectIdList& work,
                                 host::ObjectIdList& other)
{
    (void)ignored;
    using namespace tarvo::duct;
    JunctionFrame frame;
    frame.joint = joint;
    AssignJunctionRoles(sideA, sideB, frame);
    if (!ReadJunctionFrame(newHeight, work, other, frame))
        return 0;
    // The comparison is exact: 2700, 2700 and 2700 go on to the rebuild, while 2700, 2700 and 2650
    // leave the joint as it is.
    if (frame.h0 != frame.h1 || frame.h0 != frame.h2)
        return 0;
    (void)BuildJunction(frame, 0, frame.h0Text);
    return 0;
}

// Answers 1 when BuildJunction got a symbol from the maker, and 0 when the frame could not be
// read, the heights disagree without force, or the maker made none.
int DuctCore_RebuildFlatJunctionContinued(const std::wstring& newHeight, host::ObjectId joint,
                                          host::ObjectIdList ignored, host::ObjectIdList sideA,
                                          host::ObjectIdList sideB, host::ObjectIdList& work,
                                          host::ObjectIdList& other, int force)
{
    (void)ignored;
    using namespace tarvo::duct;
    DuctEngine().junctionCode = kNoJunctionCode;
    const bool ljd461 = DuctCore_IsLJD461Part(joint) != 0;
    JunctionFrame frame;
    frame.joint = joint;
    AssignJunctionRoles(sideA, sideB, frame);
    ApplyContinuedRoles(sideA, sideB, kFlatFourPieceSide, 6, kFlatTeeRiserJoint, frame);
    if (!ReadJunctionFrame(newHeight, work, other, frame))
        return 0;
    // A nonzero force stands in for both comparisons: with h0 at 2700 and h1 at 2500 the rebuild
    // goes ahead under force 1 and stops under force 0.
    const bool heightsAgree =
        (frame.h0 == frame.h1 || force != 0) && (frame.h0 == frame.h2 || force != 0);
    if (!heightsAgree)
        return 0;
    if (frame.caseNumber == 1 || frame.caseNumber == 2 || frame.caseNumber == 5)
        LoadFirstRiserTeeParams(work, other);
    // This matters once force has let unequal heights through: with h0 at 2700 and h1 at 2500, an
    // LJD461 joint is rebuilt at 2700 and another at 2500.
    const std::wstring& height = ljd461 ? frame.h0Text : frame.h1Text;
    return BuildJunction(frame, ljd461 ? 1 : 0, height) ? 1 : 0;
}
