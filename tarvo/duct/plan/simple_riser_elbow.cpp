// The simple riser elbow plan symbol as a role table over its points.
#include "tarvo/duct/plan/simple_riser_elbow.h"
#include "tarvo/duct/core/engine_values.h"

#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/plan/riser_elbow_points.h"
#include "tarvo/duct/plan/role_slot_refit.h"
#include "tarvo/duct/symbols/symbol_drawing.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <string>

namespace {

using host::Point3d;
using namespace tarvo::duct;
using namespace tarvo::duct::plan;
namespace lc = tarvo::duct::layer_class;

// Slots in the order their missing roles are made. The spare slot parks the one line after the
// drawing lines; only then do further lines become the tick.
enum SimpleSlot : std::size_t {
    kSectionArc, kDrawnLines, kSpareLine, kEndTick, kOutline, kPorts, kSimpleSlotCount
};

// Drawing layers: every layer but the hide, recover and temporary layers.
constexpr unsigned kDrawingLayers = lc::kDrawing | lc::kConnection;
// What a round symbol's arc shrinks to when turning up, its angles kept.
constexpr double kShrunkArcRadius = 0.01;

// The round symbol's arcs, which the walk leaves to this step. Turning down (sectionArc) every
// arc gets radius 80 and keeps its centre and angles, and one on the temporary layer goes to
// the given layer; turning up every arc off the hide and recover layers shrinks to radius 0.01
// at the origin on the temporary layer. True when an arc on a drawing layer is left afterwards.
bool RefitRoundArcs(host::BlockRecord& record, bool sectionArc, const std::wstring& layer)
{
    bool drawingArc = false;
    for (const host::ObjectId id : record.EntityIds()) {
        auto arc = host::OpenForWrite<host::Arc>(id);
        if (!arc)
            continue;
        if (sectionArc) {
            (void)arc->SetRadius(symbols::kRoundRadius);
            if (!layer.empty() && host::EqualCaseless(arc->Layer(), KXSHELTER_LAYER))
                (void)arc->SetLayer(layer);
        } else if ((LayerClassOf(arc->Layer()) & (lc::kHide | lc::kRecover)) == 0) {
            (void)arc->SetCenter(Point3d());
            (void)arc->SetRadius(kShrunkArcRadius);
            PutOnLayer(*arc, KXSHELTER_LAYER);
        }
        drawingArc = drawingArc || (LayerClassOf(arc->Layer()) & kDrawingLayers) != 0;
    }
    return drawingArc;
}

RoleTable SimpleRiserElbowTable(const SimpleRiserElbowShape& shape, bool rectangular, bool tick,
                                double directionDeg, bool sectionArc, bool makeSectionArc)
{
    RoleTable table;
    table.slots.resize(kSimpleSlotCount);
    table.slots[kSectionArc].kind = RoleKind::Arc;
    if (makeSectionArc)
        table.slots[kSectionArc].roles = {SectionArcRole(shape.arc)};
    table.slots[kDrawnLines].roles = LineRoles(shape.drawn, Appearance::ByBlock);
    if (rectangular)
        table.slots[kSpareLine].roles = {
            RoleOf(RoleGeometry::Line(Point3d(), Point3d()), Appearance::Keep, KXSHELTER_LAYER)};
    table.slots[kEndTick].roles = EndTickRoles(tick, directionDeg, shape.armEnd);
    table.slots[kOutline].roles = LineRoles(shape.hideOutline, Appearance::Hidden);
    table.slots[kPorts].kind = RoleKind::Point;
    table.slots[kPorts].roles = ConnectionRoles({shape.armEnd, Point3d()});
    for (const SimpleSlot onlyRefitted : {kSpareLine, kEndTick, kOutline, kPorts})
        table.slots[onlyRefitted].missing = Missing::Leave;

    // The rectangular outline also takes the recover layer's lines; the round one leaves them.
    const unsigned outlineLayers = rectangular ? lc::kHide | lc::kRecover : lc::kHide;
    table.rules = {
        {RoleKind::Line, outlineLayers, {kOutline}, kParkCollapsed},
        {RoleKind::Line, kOffHideLayers, {kDrawnLines, kSpareLine, kEndTick},
         kParkCollapsedWeightless},
    };
    if (rectangular) {
        table.rules.push_back({RoleKind::Arc, lc::kAny, {}, kParkWeightless});
        table.rules.push_back({RoleKind::Circle, lc::kAny, {}, kParkWeightless});
    } else if (!sectionArc) {
        // Turning up, the hide and recover layers' arcs are parked; RefitRoundArcs has shrunk
        // the others.
        table.rules.push_back(
            {RoleKind::Arc, lc::kHide | lc::kRecover, {}, kParkCollapsedWeightless});
    }
    AddConnectionPointRules(table, kPorts);
    return table;
}

// What the roles cannot say: the spare line's weight 0.00 mm and the outline's linetype ByBlock.
void FinishRoles(const RefitResult& result)
{
    for (const host::ObjectId id : result.slotIds[kSpareLine])
        if (auto line = host::OpenForWrite<host::Entity>(id))
            (void)line->SetLineWeight(host::LineWeight::W000);
    for (const host::ObjectId id : result.slotIds[kOutline])
        if (auto line = host::OpenForWrite<host::Entity>(id))
            (void)line->SetLinetype(L"ByBlock");
}

}  // namespace

int DuctCore_DrawSimpleRiserElbow(host::BlockRecord& record, int rectangular, int branch,
                                  int tick, int upDown, double directionDeg, Point3d& origin,
                                  Point3d& armEnd, const void* /*unused*/, host::ObjectId layerId)
{
    if (!record.IsWriteEnabled())
        return -1;
    double d1 = 0.0, d2 = 0.0, w1 = 0.0, w2 = 0.0, h1 = 0.0, h2 = 0.0;
    DuctCore_GetSixSizes(d1, d2, w1, w2, h1, h2);
    const bool square = rectangular != 0;
    const double narrowSide = square ? std::min(w2, h2) : d2;
    const double wideSide = square ? std::max(w2, h2) : d2;
    const SimpleRiserElbowShape shape =
        SimpleRiserElbowPoints(square, branch != 0, upDown, directionDeg, UsableSymbolLength(),
                               narrowSide, wideSide);
    const std::wstring layer = LayerNameOf(layerId);
    const bool sectionArc = !square && upDown != 0;
    const bool drawingArc = !square && RefitRoundArcs(record, sectionArc, layer);
    const bool makeSectionArc = sectionArc && !drawingArc;
    RoleTable table = SimpleRiserElbowTable(shape, square, tick != 0, directionDeg, sectionArc,
                                             makeSectionArc);
    table.unparkLayer = layer;
    const RefitResult result = RefitBlockRoles(record, table);
    if (result.status != 0)
        return -1;
    FinishRoles(result);
    origin = Point3d();
    armEnd = shape.armEnd;
    return 0;
}
