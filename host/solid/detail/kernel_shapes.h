// The kernel's shapes inside the solid modeller's value types; only host/solid includes this.
#pragma once

#include "host/solid/solid_model.h"

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

namespace host {

struct SolidRegion::Impl {
    TopoDS_Face face;
};

struct SolidModel::Impl {
    TopoDS_Shape shape;
};

namespace solid_detail {

inline gp_Pnt ToKernel(const Point3d& p) { return gp_Pnt(p.x, p.y, p.z); }
inline gp_Vec ToKernel(const Vector3d& v) { return gp_Vec(v.x, v.y, v.z); }

}  // namespace solid_detail
}  // namespace host
