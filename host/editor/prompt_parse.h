// Typed answers to prompts as text: points ("10,20", "10,20,5", "@5,0", "@10<45", "10<45"),
// reals, integers and angles in degrees. Nothing here reads the editor's state; the caller
// passes the last point and the angle convention.
#pragma once

#include "host/export.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string_view>

namespace host {

// How typed angles are read: degrees measured from baseRad (ANGBASE), counter-clockwise unless
// clockwise (ANGDIR 1).
struct AngleConvention {
    double baseRad = 0.0;
    bool clockwise = false;
};

// Typed degrees in the convention as counter-clockwise radians from the world X axis.
HOST_API double AngleFromTypedDegrees(double degrees, const AngleConvention& convention);

// The whole text must be one number (blanks around it allowed); nullopt otherwise.
HOST_API std::optional<double> ParseRealText(std::wstring_view text);
HOST_API std::optional<int> ParseIntText(std::wstring_view text);
// Degrees in the convention, as counter-clockwise radians from the world X axis.
HOST_API std::optional<double> ParseAngleText(std::wstring_view text,
                                              const AngleConvention& convention);

// A point as typed: "x,y" (z 0), "x,y,z", "dist<angle" (polar from the origin), and each of
// them after "@" relative to last ("@" alone is last itself). Angles in degrees by the
// convention. nullopt for anything else.
HOST_API std::optional<Point3d> ParsePointText(std::wstring_view text, const Point3d& last,
                                               const AngleConvention& convention = {});

}  // namespace host
