// The walks of the customer build's automatic and manual wire setting over a wiring network,
// kept apart from the drawing: the network is a list of pieces with their kinds and connection
// points, and what the walks write goes through a writer the command binds to the drawing.
// Both walks keep the pieces and points of the current path, so a network with a loop ends.
#pragma once

#include "host/geom/point_vector.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace owirebundle {

struct NetPiece {
    int routeKind = 3;             // 0 equipment, 3 wiring
    int partClass = 1;             // 0 equipment, 1 route, 2 fitting, 3 symbol
    bool passThrough = false;      // equipment that lets the search go on (not a panel)
    bool junction = false;         // a junction symbol
    bool wiringEquipment = false;  // equipment written at a route's far end
    std::wstring partNumber;       // the panel number of equipment; empty for none
    std::vector<host::Point2d> points;
};

struct WireNetwork {
    std::vector<NetPiece> pieces;
    double tolerance = 1e-6;
    // Pieces other than except, of route kind 0 or 3, with a connection point near point, in
    // piece order. The first call after pieces were added indexes the points on a grid.
    std::vector<int> Touching(const host::Point2d& point, int except) const;

    // The grid cell of a point and the nine cells around it; a point near another lies in one
    // of the nine cells around it.
    std::array<std::uint64_t, 9> CellsAround(const host::Point2d& point) const;
    std::uint64_t CellOf(const host::Point2d& point) const;

private:
    void Index() const;
    double CellSize() const;
    mutable std::unordered_map<std::uint64_t, std::vector<int>> m_cells;
    mutable std::size_t m_indexed = 0;  // pieces indexed; another count indexes again
};

// What the walks read from and write to the drawing and the pattern editor.
class WalkWriter {
public:
    virtual ~WalkWriter();
    // Writes one wire of the row onto the piece (automatic mode); false on failure.
    virtual bool WriteRow(int piece, int row) = 0;
    virtual std::wstring PanelLink(int piece) = 0;
    virtual void SetPanelLink(int piece, const std::wstring& text) = 0;
    // The row's panel or load name.
    virtual std::wstring PanelName(int row) = 0;
    // The ticked row whose panel names equal the given ones; none when there is none.
    virtual std::optional<int> RowForPanels(const std::wstring& names) = 0;
};

// Pass 1 from every panel whose part number names a row, then pass 2 from every junction
// symbol whose collected panel names name a row, each searching its way to the end piece and
// writing the row onto the path on the way back.
void AutoSetWires(const WireNetwork& network, int endPiece, WalkWriter& writer);

// The pieces and connection points of the walk's current path. A piece or point met again
// closes a loop, and the walk does not go that way.
class WalkPath {
public:
    WalkPath(const WireNetwork& network, int source);
    bool HasPiece(int piece) const;
    bool HasPoint(const host::Point2d& point) const;
    // Puts a piece and the point it was reached at on the path; Pop takes the last off.
    void Push(int piece, const host::Point2d& point);
    void Pop();

private:
    const WireNetwork& m_network;
    std::vector<char> m_onPath;  // per piece
    std::vector<std::pair<int, host::Point2d>> m_steps;
    std::unordered_map<std::uint64_t, std::vector<host::Point2d>> m_points;
};

// The search of one row from a point of the piece it comes from; true when the end piece was
// reached. path holds the current path, the source piece included.
bool SearchPathFromSource(const WireNetwork& network, int endPiece, const host::Point2d& point,
                          int from, int row, bool equipmentPassed, bool junctionPassed,
                          const std::wstring& panelText, WalkWriter& writer, WalkPath& path);

// The pieces the manual setting writes from a picked piece: every wiring piece or wiring
// equipment of part class 0-2 reachable from its connection points, not going on past
// equipment; in walk order, each once.
std::vector<int> ManualSetReach(const WireNetwork& network, int picked);

}  // namespace owirebundle
