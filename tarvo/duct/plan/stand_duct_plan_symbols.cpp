// Plan drawers of a vertical duct: role tables over the riser shapes.
#include "tarvo/duct/plan/stand_duct_plan_symbols.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/plan/role_slot_refit.h"
#include "tarvo/duct/plan/stand_duct_shapes.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/geom/point_vector.h"

#include <string>
#include <utility>

using tarvo::duct::Appearance;
using tarvo::duct::Missing;
using tarvo::duct::RefitBlockRoles;
using tarvo::duct::RefitResult;
using tarvo::duct::RoleKind;
using tarvo::duct::RoleTable;
using tarvo::duct::Surplus;
namespace layer_class = tarvo::duct::layer_class;
namespace plan = tarvo::duct::plan;

namespace {

// The drawing class of the plain symbol: everything but the hidden and connection layers.
constexpr unsigned kDrawingClass = layer_class::kDrawing | layer_class::kShelter;
// Surplus circles of the symbols shrink to this radius.
constexpr double kParkedCircleRadius = 0.1;

using plan::kParkAsItIs;
using plan::kParkCollapsed;
// The drawn section never takes entities from the hide and recover layers.
constexpr unsigned kUnreserved = plan::kOffHideLayers;

// The two connection points of a riser, both at the centre; existing ones only.
tarvo::duct::RoleSlot CentrePoints()
{
    return plan::ConnectionSlot({host::Point3d(), host::Point3d()}, Missing::Leave);
}

// The symbols drawn with a hidden copy: slot 0 the drawn lines (ByBlock on layer), slot 1 the
// hidden lines (rectangular) or the drawn and the hidden circle (round), slot 2 the connection
// points. A rectangular drawn line comes from drawnLayers, a hidden one also from the hide
// layers; every line of a round symbol tries the drawn lines, its surplus getting roundSurplus.
RoleTable SectionWithCopyTable(const plan::PlanSymbolShape& shape, bool rectangular,
                               std::wstring_view layer, unsigned drawnLayers,
                               const Surplus& roundSurplus)
{
    // The rules below refer to slots by position. Each branch adds exactly one slot after the
    // drawn lines, which keeps the connection points at index 2 for both section shapes.
    RoleTable table;
    table.slots.push_back({RoleKind::Line,
                           plan::LineRoles(shape.drawnLines, Appearance::ByBlock, layer),
                           Missing::Create});
    if (rectangular) {
        table.slots.push_back({RoleKind::Line,
                               plan::LineRoles(shape.hiddenLines, Appearance::Hidden),
                               Missing::Create});
        // A line fills the drawn roles first and then the hidden ones. If a shape had four of
        // each, the fifth line from these layers would become a hidden line and the ninth would be
        // parked.
        table.rules.push_back({RoleKind::Line, drawnLayers, {0, 1}, kParkCollapsed});
        // Lines from the hide and recover layers are offered the hidden slot alone, so a reserved
        // line is not turned into a visible one.
        table.rules.push_back(
            {RoleKind::Line, layer_class::kHide | layer_class::kRecover, {1}, kParkCollapsed});
    } else {
        // A round shape must bring at least two radii: entry 0 is the drawn circle and entry 1 its
        // hidden copy.
        std::vector<tarvo::duct::Role> circles =
            plan::CircleRoles({shape.circleRadii[0]}, Appearance::ByBlock, layer);
        circles.push_back(plan::CircleRoles({shape.circleRadii[1]}, Appearance::Hidden)[0]);
        table.slots.push_back({RoleKind::Circle, std::move(circles), Missing::Create});
        // With layer_class::kAny even hide-layer lines may become drawn lines, as the round symbol
        // hides a circle and has no hidden lines to keep them for.
        table.rules.push_back({RoleKind::Line, layer_class::kAny, {0}, roundSurplus});
        // Surplus circles are left alone at this stage because the callers shrink them with
        // ParkLooseCircles after the refit.
        table.rules.push_back({RoleKind::Circle, layer_class::kAny, {1}, plan::kLeaveSurplus});
    }
    table.slots.push_back(CentrePoints());
    table.rules.push_back({RoleKind::Point, layer_class::kConnection, {2}, plan::kLeaveSurplus});
    return table;
}

// Both ends of a vertical duct fall on one spot in plan, so both points are the origin. They are
// set whatever the status, and the status is passed on unchanged.
int FinishAtCentre(const RefitResult& refit, host::Point3d& first, host::Point3d& second)
{
    first = host::Point3d();
    second = host::Point3d();
    return refit.status;
}

}  // namespace

int DuctCore_FitStandDuctSection(host::BlockRecord& record, int rectangular, host::Point3d& first,
                                 host::Point3d& second)
{
    return DuctCore_FitStandDuctSectionOfSizes(record, rectangular, plan::CurrentStandDuctSizes(),
                                               first, second);
}

// Resizes the section in place. Appearance::Keep and Missing::Leave mean that existing entities
// change geometry but not look, and that nothing is created. Entities of the other section shape
// have no rule: a rectangular call does not touch circles, and a round call does not touch lines.
int DuctCore_FitStandDuctSectionOfSizes(host::BlockRecord& record, int rectangular,
                                        const tarvo::duct::plan::StandDuctSizes& sizes,
                                        host::Point3d& first, host::Point3d& second)
{
    const plan::PlanSymbolShape shape = plan::StandDuctSectionShape(rectangular != 0, sizes);
    RoleTable table;
    if (rectangular != 0) {
        table.slots.push_back(
            {RoleKind::Line, plan::LineRoles(shape.drawnLines, Appearance::Keep), Missing::Leave});
        table.rules.push_back({RoleKind::Line, kUnreserved, {0}, plan::kLeaveSurplus});
    } else {
        table.slots.push_back({RoleKind::Circle,
                               plan::CircleRoles(shape.circleRadii, Appearance::Keep),
                               Missing::Leave});
        table.rules.push_back({RoleKind::Circle, kUnreserved, {0}, plan::kLeaveSurplus});
    }
    table.slots.push_back(CentrePoints());
    table.rules.push_back({RoleKind::Point, layer_class::kConnection, {1}, plan::kLeaveSurplus});
    return FinishAtCentre(RefitBlockRoles(record, table), first, second);
}

// Fits the riser symbol of symbolKind with its hidden copy, creating missing lines and circles.
// Surplus lines are parked for both section shapes, while arcs and loose circles are dealt with
// for the round one only.
int DuctCore_FitStandDuctSymbol(host::BlockRecord& record, int rectangular, double angleDeg,
                                host::Point3d& first, host::Point3d& second, int symbolKind,
                                std::wstring_view layer)
{
    const plan::PlanSymbolShape shape = plan::StandDuctSymbolShape(
        rectangular != 0, plan::CurrentStandDuctSizes(), symbolKind, angleDeg);
    RoleTable table =
        SectionWithCopyTable(shape, rectangular != 0, layer, kUnreserved, kParkCollapsed);
    // The rule names no slot, so every arc in the block is surplus and gets erased.
    if (rectangular == 0)
        table.rules.push_back({RoleKind::Arc, layer_class::kAny, {}, plan::kEraseSurplus});
    const RefitResult refit = RefitBlockRoles(record, table);
    // This must follow the refit, whose result tells the circles that hold a role from the loose
    // ones. A third circle, for example, has no role and shrinks to radius 0.1.
    if (refit.status == 0 && rectangular == 0)
        plan::ParkLooseCircles(record, refit, kParkedCircleRadius);
    return FinishAtCentre(refit, first, second);
}

// Draws the plain section and removes what the other shape left behind: a rectangular call erases
// all circles, a round call all lines. A block can therefore switch between the shapes by being
// redrawn.
int DuctCore_DrawSimpleStandDuct(host::BlockRecord& record, int rectangular, int /*unused*/,
                                 double directionDeg, host::Point3d& first, host::Point3d& second)
{
    const plan::PlanSymbolShape shape = plan::SimpleStandDuctShape(rectangular != 0, directionDeg);
    RoleTable table;
    if (rectangular != 0) {
        // Appearance::Keep leaves the look of reused lines alone and also gives new ones none,
        // which is why new entities are styled separately after the refit.
        table.slots.push_back(
            {RoleKind::Line, plan::LineRoles(shape.drawnLines, Appearance::Keep), Missing::Create});
        table.rules.push_back({RoleKind::Line, kUnreserved, {0}, plan::kLeaveSurplus});
        table.rules.push_back({RoleKind::Circle, layer_class::kAny, {}, plan::kEraseSurplus});
    } else {
        table.slots.push_back({RoleKind::Circle,
                               plan::CircleRoles(shape.circleRadii, Appearance::Keep),
                               Missing::Create});
        table.rules.push_back({RoleKind::Circle, kUnreserved, {0}, plan::kLeaveSurplus});
        table.rules.push_back({RoleKind::Line, layer_class::kAny, {}, plan::kEraseSurplus});
    }
    table.rules.push_back({RoleKind::Ellipse, layer_class::kAny, {}, kParkAsItIs});
    // Either branch has added one slot, so the connection points are slot 1, as the point rule
    // expects.
    table.slots.push_back(CentrePoints());
    table.rules.push_back({RoleKind::Point, layer_class::kConnection, {1}, plan::kLeaveSurplus});

    // The list has to be taken before the refit. Taken later it would already contain the created
    // entities, and none of them could be recognised as new.
    const host::ObjectIdList before = record.EntityIds();
    const RefitResult refit = RefitBlockRoles(record, table);
    // New entities here can only be sides or circles, since the connection point slot creates
    // nothing. Their red colour therefore never lands on a connection point.
    if (refit.status == 0) {
        // A new side or circle is drawn red on the riser-symbol layer; reused ones keep their look.
        plan::ForEachNewEntity(record, before, [](host::Entity& entity) {
            tarvo::duct::PutOnLayer(entity, STANDPIPE_LAYER);
            (void)entity.SetColorIndex(1);
            (void)entity.SetLineWeight(host::LineWeight::W000);
            (void)entity.SetLinetype(L"CONTINUOUS");
        });
    }
    return FinishAtCentre(refit, first, second);
}

// Redraws the symbol in place and then tidies what found no role. The table comes from the same
// builder as in DuctCore_FitStandDuctSymbol, but round surplus lines stay where they are here,
// because a later step restyles them instead of parking them.
int DuctCore_ReshapeStandDuctSymbol(host::BlockRecord& record, int rectangular, int /*shapeCode*/,
                                    double angleDeg, host::Point3d& first, host::Point3d& second,
                                    int /*singlePlacement*/, int symbolType, std::wstring layer)
{
    // Only the value ON selects the fixed size; any other text, an empty one included, leaves the
    // flag false.
    const bool fixedSize = tarvo::ReadOption(L"SDUCT_SYMBOL") == L"ON";
    const plan::PlanSymbolShape shape = plan::StandDuctPlainShape(
        rectangular != 0, plan::CurrentStandDuctSizes(), symbolType, angleDeg, fixedSize);
    // kDrawingClass lets parked lines on the shelter layer return to a rectangular symbol. A line
    // on the connection layer matches no rule in that case and stays untouched.
    RoleTable table =
        SectionWithCopyTable(shape, rectangular != 0, layer, kDrawingClass, plan::kLeaveSurplus);
    table.rules.push_back({RoleKind::Ellipse, layer_class::kAny, {}, kParkAsItIs});
    table.rules.push_back({RoleKind::Point, layer_class::kHide, {}, kParkCollapsed});

    const RefitResult refit = RefitBlockRoles(record, table);
    // The steps below depend on which entities hold a role, so they are skipped after a failed
    // refit. The two points are still set.
    if (refit.status != 0)
        return FinishAtCentre(refit, first, second);
    // This runs for both shapes. The rectangular table has no circle slot, so every circle is
    // loose there and shrinks to radius 0.1; in the round case the two circles with roles are
    // spared.
    plan::ParkLooseCircles(record, refit, kParkedCircleRadius);
    if (rectangular == 0) {
        // Every line of the round symbol joins the drawing; the ones past the cross keep their
        // geometry.
        plan::ForEachLooseEntity(record, refit, RoleKind::Line, layer_class::kAny,
                                 [&](host::Entity& entity) {
                                     // With no layer given the line stays on its own layer, but it
                                     // still takes weight, colour and linetype from the block,
                                     // colour index 0 being ByBlock.
                                     if (!layer.empty())
                                         tarvo::duct::PutOnLayer(entity, layer);
                                     (void)entity.SetLineWeight(host::LineWeight::ByBlock);
                                     (void)entity.SetColorIndex(0);
                                     (void)entity.SetLinetype(L"ByBlock");
                                 });
    }
    return FinishAtCentre(refit, first, second);
}
