// The value records that travel between the checks, the sleeve commands and the dialogs: a
// route piece, a beam, a sleeve and the sleeve-tag settings. Plain values: a copy copies its
// texts, id lists and handles; nothing here owns a drawing object, and an object id stays valid
// only while its drawing (or side database) is loaded.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <string>

namespace host {
class Database;
}

namespace kxta {

// The shape kinds of a route piece and its level modes.
namespace shape {
inline constexpr int kPart = 0;
inline constexpr int kPipe = 1;
inline constexpr int kRoundDuct = 2;
inline constexpr int kRectDuct = 3;
inline constexpr int kRack = 4;
inline constexpr int kConduit = 5;  // conduits and wiring-like pieces
}  // namespace shape
namespace level {
inline constexpr int kHorizontal = 1;
inline constexpr int kVertical = 2;
}  // namespace level

// One route piece as the checks see it.
struct RoutePieceInfo {
    host::ObjectId id;
    host::Point3d start;              // centreline start
    host::Point3d end;                // centreline end
    double verticalLength = 0.0;      // S304; 0 means the whole floor
    double planAngle = 0.0;           // radians
    double width = 0.0;               // S121, or the diameter S120
    double height = 0.0;              // S122, or the diameter S120
    double slope = 0.0;               // S402 (0 for ducts)
    double centreHeight = 0.0;        // S401 (0 when empty)
    double firstLinkHeight = 0.0;     // S401 of the first linked id
    double secondLinkHeight = 0.0;    // S401 of the second linked id
    double insulationThickness = 0.0; // per side
    double sleeveSizeX = 0.0;
    double sleeveSizeY = 0.0;
    int shapeKind = 0;   // 0 part, 1 pipe, 2 round duct, 3 rectangular duct, 4 rack, 5 conduit
    int levelMode = 0;   // 1 horizontal, 2 vertical; for parts from SLEV 1, 2, else 3
    int hitFlag = 0;     // set by the route - equipment check
    std::wstring usageSymbol;      // "P", "M" or "E"
    std::wstring s011;
    std::wstring insulationSpec;   // display text of S467 (pipes) or S458 (ducts)
    std::wstring s020;             // display text of S020 (ducts)
    std::wstring shapeText;        // S016 trimmed: "MARU" round, other non-empty rectangular
    std::wstring sbnm;
    std::wstring s330;
    std::wstring s004;
    std::wstring s015;
    std::wstring s120;             // S120 as text (pipes)
    host::ObjectIdList linkedIds;  // neighbours
    host::ObjectIdList memberIds;
    double pipeOuterDiameter = 0.0;
    double secondAllowance = 0.0;
    int fullHeight = 0;            // 1 when S304 is 0 or empty
};

// One beam as the tests see it.
struct BeamInfo {
    host::ObjectId id;        // the beam object, or the first picked line, or none
    host::ObjectId secondId;  // the second picked line, else none
    double width = 0.0;       // 梁幅
    double depth = 0.0;       // 梁成
    double bottomLevel = 0.0; // the top is bottomLevel + depth
    double outwardAngle = 0.0;
    host::Point3d edge1Start, edge1End;
    host::Point3d edge2Start, edge2End;
    int edgeKind = 0;   // 0 only edge 1 trusted, 1 both edges, 2 AEC beam object
    int material = 1;   // 1 reinforced concrete, 2 or more steel
    int aec = 0;        // 1 only for a beam picked as an AEC beam object
    host::Matrix3d placement;            // of the external drawing holding the beam
    std::wstring sourceName;             // empty for the current drawing
    host::Database* sourceDatabase = nullptr;  // none for the current drawing; not owned
};

// One sleeve, made from a route piece or read back from a sleeve.
struct SleeveRecord {
    double bottomLevel = 0.0;
    double sizeX = 0.0;      // across the route (a round sleeve's diameter)
    double sizeY = 0.0;      // vertical
    double angle = 0.0;      // tag rotation and attribute SLV4, radians
    double beamWidth = 0.0;
    int sleeveType = 0;      // 1 round allowed, 2 rectangular allowed, 3 round not, 4 rect. not
    std::wstring usageSymbol;
    std::wstring s011;
    std::wstring s004;
    std::wstring s015;
    std::wstring s330;
};

// The sleeve-tag settings handed to a body, by value.
struct KXTagParam {
    int writeElevation = 0;   // nonzero: the mounting height is written with the tag
    double textHeight = 0.0;
};

}  // namespace kxta
