// Part outlines as entity groups of the shape library, and groups back to host entities.
#include "tarvo/common/hide/part_outline.h"

#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/plugin_settings.h"

#include "ductform/model/entity_model.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/ellipse_geometry.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/one_turn_steps.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/shape_records.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/db/regapp_record.h"
#include "host/db/symbol_table.h"

#include <cmath>
#include <cwchar>
#include <numbers>

namespace tarvo {
namespace {

constexpr double kDegPerRad = 180.0 / std::numbers::pi;

// The plane's Z axis points down (a mirrored insert).
bool IsZDown(const host::Vector3d& normal)
{
    // Only a normal within 1e-9 of straight down counts; a tilted plane is handled like an upright
    // one.
    return std::abs(normal.z + 1.0) < 1e-9;
}

KXEntity* NewItem(std::int32_t kind)
{
    KXEntity* item = KXAllocEntity();
    if (item != nullptr)
        item->kind = kind;
    return item;
}

// A new item of a line or a circle; null for anything else or when memory is short.
KXEntity* NewLineOrCircleItem(const host::Entity& entity)
{
    // The values are tried on the stack first, so nothing has to be freed when the entity is
    // neither a line nor a circle.
    KXEntity values{};
    if (!kxcomn::LineToShapeItem(entity, values) && !kxcomn::CircleToShapeItem(entity, values))
        return nullptr;
    KXEntity* item = KXAllocEntity();
    if (item != nullptr)
        *item = values;
    return item;
}

// Gives the null id without a database, for an empty name, or when the line type table has no such
// name.
host::ObjectId LinetypeIdOf(const host::Database* db, const std::wstring& name)
{
    if (db == nullptr || name.empty())
        return {};
    auto table = host::OpenForRead<host::LinetypeTable>(db->LinetypeTableId());
    if (!table)
        return {};
    return table->GetId(name).ValueOr(host::ObjectId{});
}

// Node values of a member's own style: its line type (as id bits, 0 for none, or the hidden
// value when it carries KX_HIDE_ATTRIBUTES), line type name, weight and layer code.
void FillNode(KXGroup& node, const host::Entity& member, const host::Database* db)
{
    node.lineType = static_cast<std::int64_t>(LinetypeIdOf(db, member.Linetype()).Bits());
    // The hidden value replaces the line type id set just above, so this test has to come second.
    if (auto hidden = hostutil::XDataStrings(member, kHideAttributesApp))
        node.lineType = HiddenLinetypeValue(hidden->empty() ? std::wstring() : hidden->front());
    // A line type name that is too long is cut to fit; wcsncpy adds no terminator in that case,
    // hence the explicit one on the next line.
    std::wcsncpy(node.textArea, member.Linetype().c_str(), ductform::kNodeTextChars - 1);
    node.textArea[ductform::kNodeTextChars - 1] = L'\0';
    node.widthClass = static_cast<std::int32_t>(member.GetLineWeight());
    node.layerCode = LayerCodeOf(member.Layer());
}

bool IsAcceptedLayer(const std::wstring& layer, const wchar_t* layerName,
                     const std::wstring& ownLayer)
{
    // A given layer name is the only one accepted. Without one, the part's own layer and every
    // layer that has a layer code are taken.
    if (layerName != nullptr)
        return IsLayerName(layer, layerName);
    return IsLayerName(layer, ownLayer) || LayerCodeOf(layer) != kNoLayerCode;
}

}  // namespace
}  // namespace tarvo

using tarvo::IsLayerName;

// The new item holds centre, radius, start angle and sweep in degrees, counter-clockwise as seen
// from above. Null means that the entity is not an arc or that no item could be allocated. The
// caller frees the item.
KXEntity* KxceComn_ArcToShape(const host::Entity& entity)
{
    const auto* arc = dynamic_cast<const host::Arc*>(&entity);
    if (arc == nullptr)
        return nullptr;
    KXEntity* item = tarvo::NewItem(ductform::kKindArc);
    if (item == nullptr)
        return nullptr;
    double startDeg = kxcomn::OnceBelowFullTurn(arc->StartAngleRad() * tarvo::kDegPerRad);
    double endDeg = kxcomn::OnceBelowFullTurn(arc->EndAngleRad() * tarvo::kDegPerRad);
    // Seen from above, an arc with its normal pointing down runs the other way round, so each
    // angle a becomes 180 - a and the two ends change places. An arc from 30 to 90 becomes 90 to
    // 150, with the same sweep of 60.
    if (tarvo::IsZDown(arc->Normal())) {
        const double mirroredStart = 180.0 - endDeg;
        endDeg = 180.0 - startDeg;
        startDeg = mirroredStart;
    }
    double sweepDeg = endDeg - startDeg;
    // An arc across the zero direction ends at a smaller angle than it starts. Mirroring 300 to 30
    // gives 150 to -120, a difference of -270, and adding 360 restores the sweep of 90. Equal
    // angles give a full turn of 360.
    if (endDeg <= startDeg)
        sweepDeg += 360.0;
    const host::Point3d& c = arc->Center();
    const double values[] = {c.x, c.y, c.z, arc->Radius(), startDeg, sweepDeg};
    std::copy(std::begin(values), std::end(values), item->value);
    return item;
}

const host::Ellipse* AsDbEllipse(const host::Entity& entity)
{
    return dynamic_cast<const host::Ellipse*>(&entity);
}

KXEntity* KxceComn_EllipseToShape(const host::Entity& entity)
{
    const host::Ellipse* ellipse = AsDbEllipse(entity);
    if (ellipse == nullptr)
        return nullptr;
    KXEntity* item = tarvo::NewItem(ductform::kKindEllipse);
    if (item == nullptr)
        return nullptr;
    const host::Vector3d& major = ellipse->MajorAxis();
    // Only the x and y parts of the major axis count, so the radius is the length seen in plan;
    // the minor radius below is derived from it through the ratio.
    const double majorRadius = std::hypot(major.x, major.y);
    double startDeg = ellipse->StartParamRad() * tarvo::kDegPerRad;
    double endDeg = ellipse->EndParamRad() * tarvo::kDegPerRad;
    if (tarvo::IsZDown(ellipse->Normal())) {
        const double mirroredStart = 180.0 - endDeg;
        endDeg = 180.0 - startDeg;
        startDeg = mirroredStart;
    }
    const host::Point3d& c = ellipse->Center();
    // Unlike an arc item, which stores a sweep in its last slot, an ellipse item stores the end
    // angle. GroupToEntities relies on this difference when it converts back.
    const double values[] = {c.x,
                             c.y,
                             c.z,
                             majorRadius,
                             ellipse->RadiusRatio() * majorRadius,
                             std::atan2(major.y, major.x) * tarvo::kDegPerRad,
                             startDeg,
                             endDeg};
    std::copy(std::begin(values), std::end(values), item->value);
    return item;
}

// Breaks the polyline into one line item per pair of neighbouring vertices, appended to *group.
// With a null group pointer or fewer than two vertices it does nothing and still returns true, so
// false always means that an item or a node could not be made.
bool KxceComn_PolylineToShape(const host::Polyline& polyline, KXGroup** group, int style,
                              const host::Matrix3d& transform)
{
    const int count = polyline.NumVerts();
    if (group == nullptr || count < 2)
        return true;
    std::int64_t linetypeValue = 0;
    if (auto hidden = hostutil::XDataStrings(polyline, tarvo::kHideAttributesApp))
        linetypeValue =
            tarvo::HiddenLinetypeValue(hidden->empty() ? std::wstring() : hidden->front());
    // With any other style the nodes carry no layer code, and KxceComn_GetNodeLayer then picks the
    // layer from the node's meaning.
    const int layerCode = style == 1   ? tarvo::kSlenderLayerCode
                          : style == 2 ? tarvo::kOthersLayerCode
                                       : tarvo::kNoLayerCode;
    auto vertex = [&](int i) { return transform * polyline.PointAt(i).ValueOr(host::Point3d{}); };
    auto append = [&](const host::Point3d& a, const host::Point3d& b) {
        KXEntity* item = tarvo::NewItem(ductform::kKindLine);
        if (item == nullptr)
            return false;
        // Both z values are written as 0, so the outline is flat whatever height the transformed
        // vertices have.
        const double values[] = {a.x, a.y, 0.0, b.x, b.y, 0.0};
        std::copy(std::begin(values), std::end(values), item->value);
        KXGroup* node = KXGrpAppendEntity(*group, item);
        // The item is released whether or not the append worked, so nothing is left to free on
        // either way out.
        KXFreeEntity(&item);
        if (node == nullptr)
            return false;
        // *group is set only by the first node and keeps pointing at it, so the caller can walk
        // the whole chain from there.
        if (*group == nullptr)
            *group = node;
        node->lineType = linetypeValue;
        node->layerCode = layerCode;
        return true;
    };
    bool ok = true;
    for (int i = 1; ok && i < count; ++i)
        ok = append(vertex(i - 1), vertex(i));
    // The closing line is added only if it has some length. A closed triangle of three vertices
    // gets a third line, but when the last vertex lies within 0.1 of the first, none is added.
    // With two vertices it would merely run back over the first line.
    if (ok && polyline.IsClosed() && count > 2 &&
        vertex(count - 1).DistanceTo(vertex(0)) > 0.1)
        ok = append(vertex(count - 1), vertex(0));
    // This frees the entire chain, including nodes that were in *group before the call, so a
    // caller must not free or use the group again after a false result.
    if (!ok)
        KXFreeGroupAll(group);
    return ok;
}

// Collects the members of the block behind a reference as one group in the coordinates of the
// drawing. Null is returned when the reference or its block cannot be opened, when a node cannot
// be made, and also when no member was taken. A returned group belongs to the caller. Ids may
// already have been added to notTaken when the result is null.
KXGroup* KxceComn_GetBlockOutline(host::ObjectId reference, const wchar_t* layerName,
                                  host::ObjectIdList* notTaken)
{
    std::wstring ownLayer;
    host::Matrix3d transform;
    host::ObjectIdList members;
    host::Database* db = reference.GetDatabase();
    {
        // Layer, transform and member ids are copied out here, so the reference and its block
        // record are closed before the members are opened one by one.
        auto opened = host::OpenForRead<host::BlockReference>(reference);
        if (!opened)
            return nullptr;
        ownLayer = opened->Layer();
        transform = opened->BlockTransform();
        auto block = host::OpenForRead<host::BlockRecord>(opened->BlockRecordId());
        if (!block)
            return nullptr;
        members = block->EntityIds();
    }
    KXGroup* group = nullptr;
    // Reported are members on other layers, members with the hide mark, and members that no
    // converter accepts.
    auto skip = [&](host::ObjectId id) {
        if (notTaken != nullptr)
            notTaken->push_back(id);
    };
    for (const host::ObjectId id : members) {
        auto member = host::OpenForRead<host::Entity>(id);
        if (!member)
            continue;  // erased members are left out
        if (!tarvo::IsAcceptedLayer(member->Layer(), layerName, ownLayer) ||
            hostutil::HasXData(*member, tarvo::kHideMarkApp)) {
            skip(id);
            continue;
        }
        if (const auto* polyline = dynamic_cast<const host::Polyline*>(member.get())) {
            // The style, and with it the layer code, is set only when no layer name was asked for;
            // otherwise the polyline's nodes get no layer code.
            int style = 0;
            if (layerName == nullptr && IsLayerName(polyline->Layer(), KXSLENDER_LAYER))
                style = 1;
            else if (layerName == nullptr && IsLayerName(polyline->Layer(), KXOTHERS_LAYER))
                style = 2;
            KXGroup* before = group;
            // On failure KxceComn_PolylineToShape has already freed the whole group, so returning
            // without freeing it here is right.
            if (!KxceComn_PolylineToShape(*polyline, &group, style, transform))
                return nullptr;
            // The polyline's nodes take its line type name and weight.
            for (KXGroup* node = before == nullptr ? group : before->next; node != nullptr;
                 node = node->next) {
                std::wcsncpy(node->textArea, polyline->Linetype().c_str(),
                             ductform::kNodeTextChars - 1);
                node->widthClass = static_cast<std::int32_t>(polyline->GetLineWeight());
            }
            continue;
        }
        // Members are stored in block coordinates; converting a transformed copy places the item
        // in the drawing and leaves the member itself unchanged.
        auto copy = member->TransformedCopy(transform);
        KXEntity* item = nullptr;
        if (copy) {
            const host::Entity& moved = **copy;
            // The converters are tried in turn, each giving null for a kind it does not handle,
            // until one accepts the entity.
            item = tarvo::NewLineOrCircleItem(moved);
            if (item == nullptr)
                item = KxceComn_ArcToShape(moved);
            if (item == nullptr)
                item = KxceComn_EllipseToShape(moved);
        }
        if (item == nullptr) {
            skip(id);
            continue;
        }
        KXGroup* node = KXGrpAppendEntity(group, item);
        KXFreeEntity(&item);
        if (node == nullptr) {
            // Nodes gathered so far are dropped as well: the caller gets a complete outline or
            // none.
            KXFreeGroupAll(&group);
            return nullptr;
        }
        if (group == nullptr)
            group = node;
        tarvo::FillNode(*node, **copy, db);
        // The hidden value comes from the member itself (the copy carries no extended data).
        if (auto hidden = hostutil::XDataStrings(*member, tarvo::kHideAttributesApp))
            node->lineType =
                tarvo::HiddenLinetypeValue(hidden->empty() ? std::wstring() : hidden->front());
        node->layerCode = tarvo::LayerCodeOf(member->Layer());
    }
    return group;
}

// Returns 0 with a layer name, 1 with a layer id, or -1 when neither can be found. The result is
// meant for KxceComn_ApplyNodeLayer, which has to be given the same name and id.
int KxceComn_GetNodeLayer(const KXGroup& node, std::wstring& name, host::ObjectId& id)
{
    // The layer code takes precedence over the node's meaning; a code without a layer name falls
    // through to the meaning.
    if (node.layerCode != tarvo::kNoLayerCode) {
        name = tarvo::LayerOfCode(node.layerCode);
        if (!name.empty())
            return 0;
    }
    switch (node.meaning) {
    case ductform::kMeanOutline:
        if (host::Database* db = host::WorkingDatabase()) {
            id = db->CurrentLayer();
            return 1;
        }
        break;
    case ductform::kMeanHiding:
        name = KXHIDE_LAYER;
        return 0;
    case ductform::kMeanConnection:
        name = KXCONECT_LAYER;
        return 0;
    default:
        break;
    }
    name = L"不明";
    return -1;
}

void KxceComn_ApplyNodeLayer(int result, host::Entity& entity, const std::wstring& name,
                             host::ObjectId id)
{
    // The layer is looked up or created before it is assigned, because an entity can only be put
    // on a layer that exists. For -1 neither branch runs and the entity keeps the layer it has.
    if (result == 0) {
        if (host::Database* db = host::WorkingDatabase())
            (void)host::FindOrAddLayer(*db, name);
        (void)entity.SetLayer(name);
    } else if (result == 1) {
        if (auto layer = host::OpenForRead<host::LayerRecord>(id))
            (void)entity.SetLayer(layer->Name());
    }
}

std::wstring KxceComn_PendingHideText(long long linetypeValue)
{
    if (linetypeValue == tarvo::kHiddenAutoLinetype)
        return std::wstring(tarvo::kHideDotX1);
    if (linetypeValue == tarvo::kHiddenDotX2Linetype)
        return std::wstring(tarvo::kHideDotX2);
    return {};
}

void KxceComn_ApplyHideStyle(host::Entity& entity, long long linetypeValue, int weightValue,
                             bool keepWeight)
{
    if (linetypeValue == tarvo::kHiddenAutoLinetype ||
        linetypeValue == tarvo::kHiddenDotX2Linetype) {
        // An empty or missing automatic line type leaves the entity's line type as it was.
        const std::wstring linetype = linetypeValue == tarvo::kHiddenAutoLinetype
                                          ? tarvo::Settings().autoHideLinetype
                                          : std::wstring(tarvo::kHideDotX2);
        if (!linetype.empty())
            (void)entity.SetLinetype(linetype);
        (void)entity.SetLineWeight(host::LineWeight::W000);
        host::Database* db = host::WorkingDatabase();
        // The application name has to be registered before extended data can be stored under it.
        // Data already present is left alone, so an earlier hide text survives.
        if (db != nullptr && host::RegisterApp(*db, tarvo::kHideAttributesApp) == host::Status::Ok &&
            !hostutil::HasXData(entity, tarvo::kHideAttributesApp))
            (void)entity.SetXData(
                {{1001, std::wstring(tarvo::kHideAttributesApp)},
                 {1000, KxceComn_PendingHideText(linetypeValue)}});
        return;
    }
    // A line type value of 0, or one whose record cannot be opened, ends up as CONTINUOUS.
    std::wstring linetype = L"CONTINUOUS";
    if (auto record = host::OpenForRead<host::LinetypeRecord>(
            host::ObjectId::FromBits(static_cast<std::uint64_t>(linetypeValue))))
        linetype = record->Name();
    (void)entity.SetLinetype(linetype);
    (void)entity.SetLineWeight(static_cast<host::LineWeight>(weightValue));
    // Despite its name, keepWeight governs the line type as well: without it both settings made
    // just above are replaced by ByBlock, so the piece follows the block reference it sits in.
    if (!keepWeight) {
        (void)entity.SetLinetype(L"ByBlock");
        (void)entity.SetLineWeight(host::LineWeight::ByBlock);
    }
}

void KxceComn_SetHideAttributes(host::ObjectId entity, const wchar_t* text)
{
    // Null text writes nothing and leaves existing attributes as they are; an empty text is still
    // written.
    if (text != nullptr)
        (void)tarvo::WriteHideAttributes(entity, text);
}

namespace tarvo {
namespace {

// The conversion of KxceComn_GroupToEntities; withNames applies the nodes' line type names.
int GroupToEntities(const KXGroup* group, std::vector<std::unique_ptr<host::Entity>>& entities,
                    std::vector<host::Point3d>* cutPoints, host::ObjectId lowerPart,
                    bool withNames);

}  // namespace
}  // namespace tarvo

int KxceComn_GroupToEntities(const KXGroup* group,
                             std::vector<std::unique_ptr<host::Entity>>& entities,
                             std::vector<host::Point3d>* cutPoints, host::ObjectId lowerPart)
{
    return tarvo::GroupToEntities(group, entities, cutPoints, lowerPart, true);
}

// Fills a block definition from a group. Line type names are not applied here, so pieces that are
// not hidden stay ByBlock. When the definition cannot be opened the result is -1, and the
// converted entities are destroyed along with the local list.
int KxceComn_GroupToBlock(host::ObjectId blockDefinition, const KXGroup* group,
                          std::vector<host::Point3d>* connectionPoints)
{
    if (group == nullptr)
        return -1;
    std::vector<std::unique_ptr<host::Entity>> entities;
    (void)tarvo::GroupToEntities(group, entities, nullptr, host::ObjectId{}, false);
    // Old points are cleared before the definition is opened, so they are lost even if that fails;
    // only a null group leaves the list untouched.
    if (connectionPoints != nullptr)
        connectionPoints->clear();
    auto record = host::OpenForWrite<host::BlockRecord>(blockDefinition);
    if (!record)
        return -1;
    for (auto& entity : entities) {
        // The position is read before the entity is moved into the block, since the local pointer
        // is empty afterwards.
        if (connectionPoints != nullptr && IsLayerName(entity->Layer(), KXCONECT_LAYER))
            if (const auto* point = dynamic_cast<const host::PointEntity*>(entity.get()))
                connectionPoints->push_back(point->Position());
        (void)record->AppendEntity(std::move(entity));
    }
    return 0;
}

namespace tarvo {
namespace {

// New entities are added to the end of the list without clearing it. Only a null group gives -1;
// nodes that are empty or cannot be converted are skipped and the result is still 0.
int GroupToEntities(const KXGroup* group, std::vector<std::unique_ptr<host::Entity>>& entities,
                    std::vector<host::Point3d>* cutPoints, host::ObjectId lowerPart,
                    bool withNames)
{
    if (group == nullptr)
        return -1;
    const bool keepLineWeight = KxceComn_IsHiddenRoutePiece(lowerPart);
    // Starting from head covers the whole chain even when the caller passes a node from its
    // middle.
    for (const KXGroup* node = group->head != nullptr ? group->head : group; node != nullptr;
         node = node->next) {
        const KXEntity* item = node->item;
        if (item == nullptr)
            continue;
        std::wstring layerName;
        host::ObjectId layerId;
        const int layerResult = KxceComn_GetNodeLayer(*node, layerName, layerId);
        const double* v = item->value;
        std::unique_ptr<host::Entity> entity;
        switch (item->kind) {
        case ductform::kKindPoint:
            entity = std::make_unique<host::PointEntity>(host::Point3d(v[0], v[1], v[2]));
            break;
        case ductform::kKindLine:
            entity = std::make_unique<host::Line>(host::Point3d(v[0], v[1], v[2]),
                                                  host::Point3d(v[3], v[4], v[5]));
            break;
        case ductform::kKindCircle:
            entity = std::make_unique<host::Circle>(host::Point3d(v[0], v[1], v[2]),
                                                    host::Vector3d(0, 0, 1), v[3]);
            break;
        case ductform::kKindArc:
            // The item stores a sweep while the host arc wants an end angle, so the two are added:
            // start 300 and sweep 90 give 390, which is then brought back through
            // OnceBelowFullTurn.
            entity = std::make_unique<host::Arc>(
                host::Point3d(v[0], v[1], v[2]), host::Vector3d(0, 0, 1), v[3],
                v[4] / tarvo::kDegPerRad,
                kxcomn::OnceBelowFullTurn(v[4] + v[5]) / tarvo::kDegPerRad);
            break;
        case ductform::kKindEllipse: {
            host::Ellipse* ellipse = nullptr;
            // The ellipse is taken over only when the call returns 0; otherwise entity stays null
            // and the node is skipped below.
            if (RootComn_CreateEllipse(&ellipse, host::Point3d(v[0], v[1], v[2]), v[3], v[4], v[5],
                                       v[6] / tarvo::kDegPerRad,
                                       kxcomn::OnceBelowFullTurn(v[7]) / tarvo::kDegPerRad) == 0)
                entity.reset(ellipse);
            break;
        }
        default:
            host::PrintF(L"\r\n不明要素(type:%d)\r\n", item->kind);
            continue;
        }
        if (entity == nullptr)
            continue;
        // Only lines can keep their own line type and weight here, and only when the lower part is
        // a hidden route piece; pieces with a hidden value get the hidden style in any case.
        KxceComn_ApplyHideStyle(*entity, node->lineType, node->widthClass,
                                item->kind == ductform::kKindLine && keepLineWeight);
        if (item->kind == ductform::kKindPoint && layerResult == 0)
            (void)entity->SetLayer(layerName);
        else
            KxceComn_ApplyNodeLayer(layerResult, *entity, layerName, layerId);
        // A hidden piece keeps the hidden line type its style gave it.
        if (withNames && node->textArea[0] != L'\0' &&
            node->lineType != tarvo::kHiddenAutoLinetype &&
            node->lineType != tarvo::kHiddenDotX2Linetype)
            (void)entity->SetLinetype(node->textArea);
        if (withNames && cutPoints != nullptr && item->kind == ductform::kKindLine) {
            const host::Point3d start(v[0], v[1], v[2]);
            const host::Point3d end(v[3], v[4], v[5]);
            // Points are added in pairs, and the node name decides their order. A line from (0,0)
            // to (10,0) named "le" adds (0,0) then (10,0); named "ls" it adds (10,0) then (0,0).
            // Lines with other names add nothing.
            if (std::wcscmp(node->name, L"le") == 0) {
                cutPoints->push_back(start);
                cutPoints->push_back(end);
            } else if (std::wcscmp(node->name, L"ls") == 0) {
                cutPoints->push_back(end);
                cutPoints->push_back(start);
            }
        }
        entities.push_back(std::move(entity));
    }
    return 0;
}

}  // namespace
}  // namespace tarvo

bool KxceComn_IsHiddenRoutePiece(host::ObjectId id)
{
    host::ObjectId block;
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return false;
        block = reference->BlockRecordId();
    }
    // The element data is read from the block definition, not from the reference; rfind with
    // position 0 tests only whether the first string begins with "RT-".
    auto element = hostutil::XDataStrings(block, kKxElementApp);
    if (!element || element->empty() || element->front().rfind(L"RT-", 0) != 0)
        return false;
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return false;
    // One member on the hide layer is enough; members that cannot be opened are passed over.
    for (const host::ObjectId member : record->EntityIds())
        if (auto entity = host::OpenForRead<host::Entity>(member))
            if (IsLayerName(entity->Layer(), KXHIDE_LAYER))
                return true;
    return false;
}
