// The 3D-view records of an air-outlet fitting: KX_S3D_PLANCONNECTDUCT, which ties it to the duct
// it stands on, and KX_ROTATE3D_SEIKIKO, from which the 3D view orients it; and the duct's 3D
// records read for them (KX_ROTATE3D, KX_ZDIR3D, KX_ROTATE2D, KX_CONNECT3D, KX_SLOPE3D). Every
// number is written with 15 significant digits.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::duct {

inline constexpr wchar_t kPlanConnectDuctApp[] = L"KX_S3D_PLANCONNECTDUCT";
inline constexpr wchar_t kOutletRotationApp[] = L"KX_ROTATE3D_SEIKIKO";
inline constexpr wchar_t kRotate3dApp[] = L"KX_ROTATE3D";
inline constexpr wchar_t kZDirection3dApp[] = L"KX_ZDIR3D";
inline constexpr wchar_t kRotate2dApp[] = L"KX_ROTATE2D";
inline constexpr wchar_t kConnect3dApp[] = L"KX_CONNECT3D";
inline constexpr wchar_t kSlope3dApp[] = L"KX_SLOPE3D";

// Where an outlet fitting stands on its duct.
struct OutletPlacement {
    std::wstring ductHandle;
    double offset = 0.0;         // ADJ
    double jointAngleDeg = 0.0;  // A2
    double rotationDeg = 0.0;    // ROT
    int face = 0;                // PSID: 0 side, 1 top, 2 bottom
    int side = 1;                // SIDE: 1 or 2
    double axisAngleDeg = 0.0;   // LRA
};

// The angle rounded to three decimals and brought into 0 up to below 360.
double OutletAxisAngle(double angleDeg);
// The seven strings of KX_S3D_PLANCONNECTDUCT.
host::StringList PlanConnectDuctRecord(const OutletPlacement& placement);

// The axis direction components P and Q from the first length point to the second.
struct OutletAxis {
    double p = 0.0;
    double q = 0.0;
};
OutletAxis OutletAxisDirection(const host::Point3d& first, const host::Point3d& second);

// KX_ROTATE3D_SEIKIKO of a duct drawn in 3D: its KX_ROTATE3D strings and "0" with KX_SLOPE3D,
// "1" without.
host::StringList OutletRotationFrom3d(const host::StringList& rotate3d, bool hasSlope3d);
// KX_ROTATE3D_SEIKIKO of a plan duct from its two length points and S401, S402 and S304: slope
// angle, P, Q, 0, the first point's x and y and the start height.
host::StringList OutletRotationFromPlan(const host::Point3d& first, const host::Point3d& second,
                                        double s401, double s402, double s304);

// Writes both records on the fitting from the duct (and copies the duct's KX_ZDIR3D, KX_ROTATE2D
// and KX_CONNECT3D when it has KX_ROTATE3D). KX_ROTATE3D_SEIKIKO is left out for a plan duct
// without exactly two length points. False when the fitting could not be written.
bool WriteOutletRecords(host::ObjectId fitting, host::ObjectId duct,
                        const OutletPlacement& placement);

}  // namespace tarvo::duct
