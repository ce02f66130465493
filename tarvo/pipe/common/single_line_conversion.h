// Turning a generated double-line elbow in a block definition into its single-line symbol: one
// arc of the bend radius or one line between the two connection points, the pipe ends as half
// ellipses on the fine-line layer. Entities on the program's own layers ("_KX_...") are never
// reshaped. Main thread only.
#pragma once

#include <string>

namespace host {
class BlockRecord;
}

namespace tarvo::progparts {

// What one drawing call decided before the conversion.
struct SingleLineSwitches {
    int foldedView = 1;     // the view drawn (1 to 6)
    int requestedView = 1;  // the view asked for
    std::wstring doubleLineCode;  // LJD420, LJD420X, LJD420Y or empty
    double bendRadius = 0.0;      // the first "R2:" value
    bool plain = false;           // the elbow-whisker text is set and not "ON"
    bool whiskerMode = false;
    bool arcRuleOn = true;        // SPROG_ARC_V3456 not "OFF"
    bool eraseEllipses = false;   // the connection-point variant: plain ends are erased, not cut
};

// Runs the conversion passes over the definition (open for write).
void ConvertToSingleLine(host::BlockRecord& record, const SingleLineSwitches& switches);

}  // namespace tarvo::progparts

// The arc rule of views 3 to 6: arcs of views 3 and 6 widened by 45 degrees at each end, the
// ellipse of view 5 halved (and the second connection point moved to where it meets the line
// between the two), arcs and ellipses on the fine-line layer, the first line between the two
// connection points and the other lines erased. 0; -1 when the requested view is not 3 to 6.
int KxceComn_ApplyArcViewRule(host::BlockRecord& record, int foldedView, int requestedView);
