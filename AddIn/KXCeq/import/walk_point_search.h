// The route walk's searches at a point, answered one piece at a time. A search gives the pieces
// a search made when it started would find, in list order, less those that joined the walk's
// group before their turn: the walk passes over those anyway. Answering lazily keeps a stack of
// pieces on one point linear: the searches there share one list of the point's neighbours, and
// a piece that joined the group is dropped from it once for every search.
#pragma once

#include "AddIn/KXCeq/import/piece_point_index.h"
#include "AddIn/KXCeq/import/route_pieces.h"

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace kxceq {

class WalkPointSearch {
    struct Neighbours;

public:
    // Pieces already in group count as passed over; without an index the whole list is scanned.
    WalkPointSearch(const RoutePieceList& pieces, const PiecePointIndex* index,
                    host::ObjectId group);
    ~WalkPointSearch();
    WalkPointSearch(const WalkPointSearch&) = delete;
    WalkPointSearch& operator=(const WalkPointSearch&) = delete;

    struct Search {
        host::Point3d point;
        host::ObjectId leaveOut;
        int kind = 0;
        Neighbours* near = nullptr;  // nullptr: the whole list
        std::size_t next = 0;        // position in near's pieces, or in the list
    };

    Search Start(const host::Point3d& point, host::ObjectId leaveOut, int kind);
    // The next piece of the search, nullopt when there is none.
    std::optional<std::size_t> Next(Search& search);

    // The index's lists of straight pieces and standing fittings; nullptr without an index.
    const PieceIndexList* Straights() const { return m_index ? &m_index->Straights() : nullptr; }
    const PieceIndexList* StandingFittings() const
    {
        return m_index ? &m_index->StandingFittings() : nullptr;
    }

private:
    bool InGroup(std::size_t i) const;

    const RoutePieceList& m_pieces;
    const PiecePointIndex* m_index;
    host::ObjectId m_group;
    std::map<PiecePointIndex::CellRange, Neighbours> m_neighbours;
};

}  // namespace kxceq
