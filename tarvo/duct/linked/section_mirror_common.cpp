// Small steps the section-to-plan mirroring routines share.
#include "tarvo/duct/linked/section_mirror_common.h"

#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/app/section/plan_links.h"
#include "tarvo/app/setup/change_queue_3d.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_direction.h"
#include "tarvo/duct/piece/piece_rebuild.h"

#include "host/base/text.h"
#include "host/editor/document.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kCommonPieceKind = 1;
constexpr int kCommonDuctGroupKind = 2;
constexpr int kCommonChangedIn3D = 2;

}  // namespace

namespace tarvo::duct {

std::optional<MirrorPlanLink> MirrorPlanLinkOf(host::ObjectId sectionObject, host::Document& plan,
                                               const host::Point3d* reference)
{
    MirrorPlanLink link;
    if (sectionObject.IsNull() ||
        DuctCore_GetPlaneLinkPoint(sectionObject, plan, &link.point, &link.id, reference, 0, 0) !=
            0 ||
        link.id.IsNull())
        return std::nullopt;
    return link;
}

void LinkWithSide(host::ObjectId section, host::ObjectId planObject, const std::wstring& side)
{
    const host::StringList items = DirectionLinkItems(side);
    (void)KxceComn_SetPlane(planObject, section, &items, tarvo::kPlaneLinkApp);
    (void)KxceComn_SetPlane(section, planObject, nullptr, tarvo::kPlaneLinkApp);
}

void PointWithSide(host::ObjectId section, host::ObjectId planObject, const std::wstring& side)
{
    const host::StringList items = DirectionLinkItems(side);
    (void)KxceComn_SetPlane(planObject, section, &items, tarvo::kPlaneLinkApp);
}

host::ObjectId MirrorRouteAt(const host::ObjectIdList& route, int index)
{
    return index >= 0 && index < static_cast<int>(route.size())
               ? route[static_cast<std::size_t>(index)]
               : host::ObjectId();
}

void PublishMirrored(host::ObjectId id, host::ObjectIdList* out, int kind, int refresh)
{
    if (id.IsNull())
        return;
    KxceComn_Draw3D(id, kind, refresh);
    if (out != nullptr)
        out->push_back(id);
}

void DropMirrored(host::ObjectId id, host::ObjectIdList* out)
{
    if (id.IsNull())
        return;
    if (out != nullptr)
        std::erase(*out, id);
    (void)RuleComn_eraseAll(id);
    KxceComn_Draw3D(id, kCommonChangedIn3D, 0);
}

void JoinMirrorGroup(host::ObjectId group, host::ObjectId part)
{
    std::wstring name;
    if (!group.IsNull() && !part.IsNull())
        (void)RootComn_AddGroupMember(group, part, name);
}

host::ObjectIdList RebuildPlanPieceAt(host::ObjectId planPiece, host::ObjectId part, bool split,
                                      bool skipAttachCheck)
{
    host::ObjectIdList made;
    if (DuctCore_GetPartKindDetail(planPiece) != kCommonPieceKind || part.IsNull())
        return made;
    (void)RuleComn_rootReplace(&DuctCore_RebuildPieceAlongLine, planPiece, part, made, nullptr,
                               kCommonDuctGroupKind, split, skipAttachCheck, false);
    return made;
}

double FoldMirrorDegrees(double deg)
{
    deg = std::fmod(deg, 360.0);
    return deg < 0.0 ? deg + 360.0 : deg;
}

}  // namespace tarvo::duct
