// Builds duct route drawings for the duct engine's tests: equipment with ports, duct pieces and
// fittings as block references carrying a rectangular duct's KX_LINK record, KX_ATTR sizes and
// level, KX_DUCTPARA lists, hidden-line outlines and the 3D placement records of pieces.
// SampleDuctRun lays out one run whose answers the tests compute by hand.
#pragma once

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <utility>
#include <optional>
#include <vector>

namespace tarvo_test {

// The KX_LINK record of a rectangular duct part: kind 2, eleven fields, the last the single-line
// mark. "2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|".
std::wstring RectangularDuctLink();

// A line of a hidden-line outline, in block coordinates.
struct OutlineLine {
    host::Point3d from;
    host::Point3d to;
};

class DuctRouteBuilder : public kxcomn_test::RouteDrawingBuilder {
public:
    using RouteDrawingBuilder::RouteDrawingBuilder;

    // Equipment (a "KK" part) at `at` with connection marks at the world ports, KX_LINK kind 0
    // and the attributes given.
    host::ObjectId Equipment(const std::wstring& name, host::Point3d at,
                             const std::vector<host::Point3d>& worldPorts,
                             std::vector<std::pair<std::wstring, std::wstring>> attributes = {});
    // A rectangular duct piece from a to b (width, height, level S401), with the duct link
    // record and KX_CONNECT3D (a and b). Like a piece the palette draws flat, it has no
    // KX_ROTATE3D: that record marks a piece turned in 3D, which the route edits refuse.
    host::ObjectId DuctPiece(const std::wstring& name, host::Point3d a, host::Point3d b, int width,
                             int height, int level);
    // Gives the part a KX_ROTATE3D record (the strings given), as a part turned in 3D carries.
    void TurnIn3D(host::ObjectId part, const host::StringList& rotation = {L"0", L"0", L"0"});
    // A duct fitting at `at` with connection marks at the world ports, the duct link record, the
    // sizes and level as KX_ATTR and the parameter list as KX_DUCTPARA (none when empty).
    host::ObjectId Fitting(const std::wstring& name, host::Point3d at,
                           const std::vector<host::Point3d>& worldPorts,
                           const host::StringList& ductPara, int width, int height, int level);
    // Appends lines on the hidden-line layer to the part's block definition.
    void AddOutline(host::ObjectId part, const std::vector<OutlineLine>& lines);
    // A fitting block at `at` turned by rotationDeg: arm lines on layer "0" from the origin to
    // each arm end, connection marks at the block ports, and (when given) an arc of radius 100
    // about the origin from startDeg to endDeg.
    host::ObjectId ArmFitting(const std::wstring& name, host::Point3d at, double rotationDeg,
                              const std::vector<host::Point3d>& armEnds,
                              const std::vector<host::Point3d>& blockPorts,
                              std::optional<std::pair<double, double>> arcDegs);
    // Appends a line on layer "0" to the part's block definition.
    void AddBlockLine(host::ObjectId part, host::Point3d from, host::Point3d to);
    // Replaces the part's KX_LINK record with the one string given (and "link").
    void SetLink(host::ObjectId part, const std::wstring& record);
    // Replaces the part's KX_DUCTPARA list (removed when empty).
    void SetDuctPara(host::ObjectId part, const host::StringList& items);
    // The sample fan-coil unit FCU-01 of the parts library at `at` with the duct port records of
    // FcuPortRecords (S401 2000, S121 300): ports 1 (+500, 0), 2 (0, +300) and 3 (-500, 0).
    host::ObjectId FanCoilUnit(host::Point3d at = {0, 0, 0});
    // The same unit at (5000, 0) with one port at (5500, 0) whose record SPP1 is spp1.
    host::ObjectId FanCoilUnitWithPort1(const std::wstring& spp1);
};

// The rectangular run (drawing units mm, duct 400 x 300 at level 2500, route group "RTGR00001"
// holding all six parts):
//   fan KK-FAN01 at (0,0): ports (500,0) and (0,300), the first a duct port 150 above the
//     fan's level; outline -500..500 x -300..300
//   piece1 RT-D01 (500,0)-(2000,0)
//   elbow RBL-E01 at (2200,0): ports (2000,0), (2200,200); outline square 2000..2400 x -200..200;
//     KX_DUCTPARA 角エルボ, VsNo 1, 複線角度 0, 複線PG LJD120
//   piece2 RT-D02 (2200,200)-(2200,2000)
//   tee RBT-T01 at (2200,2200): ports (2200,2000), (2200,2400) (free), (2000,2200);
//     KX_DUCTPARA 角T管, VsNo 1, 複線角度 90, 複線PG LJD140
//   branch RT-D03 (2000,2200)-(500,2200)
struct SampleDuctRun {
    host::ObjectId fan, piece1, elbow, piece2, tee, branch;
    host::ObjectId group;
};

SampleDuctRun BuildSampleDuctRun(DuctRouteBuilder& builder);

// Two symbols beside the sample run, 400 x 300 at level 2500: the reducer RBH-H01 at (4000,0)
// with ports (3800,0) and (4200,0), and the riser RBS-S01 at (4000,2000) with its one port there.
struct SampleDuctSymbols {
    host::ObjectId reducer, riser;
};

SampleDuctSymbols BuildSampleDuctSymbols(DuctRouteBuilder& builder);

// The KX_LINK record of a supply-air rectangular duct part, eleven fields: single-line linetype
// and weight ByLayer/18, double-line ByLayer/35, and the single/double flag.
// "2|角ダクト|給気|SA||1|ByLayer|18|ByLayer|35|<flag>|".
std::wstring SupplyDuctLink(bool doubleLine);

// What varies in the switch route.
struct SwitchRouteOptions {
    bool doubleLine = false;  // pieces "RTM-" and every flag 1, else pieces "RT-" and flag 0
    bool lockedTee = false;   // the tee on the locked layer kLockedDuctLayer
    bool busDuct = false;     // every duct part with $BD1 "1"
};
inline constexpr const wchar_t* kLockedDuctLayer = L"DUCT-LOCKED";

// A supply-air duct route for the single/double-line switch (400 x 300 at level 2500, pieces and
// fittings with SupplyDuctLink, fittings with SDNM, all but the fan in route group "RTGR00010"
// in this order):
//   fan     KK-FAN10 at (0,0): port (500,0); KX_LINK kind 0
//   p1      (500,0)-(2000,0)
//   elbow1  RBL-E11 at (2200,0), ports (2000,0), (2200,200); LJD120, VsNo 1
//   p2      (2200,200)-(2200,2000)
//   tee     RBT-T11 at (2200,2200), ports (2200,2000), (2200,2400), (2000,2200); LJD140, VsNo 1,
//           Z1..Z3 0
//   branch  (2000,2200)-(500,2200)
//   p4      (2200,2400)-(2200,4000)
//   reducer RBH-H11 at (2200,4200), ports (2200,4000), (2200,4400); LJD110, 400x300 to 300x300
//   p5      (2200,4400)-(2200,6000), 300 x 300
//   elbow2  RBL-E12 at (2200,6200), ports (2200,6000), (2400,6200); LJD120, VsNo 2
//   p6      (2400,6200)-(4000,6200), 300 x 300
//   riser   RBS-S11 at (4000,6200), one port there; S304 1000 (rises to 3500)
//   p7      (4000,6200)-(5500,6200), 300 x 300 at level 3501
// Pieces are named "RT-0001".."RT-0008" (double-line: "RTM-"), in the order above.
struct SwitchRoute {
    host::ObjectId fan, p1, elbow1, p2, tee, branch, p4, reducer, p5, elbow2, p6, riser, p7;
    host::ObjectId group;
    // Every member of the group, in the group's order.
    host::ObjectIdList Members() const;
    host::ObjectIdList Pieces() const { return {p1, p2, branch, p4, p5, p6, p7}; }
    host::ObjectIdList Parts() const { return {elbow1, tee, reducer, elbow2, riser}; }
};

SwitchRoute BuildSwitchRoute(DuctRouteBuilder& builder, const SwitchRouteOptions& options = {});

// The KX_ATTR items of the fan-coil unit: its number S501 "A01", its level and width, and the
// duct port records. SPP1 is the 7-field layout (division, kind, type, material, size, height
// offset, code), SPP2 the older 6-field one (division, kind, kind word, size, offset, code),
// and SPPX serves port 3, which has no record of its own.
//   SPP1 "D,角ダクト,一般,低圧,亜鉛鉄板,400x300,500,D"    port height 2500
//   SPP2 "D,丸ダクト,一般,一般,200,S401*0.5,E"             port height 3000, with a riser
//   SPPX "D,丸ダクト,フレキ,フレキ,アルミ,250,S121+100,D"  port height 2400
std::vector<std::pair<std::wstring, std::wstring>> FcuPortRecords();

}  // namespace tarvo_test

namespace tarvo_test {

// What varies in the inclined-elbow run.
struct InclineElbowOptions {
    bool round = false;       // 丸エルボ D 300 (S016 "MARU"), else 角エルボ 400 x 300
    double angleDeg = 45.0;   // A2
    int direction = 5;        // VsNo: 5 rises along 複線角度 0, 6 falls back along 180
    std::wstring link;        // the elbow's KX_LINK when not empty, else SupplyDuctLink(true)
};
// A level double-line piece "RTM-0021" that ends at the inclined elbow "RBL-E21" at (2000,0)
// (ports 200 either side along the run; the run leaves along +x for VsNo 5, along -x for 6),
// both with S401 2500, SELV 2600, SFLN "1FL" and SELD "FL+2500", in route group "RTGR00020".
struct InclineElbowRun {
    host::ObjectId piece, elbow;
    host::ObjectId group;
};
InclineElbowRun BuildInclineElbowRun(DuctRouteBuilder& builder,
                                     const InclineElbowOptions& options = {});

}  // namespace tarvo_test
