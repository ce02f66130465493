// Curve: the default answers of the curve queries.
#include "host/db/curve.h"

namespace host {

Curve::~Curve() = default;

const ClassInfo& Curve::Type()
{
    // The static is set up once, on the first call. Its initializer calls Entity::Type(), so the
    // parent's class info exists before this one refers to it.
    static const ClassInfo& info = ClassInfo::Register({L"Curve", L"", &Entity::Type(), nullptr});
    return info;
}

// These two return a plain bool and have no way to say NotApplicable, so a kind that overrides
// neither reads as open and not periodic.
bool Curve::IsClosed() const { return false; }
bool Curve::IsPeriodic() const { return false; }
Result<double> Curve::StartParam() const { return Status::NotApplicable; }
Result<double> Curve::EndParam() const { return Status::NotApplicable; }
Result<Point3d> Curve::StartPoint() const { return Status::NotApplicable; }
Result<Point3d> Curve::EndPoint() const { return Status::NotApplicable; }
Result<Point3d> Curve::PointAtParam(double) const { return Status::NotApplicable; }
Result<double> Curve::ParamAtPoint(const Point3d&) const { return Status::NotApplicable; }
Result<double> Curve::DistAtParam(double) const { return Status::NotApplicable; }
Result<double> Curve::ParamAtDist(double) const { return Status::NotApplicable; }
Result<Vector3d> Curve::FirstDeriv(double) const { return Status::NotApplicable; }
Result<Point3d> Curve::ClosestPointTo(const Point3d&, bool) const { return Status::NotApplicable; }
Result<Point3d> Curve::ClosestPointTo(const Point3d&, const Vector3d&, bool) const
{
    return Status::NotApplicable;
}
Status Curve::SplitAtParams(const std::vector<double>&, std::vector<std::unique_ptr<Entity>>&) const
{
    return Status::NotApplicable;
}
Status Curve::Offset(double, std::vector<std::unique_ptr<Entity>>&) const
{
    return Status::NotApplicable;
}
Result<double> Curve::Area() const { return Status::NotApplicable; }

// Not virtual: it works through ParamAtPoint and SplitAtParams, so a kind that overrides those two
// gets splitting at points as well.
Status Curve::SplitAtPoints(const std::vector<Point3d>& points,
                            std::vector<std::unique_ptr<Entity>>& parts) const
{
    std::vector<double> params;
    for (const Point3d& p : points) {
        auto param = ParamAtPoint(p);
        // One point without a parameter ends the call before SplitAtParams runs, so parts is still
        // as the caller passed it.
        if (!param)
            return param.status();
        params.push_back(*param);
    }
    // The parameters go on in the order of the points, neither sorted nor freed of duplicates; an
    // override of SplitAtParams has to cope with that.
    return SplitAtParams(params, parts);
}

}  // namespace host
