// Where the leader notes over several parallel routes go: the routes ordered from the leader's
// start outwards by where its first segment crosses them, the text of a two-point leader joined
// from all of them, the main leader lengthened to carry its text, crossing marks on the routes
// after the first, and for a leader with a knee one stacked leader for each further route.
// Geometry only; the caller makes the entities.
#pragma once

#include "host/geom/point_vector.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kxannotation {

inline constexpr std::size_t kMaxLeaderRoutes = 100;
inline constexpr std::size_t kMaxLeaderPoints = 30;

struct LeaderRoute {
    host::Point3d first, second;  // its first two connection points
    std::wstring text;
};

struct LeaderSizes {
    double height = 0;     // palette text height
    double charWidth = 0;  // height x width factor
    double distance = 0;   // palette distance from the route
    double spacing = 0;    // leader spacing; below 0.1: 2 x distance + height
    double scale = 1;      // drawing scale
};

// The width a text takes on a leader (its measured width with one character more).
using LeaderTextWidth = std::function<double(const std::wstring&)>;

struct CrossingMark {
    host::Point3d at;
    double rotationDeg = 0;
};

struct StackedLeader {
    host::Point3d points[3];
    std::wstring text;
};

struct LeaderLayout {
    std::vector<host::Point3d> points;  // the main leader
    std::wstring text;
    std::vector<std::size_t> order;     // route indices, from the leader start outwards
    std::vector<CrossingMark> marks;
    std::vector<StackedLeader> stacked;
};

enum class LeaderRefusal { TooFew, ParallelToRoute };

// The layout for the picked points (at least two) over the routes (at least one).
std::variant<LeaderLayout, LeaderRefusal> LayOutLeaders(const std::vector<LeaderRoute>& routes,
                                                         std::vector<host::Point3d> points,
                                                         const LeaderSizes& sizes,
                                                         const LeaderTextWidth& width);

// The point a dragged leader segment ends at: the cursor itself when the correction angle is
// 0.5 or less; else the cursor's foot on the line from base in the snapped whole-degree
// direction. None when cursor and base lie within 0.1 in x and y (the sample changes nothing).
std::optional<host::Point3d> SnappedLeaderPoint(const host::Point3d& base,
                                                const host::Point3d& cursor,
                                                double correctionAngle);

}  // namespace kxannotation
