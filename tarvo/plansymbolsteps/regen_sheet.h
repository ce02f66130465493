// The contact sheet of the fitting block regenerators: every family, in both duct shapes (the
// transition with either end first), regenerated at 0, 45 and 90 degrees into a block of its
// own, once in single-line form (no shape library generator built, so the family's plan drawer
// draws it) and once in double-line form wherever the engine's calculator finds a generator the
// shape library exports for it. The blocks are referenced in a grid in model space, one row per
// family and shape, single-line cells first, each reference turned by the regenerator's rotation
// and labelled below with family, shape, form, angle and the generator that drew it. Drawing the
// sheet again regenerates into the same definitions, which keep their entities' ids, and places
// nothing twice. Main thread only: the sheet sets the duct engine's sizes, symbol length,
// calculator and generators.
#pragma once

#include "host/base/result.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::regensheet {

inline constexpr double kRegenAngles[] = {0.0, 45.0, 90.0};

enum class RegenForm { SingleLine, DoubleLine };

struct RegenCell {
    std::wstring family;  // "TEE"
    std::wstring shape;   // "RECT", "ROUND"; the transition "RECT FIRST", "ROUND FIRST"
    RegenForm form = RegenForm::SingleLine;
    double angleDeg = 0.0;
    std::wstring blockName;
    host::ObjectId block;
    int status = 0;            // what the regenerator returned
    double rotationDeg = 0.0;  // the regenerator's rotation, which the reference takes
    // The shape library exports that drew the block (double-line form), each once in the order
    // they ran; empty when the plan drawer drew it.
    std::vector<std::wstring> generators;
    // The arm ends the regenerator gave back, in its order.
    std::vector<host::Point3d> ends;
};

// The cell's label under its reference: family, shape, "SINGLE" or "DOUBLE", the generators of
// a double-line cell joined by "+", and the angle ("TEE RECT DOUBLE LJD141 45").
std::wstring RegenCellLabel(const RegenCell& cell);

// Draws the sheet into db (its block table and model space); the cells in sheet order. An error
// when a definition, a layer or the model space could not be written. Leaves the engine's real
// calculator installed and the generators back at the shape library's.
host::Result<std::vector<RegenCell>> DrawRegenSheet(host::Database& db);

}  // namespace tarvo::regensheet
