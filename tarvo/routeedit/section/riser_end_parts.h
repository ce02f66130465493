// Which of a riser's connected parts stay for its section: at most one part per end.
#pragma once

#include <cstddef>
#include <vector>

namespace tarvo::section {

// One connected part of a riser, as the reduction needs it: its S401 and the section-y heights of
// its section piece's connection points (none when it has no section piece yet).
struct RiserEndCandidate {
    double level = 0.0;
    std::vector<double> pieceConnectHeights;
};

// The indexes (into candidates, in connected-list order) of the parts that stay, the bottom
// end's part first. bottom and top are the riser's S401 and S401 + S304; parts whose S401 lies
// nearer the bottom form the bottom group, the others (ties included) the top group. A group of
// one keeps it; a larger group keeps the part whose section piece has a connection point nearest
// the riser's other end (bottomY / topY are those ends in section y), or, when no part of the
// group has a section piece, the group's last part.
std::vector<std::size_t> RiserPartsOnePerEnd(const std::vector<RiserEndCandidate>& candidates,
                                             double bottom, double top, double bottomY,
                                             double topY);

}  // namespace tarvo::section
