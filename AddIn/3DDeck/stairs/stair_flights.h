// Straight steel stairs beside stage decks already drawn: per deck a flight of two stringers,
// folded-plate treads with a landing plate, landing beams and, when asked, its handrail; the
// lowest flight starts on the floor under the stage, each higher one on the deck below.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace deck {

// H and B of a stair member name ("C-100x50x5", "FB75x9", "φ34"); 0, or -1 when either is not
// above 0.5. H 100 and B 50 when the name gives none.
int ParseStairMember(const std::wstring& name, double& h, double& b);

// Whether a flight of this slope (degrees) can be built: 30 to 45 inclusive.
bool StairSlopeInRange(double slopeDeg);
// The tread depth for a slope (degrees) and riser, 45 degrees with the row of 42.5 to 45; none
// outside 30 to 45.
std::optional<double> StairTreadDepth(double slopeDeg, double riser);

// The steps of a rise: treads (the landing plate not counted) and the riser they take.
struct StairSteps {
    int treads = 0;
    double riser = 0;
};
StairSteps StairStepsOf(double rise, double riser);

// One flight per deck: corners four per deck (z the deck's top), ids the decks in the same
// order, pick the point the flights rise away from. 0 when built (the stairs values saved);
// -1 for a count that does not match, or a slope outside 30 to 45 degrees (a warning box, nothing
// built).
int BuildStairs(int decks, const std::vector<host::Point3d>& corners,
                const std::vector<host::ObjectId>& ids, const host::Point3d& pick);

}  // namespace deck
