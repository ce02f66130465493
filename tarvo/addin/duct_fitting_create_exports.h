// The add-in interface's duct fittings: a fitting placed at a point from the caller's shape code
// and values. A firewall over tarvo/addin/duct_fitting_create.h.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

extern "C" {
// The fitting of code ("LJD420_90", "LJD140", ...) in the representation (decimal text 1 to 6),
// for the system and material kind (decimal texts), at point turned by rotationDeg, from the
// first 30 shape parameters (the caller's); the two unused values are not read. 0 with the new
// id into id (when given); 0 with id untouched when the code has no parameter builder (nothing
// is left in the drawing); -1 with the drawing as it was for another representation, a shape the
// generator refuses, a code without an attribute table, or null code or parameters. The duct
// engine's current sizes and parameters are as they were afterwards.
[[gnu::visibility("default")]] int KXAddinMakeDuctParts(
    const wchar_t* code, const wchar_t* systemCode, int unused1, const wchar_t* representation,
    const void* unused2, host::Point3d point, double rotationDeg,
    const std::vector<double>* parameters, const wchar_t* material, host::ObjectId* id) noexcept;
}
