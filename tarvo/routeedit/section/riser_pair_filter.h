// Which of a riser's connected parts stay for its section by where their section pieces stand:
// equipment and end-mark parts whose pieces do not reach the riser's ends are dropped, one piece
// per end stays, and too many parts lose their equipment.
#pragma once

#include "host/geom/point_vector.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tarvo::section {

// One connected part of a riser as the filter sees it, all points in the section.
struct RiserPairCandidate {
    bool equipment = false;
    // Equipment and end-mark parts with a section piece in the run's group; only these are
    // judged by where their pieces stand.
    bool paired = false;
    std::optional<host::Point3d> piecePosition;
    std::vector<host::Point3d> pieceConnects;
};

// Of the points, the one lying on the segment from p to q (within 2) nearest p; none when no
// point lies there.
std::optional<host::Point3d> ConnectPointOnAxis(const std::vector<host::Point3d>& points,
                                                const host::Point3d& p, const host::Point3d& q);

// The indexes (into candidates, in their order) of the parts that stay. bottom and top are the
// riser's ends in the section. Going from the last paired part to the first: a piece whose
// connection point nearest either end, and whose position, are both more than 2 off both ends is
// dropped with its part; of two pieces at one end the one whose connection point on the riser
// axis lies nearer the other end stays. When more than two parts remain, of the first two paired
// equipment parts the first that touches an end (by its connection points) keeps its place and
// the other goes; when still more than two remain, all equipment goes.
std::vector<std::size_t> RiserPartsAtEnds(const std::vector<RiserPairCandidate>& candidates,
                                          const host::Point3d& bottom, const host::Point3d& top);

}  // namespace tarvo::section
