// The role-slot refit of a symbol's block definition. A drawer describes its symbol as slots of
// roles (kind, geometry, appearance) and rules that say which slots an existing entity of a kind
// and layer class may fill; the refit walks the definition in entity order, gives each entity the
// next free role of the first slot of its rule that has one, parks, erases or leaves the surplus,
// and creates the roles still free. Entities that exist keep their ids and places; new ones follow
// them in slot order, so drawing twice with the same table changes no id and no count. Free of any
// duct-engine state: it knows only the record it is handed and the table. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

namespace tarvo::duct {

enum class RoleKind { Line, Arc, Circle, Ellipse, Point };

// Layer classes, as bits so that one rule can take several. Names compare caselessly.
namespace layer_class {
inline constexpr unsigned kDrawing = 1u;     // every layer not named below
inline constexpr unsigned kHide = 2u;        // KXHIDE_LAYER
inline constexpr unsigned kShelter = 4u;     // KXSHELTER_LAYER, where parked entities wait
inline constexpr unsigned kConnection = 8u;  // KXCONECT_LAYER
// KXPRIMARY_LAYER, the recover layer: a bit of its own, since some drawers leave its entities
// alone where they park the hide layer's.
inline constexpr unsigned kRecover = 16u;
inline constexpr unsigned kAny = kDrawing | kHide | kShelter | kConnection | kRecover;
}  // namespace layer_class

// The class bit of a layer name.
unsigned LayerClassOf(std::wstring_view layer);

// The role kind of an entity; none for a kind no role can have.
std::optional<RoleKind> KindOf(const host::Entity& entity);

// Puts the entity on a layer, adding the layer first so that it has a record in the drawing.
void PutOnLayer(host::Entity& entity, std::wstring_view layer);

// The shape a role gives its entity, in block coordinates; which fields count depends on kind.
struct RoleGeometry {
    RoleKind kind = RoleKind::Line;
    host::Point3d a;          // line start; arc, circle or ellipse centre; point position
    host::Point3d b;          // line end
    double radius = 0.0;      // arc, circle
    double startRad = 0.0;    // arc angles, ellipse parameters (counter-clockwise)
    double endRad = 0.0;
    host::Vector3d majorAxis;  // ellipse: half the major diameter
    double ratio = 1.0;        // ellipse: minor / major

    static RoleGeometry Line(const host::Point3d& start, const host::Point3d& end);
    static RoleGeometry Arc(const host::Point3d& centre, double radius, double startRad,
                            double endRad);
    static RoleGeometry Circle(const host::Point3d& centre, double radius);
    static RoleGeometry Ellipse(const host::Point3d& centre, const host::Vector3d& majorAxis,
                                double ratio, double startParamRad, double endParamRad);
    static RoleGeometry Point(const host::Point3d& position);
};

// What a role does to the entity's properties besides its geometry.
enum class Appearance {
    Keep,        // nothing: a reused entity keeps its own, a new one the drawing's defaults
    ByBlock,     // lineweight, colour and linetype ByBlock; layer kept (or the role's layer)
    Hidden,      // KXHIDE_LAYER, lineweight, colour and linetype ByLayer
    Connection,  // KXCONECT_LAYER, the rest kept
};

struct Role {
    RoleGeometry geometry;
    Appearance appearance = Appearance::Keep;
    // Not empty: the entity is put on this layer (after the appearance's own layer, if any).
    std::wstring layer;
    // A reused entity keeps its geometry (it still takes the role and its appearance).
    bool keepGeometry = false;
    // A new entity's appearance when it differs from a reused one's.
    std::optional<Appearance> createdAppearance{};
    // Makes the new entity instead of the geometry (a drawer whose new entities are built
    // otherwise than reused ones are reshaped); a null result leaves the role free.
    std::function<std::unique_ptr<host::Entity>()> make{};
};

// What happens to the roles of a slot that no existing entity took.
enum class Missing { Create, Leave };

// Roles of one kind, filled in order.
struct RoleSlot {
    RoleKind kind = RoleKind::Line;
    std::vector<Role> roles;
    Missing missing = Missing::Create;
    // Set: during the walk this slot takes entities only once every role of that slot (an index
    // into RoleTable::slots) is taken; until then its rules go on to their next slot. Its free
    // roles are still created after the walk.
    std::optional<std::size_t> opensWhenFull{};
};

enum class SurplusAction {
    Leave,  // untouched
    Erase,
    Park,   // onto KXSHELTER_LAYER, kept for a later drawing that needs it again
};

// What is done with an entity its rule finds no free role for.
struct Surplus {
    SurplusAction action = SurplusAction::Park;
    // Parking collapses to the degenerate form (line: both ends at the table's park point;
    // point: at the park point; arc: radius 0.001 at the origin from 0 to 359 degrees; circle:
    // radius 0.001 at the origin; ellipse: 0.002 by 0.001 at the origin); otherwise the geometry
    // is kept.
    bool collapse = true;
    // Parking sets lineweight 0.00 mm.
    bool zeroWeight = false;
};

// An existing entity of kind on a layer of one of the classes tries slots in this order, each
// for its next free role; with none free it gets the surplus treatment.
struct ReuseRule {
    RoleKind kind = RoleKind::Line;
    unsigned layers = layer_class::kAny;
    std::vector<std::size_t> slots;  // indices into RoleTable::slots
    Surplus surplus;
};

struct RoleTable {
    // Also the order in which the free roles are created after the walk.
    std::vector<RoleSlot> slots;
    // The first rule that matches an entity's kind and layer class wins; an entity that no rule
    // takes is left as it is.
    std::vector<ReuseRule> rules;
    host::Point3d parkPoint;  // where parked lines and points are collapsed to
    // Not empty: a reused entity found on KXSHELTER_LAYER whose role names no layer is moved
    // to this one before it is reshaped.
    std::wstring unparkLayer;
};

struct RefitResult {
    // 0; -1 when the record is not open for write (then nothing is changed).
    int status = 0;
    // Per slot, per role: the entity that holds it; null for a role left missing (or one whose
    // entity could not be appended).
    std::vector<host::ObjectIdList> slotIds;
    std::size_t reused = 0;
    std::size_t created = 0;
    std::size_t parked = 0;
    std::size_t erased = 0;
    std::size_t left = 0;  // met, matched no rule or a Leave surplus
};

// Refits the record (open for write) to the table.
RefitResult RefitBlockRoles(host::BlockRecord& record, const RoleTable& table);

}  // namespace tarvo::duct
