// The steps of a route-point measurement that its files share: the piece's connection points,
// its duct parameters as numbers, the connection layer, and the measurement of a fitting or part
// by rebuilding it (fitting_points.cpp).
#pragma once

#include "AddIn/KXIfc/values/route_points.h"

#include <string>

namespace kxifc::route_parts {

// The piece's connection points in world coordinates, in its block's order.
PointList PieceConnectPoints(host::ObjectId piece);
// The KX_DUCTPARA value of key + ":" as a number; 0 when absent.
double DuctParaValue(host::ObjectId piece, const std::wstring& keyWithoutColon);
// Whether the layer is the connection layer, in any case.
bool OnConnectLayer(const std::wstring& layer);

// A fitting or part of route kind 1 or 2 with its shape ("PIPE", "KAKU", "MARU", ...): rebuilt
// like its 3D model and its points appended; tempBlock names the definition made here. 0, or -1
// with nothing appended.
int MeasureFittingPoints(host::ObjectId piece, int kind, const std::wstring& shape,
                         PointList& points, host::ObjectId& tempBlock);

}  // namespace kxifc::route_parts
