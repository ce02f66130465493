// What the 3D steps of a followed drag keep between its notifications: the layer and linetype
// the companion draws its previews in, the blocks a part or equipment step captured, the
// snapshot of the preview that tells a changed part apart, the height entered by mouse and the
// interference marks last drawn.
// Owned by the companion (CKxDrag3D::step3d); reset with the step sets and at each drag start.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class BlockReference;
class Entity;
}  // namespace host

namespace kxdrag3d {

// The 3D blocks a part or equipment step captured, four parallel lists: the definition, where
// its reference stood, its colour index, and a copy of the reference outside the drawing.
struct StepSets {
    host::ObjectIdList definitions;
    std::vector<host::Point3d> insertions;
    std::vector<int> colours;
    std::vector<std::shared_ptr<host::BlockReference>> references;
    double tiltDeg = 0.0;

    bool Empty() const { return definitions.empty(); }
};

// The preview's turns: the slope mode's flag with the palette drawing state last seen and the
// drag's base and snap angles saved while the segment follows the previous piece's line (-1:
// none saved), and the frame of a continuation turned by the previous piece (its second axis,
// the centre it turns about) with the 3D connection points of the turned piece.
struct PreviewTurnState {
    bool slope = false;
    int lastDrawingState = 0;
    bool dragAnglesSaved = false;
    double savedBaseAngle = 0.0;
    double savedSnapAngle = 0.0;
    host::Vector3d axis;
    host::Vector3d secondAxis;
    host::Point3d centre;
    std::vector<host::Point3d> connectPoints;
};

// What the interference marks keep from one preview sample to the next (preview_interference.cpp).
struct InterferenceCache;

struct Drag3dStepState {
    // The 3D layer every preview entity of the companion goes on, and its linetype.
    std::wstring layerName;
    host::ObjectId layerId;
    std::wstring linetype;
    StepSets sets;
    // The drag's preview entities when a step was last asked for.
    std::vector<const host::Entity*> snapshot;
    host::Point3d savedPreviewPosition;
    // Height entry by mouse: the palette's height when the entry began, the height being
    // entered, and ORTHOMODE as it was before.
    double baseHeight = 0.0;
    int heightEntered = 0;
    std::optional<int> savedOrthoMode;
    // Whether the distance readout was shown at the previous sample (the joins' readout).
    bool readoutShownAtPrevious = false;
    // Joins: the colour of the pieces the preview draws (0 the current colour), the last foot
    // point found on the route joined, the copy of the drag's readout dimension (not in the
    // drawing) and the offset that keeps dimensions clear of the piece.
    int joinColour = 0;
    host::Point3d jointPoint;
    std::shared_ptr<host::Entity> dimensionCopy;
    double dimensionOffset = 0.0;
    PreviewTurnState turn;
    // The solids under the cursor and the interference marks the last sample read and made.
    std::shared_ptr<InterferenceCache> interference;
};

}  // namespace kxdrag3d
