// The route graph of one command: every cable entity with its connection points, kind, part
// name and the attributes a length needs, read once, and the connection points kept in a
// spatial hash so that a node's neighbours (elements of kind 0 or 3 with a connection point
// within 0.2 units of one of its own) are found without a pass over the whole drawing. The
// neighbour lists are computed on first use and kept for the command.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace cableinfo {

inline constexpr double kConnectTolerance = 0.2;  // drawing units
inline constexpr double kNoDistance = 9999999.9;

struct RouteElement {
    host::ObjectId id;
    std::vector<host::Point3d> points;  // on the connection layer, world positions
    int kind = -1;                      // field 0 of KX_LINK; -1 without
    std::wstring partName;
    host::StringList items;         // the KX_ATTR list as read
    double equipmentLengthM = 0.0;  // S225
    int pieceLengthMm = 0;          // S304
    double level = 0.0;             // S401
};

class CableRouteGraph {
public:
    explicit CableRouteGraph(const host::ObjectIdList& entities);

    std::size_t Size() const { return m_elements.size(); }
    const RouteElement& Element(int index) const { return m_elements[index]; }
    RouteElement& Element(int index) { return m_elements[index]; }
    std::optional<int> IndexOf(host::ObjectId id) const;

    // The neighbours in the documented order: by the node's connection points in order, then by
    // graph order; each once.
    const std::vector<int>& Neighbours(int index);

    // The length of element i of a path, in millimetres: equipment its S225 in metres, plus at an
    // end of a path of two or more the S401 difference to its neighbour on the path; a piece whose
    // part name begins "RT" its S304; anything else 0.
    double ElementLengthMm(const std::vector<int>& path, std::size_t i) const;
    double PathLengthMm(const std::vector<int>& path) const;
    // The element's own part of a length, without the end terms.
    double BaseLengthMm(int index) const;

private:
    struct CellKey {
        std::int64_t x, y;
        bool operator==(const CellKey&) const = default;
    };
    struct CellHash {
        std::size_t operator()(const CellKey& k) const noexcept
        {
            return std::hash<std::int64_t>()(k.x * 73856093 ^ k.y * 19349663);
        }
    };
    static CellKey CellOf(const host::Point3d& p);

    std::vector<RouteElement> m_elements;
    std::unordered_map<std::uint64_t, int> m_indexById;
    std::unordered_map<CellKey, std::vector<int>, CellHash> m_cells;  // element per point
    std::vector<std::optional<std::vector<int>>> m_neighbours;
};

// One route search between two elements of the graph, depth first. With the shortest setting
// every path not shorter than one that reached the same element before is cut, and every branch
// already longer than a whole route; without it the first route found ends the search.
class CableRouteSearch {
public:
    CableRouteSearch(CableRouteGraph& graph, bool shortest, int& callCount);

    // The route from one element to another (both ends included), or empty; the total in mm.
    std::vector<int> Find(int from, int to);
    double BestTotalMm() const { return m_bestTotal; }

private:
    void Search(int node);
    double CurrentLength() const;

    CableRouteGraph& m_graph;
    bool m_shortest;
    int& m_calls;
    int m_target = -1;
    std::vector<double> m_best;
    std::vector<char> m_onPath;
    std::vector<int> m_path, m_result;
    double m_baseSum = 0.0;
    double m_bestTotal = kNoDistance;
};

}  // namespace cableinfo
