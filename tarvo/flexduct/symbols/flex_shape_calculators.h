// The geometry calculators the flexible-duct symbol fillers ask for a fitting's shape group,
// reached through one call shape so that every filler takes the same steps: the filler's kind,
// the fitting arguments and values in, the success flag, the group, the insert angle and what
// the calculator changed out. The engine's own calculators answer unless a set is installed.
// Main thread only.
#pragma once

#include <functional>

struct KXGroup;

// The fitting kinds of the fillers.
enum class KDuctFillKind {
    Elbow,
    Hopper,
    VerticalElbow,
    Offset,
    Transition,
    Tee,
    Cross,
    InclineElbow,
    RiserDownTee,
    RiserUpTee,
    InclineDownElbow,
    InclineUpElbow,
    RouteTee,
    RouteElbow,
    Elbow45,
    Tee45,
    XYElbow
};

struct KDuctShapeCall {
    KDuctFillKind kind = KDuctFillKind::Elbow;
    int rect = 0;
    int forked = 0;
    int whisker = 0;
    // The fitting's directions (d[0] the only one of a single-direction fitting); a calculator
    // may change them.
    double d[4] = {0.0, 0.0, 0.0, 0.0};
    // The kind's flag: the hopper's smaller end, the vertical elbow's down flag, the offset's
    // side value, the riser tees' angle-rule flag, upDown of the fittings leaving the level; a
    // calculator may change it.
    int flag = 0;
    // The values the builder passes on to its filler (for the fittings leaving the level: the
    // material, swingNo or the direction flag, and the further value).
    int values[3] = {0, 0, 0};

    // Out: 1 when the shape was made, the group (the filler frees it) and the insert angle.
    int success = 0;
    KXGroup* groups = nullptr;
    double angleDeg = 0.0;
};

using KDuctShapeCalculator = std::function<void(KDuctShapeCall& call)>;
// Installs the calculator the fillers ask; empty sets the engine's own back.
void KDuctCore_SetShapeCalculator(KDuctShapeCalculator calculator);
// Asks the installed calculator (or the engine's own).
void KDuctCore_CalcFillShape(KDuctShapeCall& call);
