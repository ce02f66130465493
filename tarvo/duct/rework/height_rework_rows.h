// What the height rework of a drawn route does differently per engine. One driver (the straight
// piece pass, the fitting pass and their corner, junction, merge and vertical-run rules) serves
// the duct and the flexible duct; each engine hands it one table of these rows: how a part is
// raised, how the pieces at a fitting are found and refitted, which symbol kit rebuilds a route
// point, how a rise fitting is turned over and a vertical run's length written. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::duct {

struct ConnectionRecord;
struct HeightChangeRun;

using TwoLegRebuild = int (*)(const std::wstring& heightText, host::ObjectId fitting,
                              host::ObjectIdList picked, host::ObjectId first,
                              host::ObjectId second, const host::ObjectIdList& listA,
                              const host::ObjectIdList& listB);
using ThreeLegRebuild = int (*)(const std::wstring& heightText, host::ObjectId fitting,
                                host::ObjectIdList picked, host::ObjectIdList sideA,
                                host::ObjectIdList sideB, host::ObjectIdList& listA,
                                host::ObjectIdList& listB);
using TeeAsRiseRebuild = int (*)(const std::wstring& heightText, host::ObjectId tee,
                           host::ObjectIdList picked, std::vector<int> sides,
                           std::vector<host::Point3d> points, host::ObjectIdList pieces,
                           host::ObjectIdList& listA, host::ObjectIdList& listB);

// The rebuild routines answer 0 when they leave nothing for the driver to do and non-zero when
// the fitting is to be raised with the route instead.
struct HeightReworkRows {
    // The part's S401 raised by difference.
    void (*shift)(host::ObjectId part, double difference);
    // The first straight piece of candidates met at point of part; null when none.
    host::ObjectId (*pieceAt)(const host::ObjectIdList& candidates, host::ObjectId part,
                              const host::Point3d& point);
    // The pieces at the part's connection points made to meet it again (listA first).
    void (*refitAt)(host::ObjectId part, const host::ObjectIdList& listA,
                    const host::ObjectIdList& listB);
    // The part recorded for the 3D view as changed, with a refresh.
    void (*record3D)(host::ObjectId part);
    // Before a fitting is reworked: the shared texts of the route it stands in taken from it.
    void (*prepareFitting)(host::ObjectId fitting);
    // The connection record of a fitting (sides 1 list A, 2 list B, 0 none); false when its
    // connection points cannot be read.
    bool (*readConnections)(host::ObjectId fitting, const host::ObjectIdList& listA,
                            const host::ObjectIdList& listB, ConnectionRecord& record);
    // The pairs that set a part's height (S401, and what the engine keeps with it).
    host::StringList (*heightPairs)(host::ObjectId source, const std::wstring& heightText);
    // One piece alone takes the pairs, its notes kept; the attribute write's result.
    int (*moveOnePiece)(host::ObjectId piece, const host::StringList& pairs);
    // The route direction of a straight piece, degrees.
    double (*routeAngle)(host::ObjectId piece);
    // The straight pieces at a symbol's arms (mode 0) or with its companions (mode 1 and 2),
    // split by list.
    void (*collectNeighbours)(int mode, host::ObjectId symbol, const host::ObjectIdList& listA,
                              const host::ObjectIdList& listB, int& countA, int& countB,
                              host::ObjectIdList& legsA, host::ObjectIdList& legsB);
    // The vertical-run symbols and the equipment at a rise fitting's centre.
    void (*findRiserNeighbours)(host::ObjectId fitting, const host::ObjectIdList& listA,
                                const host::ObjectIdList& listB, int& equipmentFound,
                                int& riserFound, host::ObjectId& equipment,
                                host::ObjectIdList& risers);
    // The symbol standing with the fitting: 1 a rise elbow, 2 a standpipe, 3 a riser stretch
    // (the duct's), 0 none.
    int (*centreSymbol)(host::ObjectId fitting, const host::ObjectIdList& listA,
                        const host::ObjectIdList& listB);
    // Two collinear legs at one height become one piece; the fitting goes.
    void (*merge)(host::ObjectId fitting, const host::ObjectIdList& listA,
                  const host::ObjectIdList& listB, const host::ObjectIdList& legsA,
                  const host::ObjectIdList& legsB);
    TwoLegRebuild rebuildCorner;        // a rise elbow whose legs meet: a plain corner
    TwoLegRebuild rebuildRiseElbow;     // a rise elbow rebuilt between two heights
    TwoLegRebuild rebuildCornerAsRise;  // a plain corner between two heights: a rise elbow
    ThreeLegRebuild rebuildTee;         // a standpipe whose legs meet: a plain tee
    ThreeLegRebuild rebuildRiseTee;     // a standpipe rebuilt between heights
    TeeAsRiseRebuild rebuildTeeAsRise;        // a plain tee between two heights: a rise tee
    // The rise fitting over equipment turned over (up 1 when the run now rises from it).
    void (*flipRiseFitting)(int up, const std::wstring& heightText, host::ObjectId fitting,
                            host::ObjectIdList picked);
    // The vertical run's S304 written.
    void (*writeRunLength)(host::ObjectId run, double length);

    // The duct's own: the old and new heights steer its connection searches, a last piece that
    // keeps its height leaves list A for list B, the drawn tee (21) and the riser stretch (23)
    // have their reworks.
    bool levelSearch = false;
    bool handOverKeptLast = false;
    bool drawnTeesAndStretches = false;
};

// The duct's rows (the duct rework's routines).
const HeightReworkRows& DuctHeightRows();

}  // namespace tarvo::duct
