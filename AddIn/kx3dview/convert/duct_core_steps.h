// The steps both members of the duct route conversion core share: the common start (rule,
// sizes, insulation), the connection heights, the final placement, and what a neighbouring
// fitting tells an end of the piece.
#pragma once

#include "host/geom/point_vector.h"

#include <initializer_list>
#include <string>

namespace kx3d {

class Ckx2dparts;

namespace duct_core {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTiny = 1e-10;

double Rad(double degrees);
// atan2 of the plan difference, a y difference below 1e-10 taken as 0.
double PlanAngle(const host::Point3d& from, const host::Point3d& to);
double PlanDistance(const host::Point3d& a, const host::Point3d& b);
// A fitting parameter as a number (0 when missing).
double Number(const Ckx2dparts& part, const wchar_t* key);
bool IsOneOf(const std::wstring& code, std::initializer_list<const wchar_t*> codes);

// What a neighbouring fitting tells an end of the piece.
struct EndFitting {
    bool transition = false;
    int kind = 0;       // k: 0 reducer, 1 rectangular-to-round, 2 round reducer, 3 LJD411
    double offset = 0;  // Z
    double phi = 0, as = 0, a = 0;
    int reve = 0, vsNo = 0;
    double h1 = 0, h2 = 0, d1 = 0, d2 = 0, l2 = 0, z2 = 0, s2 = 0, s4 = 0;
    bool big = false;
    bool elbow = false;
    double elbowH1 = 0, elbowW1 = 0, elbowW2 = 0, pitch = 0;  // pitch in degrees
};
void ReadFittingNumbers(const Ckx2dparts& neighbour, EndFitting& f);
// A vertical elbow of the code with view 5 or 6: its sizes and pitch.
void ReadElbow(const Ckx2dparts& neighbour, const wchar_t* elbowCode, EndFitting& f);

struct Start {
    double width = 0, height = 0;  // working sizes
    bool ends = false;             // false: the ends coincide in plan (done)
};
// Rule, sizes and insulation allowance; false for a refused part.
bool CommonStart(Ckx2dparts& part, bool rectangular, Start& out);
// The connections' off-centre heights; free ends at the piece's height.
void CommonHeights(Ckx2dparts& part, Start& out);
// Position, rotation, tilt and "L1" from the two end points.
bool Finish(Ckx2dparts& part);

}  // namespace duct_core
}  // namespace kx3d
