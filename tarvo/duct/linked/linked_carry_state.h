// What the carry-over of a drawn duct route into the linked drawing reads and keeps between
// steps: the flags the drag callbacks set around a commit, the palette's last linked object and
// point, and the last object and point of the linked pair. Main thread only; one state, reset by
// the process reset.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::duct {

struct LinkedCarryState {
    // Set by the drag callbacks around a commit.
    bool wholeRoute = false;            // a whole rebuilt route is passed
    bool sizeChange = false;            // in a section drawing the size differs from the palette's
    bool reconstructCommit = false;     // the reconstruct callback runs the commit step
    bool standJoin = false;             // a route is joined from one stand symbol to another
    bool equipmentRiserCommit = false;  // the commit of an equipment riser runs
    // Set by the route reconstruction while it replays a section route whose plan counterparts
    // exist: the mirroring refits those counterparts instead of drawing new ones.
    bool sectionReconstruction = false;
    // The palette's last linked object and point.
    host::ObjectId lastLinkedObject;
    host::Point3d lastLinkedPoint;
    // The height (S401) and length (S304) texts of the previous plan piece, remembered by the
    // level path of a section route's mirroring and emptied by its rising path.
    std::wstring rememberedHeight;
    std::wstring rememberedLength;
    // The last object and point of the linked pair (plan and section drawing).
    host::ObjectId pairLastObject;
    host::Point3d pairLastPoint;
};

LinkedCarryState& LinkedCarry();

// Holds the engine's duct piece mode flag at 0 for the scope: a route replaced for the linked
// drawing takes the plain annotation choices.
class PieceModeCleared {
public:
    PieceModeCleared();
    ~PieceModeCleared();
    PieceModeCleared(const PieceModeCleared&) = delete;
    PieceModeCleared& operator=(const PieceModeCleared&) = delete;

private:
    int m_saved;
};

// Sets the section reconstruction flag for the scope and puts back what it was on every way out,
// so that a replay failing half way leaves later mirroring drawing new counterparts again.
class SectionReconstructionScope {
public:
    SectionReconstructionScope();
    ~SectionReconstructionScope();
    SectionReconstructionScope(const SectionReconstructionScope&) = delete;
    SectionReconstructionScope& operator=(const SectionReconstructionScope&) = delete;

private:
    bool m_saved;
};

// Clears the carry state and the registered routines of linked_seams.h; called by the process
// reset.
void ResetLinkedDrawingState();

}  // namespace tarvo::duct
