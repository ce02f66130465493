// The steps every in-place redraw of a fitting block reference shares: the reference checked and
// its own block definition opened for write, the definition redrawn and the fitting's parameter
// list written while it is open, then the reference moved and turned and the fitting's
// connection points brought from block to drawing coordinates. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <functional>
#include <span>
#include <string>

namespace host {
class BlockRecord;
class BlockReference;
}  // namespace host

namespace tarvo::duct::plan {

// The parameter writers' update flag of every redraw: the items are written over the current
// list at their positions, so what a caller keeps after them survives.
inline constexpr int kRewriteParaList = 1;

// How the reference stands after the redraw and how its connection points are read.
struct InPlacePlacement {
    // The reference's new position; null keeps the reference where it is, and the connection
    // points are then moved by its own position.
    const host::Point3d* position = nullptr;
    // The connection points were drawn in symbol units (the single-line symbols): their x and y
    // are multiplied by the display factor (when it is not 0) before they are moved.
    bool inSymbolUnits = false;
};

// Redraws with the steps above. draw(record, reference, rotationDeg) redraws the definition
// (open for write), writes outputs in block coordinates and sets rotationDeg (0 on entry); its
// result is not read, so a drawer's failure still lets the redraw finish. write(recordId,
// rotationDeg) writes the parameter list; a result other than 0 comes back at once, the
// definition closed and the reference and outputs left as they are. The reference turns by
// rotationDeg rounded to three decimals. 0; -1 when entity is null or no block reference, or its
// definition cannot be opened for write: then nothing is drawn, written or moved.
int RedrawReferenceInPlace(
    host::Entity* entity, const InPlacePlacement& placement, std::span<host::Point3d* const> outputs,
    const std::function<void(host::BlockRecord&, const host::BlockReference&, double&)>& draw,
    const std::function<int(host::ObjectId, double)>& write);

// The direction from a fitting's centre to a point on one of its arms, degrees in one turn: the
// point entries of the redraws turn arm points into arm directions by it.
double ArmDirection(const host::Point3d& centre, const host::Point3d& armPoint);

// The reference's layer record: its own, or looked up by name in the definition's drawing when
// the reference is in none (a preview); null when neither knows it.
host::ObjectId ReferenceLayerId(const host::BlockReference& reference,
                                const host::BlockRecord& record);
// The reference's layer name; "byblock" for a reference without one.
std::wstring ReferenceLayerName(const host::BlockReference& reference);

// The rebuild from parameter lists reads the reference's line weight for the symbol drawers;
// they are handed a pointer to it (null outside that rebuild) and do not read it.
const void* LineWeightHolder(const host::BlockReference& reference, int& lineWeight);

}  // namespace tarvo::duct::plan
