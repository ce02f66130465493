// The one drawing behind the arm builders whose near end is seen face-on: the rounded builders
// and their mitred twins differ only in how the corners are traced and in the extension line.
#pragma once

#include "ductform/model/entity_model.h"

namespace ductform::gen {

struct FaceOnArmView {
    bool farSide = false;    // seen from the far side, in front of the flange
    bool arcCorners = true;  // corners along their fillet arcs, else as their chords
    bool extensions = true;  // the section variant mode's extension line "Nm6"
};

// Arguments and results as the face-on arm builders take them (arm_sections.h). Always 0.
int DrawFaceOnArm(FaceOnArmView view, double a, double b, double c, double d, double e, double f,
                  double g, double h, KXGroup** out1, KXGroup** out2) noexcept;

}  // namespace ductform::gen
