// KX_KKJOINT: drawn route pieces joined to an equipment part.
#include "tarvo/equipment/tools/kiki_connect_command.h"

#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/equipment/tools/equipment_connect_points.h"
#include "tarvo/equipment/tools/equipment_face_pick.h"
#include "tarvo/common/routines/pipe_common.h"

#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/redraw.h"
#include "host/editor/selection.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <optional>

namespace tarvo::equipment::tools {
namespace {

// The route pieces among the picked objects whose route kind is that of the first piece.
host::ObjectIdList PiecesOfFirstKind(const host::ObjectIdList& picked)
{
    host::ObjectIdList pieces;
    int firstKind = -1;
    for (const host::ObjectId id : picked) {
        if (PipeComn_PgetPartsType(id) != 1)
            continue;
        int kind = -1;
        (void)RootComn_GetBlockRootKind(id, kind);
        if (pieces.empty())
            firstKind = kind;
        else if (kind != firstKind)
            continue;
        pieces.push_back(id);
    }
    return pieces;
}

void AddGroupsOf(host::ObjectId id, host::ObjectIdList& groups)
{
    host::ObjectIdList own;
    if (!KxceComn_GetObjectGroups(id, own, false))
        return;
    for (const host::ObjectId group : own)
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
}

}  // namespace

void RunKikiJointCommand()
{
    const FacePick face = PickEquipmentFaceLine(L"\n機器を選択:", false, false);
    if (face.status != host::Status::Normal)
        return;
    const host::ObjectId equipment = face.equipment;
    host::Point3d insertion;
    host::Matrix3d toBlock;
    {
        auto reference = host::OpenForRead<host::BlockReference>(equipment);
        if (!reference)
            return;
        const std::optional<host::Matrix3d> inverse = reference->BlockTransform().Inverse();
        if (!inverse)
            return;
        insertion = reference->Position();
        toBlock = *inverse;
    }
    (void)host::Redraw(equipment, static_cast<int>(host::RedrawMode::Highlight));
    const host::CodedList filter{{0, std::wstring(L"INSERT")},
                                 {-3, {}},
                                 {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    host::SelectionSetName name{};
    host::SelectionPrompts prompts;
    prompts.select = L"\n経路をﾛｹｰﾄしてください。";
    const host::Status status = host::SelectionGet(L":$", nullptr, nullptr, &filter, name, &prompts);
    (void)host::Redraw(equipment, static_cast<int>(host::RedrawMode::Unhighlight));
    if (status != host::Status::Normal)
        return;
    const host::ObjectIdList pieces = PiecesOfFirstKind(host::SelectionSet(name).Ids());

    host::ObjectIdList groups, joined;
    for (const host::ObjectId piece : pieces) {
        host::ObjectIdList touching;
        (void)RootComn_GetConnectBlock4({equipment}, piece, touching, 0, 0);
        if (!touching.empty())
            continue;
        host::ObjectId id = piece;
        host::Point3d from = insertion, nearest;
        if (KxComn_GetNearConnectPoint(id, from, nearest, nullptr) != 0)
            continue;
        nearest.TransformBy(toBlock);
        (void)AddEquipmentConnectPoint(equipment, nearest, false);
        AddGroupsOf(piece, groups);
        joined.push_back(piece);
    }
    if (groups.empty())
        return;
    AddGroupsOf(equipment, groups);
    joined.push_back(equipment);
    (void)RootComn_MakeGroup(joined, groups);
    (void)RuleComn_blockRefresh(equipment);
    PipeComn_UpdateDisplay();
}

}  // namespace tarvo::equipment::tools
