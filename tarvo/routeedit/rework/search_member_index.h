// The route group's members with their connection points read once for one network search, in
// buckets of the touching tolerance, so that each walk step can hand its queries only the
// members near the current part instead of the whole group. The drawing does not change while
// a search runs. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class SearchMemberIndex {
public:
    explicit SearchMemberIndex(const host::ObjectIdList& members);

    // The members reached from part by rounds of touching (a connection point of one within the
    // tolerance of a connection point or the origin of the other), going on through symbols and
    // equipment without limit and through at most pieceHops route pieces beyond part; in member
    // order. Members whose connection points cannot be read are left out (no query lists them).
    host::ObjectIdList Around(host::ObjectId part, int pieceHops) const;

private:
    struct Member {
        host::ObjectId id;
        std::vector<host::Point3d> points;  // connection points (empty: unreadable)
        host::Point3d origin;
        bool hasOrigin = false;
        bool piece = false;
    };
    using Cell = std::uint64_t;
    Cell CellOf(double x, double y) const;
    // Positions of the members with a connection point within the tolerance of p, appended.
    void AppendNear(const host::Point3d& p, std::vector<std::size_t>& out) const;

    double m_tolerance = 0.0;
    double m_cellSize = 1.0;
    std::vector<Member> m_members;
    std::unordered_map<host::ObjectId, std::size_t> m_position;
    std::unordered_map<Cell, std::vector<std::size_t>> m_grid;
};
