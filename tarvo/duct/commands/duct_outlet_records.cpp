// The air-outlet fitting's 3D-view records.
#include "tarvo/duct/commands/duct_outlet_records.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/common/section/section_objects.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace tarvo::duct {
namespace {

// Composes the string records that tie an outlet fitting to its duct and orient it, and writes
// them to the fitting's extended data. The connection record goes first. The rotation record then
// comes from the duct's own 3D record where it has one, and is otherwise computed from the plan
// duct's two length points and its attributes. The functions that compose records touch no drawing
// object, so they can be called with plain values.
constexpr int kOutletRecordDigits = 15;
constexpr double kOutletFlatTolerance = 0.01;

std::wstring OutletRecordNumber(double value)
{
    return host::Format(L"%.*g", kOutletRecordDigits, value);
}

std::wstring OutletRecordTagged(const wchar_t* tag, double value)
{
    return host::Format(L"%s:%.*g", tag, kOutletRecordDigits, value);
}

double OutletRecordAttribute(const host::StringList& attributes, const wchar_t* key)
{
    return host::WtoF(KxceComn_FindAttrValue(attributes, key));
}

bool CopyOutletRecord(host::ObjectId from, host::ObjectId to, const wchar_t* app)
{
    // A duct without this record counts as success, and whatever the fitting holds under the name
    // stays.
    const auto strings = hostutil::XDataStrings(from, app);
    return !strings ||
           hostutil::WriteXDataStrings(to, app, *strings) == hostutil::XDataWrite::Written;
}

}  // namespace

double OutletAxisAngle(double angleDeg)
{
    // Rounding comes before the wrap, so a value that rounds up to 360 still becomes 0; -90.0004
    // rounds to -90 and ends as 270.
    double angle = std::round(angleDeg * 1000.0) / 1000.0;
    angle = std::fmod(angle, 360.0);
    if (angle < 0.0)
        angle += 360.0;
    // -0.0001 rounds to -0 and 359.9996 to 360: both are 0.
    return angle >= 360.0 || angle == 0.0 ? 0.0 : angle;
}

host::StringList PlanConnectDuctRecord(const OutletPlacement& placement)
{
    // The handle carries no tag, so it is known by its first place alone. An offset of 50 is
    // written as "ADJ:50".
    return {placement.ductHandle,
            OutletRecordTagged(L"ADJ", placement.offset),
            OutletRecordTagged(L"A2", placement.jointAngleDeg),
            OutletRecordTagged(L"ROT", placement.rotationDeg),
            host::Format(L"PSID:%d", placement.face),
            host::Format(L"SIDE:%d", placement.side),
            OutletRecordTagged(L"LRA", OutletAxisAngle(placement.axisAngleDeg))};
}

OutletAxis OutletAxisDirection(const host::Point3d& first, const host::Point3d& second)
{
    const double dx = second.x - first.x;
    const double dy = second.y - first.y;
    // Near-vertical lines are settled here, before dy is divided by dx. Two coincident points also
    // end here and give P -1, Q 0.
    if (std::fabs(dx) < kOutletFlatTolerance)
        return {dy < kOutletFlatTolerance ? -1.0 : 1.0, 0.0};
    if (std::fabs(dy) < kOutletFlatTolerance)
        return {0.0, dx < kOutletFlatTolerance ? 1.0 : -1.0};
    // The signs below make the result (dy, -dx) divided by the length, in both directions: from
    // (0, 0) to (3, 4) it is P 0.8, Q -0.6, and to (-3, -4) it is P -0.8, Q 0.6.
    const double a = std::atan(dy / dx);
    OutletAxis axis{std::sin(a), std::cos(a)};
    if (dx > 0.0)
        axis.q = -axis.q;
    else
        axis.p = -axis.p;
    return axis;
}

host::StringList OutletRotationFrom3d(const host::StringList& rotate3d, bool hasSlope3d)
{
    host::StringList record = rotate3d;
    record.push_back(hasSlope3d ? L"0" : L"1");
    return record;
}

host::StringList OutletRotationFromPlan(const host::Point3d& first, const host::Point3d& second,
                                        double s401, double s402, double s304)
{
    // S402 is used as a gradient, rise over run, and turned into an angle in radians.
    const double slope = std::fabs(s402) > kOutletFlatTolerance ? std::atan(s402) : 0.0;
    double level = s401;
    if (std::fabs(slope) > kOutletFlatTolerance) {
        // Goes down from S401 by the rise over half of S304: S401 3000, S402 0.1 and S304 2000
        // give 2900.
        level -= std::tan(slope) * s304 / 2.0;
        if (std::fabs(level) < kOutletFlatTolerance)
            level = 0.0;
    }
    const OutletAxis axis = OutletAxisDirection(first, second);
    return {OutletRecordNumber(slope), OutletRecordNumber(axis.p),  OutletRecordNumber(axis.q),
            OutletRecordNumber(0.0),   OutletRecordNumber(first.x), OutletRecordNumber(first.y),
            OutletRecordNumber(level)};
}

bool WriteOutletRecords(host::ObjectId fitting, host::ObjectId duct,
                        const OutletPlacement& placement)
{
    if (hostutil::WriteXDataStrings(fitting, kPlanConnectDuctApp,
                                    PlanConnectDuctRecord(placement)) !=
        hostutil::XDataWrite::Written)
        return false;
    // The presence of this record on the duct decides between the two sources of the rotation.
    if (const auto rotate3d = hostutil::XDataStrings(duct, kRotate3dApp)) {
        const bool sloped = hostutil::HasXData(duct, kSlope3dApp);
        bool written = hostutil::WriteXDataStrings(fitting, kOutletRotationApp,
                                                   OutletRotationFrom3d(*rotate3d, sloped)) ==
                       hostutil::XDataWrite::Written;
        // The copy stands left of && so that it still runs after an earlier failure; reversed, one
        // failure would skip the remaining records.
        for (const wchar_t* app : {kZDirection3dApp, kRotate2dApp, kConnect3dApp})
            written = CopyOutletRecord(duct, fitting, app) && written;
        return written;
    }
    std::vector<host::Point3d> points;
    host::ObjectId part = duct;
    // A route piece without length marks answers with its connection points: the count decides.
    (void)KxComn_GetConnectPoint(part, points, KXLENGTH_LAYER.c_str(), nullptr);
    // Still a success: the connection record is already on the fitting.
    if (points.size() != 2)
        return true;
    // A duct without attribute data goes on with an empty list and does not fail the write.
    const host::StringList attributes =
        hostutil::XDataStrings(duct, kxcomn::kAttributeApp).value_or(host::StringList{});
    const host::StringList record = OutletRotationFromPlan(
        points[0], points[1], OutletRecordAttribute(attributes, L"S401"),
        OutletRecordAttribute(attributes, L"S402"), OutletRecordAttribute(attributes, L"S304"));
    return hostutil::WriteXDataStrings(fitting, kOutletRotationApp, record) ==
           hostutil::XDataWrite::Written;
}

}  // namespace tarvo::duct
