// The wiring rows of the pick-up list: one row per item and wire spec, grouped by system,
// straight runs of one spec joined, the rows of further specs laid beside the first with mitred
// corners, and the rows written after the route rows (or after a header of their own).
#pragma once

#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace kxplot {

struct WirePickupRow {
    int item = 0;
    int system = 0;     // the system of the row's spec
    int specIndex = 0;  // 0 for the item's first spec
    std::wstring spec;
    host::Point3d start{}, end{};
    int exitEnd = 0, memberMarker = 0, straight = 0;
    int direction = 0;  // set when a run was joined against the row's own direction
};

std::vector<WirePickupRow>& WiringRows();
// Empties the rows and the rows kept for the per-layout lists.
void ClearWiringRows();

// Image mode: a written row kept for the per-layout lists instead, its ends (shifted beside its
// run) in model coordinates and the length of the whole run in metres.
struct ImageWiringRow {
    int item = 0;
    std::wstring spec;
    host::Point3d start{}, end{};
    double lengthM = 0.0;
};
std::vector<ImageWiringRow>& ImageWiringRows();

// Whether a row has a neighbour of the same spec at its end `end` (0 start, 1 end); the found
// row's position and spec index.
bool FindAdjacentRow(int end, int row, int& found, int& foundSpecIndex);

// The line of a row shifted beside its run: shift x scale x spec index to the right of its
// direction (to the left with the direction flag).
void ShiftedRowLine(const WirePickupRow& row, double distance, host::Point3d& start,
                    host::Point3d& end);

// Builds and writes the rows of the numbered systems to the list at path: after the rows the
// route pass left open, or after the two header lines written here. 0; -1 when the file could
// not be written. In image mode (without the debug switch) the rows are kept instead and
// nothing is written.
int WriteWiringPickupRows(const std::wstring& path);

// Forgets the list the route pass left open (nothing is written).
void DiscardOpenList();

}  // namespace kxplot
