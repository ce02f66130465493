// The one way every plan symbol of a duct route point becomes a block: a fresh definition named
// from the symbol's prefix, filled by the symbol's geometry and parameter writer, and a
// reference to it at the route point that is in no database, with the display-factor scale and
// the rotation, and the arm ends brought into drawing coordinates. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace host {
class BlockRecord;
class BlockReference;
}  // namespace host

namespace tarvo::duct::symbols {

// The counter width of symbol block names (RBS-17, else RBS-170001 and on).
inline constexpr int kSymbolNameWidth = 4;
// Arm ends nearer than this to the insertion point are not turned with the reference.
inline constexpr double kArmEndTurnTolerance = 0.01;

// Draws the symbol into the new definition (open for write, origin (0, 0, 0)), fills the arm
// ends in block coordinates, runs the parameter writer, and returns the rotation to give the
// reference in degrees.
using SymbolFill = std::function<double(host::BlockRecord& record)>;

struct SymbolBlockRequest {
    std::wstring_view prefix;
    host::Point3d insertion;
    // Scale the reference and the arm ends by the display factor (when it is not 0).
    bool scaleByDisplayFactor = false;
    // Turn the arm ends farther than kArmEndTurnTolerance from the insertion point about it by
    // the reference's rotation.
    bool turnArmEnds = false;
    // Round the rotation to a whole degree (360 taken off once) rather than to three decimals.
    bool wholeDegreeRotation = false;
    // The arm ends handed back: each is set to the block origin before the fill runs (so one the
    // geometry leaves alone comes back as the insertion point), then scaled and moved.
    std::span<host::Point3d* const> armEnds;
};

// The request of a symbol with that prefix at the insertion point, scaled by the display factor
// where asked, handing back the arm ends; turning them is the caller's to ask.
SymbolBlockRequest SymbolRequest(std::wstring_view prefix, const host::Point3d& insertion,
                                 bool scaleByDisplayFactor,
                                 std::span<host::Point3d* const> armEnds);

// The steps in order: a free name (hostutil::FreeBlockName), the definition added to the working
// drawing's block table, the fill, a reference at the insertion point (rotation 0, scale 1), its
// scale and rotation (rounded to three decimals or a whole degree), the arm ends scaled, moved by
// the insertion point's x and y and turned where asked. 0 with the reference in out (the
// caller's, not in any database). -1 when no name is free, there is no block table to write to,
// or the reference cannot be made: out is then left as it was and no new definition stays
// behind. A fill that throws leaves no new definition behind either; the exception goes on to
// the caller.
int MakeSymbolBlock(std::unique_ptr<host::BlockReference>& out, const SymbolBlockRequest& request,
                    const SymbolFill& fill);

}  // namespace tarvo::duct::symbols
