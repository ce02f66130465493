// The items of the wiring pick-up: one record per wiring piece, raceway or floor duct of the
// drawing (an arc piece gives its middle and its two legs), the equipment the wiring ends on,
// and the neighbour queries the wiring system numbering asks. Module-wide, main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

namespace kxplot {

inline constexpr std::size_t kMaxItemSpecs = 100;

enum WireItemKind : int {
    kWireRoutePiece = 1,  // "RT" block
    kWireRiserSymbol = 2, // "RB" block; its two legs follow it
    kWireRiserLeg = 3,
};

struct WirePickupItem {
    int kind = kWireRoutePiece;
    int number = 0;  // position in the item table
    int active = 1;
    int racewayKind = 0;  // 0 wiring, 1 raceway, 2 floor duct
    host::Point3d start{}, end{};  // z: the piece's height
    std::vector<host::Point3d> lengthPoints;  // the block's marks on the length layer
    host::ObjectId block{};
    std::wstring wireCountName;  // "U-" in front for embedded pieces
    std::wstring linetypeName;
    std::vector<std::wstring> specs;  // at most 100
    std::vector<int> specSystems;     // one system number per spec
    int system = -1;
    int visited = 0;
    int skipped = 0;  // a riser leg absorbed by its symbol
    int tried = 0;    // looked at by a cycle of the remaining-items phase
    int exitEnd = 0;  // 0 the walk leaves through the start, 1 through the end
    int boundary = 0, boundaryEnd = 0;
    int embedded = 0;
    int memberMarker = 0;  // 1 junction item, 2 first item after a junction
    int straight = 0;      // with marker 2: 1 goes on straight, 0 a branch
    int successorType = 0; // 1 single, 2 T junction, 3 cross
    std::array<int, 3> successors{-1, -1, -1};
    // The list columns the item gives its rows (1-3, 5-8, 10-16, 21-24, 27-29) and value 0.
    int value0 = 0;
    std::array<std::wstring, 3> columns1To3{};
    std::array<std::wstring, 4> columns5To8{};  // column 8: the installation text
    std::array<int, 3> columns10To12{1, 0, 0};
    std::array<std::wstring, 2> columns13To14{};
    int column15 = 30;
    std::wstring column16;
    std::array<std::wstring, 4> columns21To24{};
    std::array<std::wstring, 3> columns27To29{L"5", L"", L""};

    const std::wstring& FirstSpec() const;
    bool HasSpec() const { return !specs.empty() && !specs.front().empty(); }
    // Makes the spec the item's only one (its system the item's) and marks the item visited.
    void SetSpec(const std::wstring& spec);
};

struct WireEquipment {
    host::Point3d origin{};
    std::vector<host::Point3d> connectPoints;
};

// An item met at a point: its number and whether its start (1) or its end (0) touched.
struct WireNeighbour {
    int item = 0;
    int startTouched = 0;
};

struct WirePickupState {
    std::vector<WirePickupItem> items;
    std::vector<WireEquipment> equipment;
    std::vector<std::vector<int>> systems;  // item numbers of each system in walking order
    int systemCount = 0;
    bool remainingPhase = false;  // the phase flag: set once the start points are done
};

WirePickupState& WirePickup();

// Rebuilds the items and the equipment list from the program blocks (ids not changed): wiring
// pieces without legend data become items, parts with connection points equipment. Empties the
// header's drawing number and comment (the multiple becomes "1") and gives the image offsets
// their defaults when unset. 0.
int CollectWiringItems(const host::ObjectIdList& blockIds);

// True when the point lies within 0.5 (x and y) of an equipment origin.
bool IsEquipmentOrigin(const host::Point3d& point);

// The active, unvisited items other than `item` with an end at end `end` (0 start, 1 end) of
// it, in table order, less the riser legs their symbol absorbed; atEquipment tells whether that point is an equipment origin.
// The count, or -1 for a bad item or end.
int FindItemNeighbours(int item, int end, std::vector<WireNeighbour>& found, bool& atEquipment);

// The unvisited items with an end at the point, in table order up to the first riser symbol;
// when there are none, those at the connection points of an equipment whose connection lines
// (origin to connection point) pass through the point. The count.
int FindItemsAtPoint(const host::Point3d& point, std::vector<WireNeighbour>& found);

// The wire spec of a wire-count name and linetype in the legend element list (both ignoring
// case); empty when none.
std::wstring LookupLegendSpec(const std::wstring& wireCountName, const std::wstring& linetype);

}  // namespace kxplot
