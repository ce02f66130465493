// The placement values of the common set of every exported pipe or duct piece: the setting base
// point (which measures the piece's route points once, for the connection-point values that
// follow it), four connection points, the main and sub direction of its 3D model, and the leg
// lengths of elbows and branches; with the shared distance and transform steps they use.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace kxifc {

// Point n (1-based) of the recorded route points as "%lf,%lf,%lf,0" for a pipe or duct piece
// that has it; else empty.
std::wstring FormatRecordedConnectPoint(host::ObjectId piece, int n);

// The point, given in the 3D model's block coordinates, in world coordinates, and the model
// reference's position; false, nothing changed, without a model reference.
bool GetBlockTransformedPoint(host::ObjectId piece, host::Point3d& point, host::Point3d& position);

// From the piece's position to its connection point n (0-based); -1 without that point.
double DistanceToConnectPoint(host::ObjectId piece, int n);
// From the piece's position to its route point n (0-based, measured afresh) at height 0; -1
// without that point.
double DistanceToRoutePoint(host::ObjectId piece, int n);

}  // namespace kxifc

namespace kxifc::value {

std::wstring Common_setting_basis_point(host::ObjectId piece);
std::wstring Common_connecting_point(host::ObjectId piece, int n);
std::wstring Common_main_vecter(host::ObjectId piece);
std::wstring Common_sub_vecter(host::ObjectId piece);
std::wstring CircularDuctElbow_la(host::ObjectId piece);
std::wstring CircularDuctElbow_lb(host::ObjectId piece);
std::wstring RectangularDuctElbow_la(host::ObjectId piece);
std::wstring RectangularDuctElbow_lb(host::ObjectId piece);
std::wstring RectangularDuctTwoWayJunction_ly(host::ObjectId piece);

}  // namespace kxifc::value
