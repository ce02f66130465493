// The two plan tests and the height shift of a structural member.
#include "aecutil/aec_objects_core.h"

#include "host/db/entities/aec_member.h"
#include "host/db/open.h"

#include <cmath>

namespace aecutil {

namespace {
constexpr double kPlanTolerance = 1e-4;
}

int PointOnPlanLine(const host::Point3d& point, const host::Point3d& start, const host::Point3d& end)
{
    if (std::abs(start.x - end.x) > kPlanTolerance) {
        // The line is taken as infinite and the gap is measured along y, not square to the line.
        // From (0,0) to (100,50) the slope is 0.5, so at x = 40 the point needs y = 20.
        const double slope = (start.y - end.y) / (start.x - end.x);
        const double lineY = slope * point.x + start.y - start.x * slope;
        return std::abs(point.y - lineY) <= kPlanTolerance ? 0 : -1;
    }
    return std::abs(start.x - point.x) <= kPlanTolerance ? 0 : -1;
}

// The tolerance applies to the squared lengths, not the lengths. Either of the last two arguments
// may be the second leg: 5, 3, 4, 9 and 5, 3, 9, 4 both give 0.
int IsRightTriangle(double hypotenuse, double leg, double other, double another)
{
    const double square = hypotenuse * hypotenuse;
    if (std::abs(square - (other * other + leg * leg)) <= kPlanTolerance)
        return 0;
    return std::abs(square - (another * another + leg * leg)) <= kPlanTolerance ? 0 : -1;
}

int ShiftInstallHeight(host::ObjectId id, double dz)
{
    host::DbObject* object = nullptr;
    const host::Status opened = host::OpenObject(object, id, host::OpenMode::Write);
    if (opened == host::Status::WasErased)
        return -1;
    (void)ShiftInstallHeight(opened == host::Status::Ok ? object : nullptr, dz);
    // The object was opened through a plain pointer, so it must be closed by hand, and only after
    // a successful open.
    if (opened == host::Status::Ok)
        object->Close();
    return 0;
}

int ShiftInstallHeight(host::DbObject* object, double dz)
{
    auto* member = host::Cast<host::AecStructuralMember>(object);
    if (member == nullptr)
        return -1;
    const host::Vector3d up(0.0, 0.0, dz);
    return member->SetAxis(member->Start() + up, member->End() + up) == host::Status::Ok ? 0 : -1;
}

}  // namespace aecutil
