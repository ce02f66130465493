// Bringing a duct fitting's records and block back into agreement after the user rotated,
// mirrored or copied it with host commands: the state test the database reactor queues fittings
// by, the repair the command-ended handling runs, and the pieces of record arithmetic it is made
// of. The regeneration of a fitting's geometry goes through the fitting-rebuild registry; without
// a registered rebuild the records are corrected and the block keeps its geometry and rotation.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

namespace host {
class BlockReference;
}

// 0 in agreement (or not a duct fitting drawn from its parameters), 1 rotated, 2 mirrored. The
// reference form reads the open object only, for database notifications.
int GetFittingAlignState(host::ObjectId id);
int GetFittingAlignState(const host::BlockReference& fitting);

// Whether a duct fitting needs re-aligning: GetFittingAlignState is not 0. The reference form
// reads the open object only (for notifications).
bool IsFittingAngleMismatch(const host::BlockReference& fitting);
bool IsFittingAngleMismatch(host::ObjectId fitting);

// Repairs one fitting when the system folder holds "鏡像.csv": a rotation turns the stored
// angles with the block, a mirror looks the version up in the table and rebuilds the arms and
// offsets. True when the fitting's records were rewritten. Prints one line when a single-line
// fitting needed a regeneration that is not available.
bool SyncMirroredFittingBlock(host::ObjectId id);

namespace tarvo {

// What one repair came to.
enum class FittingRepair {
    None,                       // nothing to do, or a required item was missing
    Done,                       // records rewritten, geometry regenerated where needed
    RegenerationNotAvailable,   // records rewritten; the geometry needed a rebuild none provides
};
// SyncMirroredFittingBlock without its message, for callers that report once for many.
FittingRepair RepairFitting(host::ObjectId id);
// The command-line line for fittings whose regeneration is not available.
void PrintRegenerationNotAvailable();

// norm(x): an angle in degrees brought into 0 to below 360.
double Norm(double angleDeg);
// R(x): half up to whole degrees, then into one turn.
double Whole(double angleDeg);

// One row of the mirror table for a version: the mirrored version and the angle offset.
struct MirrorTableRow {
    int version = 0;
    double angleDeg = 0;
};
// The first row of "鏡像.csv" in the system folder whose kind (field 3) is "2" and whose field 0
// equals "%02d" of the version (ignoring case); rows with fewer than four fields are skipped.
// Nullopt without such a row or without the file.
std::optional<MirrorTableRow> ReadMirrorTable(int version);

// The mirrored insertion angle N (degrees) and the offset class c (0 none, 1 Z values, 2 S
// values) of a double-line fitting, and whether the generator goes back to the reference version.
struct MirroredAngle {
    double angleDeg = 0;
    int offsetClass = 0;
    bool referenceVersion = false;
};
MirroredAngle GetMirroredInsertAngle(const std::wstring& code, int mirroredVersion,
                                     double storedAngleDeg, double rotationDeg, double arm1,
                                     double arm2, double arm3);

// For each of the angle and scale keys both lists hold, list takes the value of angles.
void CopyDuctParaAngles(host::StringList& list, const host::StringList& angles);
// Negates each present, non-zero "Z2:", "Z3:", "Z4:".
void NegateZValues(host::StringList& list);
// Negates the S values; except for "LJD410" also the arm-3 length "HLE3:", "ARM2:" as 360 minus
// its value and the flag "HFLG:".
void NegateSValues(host::StringList& list, const std::wstring& code);

// The single-line scale the last rotation re-alignment read ("単線倍率:"); 0 at load.
double& FittingSingleLineScale();
void ResetFittingRealignment();

}  // namespace tarvo
