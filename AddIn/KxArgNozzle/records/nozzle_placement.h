// Where a nozzle goes and how its pipe port reads: the part code of its view, the vertical pipe
// offset and direction letter (changed in a section figure), its position around the seat, the
// seat a circle or arc inside an equipment block gives, and the SPP1 port text.
#pragma once

#include "AddIn/KxArgNozzle/records/nozzle_row.h"

#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace kxnozzle {

// The seat of the nozzles: centre in world coordinates, radius and the scale of the block picked
// into (1 outside one).
struct Seat {
    host::Point3d centre;
    double radius = 0.0;
    double scale = 1.0;
};

// The seat of a circle or arc (centre and radius in its own coordinates). In equipment: the
// centre added to the block's insertion point and turned about it by the rotation, the radius
// times the X scale, that scale; outside equipment the circle as it is, scale 1.
Seat SeatOfCircle(const host::Point3d& centre, double radius, bool inEquipment,
                  const host::Point3d& insertion, double rotationDeg, double xScale);

// The part code of a view code: "03" on top, "04" at the bottom, "01" on the side.
std::wstring PartCodeOf(int viewCode);

// VERT_PIPE_H when it passes the unsigned number test; nullopt otherwise (empty, negative, text).
std::optional<std::wstring> UsableVerticalHeight(const std::wstring& setting);

// The port of a nozzle: its part code, the pipe's vertical offset and the direction letter.
struct NozzlePort {
    std::wstring partCode;
    std::wstring verticalOffset;
    std::wstring direction;  // "D" for a side nozzle, "E" for a vertical one
};

// The port of a row: "03" with the height V gives V, "04" "-V", anything else "0"; "D" for "01",
// "E" otherwise. In a section figure a side row becomes "05", which is vertical ("E", V for the
// angle text "90", "-V" for "270") only at those exact texts, else "D" and "0".
NozzlePort PortOf(const NozzleRow& row, const std::optional<std::wstring>& verticalHeight,
                  bool sectionFigure);

// The row's angle folded into [0, 360), in radians.
double AngleRadOf(const NozzleRow& row);

// The nozzle's position: the angle folded into [0, 360), the projection (plus the seat's radius
// for a side nozzle, part code "01") along it, and the parallel offset to its left.
host::Point3d NozzlePosition(const Seat& seat, const NozzleRow& row, const std::wstring& partCode);

// SPP1: "P,<spec>,,,<size>,<vertical offset>,<direction>".
std::wstring PortText(const NozzleRow& row, const NozzlePort& port);

}  // namespace kxnozzle
