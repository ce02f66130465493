// The reading of a two-leg route point and the steps its rebuilds share.
#include "tarvo/duct/rework/corner_rebuild_frame.h"

#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/core/level_texts.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/rework/fitting_records.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/kept_fitting_params.h"
#include "tarvo/duct/rework/part_collectors.h"
#include "tarvo/duct/rework/part_props.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/db/entity.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::duct::corner {

namespace {

host::StringList Record(host::ObjectId id, const wchar_t* app)
{
    return hostutil::XDataStrings(id, app).value_or(host::StringList{});
}

void ReadJoinedSymbols(CornerPoint& point, const host::ObjectIdList& workList,
                       const host::ObjectIdList& otherList)
{
    if (point.jointKind != JointKind::LevelChange)
        return;
    int code = 0;
    // The search works on copies: the caller's lists stay as they are.
    const host::ObjectIdList work = workList;
    const host::ObjectIdList other = otherList;
    (void)DuctCore_FindLevelChangeSymbol(point.joint, work, other, code, point.joinedSymbol,
                                         point.standSymbol);
}

void ReadLegPoints(CornerPoint& point)
{
    if (point.jointKind == JointKind::LevelChange) {
        (void)DuctCore_GetOuterConnectPoints(point.joint, point.legPoints);
        if (!point.joinedSymbol.IsNull())
            (void)DuctCore_GetOuterConnectPoints(point.joinedSymbol, point.legPoints);
        return;
    }
    if (KxComn_GetConnectPoint(point.joint, point.legPoints, KXCONECT_LAYER.c_str(), nullptr) != 0)
        point.legPoints.clear();
}

double ReferenceDirection(const CornerPoint& point)
{
    if (!HasTwoLegPoints(point))
        return 0.0;
    if (point.byRotations)
        return rework::NormalAngle(GetBlockRotationRaw(point.joinedSymbol));
    const host::Point3d& towards =
        point.family == Family::First ? point.legPoints[0] : point.legPoints[1];
    return rework::DirectionTo(point.centre, towards);
}

void ReadLegValues(CornerPoint& point)
{
    point.leg1HeightText = PartAttr(point.leg1, L"S401");
    point.leg1Use = PartAttr(point.leg1, L"S303");
    point.leg2HeightText = IsStraightPieceCode(GetPartSymbolCode(point.leg1))
                               ? PartAttr(point.leg2, L"S401")
                               : point.newHeight;
    point.leg2Use = PartAttr(point.leg2, L"S303");
    if (point.byRotations) {
        point.leg1Deg = KXComn_AngleAptitude(GetBlockRotationRaw(point.joint));
        point.leg2Deg = KXComn_AngleAptitude(GetBlockRotationRaw(point.joinedSymbol));
    } else {
        point.leg1Deg = rework::DirectionTo(point.centre, RuleComn_getInsertPos(point.leg1));
        point.leg2Deg = rework::DirectionTo(point.centre, RuleComn_getInsertPos(point.leg2));
    }
    point.h1 = host::WtoF(point.leg1HeightText);
    point.h2 = host::WtoF(point.leg2HeightText);
}

void EraseIfAny(host::ObjectId id, host::ObjectIdList* workList, host::ObjectIdList* otherList)
{
    if (id.IsNull())
        return;
    (void)RuleComn_eraseAll(id);
    for (host::ObjectIdList* list : {workList, otherList}) {
        if (list == nullptr)
            continue;
        if (auto at = std::find(list->begin(), list->end(), id); at != list->end())
            list->erase(at);
    }
}

}  // namespace

bool HasTwoLegPoints(const CornerPoint& point)
{
    return point.legPoints.size() >= 2;
}

void ReadCornerPoint(CornerPoint& point, const host::ObjectIdList& workList,
                     const host::ObjectIdList& otherList)
{
    if (point.family == Family::Core) {
        DuctCore_LoadFittingParams(point.joint);
        point.jointHeight = host::WtoF(PartAttr(point.joint, L"S401"));
    }
    if (ElevationItemsKept())
        (void)DuctCore_GetFloorLevelText(1, point.joint, PartAttr(point.joint, L"S401"),
                                         point.floorLevel);
    ReadJoinedSymbols(point, workList, otherList);
    point.centre = RuleComn_getInsertPos(point.joint);
    ReadLegPoints(point);
    point.referenceDeg = ReferenceDirection(point);
    point.links = Record(point.joint, kxcomn::kLinkApp);
    point.para = Record(point.joint, kDuctParaRecordApp);
    point.group = RuleComn_getGroupID(point.joint, kDuctRouteKind);
    ReadLegValues(point);
}

CornerBuild PrepareCornerBuild(const CornerPoint& point)
{
    CornerBuild build;
    // The leg whose direction lies on the reference line takes leg point 0 first.
    const double back = KXComn_AngleAptitude(point.referenceDeg + 180.0);
    const bool onReference = point.leg1Deg == point.referenceDeg || point.leg1Deg == back;
    build.firstLegPoint = point.legPoints[onReference ? 0 : 1];
    build.secondLegPoint = point.legPoints[onReference ? 1 : 0];
    build.sizeText = PartAttr(point.joint, L"SSP1");

    (void)RootComn_GetRootLineInfo(point.joint, nullptr, build.layer, build.linetype,
                                   build.lineWeight, build.colour);
    build.linkKind = DuctCore_GetLinkKind(point.joint);
    DuctCore_GetPieceShape(point.joint, point.para, build.rectangular, build.standPattern,
                           build.forked, build.whisker, build.material);

    int width = 0;
    int height = 0;
    int diameter = 0;
    DuctCore_GetPieceSizes(point.leg1, build.rectangular, width, height, diameter);
    DuctCore_SetSizeSetA(width, height, diameter);
    build.leg1SectionHeight = height;
    width = height = diameter = 0;
    DuctCore_GetPieceSizes(point.leg2, build.rectangular, width, height, diameter);
    DuctCore_SetSizeSetB(width, height, diameter);
    build.leg2SectionHeight = height;

    DuctCore_ClearParaLists();
    DuctCore_SetRouteAttrKind(0);
    return build;
}

void EraseOldSymbols(const CornerPoint& point, host::ObjectIdList* workList,
                     host::ObjectIdList* otherList)
{
    EraseIfAny(point.joint, workList, otherList);
    if (point.jointKind != JointKind::LevelChange)
        return;
    EraseIfAny(point.joinedSymbol, workList, otherList);
    EraseIfAny(point.standSymbol, workList, otherList);
}

host::ObjectId AddNewPiece(std::unique_ptr<host::Entity> piece, const CornerBuild& build)
{
    return AddRebuiltPiece(std::move(piece), build.layer, build.linetype, build.lineWeight,
                           build.colour, build.linkKind);
}

host::ObjectId AddRebuiltPiece(std::unique_ptr<host::Entity> piece, const std::wstring& layer,
                               const std::wstring& linetype, int lineWeight, int colour,
                               int linkKind)
{
    if (!piece)
        return {};
    (void)DuctCore_SetPartProps(piece.get(), layer, linetype, lineWeight, colour, L"CONTINUOUS",
                                static_cast<int>(gblComn_ductLineWeight), linkKind != 0 ? 1 : 0);
    host::ObjectId id;
    if (RuleComn_addEntity(piece.get(), &id) == 0 && !id.IsNull()) {
        (void)piece.release();  // the drawing owns it now
        return id;
    }
    return {};
}

void WriteNewPieceRecords(const CornerPoint& point, const CornerBuild& build,
                          host::ObjectId piece, const std::wstring& tableName,
                          const std::wstring& heightText, const std::wstring& use, int slot)
{
    RebuiltPieceRecords joint;
    joint.rectangular = build.rectangular;
    joint.material = build.material;
    joint.floorLevel = point.floorLevel;
    joint.links = &point.links;
    joint.group = point.group;
    WriteRebuiltPieceRecords(joint, piece, tableName, heightText, build.sizeText, use, slot);
}

void WriteRebuiltPieceRecords(const RebuiltPieceRecords& joint, host::ObjectId piece,
                              const std::wstring& tableName, const std::wstring& heightText,
                              const std::wstring& sizeText, const std::wstring& use, int slot)
{
    std::wstring elevation;
    (void)DuctCore_AddHeightTexts(piece, joint.floorLevel, heightText, elevation);
    (void)DuctCore_WriteFittingRecords(piece, joint.rectangular, joint.material, tableName,
                                       nullptr, heightText.c_str(), sizeText.c_str(), use.c_str(),
                                       joint.links, nullptr, elevation.c_str());
    DuctCore_SetRouteAttrKind(slot);
    (void)StoreDuctParaRecord(piece, DuctCore_GetRouteAttrArray());
    std::wstring groupName;
    (void)RootComn_AddGroupMember(joint.group, piece, groupName);
}

const wchar_t* HatchInEffect()
{
    return DuctEngine().currentHatchName.c_str();
}

void ReportTo3D(host::ObjectIdList newParts, host::ObjectIdList changed)
{
    KxceComn_Draw3DList(newParts, kChangedIn3D, 1);
    KxceComn_Draw3DList(changed, kChangedIn3D, 1);
}

void HideLowerUnderHigher(host::ObjectId first, host::ObjectId second)
{
    const double firstLevel = host::WtoF(PartAttr(first, L"S401"));
    const double secondLevel = host::WtoF(PartAttr(second, L"S401"));
    const bool firstCovers = firstLevel > secondLevel;
    (void)KxceComn_HideUnderObject(firstCovers ? first : second, firstCovers ? second : first,
                                   nullptr, false);
}

host::ObjectIdList ChangedLegs(const CornerPoint& point)
{
    host::ObjectIdList changed{point.leg1};
    IdArray_AppendUnique(changed, {point.leg2});
    return changed;
}

}  // namespace tarvo::duct::corner
