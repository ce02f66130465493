// The contact sheet of the plan symbol drawers: every drawer, in the shapes and variants it
// draws, writes its symbol at 0, 45 and 90 degrees into a block definition of its own; the
// blocks are referenced in a grid in model space, one row per drawer, each cell labelled with the
// drawer, the variant and the angle. Each cell keeps the points the drawer gave back beside the
// connection points its block holds, so a drawer whose block disagrees with what it reports
// shows. Drawing the sheet again redraws into the same definitions, which keep their entities'
// ids, and places nothing twice. Main thread only: the drawers read the duct engine's symbol
// length and sizes and the palette's symbol sizes, which the sheet sets; it also shows the riser
// layer, which the drawing set-up freezes.
#pragma once

#include "host/base/result.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::plansheet {

// The symbol arm length the sheet draws with.
inline constexpr double kSheetSymbolLength = 200.0;
inline constexpr double kSheetAngles[] = {0.0, 45.0, 90.0};

struct PlanSymbolCell {
    std::wstring drawer;   // "SIMPLE ELBOW"
    std::wstring variant;  // "RADIUS"; empty for a drawer of one form
    double angleDeg = 0.0;
    // The drawers whose callers always draw at 0 (the riser sections and symbols) are drawn so
    // and their reference is turned by the angle instead.
    double referenceRotationDeg = 0.0;
    std::wstring blockName;
    host::ObjectId block;
    int status = 0;  // what the drawer returned
    // The points the drawer gave back (for a drawer that gives none: those it was told to
    // reach), and the connection points the block holds, in entity order.
    std::vector<host::Point3d> outPoints;
    std::vector<host::Point3d> connectionPoints;
};

// The cell's label under its block: drawer, variant and angle.
std::wstring CellLabel(const PlanSymbolCell& cell);

// The block holds as many connection points as the drawer gave back and each of them at one of
// those points (to 1e-6, in any order: some drawers report their points in another order than
// they hold them).
bool ConnectionPointsMatch(const PlanSymbolCell& cell);

// Draws the sheet into db (its block table and model space); the cells in sheet order. An error
// when a definition, a layer or the model space could not be written.
host::Result<std::vector<PlanSymbolCell>> DrawPlanSymbolSheet(host::Database& db);

}  // namespace tarvo::plansheet
