// The style of a placed part's members, its construction entities, its texts and the snap of
// its connection point.
#include "tarvo/equipment/palette/kiki_part_style.h"

#include "hostutil/entities.h"
#include "hostutil/queries_core.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/equipment/kiki_dialog.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr double kTouchingDistance = 1.0;

// The program's layers whose entities keep their own style in a placed part (the fine-line
// layer is not among them: its entities take the palette's colour).
bool OnSpecialLayer(const std::wstring& layer)
{
    // Exact comparison, case included. The centreline and basis layers are absent because
    // PrepareMembers deals with them before it asks here.
    for (const std::wstring* special :
         {&KXHIDE_LAYER, &KXLENGTH_LAYER, &STANDPIPE_LAYER, &KXSHELTER_LAYER, &KXSERVICESPACE_LAYER,
          &KXMAINTE_LAYER, &KXOTHERS_LAYER, &KXWM_1_1_LAYER, &KXWM_1_200_LAYER, &KXWM_1_500_LAYER,
          &KXWM_16_1_LAYER, &KXWM_16_200_LAYER, &KXWM_16_500_LAYER, &KXARRANGE_LAYER,
          &KXSUBHIDE_LAYER})
        if (layer == *special)
            return true;
    return false;
}

void SetByLayer(host::Entity& entity)
{
    (void)entity.SetLinetype(L"ByLayer");
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
    (void)entity.SetColorIndex(256);
}

// Carries the palette's choices unchanged through the recursion of PrepareMembers. The strings are
// held by reference, so those passed to PreparePartMembers have to outlive the call, and a
// MemberStyle must not be stored.
struct MemberStyle {
    const std::wstring& layer;
    const std::wstring& colourIndex;
    const std::wstring& linetype;
    bool keepLinetype;
};

// One member of an ordinary layer: ownLayer is the part reference's layer (empty when nested).
void StyleOrdinaryMember(host::Entity& entity, const std::wstring& ownLayer,
                         const MemberStyle& style)
{
    const bool fine = entity.Layer() == KXSLENDER_LAYER;
    // For a part on layer A, a member on A moves to the palette's layer and takes the palette's
    // colour, while an ordinary member on B keeps both. Inside a nested block ownLayer is empty,
    // so every member that gets here counts as being on it.
    const bool onOwnLayer = ownLayer.empty() || ownLayer == entity.Layer();
    if (!fine && onOwnLayer)
        (void)entity.SetLayer(style.layer);
    if (fine || onOwnLayer) {
        (void)entity.SetColorIndex(host::WtoI(style.colourIndex));
        // Only ByBlock is replaced: a member with a linetype of its own, such as a dashed one,
        // keeps it whatever the palette says.
        if (!style.linetype.empty() && !style.keepLinetype &&
            host::EqualCaseless(entity.Linetype(), L"ByBlock"))
            (void)entity.SetLinetype(style.linetype);
    }
}

// Restyles the definition behind the reference, not a copy of it, so other references to the same
// block show the change too. Nested references are followed to any depth, and each reference
// visited is itself moved to the palette's layer at the end.
void PrepareMembers(host::BlockReference& reference, const MemberStyle& style, bool nested)
{
    const std::wstring ownLayer = nested ? std::wstring() : reference.Layer();
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return;
    const host::ObjectIdList members = block->EntityIds();
    // The ids are kept and the definition is released before its members are opened for writing.
    block = {};
    for (const host::ObjectId id : members) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;
        const std::wstring& layer = entity->Layer();
        if (layer == KXCENTERLINE_LAYER)
            continue;
        if (layer == KXBASIS_LAYER) {
            SetByLayer(*entity);
            continue;
        }
        // Applies to nested references as well: one on a special layer is skipped with everything
        // inside it.
        if (OnSpecialLayer(layer))
            continue;
        if (auto* inner = host::Cast<host::BlockReference>(entity.get())) {
            PrepareMembers(*inner, style, true);
            continue;
        }
        StyleOrdinaryMember(*entity, ownLayer, style);
    }
    if (reference.Layer() != style.layer)
        (void)reference.SetLayer(style.layer);
}

std::wstring AttributeValue(host::ObjectId id, const wchar_t* name)
{
    return CAttributeData().GetValueAttID(id, name);
}

}  // namespace

void CKikiDlg::PreparePartMembers(host::BlockReference& reference, const std::wstring& layer,
                                  const std::wstring& colourIndex, const std::wstring& linetype,
                                  bool keepLinetype, bool nested)
{
    PrepareMembers(reference, MemberStyle{layer, colourIndex, linetype, keepLinetype}, nested);
}

// Goes by the layer argument alone; the entity's own layer is not looked at, so the caller has to
// pass the one it means. An entity given the ByBlock linetype here is one that StyleOrdinaryMember
// can later give the palette's linetype.
void NormaliseDefinitionEntity(const std::wstring& targetLayer, const std::wstring& layer,
                               host::Entity& entity)
{
    if (layer == KXHIDE_LAYER) {
        (void)entity.SetColorIndex(256);
        (void)entity.SetLinetype(L"CONTINUOUS");
        (void)entity.SetLineWeight(host::LineWeight::ByLayer);
        return;
    }
    if (layer == KXCONECT_LAYER || layer == KXSNAP_LAYER || layer == KXBASIS_LAYER) {
        SetByLayer(entity);
        return;
    }
    const bool continuous = host::EqualCaseless(entity.Linetype(), L"CONTINUOUS");
    (void)entity.SetLayer(targetLayer);
    (void)entity.SetColorIndex(0);
    (void)entity.SetLineWeight(host::LineWeight::ByBlock);
    if (continuous)
        (void)entity.SetLinetype(L"ByBlock");
}

void EraseBasisLayerEntities(host::ObjectId reference)
{
    auto part = host::OpenForRead<host::BlockReference>(reference);
    if (!part)
        return;
    auto block = host::OpenForRead<host::BlockRecord>(part->BlockRecordId());
    if (!block)
        return;
    for (const host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        // Any case of the name matches here, unlike the exact tests in PrepareMembers. Erasing
        // acts on the definition, so the entities vanish from its other references too.
        if (entity && host::EqualCaseless(entity->Layer(), KXBASIS_LAYER))
            (void)entity->Erase();
    }
}

// Appends to both lists without clearing them, one id per point at the same index;
// SnapPartConnectionPoint relies on that pairing. A definition without such points gives 0 and
// adds nothing.
int CollectBlockLayerPoints(host::ObjectId reference, std::vector<host::Point3d>& points,
                            host::ObjectIdList& ids, const std::wstring& layer)
{
    auto part = host::OpenForRead<host::BlockReference>(reference);
    if (!part)
        return -1;
    auto block = host::OpenForRead<host::BlockRecord>(part->BlockRecordId());
    if (!block)
        return -1;
    const host::Matrix3d transform = part->BlockTransform();
    const host::Point3d origin = block->Origin();
    for (const host::ObjectId id : block->EntityIds()) {
        // Opening as PointEntity is also the type filter: other kinds of entity come back empty
        // and are passed over.
        auto entity = host::OpenForRead<host::PointEntity>(id);
        if (!entity || !host::EqualCaseless(entity->Layer(), layer))
            continue;
        const host::Point3d& p = entity->Position();
        // A point at (15, 0) in a block with origin (10, 0) becomes (5, 0); under a transform that
        // only shifts by (100, 50) it ends at (105, 50).
        host::Point3d moved = transform * host::Point3d(p.x - origin.x, p.y - origin.y, 0.0);
        moved.z = 0.0;
        points.push_back(moved);
        ids.push_back(id);
    }
    return 0;
}

int SnapPartConnectionPoint(CKikiDlg& /*palette*/, host::ObjectId part, host::ObjectId target)
{
    if (AttributeValue(part, L"$3SA").empty())
        return 0;
    std::vector<host::Point3d> own;
    host::ObjectIdList ownIds;
    if (CollectBlockLayerPoints(part, own, ownIds, KXCONECT_LAYER) != 0)
        return -1;
    std::vector<host::Point3d> theirs;
    host::ObjectId targetId = target;
    (void)KxComn_GetConnectPoint(targetId, theirs, KXCONECT_LAYER.c_str(), nullptr);
    if (own.empty() || theirs.empty())
        return 0;
    // With own points (0, 0) and (100, 0) and target points (103, 0) and (300, 0) the distances
    // are 103, 300, 3 and 200, so the second own point is paired with the first target point. On
    // equal distances the earlier pair stays.
    double best = std::numeric_limits<double>::max();
    std::size_t bestOwn = 0, bestTheirs = 0;
    for (std::size_t i = 0; i < own.size(); ++i)
        for (std::size_t j = 0; j < theirs.size(); ++j) {
            const double d = own[i].DistanceTo(theirs[j]);
            // One touching pair ends the whole search, even after a farther pair was noted; no
            // point has been moved by then.
            if (d <= kTouchingDistance)
                return 0;  // already connected
            if (d < best) {
                best = d;
                bestOwn = i;
                bestTheirs = j;
            }
        }
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return -1;
    const std::optional<host::Matrix3d> inverse = reference->BlockTransform().Inverse();
    // The reference is released before the point in its definition is opened for writing; the
    // inverse has been taken by then.
    reference = {};
    auto point = host::OpenForWrite<host::PointEntity>(ownIds[bestOwn]);
    if (!point || !inverse)
        return -1;
    (void)point->SetPosition(*inverse * theirs[bestTheirs]);
    return 0;
}

int ClassifyEntityKind(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return 0;
    const host::TypedObject* any = entity.get();
    if (host::Cast<host::Ellipse>(any))
        return 5;
    if (host::Cast<host::Circle>(any))
        return 4;
    if (host::Cast<host::Arc>(any))
        return 3;
    if (host::Cast<host::Line>(any))
        return 2;
    if (host::Cast<host::BlockReference>(any))
        return 1;
    return 0;
}
