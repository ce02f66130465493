// The body builders of the NF equipment kinds: each turns the equipment's kind, view and PM and
// TB parameters into its primitives in the equipment's own frame (origin at the insertion point,
// z up, centimetres, the rotation not applied). CNfEquipment places and numbers them.
#pragma once

#include "AddIn/KXRVMNFFILE/records/equipment/nf_shape_primitive.h"

#include <vector>

namespace kxrvmnf {

// What a body builder reads of its equipment. PM and TB values unscaled, as the attributes hold
// them (millimetres, counts or degrees).
struct NfBodyInput {
    int kind = 0;
    int view = 1;
    std::vector<double> pm;
    std::vector<double> tb;

    // The n-th PM value divided by 10; 0 when the equipment has fewer.
    double Pm(std::size_t n) const { return n >= 1 && n <= pm.size() ? pm[n - 1] / 10.0 : 0.0; }
    double RawPm(std::size_t n) const { return n >= 1 && n <= pm.size() ? pm[n - 1] : 0.0; }
    double RawTb(std::size_t n) const { return n >= 1 && n <= tb.size() ? tb[n - 1] : 0.0; }
    double Tb(std::size_t n) const { return RawTb(n) / 10.0; }
};

// The two points of the view's main axis: -1 view sign for views 2, 4 and 6. False, points
// untouched, for a view outside 1 to 6.
bool AxisPoints(int view, double a, double b, double c, double d, host::Point3d& first,
                host::Point3d& second);

// Kind 41: 18 primitives.
NfShapeList BuildKind41Body(const NfBodyInput& in);
// Kinds 42 and 43: one box; nothing for other kinds.
NfShapeList BuildBoxBody(const NfBodyInput& in);
// Kind 44: one cylinder; nothing for other kinds.
NfShapeList BuildCylinderBody(const NfBodyInput& in);
// Kind 45: 1, 3, 4, 6 or 9 bag boxes; nothing for fewer than five PM values or another count.
NfShapeList BuildBagFilterBody(const NfBodyInput& in);
// The number of bags of a bag filter: rows times columns, each the raw PM01 and PM02 rounded.
int BagCount(const NfBodyInput& in);
// Kinds 46 and 47: the casing box and eight pipe cylinders.
NfShapeList BuildCoilBody(const NfBodyInput& in);

// Kinds 11 to 14: 15 primitives (nothing for other kinds).
NfShapeList BuildKind11To14Body(const NfBodyInput& in);
// Kinds 21 and 22: 28 primitives (nothing for other kinds).
NfShapeList BuildKind21To22Body(const NfBodyInput& in);
// Kinds 31 to 34: appends 19 (31, 32) or 30 (33, 34) primitives: 0; -1, nothing appended, for
// other kinds.
int BuildKind31To34Body(const NfBodyInput& in, NfShapeList& body);
// The extras of kinds 21 and 22 (4) and of kinds 31 to 34 (2); nothing for other kinds.
NfShapeList BuildKind21To22Extras(const NfBodyInput& in);
NfShapeList BuildKind31To34Extras(const NfBodyInput& in);

// The section directions of an extras box whose axis runs from p1 to p2, rolled by angleDeg: at
// 90 (within 0.1) up and the axis turned right; otherwise the roll-frame fallback of the steel
// members. Directions left as they are when the axis has no usable horizontal part.
void BoxDirections(NfShapePrimitive& box, const host::Point3d& p1, const host::Point3d& p2,
                   double angleDeg);

}  // namespace kxrvmnf
