// The shared steps of the riser junction and riser tee rebuilds.
#include "tarvo/duct/rework/junction_level_steps.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/fitting/fitting_block_hatching.h"
#include "tarvo/duct/piece/stand_symbol_support.h"
#include "tarvo/duct/preview/preview_pieces.h"
#include "tarvo/duct/preview/stand_symbol_records.h"
#include "tarvo/duct/rework/corner_rebuild_frame.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/junction_rebuild_routines.h"
#include "tarvo/duct/rework/part_props.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entity.h"

#include <memory>
#include <string>
#include <utility>

namespace tarvo::duct {

// Builds, records and finishes the two leg pieces that take the place of a three-leg joint. A
// caller runs AddThreeLegPieces, erases the old joint once that succeeds, writes records on the
// base RecordsOfJoint gives, refits the neighbours and ends with FinishLevelPieces; LevelPieces
// carries the two ids and table names through these steps. Parameter list 0, the size texts and
// the kept fitting code are engine state shared along the way, so RaiseByHalfW1 has to run while
// the maker's list 0 still stands.
bool AddThreeLegPieces(const host::StringList& jointPara, const host::Point3d& centre,
                       const std::array<host::Point3d, 3>& legs, const JointLook& look, bool rise,
                       LevelPieces& made)
{
    DuctCore_ClearParaLists();
    DuctCore_SetRouteAttrKind(0);
    PreviewSlots slots;
    PieceTableNames names;
    (void)DuctCore_BuildThreeLegPieces(jointPara, slots, centre, legs[0], legs[1], legs[2],
                                       look.rectangular, look.attach, look.whisker, look.linkKind,
                                       look.material, rise ? 1 : 0, names);
    std::unique_ptr<host::Entity> first = std::move(slots[0]);
    std::unique_ptr<host::Entity> second = std::move(slots[1]);
    ClearPreviewSlots(slots);  // the rebuild keeps two pieces only
    if (!first || !second) {
        DropPreviewPiece(first);
        DropPreviewPiece(second);
        return false;
    }
    const auto add = [&](std::unique_ptr<host::Entity> piece) {
        return corner::AddRebuiltPiece(std::move(piece), look.layer, look.linetype,
                                       look.lineWeight, look.colour, look.linkKind);
    };
    made.first = add(std::move(first));
    made.second = add(std::move(second));
    made.firstTable = names[0];
    made.secondTable = names[1];
    // If one piece was added and the other was not, the added one is erased again and made is
    // reset, so the caller keeps its old joint and sees no stale ids.
    if (made.first.IsNull() || made.second.IsNull()) {
        for (const host::ObjectId added : {made.first, made.second}) {
            if (!added.IsNull())
                (void)RuleComn_eraseAll(added);
        }
        made = LevelPieces{};
        return false;
    }
    return true;
}

bool RaiseByHalfW1(std::wstring& height)
{
    DuctCore_SetRouteAttrKind(0);
    const host::StringList& list = DuctCore_GetRouteAttrArray();
    // Leaves the height alone for another code, though list 0 stays selected from here on.
    if (DuctCore_IsLJD461Para(list) == 0)
        return false;
    const double w1 = rework::ParaNumber(list, L"W1:");
    // A height of 2700 with W1 at 300 becomes 2700 + 150 = 2850, written back as text.
    height = rework::LevelText(host::WtoF(height) + w1 * 0.5);
    return true;
}

corner::RebuiltPieceRecords RecordsOfJoint(const JointLook& look, const std::wstring& floorLevel,
                                   const host::StringList& links, host::ObjectId group)
{
    corner::RebuiltPieceRecords records;
    records.rectangular = look.rectangular;
    records.material = look.material;
    records.floorLevel = floorLevel;
    // Only the address is kept, so the links passed in must outlive the returned records.
    records.links = &links;
    records.group = group;
    return records;
}

void RefitEachTo(const host::ObjectIdList& pieces, host::ObjectId target,
                 host::ObjectIdList& changed)
{
    for (const host::ObjectId piece : pieces) {
        // Callers list joint roles that may be unfilled, so a null id is passed over rather than
        // refitted or reported.
        if (piece.IsNull())
            continue;
        const host::ObjectIdList one{piece};
        DuctCore_RefitAdjoiningPieces(one, target);
        IdArray_AppendUnique(changed, one);
    }
}

host::ObjectId PlaceLevelStand(host::ObjectId source, host::ObjectId group,
                               const LevelPieces& made, const host::StringList& jointPara,
                               const JointLook& look, int symbolSwitch)
{
    const host::StringList links = preview::ReadRecord(source, kxcomn::kLinkApp);
    host::StringList attrs = preview::ReadRecord(source, kxcomn::kAttributeApp);
    host::StringList para = preview::ReadRecord(source, kDuctParaRecordApp);
    const std::wstring width = PartAttr(source, L"S121");
    const std::wstring height = PartAttr(source, L"S122");
    // Engine-wide texts set before the symbol is made; a rectangular source writes width and
    // height, another writes the diameter, and the texts of the other shape keep their old values.
    auto& sizes = DuctEngine().sizeTexts;
    if (look.rectangular != 0) {
        sizes.width = width;
        sizes.height = height;
    } else {
        sizes.diameter = PartAttr(source, L"S120");
    }
    int doubleLine = look.linkKind;
    int shape = look.rectangular;
    host::ObjectId stand;
    (void)DuctCore_MakeSymbolAttributes(stand, group, made.first, made.second, jointPara,
                                        doubleLine, shape, links, attrs, para, symbolSwitch);
    if (stand.IsNull())
        return stand;
    // The stand symbol stands across the source's section.
    if (look.rectangular != 0) {
        // A source 600 wide and 400 high gives the stand S121 400 and S122 600.
        DuctCore_SetAttrValue(stand, L"S121", height);
        DuctCore_SetAttrValue(stand, L"S122", width);
    }
    (void)DuctCore_SetEntityProps(stand, look.layer, look.linetype, look.lineWeight, look.colour);
    return stand;
}

// Expects both ids of made to be set, as they are after AddThreeLegPieces answers true. The stand
// symbol may be missing; the two pieces are then finished and reported without it.
void FinishLevelPieces(const LevelPieces& made, host::ObjectId source, host::ObjectId group,
                       const host::StringList& jointPara, const JointLook& look,
                       int symbolSwitch, const host::ObjectIdList& changed)
{
    corner::HideLowerUnderHigher(made.first, made.second);
    const host::ObjectId stand =
        PlaceLevelStand(source, group, made, jointPara, look, symbolSwitch);
    host::ObjectIdList newParts{made.first, made.second};
    DuctCore_StoreAttr(made.first);
    DuctCore_StoreAttr(made.second);
    if (!stand.IsNull()) {
        DuctCore_StoreAttr(stand);
        IdArray_AddUnique(newParts, stand);
    }
    // The stand is left out of this hatching and block refresh, though it is in the 3D report.
    for (const host::ObjectId piece : {made.first, made.second}) {
        DuctCore_HatchFittingBlock(piece, corner::HatchInEffect());
        (void)RuleComn_blockRefresh(piece);
    }
    PipeComn_UpdateDisplay();
    corner::ReportTo3D(std::move(newParts), changed);
}

// Compares with whatever code the engine's kept fitting holds at the moment of the call, so the
// parameters must be loaded before; ljd141 matches LJD141.
bool KeptCodeIs(const wchar_t* code)
{
    return host::EqualCaseless(DuctEngine().keptFitting.code, code);
}

}  // namespace tarvo::duct
