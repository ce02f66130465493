// Where a nozzle goes and how its pipe port reads: the part code of its view, the vertical pipe
// offset and direction letter (changed in a section figure), its position around the seat, the
// seat a circle or arc inside an equipment block gives, and the SPP1 port text.
#pragma once

#include "AddIn/KxArgNozzle/records/nozzle_row.h"

#include "host/geom/matrix.h"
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

// The seat of a circle or arc (centre and radius in its block's coordinates), taken to world by
// the full transform of the blocks it lies in (identity when it lies in none): the centre moved,
// turned and scaled with them, the radius times their X scale. The parts scale with equipment:
// the seat's scale is that X scale in equipment, 1 otherwise.
Seat SeatOfCircle(const host::Point3d& centre, double radius, bool inEquipment,
                  const host::Matrix3d& blockToWorld);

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
