// The water viewport an annotation command works in: the current floating viewport, its clip
// boundary and the frame rotation its boundary record keeps, and the annotation layer that shows
// in that viewport only.
#pragma once

#include "host/db/ids.h"

#include <optional>
#include <string>

namespace kxwater {

struct AnnotationViewport {
    host::ObjectId viewport;
    host::ObjectId boundary;
    double rotationDeg = 0;  // element 1 of the boundary record; 0 without one
};

// The current viewport when it has a clip boundary; none otherwise (not a water viewport).
std::optional<AnnotationViewport> CurrentAnnotationViewport();

// The turn of a leader about its arrow point that shows it unturned in a viewport turned by the
// frame rotation: 360 - r for a positive r, else -r.
double LeaderTurnForRotation(double rotationDeg);

// Creates the annotation layer of the viewport (base, "_", its handle) when missing and makes
// it show in that viewport only. Its name; empty without a working drawing.
std::wstring KeepAnnotationLayer(const std::wstring& base, host::ObjectId viewport);

}  // namespace kxwater
