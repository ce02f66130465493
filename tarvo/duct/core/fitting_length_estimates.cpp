// Fitting lengths and corner shifts for the current sizes, answered with the engine's fallbacks.
#include "tarvo/duct/core/fitting_length_estimates.h"

#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/params/symbol_values.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::duct {

double SymbolPlacementScale()
{
    const double factor = DuctCore_GetDisplayScale();
    return factor == 0.0 ? 1.0 : factor;
}

double ScaledSymbolLength()
{
    return SymbolPlacementScale() * DuctCore_GetSymbolLength();
}

}  // namespace tarvo::duct

namespace {

double NoCornerShift(const host::Point3d& joint, host::Point3d& corner, host::Point3d& point,
                     double& directionDeg)
{
    corner = joint;
    point = joint;
    directionDeg = 0.0;
    return 0.0;
}

}  // namespace

int DuctCore_CalcReducerLength(int /*shape*/, int /*material*/, double& length, const int* /*side*/)
{
    length = 0.0;
    return 0;
}

int DuctCore_CalcOffsetLength(int /*shape*/, int /*material*/, double& length)
{
    length = 0.0;
    return 0;
}

int DuctCore_CalcSquareCircleLength(int /*shape*/, int /*material*/, double& length)
{
    length = 0.0;
    return 0;
}

int DuctCore_CalcTeeMinReach(int /*shape*/, int /*material*/, double& length)
{
    length = tarvo::duct::ScaledSymbolLength();
    return 0;
}

int DuctCore_CalcVerticalElbowReach(int /*shape*/, int /*material*/, double& length)
{
    length = tarvo::duct::ScaledSymbolLength();
    return 0;
}

int DuctCore_GetTeeArmReach(int shape, int material, double& length)
{
    return DuctCore_CalcTeeMinReach(shape, material, length);
}

int DuctCore_GetInclineElbowReach(int shape, int material, double& length)
{
    return DuctCore_CalcVerticalElbowReach(shape, material, length);
}

double DuctCore_CalcCornerOffset(int /*shape*/, const host::Point3d& /*point1*/,
                                 const host::Point3d& joint, const host::Point3d& /*point3*/,
                                 double /*currentWidth*/, double /*nextWidth*/,
                                 host::Point3d& corner, host::Point3d& point, double& directionDeg)
{
    return NoCornerShift(joint, corner, point, directionDeg);
}

double DuctCore_CalcSideCornerOffset(int /*side*/, int /*shape*/, const host::Point3d& /*point1*/,
                                     const host::Point3d& joint, const host::Point3d& /*point3*/,
                                     double /*currentWidth*/, double /*nextWidth*/,
                                     host::Point3d& corner, host::Point3d& point,
                                     double& directionDeg)
{
    return NoCornerShift(joint, corner, point, directionDeg);
}

int DuctCore_GetPieceRaise3D(host::ObjectId /*piece*/, double& pieceRotationRad,
                             double& paletteRotationRad, double& differenceDeg,
                             host::Point3d& /*point*/, int& sign)
{
    pieceRotationRad = 0.0;
    paletteRotationRad = 0.0;
    differenceDeg = 0.0;
    sign = 0;
    return 0;
}

void DuctCore_CarryStandRouteToPlan(dragdata* /*drag*/, const host::ObjectIdList& /*drawnObjects*/,
                                    CDuctView* /*palette*/, host::Document* /*planDocument*/,
                                    const std::wstring& /*directionCode*/,
                                    host::ObjectIdList& /*out*/)
{
}
