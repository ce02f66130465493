// The new fittings of the level rebuilds placed in place of an old one.
#include "tarvo/pipe/edit/level_fitting_place.h"

#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/pipe/edit/fitting_records.h"

#include "tarvo/common/change_queue_3d.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route/link_kinds.h"
#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The magnitudes of the old scale with the signs the orientation left.
host::Scale3d ScaleLike(const host::Scale3d& turned, const host::Scale3d& old)
{
    // Size comes from the old scale and sign from the turned reference, axis by axis: old (-2, 2,
    // 2) with turned (1, -1, 1) gives (2, -2, 2), so a mirroring set by the orientation survives.
    return {std::copysign(std::fabs(old.sx), turned.sx), std::copysign(std::fabs(old.sy), turned.sy),
            std::copysign(std::fabs(old.sz), turned.sz)};
}

bool IsInDrawing(host::ObjectId id)
{
    // An erased entity has to open here too, so that IsErased can decide; an id that opens nothing
    // counts as gone.
    auto entity = host::OpenForRead<host::Entity>(id, true);
    return entity && !entity->IsErased();
}

}  // namespace

namespace tarvo::pipe {

OldFitting ReadOldFitting(host::ObjectId fitting)
{
    OldFitting old;
    old.id = fitting;
    // When the reference does not open, position, rotation and scale keep their defaults, while
    // the reads below still run.
    if (auto reference = host::OpenForRead<host::BlockReference>(fitting)) {
        old.position = reference->Position();
        old.rotation = reference->RotationRad();
        old.scale = reference->ScaleFactors();
    }
    old.link = hostutil::XDataStrings(fitting, kxcomn::kLinkApp).value_or(host::StringList{});
    old.ports = PartAttribute(fitting, L"SSP1");
    // The text before the first x: "100x80x100" gives "100". Without an x, find returns npos and
    // the whole text is taken.
    old.firstPort = old.ports.substr(0, old.ports.find(L'x'));
    old.sizeInS120 = !PartAttribute(fitting, L"S120").empty();
    (void)RootComn_GetRootLineInfo(fitting, nullptr, old.layer, old.linetype, old.lineWeight,
                                   old.colour);
    old.group = RuleComn_getGroupID(fitting, kxcomn::route::kPipeRouteKind);
    return old;
}

std::wstring ElbowTableKind(host::ObjectId elbow)
{
    std::wstring own = PartAttribute(elbow, L"$P03");
    const std::size_t dot = own.rfind(L'.');
    // Only a trailing ".csv" in any case is cut: "45L.csv" gives "45L", while a bare ".csv" leaves
    // nothing and falls back to "L".
    if (dot != std::wstring::npos && host::EqualCaseless(own.substr(dot), L".csv"))
        own.erase(dot);
    return own.empty() ? L"L" : own;
}

host::ObjectId PlaceLevelFitting(const CPipeRoot& root, const OldFitting& old,
                                 const FittingPlacement& placement)
{
    // The table row is looked up through the old fitting, so the old fitting must still be in the
    // drawing when this runs.
    PartTableRequest request;
    request.part = old.id;
    request.routePart = placement.otherPiece;
    request.kind = placement.kind;
    request.size = placement.firstSize.c_str();
    if (placement.lineKind == 1)
        request.doubleSuffix = placement.sizeText.c_str();
    std::wstring base;
    host::StringList rows;
    if (GetPartTablePath(request, base, rows) != 0)
        return {};
    std::unique_ptr<host::BlockReference> reference;
    // The view picks the drawing next to the table: view "05" loads the base path plus "-05.dxf".
    // Until it is added, the reference belongs to the unique_ptr, so each early return frees it.
    if (PipeComn_InsertPartFile(reference, base + L"-" + placement.view + L".dxf",
                                placement.prefix, placement.at, true, placement.lineKind,
                                nullptr) != 0 ||
        !reference)
        return {};
    // Orientation comes before scaling because ScaleLike takes its signs from the reference as
    // orient left it.
    if (placement.orient)
        placement.orient(*reference);
    (void)reference->SetScaleFactors(ScaleLike(reference->ScaleFactors(), old.scale));
    root.SetPartProperties(*reference, old.layer, old.linetype, old.lineWeight, old.colour,
                           placement.lineKind == 0);
    host::ObjectId made;
    // On success the drawing owns the reference, which is why the pointer is released right after;
    // deleting it here would destroy an entity in use.
    if (RuleComn_addEntity(reference.get(), &made) != 0)
        return {};
    (void)reference.release();
    if (old.sizeInS120)  // the successor keeps the size where the old fitting held it
        (void)CAttributeData().SetAtAtt(&rows, L"S120|", placement.sizeText);
    // The old link record is carried over with the new view put in; a fitting that had no link
    // record passes null instead of an empty one.
    const host::StringList link = LinkRowsWithView(old.link, placement.view);
    WriteFittingRecords(root, made, rows, placement.s501, placement.s401.c_str(),
                        placement.sizeText.c_str(), old.link.empty() ? nullptr : &link);
    // The successor joins the old fitting's group while the old one is still a member, as the
    // callers erase it only later.
    if (!old.group.IsNull()) {
        std::wstring groupName;
        (void)RootComn_AddGroupMember(old.group, made, groupName);
    }
    KxceComn_Draw3D(made, 0, 0);
    return made;
}

int ConnectionState(host::ObjectId piece)
{
    return RuleComn_isRootParts(piece, 0, nullptr, nullptr, kxcomn::route::kPipeRouteKind,
                                nullptr, nullptr, nullptr);
}

void ErasePlaced(const host::ObjectIdList& parts)
{
    for (host::ObjectId id : parts) {
        if (id.IsNull())
            continue;
        // Callers may hand in parts that were never placed or that went with an earlier erase, so
        // each id is checked just before erasing.
        if (IsInDrawing(id))
            (void)RuleComn_eraseAll(id);
    }
}

host::ObjectIdList BothSets(const host::ObjectIdList* parents, const host::ObjectIdList* branches)
{
    host::ObjectIdList both;
    // The parents come first and duplicates stay: a part in both sets stands twice in the result.
    for (const host::ObjectIdList* set : {parents, branches})
        if (set != nullptr)
            both.insert(both.end(), set->begin(), set->end());
    return both;
}

host::ObjectIdList ConnectedLevelElbows(const CPipeRoot& root, host::ObjectId part,
                                        const host::ObjectIdList& candidates, bool withKind11)
{
    host::ObjectIdList found;
    (void)root.CollectConnectedParts(part, candidates, found, 2, true);
    host::ObjectIdList elbows;
    for (host::ObjectId id : found) {
        // The part itself is dropped even if the query returns it, so a caller can erase the
        // result without losing the part it asked about.
        const int kind = PipeComn_PgetPartsType(id);
        if (id != part && (kind == 5 || (withKind11 && kind == 11)))
            elbows.push_back(id);
    }
    return elbows;
}

}  // namespace tarvo::pipe
