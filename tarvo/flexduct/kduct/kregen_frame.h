// The frame every redraw function of the flexible-duct fitting blocks runs in: the entity checked
// to be a block reference and its definition opened for write, the member's in-place updater or
// rebuilder run on the open definition, the member's parameter writer called while it is open,
// the definition closed (once, on every path past the open), then the reference placed and turned
// and the arm ends brought from block-local units to the drawing. The workers never close the
// definition. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <functional>
#include <span>

namespace host {
class BlockRecord;
class BlockReference;
class Entity;
}  // namespace host

namespace tarvo::duct::flex {

// The writers' overwrite argument: item i of the current list is replaced (the list grows when
// shorter), or the list is emptied and written afresh.
inline constexpr int kOverwriteItems = 1;
inline constexpr int kFreshList = 0;

// The symbol length `ARML` as every regeneration uses it: set to 200 first when it is 0 or less.
double RegenArmLength();

// A worker on the open definition: local arm ends (out, block-local units, centre at the origin;
// (0,0,0) on entry). Its result is not read: a worker that fails leaves the points as they are.
using RegenUpdater =
    std::function<int(host::BlockRecord&, const host::BlockReference&, std::span<host::Point3d>)>;
// The rebuilder also gives the fitting's rotation in degrees (0 on entry).
using RegenRebuilder = std::function<int(host::BlockRecord&, const host::BlockReference&,
                                         std::span<host::Point3d>, double& rotationDeg)>;
// The parameter writer: the definition's id, the rotation of the path taken and the member's
// overwrite argument.
using RegenWriter = std::function<void(host::ObjectId, double rotationDeg, int overwrite)>;

struct RegenMember {
    RegenUpdater update;
    // Null: the member has no rebuilder and the rebuild flag takes the in-place path too.
    RegenRebuilder rebuild;
    // Null: the member has no writer.
    RegenWriter write;
    int overwrite = kOverwriteItems;
};

struct RegenCall {
    int rebuild = 0;  // not 0: the rebuild path
    // Members that take a position move the reference there; null leaves it where it stands.
    const host::Point3d* position = nullptr;
    // The base of the world arm ends: the centre or position the caller gave; null for the
    // members that use the reference's own position (after any move).
    const host::Point3d* base = nullptr;
    // The reference's rotation after the in-place path, degrees (the rebuild path takes the
    // rebuilder's): members drawn at true size or turned by a stored angle set it.
    double inPlaceRotationDeg = 0.0;
    // Clear: the in-place arm ends are in drawing units already (true size) and are not scaled.
    bool inPlaceSymbolUnits = true;
};

// Runs the frame. The outputs get x and y (z as the caller left it): the local arm ends times the
// display factor when the in-place path ran and the factor is not 0 (rebuild results are not
// scaled), plus the base. The reference turns by the rotation in whole degrees. 0; -1 when the
// entity is null or no block reference, or its definition cannot be opened for write: then no
// worker or writer runs and the reference and the outputs are untouched.
int RunRegenFrame(host::Entity* entity, const RegenMember& member, const RegenCall& call,
                  std::span<host::Point3d* const> outputs);

// An angle rounded half up to whole degrees and brought into [0, 360).
double WholeDegreesInTurn(double angleDeg);
// p turned about pivot by angleDeg counter-clockwise in the plan; z kept.
host::Point3d TurnedAbout(const host::Point3d& p, const host::Point3d& pivot, double angleDeg);

}  // namespace tarvo::duct::flex
