// Small 3D routines several builders share: the transparent material of insulation and skirt
// solids, the shape kind of a part, and solids extruded from closed curves. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class Curve;
class Entity;
class Solid3d;
}  // namespace host

namespace kx3d {

// The material name of a colour: "mat%03d%03d%03d" of red, green and blue.
std::wstring TransparentMaterialName(int red, int green, int blue);

// Adds to the working drawing's material dictionary a material of that name with the diffuse
// colour (override, factor 1) and opacity (0 to 1) given, unless it holds that name already (the
// first material stays as it is). 1 when the material exists or was added; 0 on failure (no
// working drawing, a colour outside 0-255, an opacity outside 0-1).
int EnsureTransparentMaterial(const std::wstring& name, double opacity, int red, int green,
                              int blue);

// From the part's KX_ATTR: S016, else S041; "KAKU" (any case) 1 rectangular, "MARU" 0 round,
// anything else or both empty -1.
int ShapeKindOfPart(host::ObjectId part);

// The entity when it is a 3D solid; else null.
host::Solid3d* AsSolid(host::Entity* entity);

// A new solid (in no drawing) extruded by height along the normal of the region the first of the
// curves bounds; false, solid untouched, when the curves make no region (an open one among them,
// a degenerate one) or the extrusion fails (a zero height). The curves stay the caller's.
bool ExtrudeCurves(const std::vector<const host::Curve*>& curves, double height,
                   std::unique_ptr<host::Solid3d>& solid);
bool ExtrudeCurve(const host::Curve& curve, double height, std::unique_ptr<host::Solid3d>& solid);

}  // namespace kx3d
