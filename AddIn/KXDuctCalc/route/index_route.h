// The index route of a duct network: from a picked part, the run whose straight duct pieces add
// up to the greatest length. The walk is depth-first and exhaustive over the network reachable
// through the connection the user picked next to; every prefix of every branch is a candidate,
// and among runs of equal length the first one found stays.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kxductcalc {

// The straight length of a piece: the distance between the first two points of its block on the
// length layer for a straight duct (S502 "A030"); 0 for any other part or fewer than two points.
double StraightLengthOf(host::ObjectId part);

// Whether the group holds a symbol that stands on a piece (a part name beginning "RBTH" or
// "RBTD"): only then can the look-up of parts standing on a piece find any.
bool GroupHoldsPieceSymbols(host::ObjectId group);

class IndexRouteSearch {
public:
    // start: the picked part's connection point nearest to the pick point.
    explicit IndexRouteSearch(const host::Point3d& start);

    // The best run from the picked part (the part alone when no run has any straight length).
    host::ObjectIdList Run(host::ObjectId picked);
    double BestLength() const { return m_bestLength; }

private:
    // One entered part of the walk: the part and the entry it was entered from (-1 for the
    // picked part), so that a run is a chain of entries and is copied only once, at the end.
    struct Entry {
        host::ObjectId part;
        int parent;
        double length;  // straight length of the run up to and with this part
    };
    struct Frame {
        int entry;
        host::ObjectIdList next;  // the neighbours still to walk, tested against the visited set
        std::size_t walked = 0;
    };

    Frame Enter(host::ObjectId part, int parent, double lengthBefore);
    // The parts touching a part in its route group (kind 0), then the symbols standing on it (or,
    // for a symbol, the piece it stands on), in the look-ups' order; a part can occur twice.
    host::ObjectIdList NeighboursOf(host::ObjectId part);
    host::ObjectIdList FirstStep(const host::ObjectIdList& neighbours) const;
    double CachedStraightLength(host::ObjectId part);
    host::ObjectIdList RouteOf(int entry) const;

    host::Point3d m_start;
    bool m_firstStep = true;
    std::unordered_set<host::ObjectId> m_visited;
    std::unordered_map<host::ObjectId, double> m_lengths;
    // Per route group, read once a search: whether the on-piece look-up, which tests every member
    // of the group, can find anything there.
    std::unordered_map<host::ObjectId, bool> m_groupsWithSymbols;
    std::vector<Entry> m_entries;
    int m_best = -1;
    double m_bestLength = 0.0;
};

}  // namespace kxductcalc
