// What the route switch reads of its candidates once per call: connection points, part names
// and route kinds, with a grid of the connection points so that "connected at a point" does not
// scan every candidate. Entries change only when the switch itself redraws a part or piece
// (Refresh). Nothing is kept between calls. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarvo::duct {

class SwitchFacts {
public:
    explicit SwitchFacts(host::ObjectIdList candidates);

    const host::ObjectIdList& Candidates() const { return m_candidates; }
    // The connection tolerance at the drawing scale in force.
    double Tolerance() const { return m_tolerance; }
    // Connection points in world coordinates (empty when none can be read).
    const std::vector<host::Point3d>& Points(host::ObjectId id);
    const std::wstring& Name(host::ObjectId id);
    // KX_LINK field 0; -1 without a record.
    int RouteKind(host::ObjectId id);
    std::optional<host::Point3d> Position(host::ObjectId id);

    // Candidates other than part, in candidate order, whose part name begins with prefix
    // (ignoring case; empty: any) and whose route kind is kind or 0 (kind 0: any), with a
    // connection point within the connection tolerance of point.
    host::ObjectIdList At(const host::Point3d& point, host::ObjectId part, std::wstring_view prefix,
                          int kind);
    // The same at every connection point of part, each id once, point by point.
    host::ObjectIdList AtAnyPoint(host::ObjectId part, std::wstring_view prefix, int kind);
    // The parts placed along the piece (not at its ends), as the parts-along query lists them.
    const host::ObjectIdList& Along(host::ObjectId piece);

    // Reads the id again after the switch changed it.
    void Refresh(host::ObjectId id);

private:
    struct Entry {
        bool read = false;
        std::vector<host::Point3d> points;
        std::wstring name;
        int kind = -1;
        std::optional<host::Point3d> position;
        std::vector<std::int64_t> cells;
        std::size_t order = SIZE_MAX;  // index among the candidates
    };
    Entry& Read(host::ObjectId id);
    void Index(host::ObjectId id, Entry& entry);
    void Unindex(host::ObjectId id, Entry& entry);
    std::int64_t CellOf(double x, double y) const;

    host::ObjectIdList m_candidates;
    double m_tolerance = 0.1;
    double m_cell = 1.0;
    std::unordered_map<host::ObjectId, Entry> m_entries;
    std::unordered_map<std::int64_t, host::ObjectIdList> m_grid;
    std::unordered_map<host::ObjectId, host::ObjectIdList> m_along;
    host::ObjectIdList m_alongCandidates;  // the candidates that are no route pieces
    // Their insertion points, read at the first parts-along query.
    std::vector<std::pair<host::Point3d, host::ObjectId>> m_alongPlaces;
    bool m_alongPlacesRead = false;
};

// The range walk over one set of facts (DuctParts_CollectSwitchRange, DuctParts_WalkRoute).
void CollectSwitchRange(SwitchFacts& facts, host::ObjectId start, const host::Point3d& point,
                        host::ObjectIdList& out);

// The connected pieces of a part among the facts' candidates (the group case of
// DuctParts_GetConnectedPieces) after the height filter; 0 found, 1 none.
int ConnectedPiecesAmong(SwitchFacts& facts, host::ObjectId part, host::ObjectIdList& out,
                         std::wstring_view partClass, int routeKind);
// The height filter of connected ids: level-change symbols by their start and end height.
void FilterPiecesByHeight(host::ObjectId part, host::ObjectIdList& ids);

}  // namespace tarvo::duct
