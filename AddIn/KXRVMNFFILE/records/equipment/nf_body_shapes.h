// Shorthands of the body builders' tables: one primitive per call, in table order.
#pragma once

#include "AddIn/KXRVMNFFILE/records/equipment/nf_shape_primitive.h"

namespace kxrvmnf::body {

using P = host::Point3d;
using V = host::Vector3d;

inline NfShapePrimitive Box(const P& start, const P& end, const V& first, const V& second,
                            double size1, double size2)
{
    NfShapePrimitive box;
    MakeBox(box, start, end, first, second, size1, size2);
    return box;
}

inline NfShapePrimitive Cyl(const P& start, const P& end, double size3)
{
    NfShapePrimitive cylinder;
    MakeCylinder(cylinder, start, end, size3);
    return cylinder;
}

// A cylinder with an end face at its start (A) and one at its end (B).
inline NfShapePrimitive CylFaces(const P& start, const P& end, double size3, const V& vectorA,
                                 const V& vectorB)
{
    NfShapePrimitive cylinder = Cyl(start, end, size3);
    SetEndFaces(cylinder, 3, start, end, vectorA, vectorB);
    return cylinder;
}

// A cylinder with both end faces at its end.
inline NfShapePrimitive CylFacesAtEnd(const P& start, const P& end, double size3,
                                      const V& vectorA, const V& vectorB)
{
    NfShapePrimitive cylinder = Cyl(start, end, size3);
    SetEndFaces(cylinder, 3, end, end, vectorA, vectorB);
    return cylinder;
}

inline NfShapePrimitive Red(const std::vector<P>& corners)
{
    NfShapePrimitive reducer;
    (void)MakeReducer(reducer, corners);
    return reducer;
}

}  // namespace kxrvmnf::body
