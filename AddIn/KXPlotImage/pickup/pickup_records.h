// The records of the pipe and duct pick-up: one item record per picked pipe, duct, riser, valve,
// duct device, wiring or cable-rack piece (the fields the list files print), one segment record
// per item for the system walk, pit records of equipment named 桝, the pick-up settings, and the
// add-in-wide pick-up state that holds them from one pick-up output to the next.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace kxplot {

inline constexpr std::size_t kMaxPickupSystems = 3000;
inline constexpr int kMaxWalkSteps = 999;
inline constexpr std::size_t kMaxPitPoints = 50;

// Segment kinds of the system walk.
enum SegmentKind : int {
    kNoSegmentKind = 0,  // wiring and cable racks: never walked
    kPipePiece = 1,
    kPipeRiser = 2,
    kPipePointItem = 3,
    kDuctPiece = 4,
    kDuctRiser = 5,
    kDuctPointItem = 6,
};

struct PickupItem {
    int classCode = 100;  // 200 ducts, 100 otherwise
    std::wstring className;          // 配管項目, ダクト項目, 配線項目, ケーブルラック項目
    std::wstring scaleText;          // empty in item records
    std::wstring constructionClass;  // the SC01 value's name
    std::wstring kindName;           // pipes: the S040 value's name; ducts: STYP
    std::wstring size1, size2, size3;
    std::wstring sc03Name;
    double lengthM = 0.0;
    int quantity = 1;
    int riserMark = 0;  // 0 none, 1 riser, 2 riser in a pipe shaft
    int spareInt = 0;
    std::wstring spareText1;
    std::wstring sc03NameAgain;
    int routeCode = 0;  // 10 pipe, 20 duct, 0 other
    std::wstring spareText2;
    double startX = 0.0, startY = 0.0, endX = 0.0, endY = 0.0;
    std::array<std::wstring, 4> spareTexts3To6{};
    double lowerLevel = 0.0, upperLevel = 0.0;  // millimetres
    std::wstring typeCode;  // "0" pipe piece or riser, "1" valve, "2" duct, "3" device, "4" wiring
    std::wstring spareText7, spareText8;
    double level = 0.0, topLevel = 0.0;
    int outputMark = 1;
    int cappedMark = 0;
    host::ObjectId object{};

    bool IsPointItem() const { return typeCode == L"1" || typeCode == L"3"; }
};

struct SegmentRecord {
    int item = 0;
    int kind = kNoSegmentKind;
    host::Point3d start{};  // z: the lower level
    host::Point3d end{};    // z: the upper level
    std::wstring constructionClass;  // the system name the walk compares at a T
    int visited = 0;
    int link = -1;
    int size = 0;  // size 1 as an integer
};

// A segment as the neighbour finder lists it: a copy of the record with how it was met.
struct JoinedItem {
    int index = 0;  // the segment's number
    SegmentRecord segment;
    int joined = 1;
    int startMet = 0;  // 1 its start met the point, 0 its end
    int atPit = 0;     // 1 met at a pit's origin or found through a pit
};

struct PitRecord {
    int equipmentNumber = 0;
    host::ObjectId entity{};
    host::Point3d origin{};
    std::vector<host::Point3d> connectPoints;
    std::vector<host::Point3d> outlinePoints;  // pairs: the ends of the outline lines
    int shape = 0;  // 1 outline of lines, 2 one circle
    double radius = 0.0;
};

// Section PICKUP of KXPLOTIMAGE.INI as the pick-up reads it.
struct PickupSettings {
    double offsetX = 20.0;        // sheet offset X, paper millimetres
    double offsetYStored = 24.0;  // stored as 594 - (offset Y + 560)
    double correctionX = 0.0, correctionY = 0.0;
    int riserFlag = 1;
    int pipeValveFlag = 0;
    int ductDeviceFlag = 0;
    double wiringShift = 1.0;
    int wiringNoSpecFlag = 0;
    int debugDrawing = 0;
    double debugOffsetX = 0.0, debugOffsetY = 0.0;
};

struct PickupState {
    std::vector<PickupItem> items;
    std::vector<SegmentRecord> segments;
    std::vector<PitRecord> pits;
    std::vector<host::Point3d> equipmentOrigins;
    // Systems: item numbers in walk order and the system each branched from (-1 none).
    std::vector<std::vector<int>> systems;
    std::vector<int> systemParents;
    // The written systems, in writing order.
    std::vector<std::vector<int>> outputOrder;
    // Image mode: copies of the items the drawing list would write, in model coordinates, for
    // the per-layout lists.
    std::vector<PickupItem> imageItemRows;
    PickupSettings settings;
    std::wstring floorName, floorLevel;
    double drawingScale = 1.0;
    host::Point3d frameOrigin{};  // the drawing frame's insertion point: list coordinates start there
    std::wstring drawingNumber, multiple = L"1", comment;  // 図番, 倍数, コメント
    std::wstring outputPath;
    bool imageMode = false;
    bool cancelled = false;  // the pick-up cancel flag: the next raster plot does nothing
    bool pipeDuctPresent = false;
    bool wiringPresent = false;
    bool systemLimitHit = false;  // the abort flag of the system walk
    // The drawing list the route pass leaves open for the wiring rows: written as one file once
    // the wiring pass has appended its rows.
    bool routeRowsWritten = false;
    std::wstring openListText;
    // Plan cells of 1 x 1 drawing units -> the segments with an end in them (joins.cpp).
    std::unordered_map<std::int64_t, std::vector<int>> segmentEnds;
};

PickupState& Pickup();

// Empties the records and the systems of the last pick-up output (settings and mode stay).
void ClearPickupRecords();

}  // namespace kxplot
