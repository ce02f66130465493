// One steel stage drawn into model space from the stage settings: footings and base plates under
// every column of the grid, the columns, and on each level the deck (with its KX_STAGE record)
// and the beams along both directions under it. Loose entities, no block. The settings' stage
// section is written back afterwards.
#pragma once

#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <array>

namespace deck {

struct StageSettings;

// The underside elevation of each level's deck, level 1 first, and the deck thickness.
struct StageElevations {
    int levels = 1;
    std::array<double, 5> undersides{};
    double deckThickness = 0;
};

// The levels of the settings placed at height z0: each level rises by its height, a level
// height below 0.5 taking the nearest lower one above 0.5 (0 when there is none).
StageElevations StageLevelElevations(const StageSettings& s, double z0);
// Column lines in the first half of a row with n intermediate columns, the middle one included.
int StageHalfCount(int n);
// The roll of the column at grid row i (along the depth) and line j (along the width).
double StageColumnRoll(const StageSettings& s, double angleRad, int row, int line);
// Whether the width beam of row index (widthBeam) or the depth beam of line index runs from its
// far end back: so a C section's web faces the side the settings ask.
bool IsStageBeamReversed(const StageSettings& s, bool widthBeam, int index);

// Draws one stage: origin is the corner the width and depth run from, angleRad its turn, transform
// the turn about the picked point, z0 the placement height.
void BuildStage(const host::Point3d& origin, double angleRad, const host::Matrix3d& transform,
                double z0);

}  // namespace deck
