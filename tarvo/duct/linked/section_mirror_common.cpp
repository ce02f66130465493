// Small steps the section-to-plan mirroring routines share.
#include "tarvo/duct/linked/section_mirror_common.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/block_anno_texts.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/elevation_attrs.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/linked/linked_direction.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/base/text.h"
#include "host/editor/document.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Shared steps for mirroring section objects into the plan: finding and writing links, rebuilding
// plan pieces, keeping the list of results and writing attributes. Link helpers put the direction
// items on the plan object, and KeepPlaneLink with RestorePlaneLink brackets work that may alter a
// link. PublishMirrored and DropMirrored keep the caller's list and the 3D view in step. Null ids
// and missing records are mostly passed over silently, so callers can chain these steps without
// checking each one.
constexpr int kCommonPieceKind = 1;
constexpr int kCommonDuctGroupKind = 2;
constexpr int kCommonChangedIn3D = 2;
constexpr double kCommonRayLength = 100.0;

}  // namespace

namespace tarvo::duct {

// A link without an id counts as no link, even when the lookup itself succeeds.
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

// Writes both directions of the link, the section object's without items.
void LinkWithSide(host::ObjectId section, host::ObjectId planObject, const std::wstring& side)
{
    const host::StringList items = DirectionLinkItems(side);
    (void)KxceComn_SetPlane(planObject, section, &items, tarvo::kPlaneLinkApp);
    (void)KxceComn_SetPlane(section, planObject, nullptr, tarvo::kPlaneLinkApp);
}

// Writes the plan object's side only; use LinkWithSide when the section object must point back as
// well.
void PointWithSide(host::ObjectId section, host::ObjectId planObject, const std::wstring& side)
{
    const host::StringList items = DirectionLinkItems(side);
    (void)KxceComn_SetPlane(planObject, section, &items, tarvo::kPlaneLinkApp);
}

// Any index outside the list, including -1, gives the null id, so a neighbour can be asked for at
// either end of the route.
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
    // Taken off the list before the erase so that the caller does not keep an erased id; every
    // equal entry goes. The 3D report follows the erase, with refresh 0.
    if (out != nullptr)
        std::erase(*out, id);
    (void)RuleComn_eraseAll(id);
    KxceComn_Draw3D(id, kCommonChangedIn3D, 0);
}

KeptPlaneLink KeepPlaneLink(host::ObjectId sectionObject)
{
    // An empty record means the object had no link, which RestorePlaneLink must tell apart from a
    // link with contents.
    KeptPlaneLink kept{sectionObject, std::nullopt};
    if (auto record = hostutil::XDataStrings(sectionObject, tarvo::kPlaneLinkApp))
        kept.record = *record;
    return kept;
}

void RestorePlaneLink(const KeptPlaneLink& kept)
{
    if (kept.id.IsNull())
        return;
    // Puts the old record back, or removes the link if there was none, so that one written in
    // between does not stay.
    if (kept.record)
        (void)hostutil::WriteXDataStrings(kept.id, tarvo::kPlaneLinkApp, *kept.record);
    else
        (void)hostutil::RemoveXData(kept.id, tarvo::kPlaneLinkApp);
}

void JoinMirrorGroup(host::ObjectId group, host::ObjectId part)
{
    std::wstring name;
    if (!group.IsNull() && !part.IsNull())
        (void)RootComn_AddGroupMember(group, part, name);
}

// Hands DuctCore_RebuildPieceAlongLine to the replace routine, which collects the new pieces in
// made. The list stays empty when planPiece is not a straight piece or part is null. The status is
// not passed on, so callers have to go by the list.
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

void RewriteRebuiltHeightNotes(const host::ObjectIdList& pieces, const std::wstring& floorText)
{
    for (host::ObjectId piece : pieces) {
        std::wstring size, height, use;
        // Mode 0 fills the three texts from the piece; mode 1 below writes them.
        DuctCore_AccessBlockAnnoTexts(0, piece, size, height, use);
        // Empty texts are not written back: only the height note changes.
        size.clear();
        use.clear();
        height = DuctCore_ReplaceSignedValue(height, floorText);
        DuctCore_AccessBlockAnnoTexts(1, piece, size, height, use);
    }
}

host::Point3d MirrorInsertionOf(host::ObjectId id)
{
    host::Point3d p;
    (void)RootComn_GetOriginPoint(id, p);
    return p;
}

std::wstring MirrorTrimmedText(double value)
{
    std::wstring text;
    // Without decimals set, the value is first printed with six, 2500 as 2500.000000, and then
    // trimmed like the other form.
    if (tarvo::duct::RealPrecision() > 0) {
        text = tarvo::duct::rework::LevelText(value);
    } else {
        wchar_t buffer[64];
        std::swprintf(buffer, 64, L"%f", value);
        text = buffer;
    }
    DuctCore_TrimDecimalText(text, false);
    return text;
}

void WriteMirrorAttr(host::ObjectId id, const wchar_t* item, const std::wstring& value,
                     bool withElevation)
{
    host::StringList attrs = RecordStrings(id, kxcomn::kAttributeApp);
    if (attrs.empty())
        return;
    // The item is changed in memory first, so that the elevation items derived from a new S401 go
    // out in the same write. They follow only for S401, when the caller asks and such items are
    // kept.
    DuctCore_SetArrayAttr(attrs, item, value);
    if (withElevation && std::wstring(item) == L"S401" && ElevationItemsKept())
        DuctCore_SetElevationAttrsFromHeight(attrs, value);
    (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, attrs, true);
}

// Meets the line through the first two ports with a perpendicular through from. With ports (0,0)
// and (500,0) and from (200,50), the second point is (200,150) and the lines cross at (200,0).
// With fewer than two ports the caller's at comes back unchanged.
host::Point3d FootOnFirstPorts(host::ObjectId part, const host::Point3d& from, host::Point3d at)
{
    const std::vector<host::Point3d> ports = ConnectPointsOf(part);
    if (ports.size() < 2)
        return at;
    const double along =
        std::atan2(ports[1].y - ports[0].y, ports[1].x - ports[0].x) + std::numbers::pi / 2.0;
    const host::Point3d to{from.x + kCommonRayLength * std::cos(along),
                           from.y + kCommonRayLength * std::sin(along), from.z};
    (void)IntersectSegmentsFlat(ports[0], ports[1], from, to, at, 3);
    return at;
}

double FoldMirrorDegrees(double deg)
{
    // fmod keeps the sign of its input, hence the correction below: -90 becomes 270, while 450
    // becomes 90 directly.
    deg = std::fmod(deg, 360.0);
    return deg < 0.0 ? deg + 360.0 : deg;
}

}  // namespace tarvo::duct
