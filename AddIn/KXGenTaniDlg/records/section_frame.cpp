#include "AddIn/KXGenTaniDlg/records/section_frame.h"

#include "AddIn/KXGenTaniDlg/geometry/section_geometry.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"
#include "AddIn/KXGenTaniDlg/records/section_records.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/numeric_helpers.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>

namespace gentani {

namespace {

// Element 0 of the record as an angle; nullopt when the record is absent or has no element.
std::optional<double> RecordAngle(host::ObjectId sectionId, const wchar_t* app)
{
    const auto elements = hostutil::XDataStrings(sectionId, app);
    if (!elements || elements->empty())
        return std::nullopt;
    return host::WtoF(elements->front());
}

double Distance2d(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

double FrameFromOutline(host::ObjectId sectionId, int& sign, host::Point3d& corner1,
                        host::Point3d& corner2, host::Point3d& corner3, host::Point3d& corner4)
{
    auto reference = host::OpenForRead<host::BlockReference>(sectionId);
    if (!reference)
        return 0.0;
    const PointList vertices = FirstBlockPolylineVertices(*reference);
    if (vertices.size() < 4)
        return 0.0;
    const host::Point3d &a = vertices[0], &b = vertices[1], &c = vertices[2], &d = vertices[3];
    const double towardB = DirectionDeg(a, b);
    const double towardD = DirectionDeg(a, d);
    sign = KXComn_AngleAptitude(towardD - towardB) <= 180.0 ? 1 : -1;
    const bool longerToB = Distance2d(a, b) >= Distance2d(a, d);
    const host::Matrix3d transform = reference->BlockTransform();
    corner1 = transform * a;
    corner2 = transform * c;
    corner3 = transform * (longerToB ? b : d);
    corner4 = transform * (longerToB ? d : b);
    return KXComn_AngleAptitude(towardB + reference->RotationRad() * 180.0 / M_PI);
}

}  // namespace

double GetSectionFrame(host::ObjectId sectionId, int& sign, host::Point3d& corner1,
                       host::Point3d& corner2, host::Point3d& corner3, host::Point3d& corner4)
{
    CGentaniJob01& bar = GentaniBar();
    if (const auto angle = RecordAngle(sectionId, kAutoCreateApp)) {
        sign = 1;
        host::Point3d low, high;
        if (GetRotatedExtents(sectionId, *angle, low, high) == 0) {
            // The other two corners of the turned box: along the angle and across it.
            const host::Point3d lowInFrame = TurnedAbout(low, low, -*angle);
            const host::Point3d highInFrame = TurnedAbout(low, high, -*angle);
            corner1 = low;
            corner2 = high;
            corner3 = TurnedAbout(low, {highInFrame.x, lowInFrame.y, low.z}, *angle);
            corner4 = TurnedAbout(low, {lowInFrame.x, highInFrame.y, low.z}, *angle);
        }
        bar.m_baseCorner = corner1;
        return *angle;
    }
    if (const auto angle = RecordAngle(sectionId, kPlacementAngleApp)) {
        sign = 1;
        (void)GetRotatedExtents(sectionId, *angle, corner1, corner2);
        bar.m_baseCorner = corner1;
        bar.m_oppositeCorner = corner2;
        return *angle;
    }
    return FrameFromOutline(sectionId, sign, corner1, corner2, corner3, corner4);
}

}  // namespace gentani
