// The k-th element of one kind of a generated fitting, reshaping a block entity or drawn anew.
#include "tarvo/duct/symbols/fitting_group_elements.h"

#include "ductform/model/entity_model.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/ellipse_geometry.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/core/fitting_geometry_helpers.h"
#include "tarvo/duct/symbols/group_styles.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <utility>

namespace tarvo::duct {
namespace {

// Walks at most count nodes from the cursor for the k-th node of the kind (see the header); the
// cursor stays on the node found.
const KXGroup* FindElement(const FittingElementCall& call, int kind)
{
    // This is a reference to the caller's own pointer, so every step also moves the caller's
    // cursor, and the next call resumes from there. Cursor and counter are dereferenced without a
    // test and must not be null.
    const KXGroup*& cursor = *call.cursor;
    // The limit holds for one call, not for a whole series, because looked starts at 0 again while
    // the cursor keeps its place.
    for (int looked = 0; looked < call.count && cursor != nullptr; ++looked) {
        const KXGroup& node = *cursor;
        // Written before the node is tested, so after a failed search it holds the item of the
        // last node looked at, which may be null or of another kind.
        if (call.element != nullptr)
            *call.element = node.item;
        if (!IsRecordNode(node) && node.item != nullptr && node.item->kind == kind) {
            // The node found is not counted yet. With lines at nodes 0 and 2, k = 0 stops on node
            // 0 with the counter at 0; k = 1 then starts on node 0 again, counts it, and stops on
            // node 2. So k has to rise from call to call: a k below the counter is not found any
            // more.
            if (*call.counter == call.k)
                return cursor;
            ++*call.counter;
        }
        cursor = node.next;
    }
    // The cursor now stands behind the nodes looked at and the counter keeps its count, so a
    // search for another kind needs both set back to the start.
    return nullptr;
}

host::Point3d At(const double* v, int first)
{
    return host::Point3d(v[first], v[first + 1], v[first + 2]);
}

// A new entity of the node's kind; null when the host refuses the shape.
std::unique_ptr<host::Entity> MakeElement(const KXEntity& item)
{
    // The meaning of the values depends on the kind: the first three are the point, line start or
    // centre, a line has its end in 3 to 5, and circles and arcs have the radius in 3. Reshape
    // reads the same layout, so a change here has to be made there too.
    const double* v = item.value;
    switch (item.kind) {
        case ductform::kKindPoint:
            return std::make_unique<host::PointEntity>(At(v, 0));
        case ductform::kKindLine:
            return hostutil::MakeLine(At(v, 0), At(v, 3));
        case ductform::kKindCircle:
            return hostutil::MakeCircle(At(v, 0), v[3]);
        case ductform::kKindArc: {
            // Values 4 and 5 are start and sweep in degrees. Start 90 with sweep -30 has its ends
            // at 90 and 60 and is drawn from 60 to 90.
            const ArcSpanRad span = GroupArcSpan(v[4], v[5]);
            return hostutil::MakeArc(At(v, 0), v[3], span.startRad, span.endRad);
        }
        case ductform::kKindEllipse: {
            host::Ellipse* ellipse = nullptr;
            if (RootComn_CreateEllipse(&ellipse, At(v, 0), v[3], v[4], v[5], GroupAngleRad(v[6]),
                                       GroupAngleRad(v[7])) != 0)
                return nullptr;
            // The ellipse arrives as a raw pointer; wrapping it gives it an owner, so it is
            // deleted if DrawElement returns before appending it.
            return std::unique_ptr<host::Entity>(ellipse);
        }
        default:
            return nullptr;
    }
}

// Gives the existing entity the item's geometry; false when it is not of the item's class.
bool Reshape(host::Entity& entity, const KXEntity& item)
{
    // The item's kind picks the class to cast to, and nothing is written before the cast succeeds,
    // so an entity of another class comes back unchanged with false.
    const double* v = item.value;
    switch (item.kind) {
        case ductform::kKindPoint:
            if (auto* point = dynamic_cast<host::PointEntity*>(&entity)) {
                DuctCore_SetPoint(*point, At(v, 0));
                return true;
            }
            return false;
        case ductform::kKindLine:
            if (auto* line = dynamic_cast<host::Line*>(&entity)) {
                DuctCore_SetLine(*line, At(v, 0), At(v, 3));
                return true;
            }
            return false;
        case ductform::kKindCircle:
            if (auto* circle = dynamic_cast<host::Circle*>(&entity)) {
                DuctCore_SetCircle(*circle, At(v, 0), v[3]);
                return true;
            }
            return false;
        case ductform::kKindArc:
            if (auto* arc = dynamic_cast<host::Arc*>(&entity)) {
                const ArcSpanRad span = GroupArcSpan(v[4], v[5]);
                DuctCore_SetArc(*arc, At(v, 0), v[3], span.startRad, span.endRad);
                return true;
            }
            return false;
        case ductform::kKindEllipse:
            if (auto* ellipse = dynamic_cast<host::Ellipse*>(&entity)) {
                (void)RootComn_UpDateEllipse(ellipse, At(v, 0), v[3], v[4], v[5],
                                             GroupAngleRad(v[6]), GroupAngleRad(v[7]));
                return true;
            }
            return false;
        default:
            return false;
    }
}

// Mode 2: current-layer and unknown-layer groups take the caller's layer and colour when given;
// groups of the engine's own layers keep their layer rules.
void StyleForCaller(host::Entity& entity, const KXGroup& node, int layerResult,
                    const std::wstring& layerName, const FittingElementCall& call)
{
    DuctCore_SetGroupLinetype(entity, node.lineType, node.widthClass);
    if (layerResult != 0) {
        // Layer and colour are tested separately, so a caller may give just one of them and the
        // entity keeps the other as it was made.
        if (call.layer != nullptr)
            hostutil::SetEntityLayer(entity, call.layer);
        if (call.colour != nullptr)
            (void)entity.SetColorIndex(*call.colour);
        return;
    }
    // The caller's layer and colour are ignored on this path; the layer is passed by name with an
    // empty id.
    DuctCore_SetGroupLayer(entity, 0, layerName, host::ObjectId());
    DuctCore_SetGroupColor(entity);
}

// The shared steps of the five routines; drawnLayer gets the layer the node was drawn on.
int DrawElement(const FittingElementCall& call, int kind, std::wstring* drawnLayer)
{
    const KXGroup* node = FindElement(call, kind);
    // Set even when the search fails. Not found and found but not drawn both return k, and a null
    // here tells them apart.
    if (call.found != nullptr)
        *call.found = node;
    if (node == nullptr)
        return call.k;
    std::wstring layerName;
    host::ObjectId layerId;
    const int layerResult = DuctCore_GetGroupLayer(*node, layerName, layerId);
    // Filled before anything is drawn, so the name alone does not prove that the element was
    // drawn.
    if (drawnLayer != nullptr)
        *drawnLayer = layerName;
    const bool isLine = kind == ductform::kKindLine;
    if (call.mode == 0) {
        // Returning before the style calls keeps the layer, linetype and colour of an entity that
        // could not take the shape.
        if (call.existing == nullptr || !Reshape(*call.existing, *node->item))
            return call.k;
        DuctCore_SetGroupLinetype(*call.existing, node->lineType, node->widthClass);
        DuctCore_SetGroupLayer(*call.existing, layerResult, layerName, layerId);
        DuctCore_SetGroupColor(*call.existing);
        return call.k + 1;
    }
    std::unique_ptr<host::Entity> entity = MakeElement(*node->item);
    // The shape is made before the block is tested; without a block the new entity is simply
    // deleted on return.
    if (entity == nullptr || call.block == nullptr)
        return call.k;
    // Points follow the group's layer rules in mode 2 as well.
    if (call.mode == 2 && kind != ductform::kKindPoint)
        StyleForCaller(*entity, *node, layerResult, layerName, call);
    else
        StyleGroupEntity(*entity, *node, layerResult, layerName, layerId, isLine);
    // Styling has to come before this line, since the move gives the entity away and it can't be
    // used here afterwards. When the append fails, created keeps its old value.
    auto added = call.block->AppendEntity(std::move(entity));
    if (!added)
        return call.k;
    if (call.created != nullptr)
        *call.created = *added;
    // The result can serve as the next k. After a failure it is still k and the cursor is still on
    // the same node, so repeating the call with it meets that node again.
    return call.k + 1;
}

}  // namespace
}  // namespace tarvo::duct

int DuctCore_DrawFittingLines(const FittingElementCall& call)
{
    return tarvo::duct::DrawElement(call, ductform::kKindLine, nullptr);
}

int DuctCore_DrawFittingCircles(const FittingElementCall& call)
{
    return tarvo::duct::DrawElement(call, ductform::kKindCircle, nullptr);
}

int DuctCore_DrawFittingArcs(const FittingElementCall& call)
{
    return tarvo::duct::DrawElement(call, ductform::kKindArc, nullptr);
}

int DuctCore_DrawFittingEllipses(const FittingElementCall& call)
{
    return tarvo::duct::DrawElement(call, ductform::kKindEllipse, nullptr);
}

int DuctCore_DrawFittingPoints(const FittingElementCall& call, int* originFlag)
{
    std::wstring layer;
    const int result = tarvo::duct::DrawElement(call, ductform::kKindPoint, &layer);
    // The result is tested first because the layer is also filled for a point that was not drawn.
    // The flag is only raised, not cleared, so the caller sets it to 0 before a series of calls
    // and can read it once at the end.
    if (result == call.k + 1 && originFlag != nullptr &&
        host::EqualCaseless(layer, KXARRANGE_LAYER))
        *originFlag = 1;
    return result;
}
