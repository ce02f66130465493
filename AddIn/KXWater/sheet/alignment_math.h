// The numbers of one model-space alignment: the turn a picked direction asks for, the scale
// factor against the geometry as first drawn, and the frame record accumulated over the runs.
#pragma once

#include "AddIn/KXWater/app/water_state.h"

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace kxwater {

// The rotation in degrees for a picked direction c (0-360): horizontal -c, vertical 90 - c,
// two-point the smallest turn of -c, 90 - c, 180 - c, 270 - c, 360 - c (the first on a tie).
double TurnForDirection(Direction direction, double c);

// The factor this run scales by: the frame scale, divided by the previous record's scale when
// that record was scaled (field 2 "1"); 0 when it cannot be formed (no scaling then).
double ScaleFactor(const std::wstring& scaleText, const host::StringList* previous);

struct AlignmentRecord {
    double rotation = 0.0;
    host::Vector3d offset{};
};

// The offset and rotation this run leaves in the record: this run's translation expressed in the
// coordinates before the first alignment, added to the previous record's.
AlignmentRecord Accumulate(const host::Vector3d& move, double turn,
                           const host::StringList* previous);

// The record text "%s|%d|%lf|%lf|%lf|%lf".
std::wstring FrameRecordText(const std::wstring& scaleText, int applyScale,
                             const AlignmentRecord& record);

}  // namespace kxwater
