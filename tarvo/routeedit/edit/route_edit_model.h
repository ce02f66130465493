// The model of one route edit: every route piece that moves or stretches and every part that
// moves, each as a record, and the ids of all of them. The main edit and the parallel-wiring
// builder fill it; the drag functions read and change it; it lives for one edit and owns its
// records. Fields that only later drag steps use join the records with those steps.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tarvo::routeedit {

// An index or connection-point number that is not set.
inline constexpr unsigned kNoRecordIndex = 0xffff;

// A route piece of the edit. Zero at creation; the builders set what they know.
struct RouteEditPiece {
    int group = 0;              // a stretched piece follows the moving record of the same number
    unsigned previewIndex = 0;  // its preview copy's index in the drag
    int type = 0;  // 1 moves whole, 2 stretches (the end at a moved part follows), 0 unset
    host::ObjectId piece;
    std::array<host::Point3d, 2> ends{};  // its first and second connection point before the drag
    unsigned startPart = 0;  // index in the model's parts at each end (kNoRecordIndex none)
    unsigned endPart = 0;
    unsigned startPartPoint = 0;  // that part's connection-point number at the piece
    unsigned endPartPoint = 0;
    unsigned startEnd = 0;  // the piece's own connection-point index at that end (0 or 1)
    unsigned endEnd = 0;
    std::int64_t relinkMark = 0;   // -1 on the moving piece once the run edit re-links it
    host::Point3d referencePoint;  // origin plus pick offset of the moving piece
    host::ObjectId equipment;      // the equipment one of its ends touches (null none)
    unsigned equipmentPoint = 0;   // the equipment's connection-point number there
    unsigned equipmentEnd = 0;     // which end touches it: 0 first, 1 second
    int bothEndsLinked = 0;        // non-zero: with both ends linked, both follow their parts
    int anchorEnd = 0;  // which link the piece's position follows then: 0 first, 1 second
    int runSide = 0;    // the riser run edit's side value (0 outside it)
    int runKind = 0;    // the riser run edit's kind value (0 outside it)
    std::array<std::uint8_t, 2> mirroredEnds{};  // the drag mirrored the part at end 1 / 2
    // The riser fitting beyond a plan elbow at the piece's start, then at its end: flag 1 when
    // one was followed (also on the piece between elbow and riser), the fitting and its position,
    // the direction from the elbow to it (degrees), that minus the direction to the moving
    // piece's far end, the elbow and the piece between.
    int startRiserFlag = 0;
    host::ObjectId startRiser;
    host::Point3d startRiserPoint;
    double startRiserAngle = 0.0;
    double startRiserTurn = 0.0;
    host::ObjectId startRiserElbow;
    host::ObjectId startRiserPiece;
    int endRiserFlag = 0;
    host::ObjectId endRiser;
    host::Point3d endRiserPoint;
    double endRiserAngle = 0.0;
    double endRiserTurn = 0.0;
    host::ObjectId endRiserElbow;
    host::ObjectId endRiserPiece;
    host::ObjectId settleAnchor;  // settling equipment: the equipment the piece is tied to
    int settleAtStart = 0;        // non-zero: that equipment sits at the piece's first end
    int hasStartCandidate = 0;    // the first end offers the drag a snap point
    int startChosen = 0;          // the drag's snap chose the first end
    host::Point3d startCandidate;
    int hasEndCandidate = 0;  // the second end offers the drag a snap point
    int endChosen = 0;        // the drag's snap chose the second end
    host::Point3d endCandidate;
    host::Point3d dragOrigin;  // its insertion point, read at the drag's first sample
    int dragOriginKnown = 0;
    int previewStretched = 0;  // the drag reshaped its preview away from the piece's own shape
};

// A part of the edit that moves: fitting, symbol or equipment.
struct RouteEditPart {
    unsigned group = 0;
    unsigned previewIndex = 0;
    int pointSource = 0;  // 1 the insertion point, 2 the position relative to the picked part
    host::ObjectId part;
    std::int64_t reserved[2] = {0, 0};
    int connectCount = 0;
    std::vector<host::Point3d> movedPoints;    // connection points as the drag moves them
    std::vector<host::Point3d> initialPoints;  // connection points before the drag
    std::vector<unsigned> flags;               // per-part flags of the drag functions
    host::Point3d referencePoint;
    unsigned movingPiecePreview = 0;  // preview index of the moving piece of the same step
    int routeKind = 0;                // KX_LINK route kind, -1 none
    unsigned linkKind = 0;            // duct: second-to-last KX_LINK field
    // Its bend: a duct elbow's arm-angle gap, a wiring or rack elbow's bend angle.
    double armGap = 0.0;
    int symbolKind = 0;  // part class (short class for route kind 3); -1 without route kind
    std::array<double, 3> scale{};
    std::array<std::uint8_t, 2> mirrorFlags{};
    std::array<double, 2> mirrorAxisAngles{};  // each end's mirror line, whole degrees below 180
    std::array<host::Matrix3d, 2> transforms{};
    host::Point3d lastPoint;
    host::ObjectId equipment;  // the equipment its insertion point lies on (null none)
    int equipmentPoint = -1;   // the equipment's connection-point number there
    int ownPoint = -1;         // its own connection-point number there
    int runPair = 0;  // the riser run edit's pair value: a stretched piece takes the other point
    // What the edit's set-up changed on the real part, put back when the drag is cancelled: 1 or
    // 2 its rotation, 3 or 4 its position and rotation, other values nothing.
    int runMode = 0;
    double savedRotation = 0.0;  // degrees
    host::Point3d savedPosition;
    int runKind = 0;  // the riser run edit's kind value (0 outside it)
    int takeOtherEnd = 0;  // non-zero: a piece tied to this two-point part follows its other end
    host::Point3d dragOrigin;       // its insertion point, read at the drag's first sample
    double slideAngle = 0.0;        // the direction it slides in for the reference below
    double slideReference = -1.0;   // the moving piece's angle it was worked out for (-1 none)
    double runTurn = 0.0;  // degrees the riser run edit turned the part by (90 or 270; 0 none)
    int runEndMark = 0;    // the riser fitting's part type when the moving piece ends at it
    double runAngle = 0.0;  // on the elbow copy: the chosen elbow's direction into its corner
};

struct RouteEditModel {
    std::vector<std::unique_ptr<RouteEditPiece>> pieces;
    std::vector<std::unique_ptr<RouteEditPart>> parts;
    host::ObjectId anchor;       // route group of the edited route
    host::ObjectIdList members;  // every entity of the model in record order, then the extras
    std::array<std::vector<void*>, 2> extraLists;
    // The entities the edit made invisible while their previews stand in for them; exactly
    // these are shown again when the drag ends, whichever way.
    host::ObjectIdList hiddenMembers;

    RouteEditModel() { members.reserve(8); }
};

}  // namespace tarvo::routeedit
