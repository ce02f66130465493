// Which objects of the drawing are wiring and where circuits begin: the candidates and their
// counts by route kind, the circuit starts (route-end symbols and distribution boards), and the
// wiring walk records of pieces and parts that the circuit walk and the pick-up output read.
// Main thread only; the record lists are add-in-wide.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

namespace kxplot {

inline constexpr std::size_t kMaxWireSpecs = 100;
inline constexpr std::size_t kMaxExtraPoints = 50;

// Plan coincidence: x and y each differ by less than 0.5 drawing units; heights are ignored.
bool SamePlanPoint(const host::Point3d& a, const host::Point3d& b);

// One record of the wiring piece list or the wiring part list. Fields marked "walk" are the
// circuit walk's to fill.
struct WiringWalkRecord {
    int shape = 1;      // pieces: 1 straight, 2 arc middle, 3 arc end; parts: 1
    int arcMiddle = 0;  // 1 for the middle segment of an arc piece
    int index = 0;      // running number in its own list
    int circuitNumber = 0;  // walk
    int recordClass = 1;    // 1 wiring piece, 2 part
    int circuitColour = 0;  // walk
    int junctionRole = 0;   // walk: 0 ordinary, 1 branch record, 2 first record after a branch
    int junctionMark = 0;   // walk
    std::wstring note;
    std::wstring wireCountText;  // possibly with the "U-" prefix; empty for parts
    std::wstring linetype;       // mapped line type; empty for parts
    int reservedNumber = -1;
    std::vector<std::wstring> wireSpecs = std::vector<std::wstring>(kMaxWireSpecs);
    std::vector<int> wireSpecCircuits = std::vector<int>(kMaxWireSpecs, -1);
    std::vector<int> wireSpecMarks = std::vector<int>(kMaxWireSpecs, 0);
    int wireSpecCount = 0;
    host::ObjectId object{};
    std::vector<int> successors = std::vector<int>(kMaxWireSpecs, 0);     // walk
    std::vector<int> successorEnds = std::vector<int>(kMaxWireSpecs, 0);  // walk
    int successorCount = 0;                                                    // walk
    host::Point3d start{}, end{};            // for pieces both at the start height S401
    host::Point3d drawnStart{}, drawnEnd{};  // the piece's own drawn ends
    std::vector<host::Point3d> extraPoints = std::vector<host::Point3d>(kMaxExtraPoints);
    int connectPointCount = 0;  // parts: extra points used
    int used = 0;               // walk
    int arcEndUsed = 0;         // walk
    int matchedEnd = -1;        // walk
    int movedEnd = 0;           // walk: 1 the start, 2 the end moved onto a part
    int riserEnd = 0;  // pieces: ends on a riser or protruding conduit; parts: is one
    int racewayKind = 0;  // 0 wiring, 1 raceway, 2 floor duct
    // The pick-up item fields, in their order.
    int pickupInt0 = 0;
    std::array<std::wstring, 6> pickupTexts1{};
    std::wstring constructionCategory;  // "ろしゅつ" for raceways and floor ducts
    double lengthM = 0.0;
    std::array<int, 3> pickupInts2{1, 0, 0};
    std::array<std::wstring, 2> pickupTexts3{};
    int pickupInt4 = 30;
    std::wstring pickupText5;
    double planStartX = 0.0, planStartY = 0.0, planEndX = 0.0, planEndY = 0.0;
    std::array<std::wstring, 4> pickupTexts6{};
    double startHeight = 0.0, endHeight = 0.0;  // S401
    std::wstring systemCode;  // parts "1", "3", "5" by S501; wiring pieces "5"
    std::array<std::wstring, 2> pickupTexts7{};
    double heightA = 0.0, heightB = 0.0;  // S401, S401
    int pickupInt8 = 0;
};

struct WiringRecordLists {
    std::vector<WiringWalkRecord> pieces;
    std::vector<WiringWalkRecord> parts;
    double pickupOffsetX = 0.0;  // オフセットX of section PICKUP (the plot command reads it)
    double pickupOffsetY = 0.0;  // オフセットY
};

WiringRecordLists& WiringRecords();

// A circuit start: an object with one plan point (an object may appear once per point).
struct CircuitStart {
    host::ObjectId object{};
    host::Point3d point{};
};

// Every block reference of db's model space with KX_LINK data, less kinds other than 3 that
// carry KX_REPORT, kind 3 that carries KX_WIREHANREI, and those on layers that are off, frozen
// or unknown. 0 when the drawing had any block reference with KX_LINK data, else 1.
int CollectWiringCandidates(const host::Database& db, host::ObjectIdList& ids);
// Counts kind 3 (and kind-1 raceways and floor ducts) as wiring, kind 2 and other kind 1 as
// other; takes the list over and empties it.
void CountRouteKinds(host::ObjectIdList& ids, int& other, int& wiring);
// Route-end symbols with one connection point and distribution boards of the board-name list.
// 0 when a start was added; 1 when none was or the drawing has no program block reference.
int CollectCircuitStarts(const host::Database& db, std::vector<CircuitStart>& starts);
// Fills the two record lists from the candidates; takes the list over and empties it. 0.
int BuildWiringRecords(host::ObjectIdList& ids);
// The five characteristic points of an arc piece (tangent ends A1, Q1, Q2, A2 and the insertion
// point); 0, or -1 when the object is no "RB" block reference with an arc or its tangents are
// parallel.
int GetBendSymbolPoints(host::ObjectId id, std::array<host::Point3d, 5>& points);
// 0 with the position (block coordinates) when the block definition holds exactly one point on
// "_KX_CONNECT"; -1 otherwise.
int GetSingleConnectPoint(host::ObjectId blockDefinition, host::Point3d& point);

}  // namespace kxplot
