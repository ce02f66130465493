// The duct route engine's one state object: the values the engine keeps between commands (the
// reference angle of the route being drawn, ...). Main thread only; reset with the plug-in's
// process state.
#pragma once

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>

namespace tarvo::duct {

// The reference axis the engines measure routes against, and the route's offset from it.
struct RouteFrame {
    host::Point3d origin;   // a point of the axis
    double angleDeg = 0.0;  // the axis direction; the route palettes keep the route angle here
    double spacing = 0.0;   // perpendicular distance of the route from the axis, last measured
    int side = 0;           // 0 on the axis, 1 right of it, 2 left of it
};

// The fitting sizes the geometry routines read: size sets A and B (width, height, diameter) and
// the rise (the vertical offset of elbows and reducers, an elbow's Z2).
struct FittingSizeSet {
    double widthA = 0.0;
    double heightA = 0.0;
    double diameterA = 0.0;
    double widthB = 0.0;
    double heightB = 0.0;
    double diameterB = 0.0;
    double rise = 0.0;
};

// The attributes carried from an existing duct part to the parts that replace it.
struct DuctAttrDefaults {
    std::wstring typeName;      // STYP
    std::wstring materialName;  // SZAI
    std::wstring scaleFactor;   // $P01
    int busDuct = 0;            // 1 while the route drawn or reworked is a bus duct
};

inline constexpr int kDuctParaListCount = 6;

struct DuctEngineState {
    // The reference angle (基準角) of the current route line, in degrees; an arbitrary ("F")
    // section is cut along it.
    double baseAngleDeg = 0.0;
    RouteFrame routeFrame;
    // Set while a route holds its height: the palette's height lists stay locked.
    bool routeHeightHeld = false;

    // Fitting parameter records: the lists KX_DUCTPARA records are built in, the slot that
    // selects one (0 to 4; any other value the last list), the current fitting sizes with their
    // one saved copy, and the duct attribute defaults of the reworks.
    std::array<host::StringList, kDuctParaListCount> ductParaLists;
    int ductParaSlot = 0;
    FittingSizeSet fittingSizeSet;
    FittingSizeSet savedFittingSizeSet;
    DuctAttrDefaults attrDefaults;
};

DuctEngineState& DuctEngine();
void ResetDuctEngineState();

}  // namespace tarvo::duct
