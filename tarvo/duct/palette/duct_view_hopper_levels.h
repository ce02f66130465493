// The hopper incline's slope runs and hopper levels, computed in a vertical section through the
// route: the horizontal axis runs along the run's plan direction, the vertical axis is the level,
// and the origin is the picked elbow's axis point p0 (its x and y are the section coordinates).
// The sizes are taken in the order and meaning the incline passes them; nothing is checked.
#pragma once

#include "host/geom/point_vector.h"

namespace tarvo::duct {

// The picked elbow's sizes the flush variants of the incline keep for these routines, and the
// elbow width the width rule of the hopper length correction weighs. The incline sets them; the
// palette's process reset clears them.
struct HopperInclineKept {
    double w1 = 0.0;
    double w2 = 0.0;
    double h1 = 0.0;
    double h2 = 0.0;
    double elbowWidth = 0.0;
};
HopperInclineKept& HopperInclineKeptSizes();
void ResetHopperInclineKeptSizes();

}  // namespace tarvo::duct

// The plan run from p0 to the foot of the slope. w2 and d2 are the elbow's vertical outlet sizes,
// c the straight duct's vertical size (H for hopper kinds 0 and 3, W otherwise), off the section
// offset, slopeDeg the elbow's slope angle, dh the height difference. shift gets the horizontal
// move of p0 by the offset (0 when off is 0). 0 when the slope line runs level.
double DuctView_CalcSlopeRun(const host::Point3d& p0, double w2, double d2, double c, double off,
                             double slopeDeg, double dh, bool falling, double& shift);
// The top-flush routine's run: its own side rule weighs the further sizes u and v.
double DuctView_CalcSlopeRunTopFlush(const host::Point3d& p0, double w2, double d2, double c,
                                     double off, double slopeDeg, double dh, bool falling,
                                     double& shift, double u, double v);
// The bottom-flush routine's run: its own side rule; kind 0 always moves by |off|.
double DuctView_CalcSlopeRunBottomFlush(const host::Point3d& p0, double w2, double d2, double c,
                                        double off, double slopeDeg, double dh, bool falling,
                                        double& shift);

// The top-flush routine's hopper level z and far-end level zf. level comes in as z0 and goes out
// as the SELV base; g is the elbow-to-hopper distance, o2 the second offset component, w the
// straight duct's width; the kept W2 and the hopper kind are read. With g != 0 and o2 = 0
// nothing changes.
void DuctView_CalcHopperLevels(double g, bool falling, double o2, double& level, double w,
                               double& z, double& zf);
