// The connection points of one part for a pipe or duct connection: their distances from the
// part's insertion point from its definition table ("#CN" expressions over its 3D parameters),
// from its parameters L or L1 to L4, or from a fitting's own points; placed with the part's
// transform, and the one nearest to a given point chosen. One list per connection of one part.
#pragma once

#include "host/geom/point_vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace kx3d {

class Ckx2dparts;

class CpipeConnect {
public:
    struct _cpt {
        double length = 0.0;
        host::Point3d point;
        bool nearMark = false;
    };

    class _cptlist {
    public:
        // definitionTable: the part's definition table (empty when it has none).
        _cptlist(const Ckx2dparts& part, std::wstring definitionTable)
            : m_part(part), m_table(std::move(definitionTable))
        {
        }

        // The chosen connection point, or the part's insertion point when it has none.
        bool snapToConnectPoint(host::Point3d& point, double height);

        bool readConnectPoints();
        bool lengthsFromParams();
        bool placeConnectPoints();
        int nearestConnectPoint(const host::Point3d& point, double height);
        // "#CN" arithmetic: left to right, no precedence; names are the part's 3D parameters.
        bool evalExpression(std::wstring_view text, double& out) const;

        double bendAngle = 90.0;  // degrees
        std::vector<_cpt> points;

    private:
        const Ckx2dparts& m_part;
        std::wstring m_table;
    };
};

// The token of an expression at pos (blanks before it skipped; pos moves past it); empty at
// the end.
std::wstring_view nextToken(std::wstring_view text, std::size_t& pos);

}  // namespace kx3d
