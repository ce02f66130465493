// What the stairs and handrail flows read back from decks already drawn: a deck solid's top
// corners, whether a deck is large enough to take stairs, the rail outline inset from the deck
// edge, and the decks' corners turned to the picked side and ordered by level.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <span>
#include <vector>

namespace host {
class Entity;
}

namespace deck {

// The top face's four corners of a deck-like 3D solid (two level faces of four edges each) and
// its thickness; false for anything else.
bool GetDeckTopCorners(host::Entity* entity, std::array<host::Point3d, 4>& corners,
                       double& thickness);

// Whether a deck of these corners is picked: its first or second side (whole part of the plan
// length plus 0.1) is at least 1000.
bool IsPickableDeck(std::span<const host::Point3d, 4> corners);

// The five outline points moved inward by inset on every side (x and y only; point 4 = point 0).
void InsetRailOutline(std::span<host::Point3d, 5> outline, double inset);

// For every deck, the first deck's outline turned to start at the side nearest pick (inset by
// railInset when inset is set), at that deck's own z. False when no side is near the pick.
bool TurnDeckCorners(const host::Point3d& pick, std::vector<host::Point3d>& corners, bool inset,
                     double railInset);

// The decks ordered by the z of their first corner, lowest first, corners and ids moving
// together.
void OrderDecksByLevel(std::vector<host::Point3d>& corners, std::vector<host::ObjectId>& ids);

}  // namespace deck
