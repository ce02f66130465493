// The connection points of one part for a pipe or duct connection: their distances from the
// part's insertion point from its definition table ("#CN" expressions over its 3D parameters),
// from its parameters L or L1 to L4, or from a fitting's own points; placed with the part's
// transform, and the one nearest to a given point chosen. One list per connection of one part.
#pragma once

#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class BlockReference;
class Database;
}  // namespace host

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

    // The connector of one straight piece for one call of connect (connect/): it recomputes
    // where the piece's straight body starts, how long it is and in which direction and slope it
    // runs so that it meets the 3D bodies of its neighbours, and writes that into the piece's
    // record. The neighbours' 3D block references are opened for read while it lives and are
    // only measured.
    CpipeConnect(host::Database* database, Ckx2dparts* piece);
    ~CpipeConnect();
    CpipeConnect(const CpipeConnect&) = delete;
    CpipeConnect& operator=(const CpipeConnect&) = delete;

    // True when the piece record was recomputed; false keeps the piece's first-pass model.
    bool connect();
    bool connectRoundPiece();
    bool connectPiece();
    bool connectLevelPiece();
    bool connectRackPiece();
    bool connectLevelRackPiece();
    bool loadNeighbour(int end);
    bool riserEnds();
    bool solidEndPoint(const host::BlockReference& block, const host::Point3d& a,
                       const host::Point3d& b, host::Point3d& out, int end);
    bool verticalEndPoint(const host::BlockReference& block, const host::Point3d& a,
                          const host::Point3d& b, host::Point3d& out, int end);
    bool isRiserSymbol() const;
    static bool samePlanPosition(const host::Point3d& a, const host::Point3d& b);
    void applyPiece(const host::Point3d& start, double length, double angle, double slope,
                    bool rackKey);
    // The first reference of the part's 3D block of the current run, opened for read.
    host::Opened<host::BlockReference> find3dBlock(const std::wstring& handle) const;
    static bool parseNumber(const std::wstring& text, double& out);

    const host::Point3d& start() const { return m_ends[0]; }
    const host::Point3d& end() const { return m_ends[1]; }

private:
    enum class Load { NotTried, Loaded, Failed };
    bool moveOntoNeighbour(int end, double height, bool equipmentOnly);
    bool elbowOffset(int end, double dz, host::Point3d& offset) const;

    host::Database* m_database = nullptr;
    Ckx2dparts* m_piece = nullptr;
    std::array<std::optional<host::Opened<host::BlockReference>>, 2> m_blocks;
    std::array<std::unique_ptr<Ckx2dparts>, 2> m_neighbours;
    std::array<Load, 2> m_loads{Load::NotTried, Load::NotTried};
    std::array<host::Point3d, 2> m_referenceEnds;
    std::array<host::Point3d, 2> m_ends;  // P0 and P1
};

// The token of an expression at pos (blanks before it skipped; pos moves past it); empty at
// the end.
std::wstring_view nextToken(std::wstring_view text, std::size_t& pos);

}  // namespace kx3d
