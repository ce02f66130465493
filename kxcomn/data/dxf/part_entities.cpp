// Host entities from the drawable records of a part drawing.
#include "kxcomn/data/dxf/detail/part_entities.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <numbers>

namespace kxcomn::detail {

namespace {

// Turns one record of a part drawing into one host entity. EntityFromRecord builds the entity flat
// at z 0 in the record's own coordinates, and only then carries it through the placement of the
// inserts around it. The helpers before it bring angles and ellipse parameters into the form the
// host entities take. A null result means there is nothing to append, so callers must expect it.
// EllipseFromAngles and FigureTextModes work from plain values instead of a record and share only
// the angle helpers.
constexpr double kPi = std::numbers::pi;

// Lays the six values out so that x' = a*x + b*y + e and y' = c*x + d*y + f. The z row and column
// keep the values a new matrix starts with.
host::Matrix3d MatrixOf(const DxfTransform& t)
{
    host::Matrix3d m;
    m(0, 0) = t.a;
    m(0, 1) = t.b;
    m(0, 3) = t.e;
    m(1, 0) = t.c;
    m(1, 1) = t.d;
    m(1, 3) = t.f;
    return m;
}

bool Finite(std::initializer_list<double> values)
{
    for (const double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// An ellipse angle measured from the major axis, as the parameter of the point at that angle.
double AngleToParam(double angle, double ratio)
{
    // A point at parameter p lies at (cos p, ratio * sin p) along the two axes, so dividing the
    // sine by ratio undoes the flattening. With ratio 0.5, an angle of 45 degrees becomes
    // atan2(1.414, 0.707), about 63.4 degrees. The ratio must be above zero.
    double p = std::atan2(std::sin(angle) / ratio, std::cos(angle));
    // atan2 gives -pi to pi; the negative half moves up a turn, so 270 degrees comes back as
    // 3*pi/2 and not -pi/2.
    return p < 0 ? p + 2 * kPi : p;
}

// A record's ellipse parameter as the reader keeps it: the angle of the parameter's point taken
// to whole degrees (the quarter parameters exactly), and back.
double RecordEllipseParam(double p, double ratio)
{
    const double degrees = p * 180.0 / kPi + 0.5;
    // Keeps the cast to int within range; NaN fails the test too and goes on to the general path.
    if (std::fabs(degrees) < 1e9) {
        int d = static_cast<int>(degrees);
        // Wraps by whole turns, 450 to 90 for example. The limit of 100 steps bounds the loop; a
        // value still outside 0 to 360 after that is not taken for a quarter.
        for (int i = 0; i < 100 && (d < 0 || d > 360); ++i)
            d += d < 0 ? 360 : -360;
        // At the quarters angle and parameter agree, so p goes back untouched, without rounding or
        // wrapping. Anything that rounds to a quarter counts: 89.6 degrees stays 89.6.
        if (d == 0 || d == 90 || d == 180 || d == 270 || d == 360)
            return p;
    }
    // The reverse of AngleToParam. With ratio 0.5, parameter 60 degrees is the point at 40.9
    // degrees; that rounds to 41, which AngleToParam turns into about 60.1.
    const double angle = std::atan2(ratio * std::sin(p), std::cos(p)) * 180.0 / kPi;
    const double whole = std::floor((angle < 0 ? angle + 360.0 : angle) + 0.5);
    return AngleToParam(whole * kPi / 180.0, ratio);
}

// A full circle or arc as an ellipse, so that a map with unequal scales can carry it.
std::unique_ptr<host::Entity> CircleAsEllipse(double x, double y, double r, double startRad,
                                              double endRad)
{
    // With ratio 1 parameter and angle are the same, so the radians pass through without
    // conversion.
    auto e = std::make_unique<host::Ellipse>();
    if (e->Set(host::Point3d(x, y, 0), host::Vector3d::kZAxis, host::Vector3d(r, 0, 0), 1.0,
               startRad, endRad) != host::Status::Ok)
        return nullptr;
    return e;
}

std::unique_ptr<host::Entity> MakeText(const CText& t, bool centreTexts)
{
    // A NaN height slips past the first comparison and is caught by Finite. A width factor of zero
    // is accepted here and simply not applied below.
    if (t.height <= 0 || !Finite({t.x, t.y, t.height, t.rotation, t.widthFactor}))
        return nullptr;
    auto text = std::make_unique<host::Text>(host::Point3d(t.x, t.y, 0), t.text, t.height,
                                             ConvToRadian(t.rotation));
    // Only this one pair of justification codes is centred, and only on request; every other text
    // stays placed by its insertion point.
    if (centreTexts && t.hJust == 1 && t.vJust == 0) {
        text->SetHorizontalMode(host::TextHorzMode::Center);
        text->SetVerticalMode(host::TextVertMode::Base);
        text->SetAlignmentPoint(host::Point3d(t.x, t.y, 0));
    }
    if (t.widthFactor > 0)
        text->SetWidthFactor(t.widthFactor);
    return text;
}

std::unique_ptr<host::Entity> MakePolyline(const std::vector<host::Point2d>& points, bool closed)
{
    // No vertices gives null, while a single vertex still makes a polyline. Callers pass the
    // result on unchecked, so EntityFromRecord tests for null after its switch.
    if (points.empty())
        return nullptr;
    auto pl = std::make_unique<host::Polyline>();
    for (const auto& p : points)
        pl->AddVertexAt(pl->NumVerts(), p);
    pl->SetClosed(closed);
    return pl;
}

// Moves a text by a map the host's texts cannot follow (unequal scales): position, alignment,
// height and direction.
void PlaceTextByHand(host::Text& text, const DxfTransform& t)
{
    host::Point3d p = text.Position();
    t.Apply(p.x, p.y);
    host::Point3d a = text.AlignmentPoint();
    t.Apply(a.x, a.y);
    // The rotation is carried as a direction vector because unequal scales change angles. A text
    // at 45 degrees with x doubled has its direction go from (0.707, 0.707) to (1.414, 0.707),
    // which atan2 reads as 26.6 degrees; the length does not matter.
    double dx = std::cos(text.RotationRad());
    double dy = std::sin(text.RotationRad());
    t.ApplyVector(dx, dy);
    text.SetPosition(p);
    text.SetAlignmentPoint(a);
    text.SetRotationRad(std::atan2(dy, dx));
    const double h = t.ApplyLength(text.Height());
    // A map that flattens the height to nothing leaves the old height in place.
    if (h > 0)
        text.SetHeight(h);
}

}  // namespace

// Takes off at most one turn: 450 gives pi/2 and 360 gives 0, but 730 still comes out as 370
// degrees. Negative angles pass through as they are.
double ConvToRadian(double degrees)
{
    if (degrees >= 360.0)
        degrees -= 360.0;
    return degrees * kPi / 180.0;
}

// The static casts rely on record.type naming the record's real class. Null comes back for a type
// not listed, a radius that is not positive, an ellipse ratio outside 0 to 1, an unusable text, an
// empty polyline, or a placement the host refuses for anything but a text.
std::unique_ptr<host::Entity> EntityFromRecord(const CEnt& record, const DxfTransform& placement,
                                               bool centreTexts)
{
    // Unequal scales turn a circle into an ellipse, so circles and arcs are built as ellipses from
    // the start when the placement is not conformal.
    const bool conformal = placement.IsConformal();
    std::unique_ptr<host::Entity> entity;
    switch (record.type) {
        case DXF_LINE: {
            const auto& l = static_cast<const CLine&>(record);
            entity = std::make_unique<host::Line>(host::Point3d(l.x, l.y, 0),
                                                  host::Point3d(l.endX, l.endY, 0));
            break;
        }
        case DXF_LWPOLYLINE: {
            const auto& pl = static_cast<const CLwPline&>(record);
            std::vector<host::Point2d> points;
            // Only x and y are taken from each vertex, so the segments are straight.
            for (const auto& v : pl.vertices)
                points.emplace_back(v->x, v->y);
            // Bit 1 of the flags means closed; the other bits are ignored, so 129 closes as 1
            // does.
            entity = MakePolyline(points, (pl.flags & 1) != 0);
            break;
        }
        case DXF_POLYLINE: {
            const auto& pl = static_cast<const CPline&>(record);
            std::vector<host::Point2d> points;
            for (const auto& v : pl.vertices)
                points.emplace_back(v->x, v->y);
            entity = MakePolyline(points, (pl.flags & 1) != 0);
            break;
        }
        case DXF_CIRCLE: {
            const auto& c = static_cast<const CCircle&>(record);
            // Written as a negated comparison so that a NaN radius is refused as well.
            if (!(c.radius > 0))
                return nullptr;
            if (conformal)
                entity = std::make_unique<host::Circle>(host::Point3d(c.x, c.y, 0),
                                                        host::Vector3d::kZAxis, c.radius);
            else
                entity = CircleAsEllipse(c.x, c.y, c.radius, 0, 2 * kPi);
            break;
        }
        case DXF_ARC: {
            const auto& a = static_cast<const CArc&>(record);
            if (!(a.radius > 0))
                return nullptr;
            const double start = ConvToRadian(a.startAngle);
            const double end = ConvToRadian(a.endAngle);
            if (conformal)
                entity = std::make_unique<host::Arc>(host::Point3d(a.x, a.y, 0),
                                                     host::Vector3d::kZAxis, a.radius, start, end);
            else
                entity = CircleAsEllipse(a.x, a.y, a.radius, start, end);
            break;
        }
        case DXF_ELLIPSE: {
            const auto& e = static_cast<const CEllipse&>(record);
            // A ratio above 1 is refused here, whereas EllipseFromAngles swaps the axes for it.
            if (!(e.ratio > 0 && e.ratio <= 1))
                return nullptr;
            auto ellipse = std::make_unique<host::Ellipse>();
            const double start = RecordEllipseParam(e.startParam, e.ratio);
            const double end = RecordEllipseParam(e.endParam, e.ratio);
            if (ellipse->Set(host::Point3d(e.x, e.y, 0), host::Vector3d::kZAxis,
                             host::Vector3d(e.majorX, e.majorY, 0), e.ratio, start,
                             end) != host::Status::Ok)
                return nullptr;
            entity = std::move(ellipse);
            break;
        }
        case DXF_TEXT:
            entity = MakeText(static_cast<const CText&>(record), centreTexts);
            break;
        case DXF_POINT:
            entity = std::make_unique<host::PointEntity>(host::Point3d(record.x, record.y, 0));
            break;
        default:
            return nullptr;
    }
    if (entity == nullptr || placement.IsIdentity())
        return entity;
    if (entity->TransformBy(MatrixOf(placement)) == host::Status::Ok)
        return entity;
    // The fallback starts from the text's present position, so it counts on a refused TransformBy
    // having left the text unmoved.
    if (auto* text = host::Cast<host::Text>(entity.get())) {
        PlaceTextByHand(*text, placement);
        return entity;
    }
    return nullptr;
}

std::unique_ptr<host::Entity> EllipseFromAngles(const host::Point3d& centre, double majorX,
                                                double majorY, double ratio, double startRad,
                                                double endRad)
{
    if (!(ratio > 0) ||
        !Finite({centre.x, centre.y, centre.z, majorX, majorY, ratio, startRad, endRad}))
        return nullptr;
    // For major axis (10, 0) and ratio 2 the new major axis is (0, 20) with ratio 0.5. A point at
    // 90 degrees, on the old minor axis, is now at 0.
    if (ratio > 1) {
        // The minor axis is the longer one: it becomes the major axis, angles turn with it.
        const double x = -majorY * ratio;
        majorY = majorX * ratio;
        majorX = x;
        ratio = 1 / ratio;
        startRad -= kPi / 2;
        endRad -= kPi / 2;
    }
    double start = AngleToParam(startRad, ratio);
    double end = AngleToParam(endRad, ratio);
    // A full turn would reduce both ends to the same parameter and leave no sweep, so it is
    // spelled out as 0 to 2*pi. The tolerance absorbs rounding in the radians.
    if (std::fabs(std::fabs(endRad - startRad) - 2 * kPi) < 1e-9) {
        start = 0;
        end = 2 * kPi;
    }
    auto e = std::make_unique<host::Ellipse>();
    if (e->Set(centre, host::Vector3d::kZAxis, host::Vector3d(majorX, majorY, 0), ratio, start,
               end) != host::Status::Ok)
        return nullptr;
    return e;
}

// Both outputs are set for every code. The local values are those of the DXF horizontal and
// vertical text justification codes.
void FigureTextModes(int code, bool centreBaseline, int& horizontal, int& vertical)
{
    enum { Left = 0, Centre = 1, Right = 2, Middle = 4 };
    enum { Base = 0, Bottom = 1, Mid = 2, Top = 3 };
    switch (code) {
        case 0:
            horizontal = Left;
            vertical = Top;
            break;
        case 1:
            horizontal = Left;
            vertical = Mid;
            break;
        case 6:
            horizontal = Centre;
            vertical = Top;
            break;
        case 7:
            horizontal = Centre;
            vertical = Mid;
            break;
        case 8:
            horizontal = Centre;
            vertical = Bottom;
            break;
        case 10:
            // Code 10 uses the Middle horizontal mode, unlike code 7, which pairs Centre with Mid.
            horizontal = Middle;
            vertical = Mid;
            break;
        case 11:
            // The one code whose result depends on the caller: centred on the baseline when
            // centreBaseline is set, otherwise the same as the default.
            horizontal = centreBaseline ? Centre : Left;
            vertical = Base;
            break;
        case 12:
            horizontal = Right;
            vertical = Top;
            break;
        case 13:
            horizontal = Right;
            vertical = Mid;
            break;
        case 14:
            horizontal = Right;
            vertical = Bottom;
            break;
        case 17:
            horizontal = Right;
            vertical = Base;
            break;
        default:
            horizontal = Left;
            vertical = Base;
            break;
    }
}

}  // namespace kxcomn::detail
