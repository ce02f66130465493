// The contract every fitting calculator follows (elbows, tees, crosses, reducers, offsets,
// transitions, joints; the duct and the flexible-duct engines alike): the arm directions, the
// sizes and the drawing options go in as values, the shape-program code, the representation type,
// the size record and the block rotation come out, and the calculator hands its own copy of the
// record to the fitting shape dispatch for the entity groups. No engine state is read here: the
// engine fills FittingCalcInput from its state before the call. Main thread only.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include <string>

struct KXGroup;

namespace tarvo::duct {

// A member value that tells the shape generator to use its own default.
inline constexpr double kNotGiven = -99999.0;

// Representation types: 1/2 plan view, 3/4 along the fitting's axis, 5/6 side view; 0 no fitting.
inline constexpr int kNoFitting = 0;

// A calculator that rejects its arms or options answers this without calling the dispatch.
inline constexpr int kArmsRejected = -1;

// The current duct sizes: set 1 before the fitting, set 2 after it, 3 and 4 read from a
// connected fitting (-1 when absent).
struct FittingCalcSizes {
    double w1 = 0.0, h1 = 0.0, d1 = 0.0;
    double w2 = 0.0, h2 = 0.0, d2 = 0.0;
    double w3 = -1.0, h3 = -1.0;
    double w4 = -1.0, h4 = -1.0;
};

// What a rebuild of a placed fitting keeps of it.
struct FittingRebuild {
    bool active = false;
    int storedVsNo = 0;
    double storedOffset = 0.0;  // the stored Z2
    std::wstring storedCode;
};

// The drawing options the engine's palette, drag and size dialogs set around a call.
struct FittingCalcOptions {
    bool startedFromPart = false;  // the route drag began on a placed part
    bool inserting = false;        // fittings are being inserted into a drawn route
    bool partTurned = false;       // width and height of that part were already exchanged
    bool joinedRoute = false;      // the new duct was joined to the end of an existing route
    bool customerRvm = false;      // the customer variant RVM
    bool busDuctRoute = false;     // the route being drawn is a bus duct
    bool sameSizeElbow = false;    // the palette's same-size elbow choice
    bool sectionDrawing = false;   // the current document is a section drawing
    bool alternate = false;        // the side-view elbow's alternate size choice
    bool secondOffsetFlag = false;  // the drag's second-offset flag
    bool rvmReducingRule = false;   // the customer variant's reducing rule ("縮小") is chosen
    std::wstring paletteElbowCode;  // empty by default
    std::wstring busDuctElbowCode = L"LJD121K";
    double sideOffset = 0.0;        // the sideways offset of the new duct's axis
    double secondSideOffset = 0.0;  // used while continuing from a part or under the flag
    double slopeAngleDeg = 0.0;     // of the slope record; 0 none
    double paletteElbowAngleDeg = 0.0;  // the palette's explicit elbow angle; 0 none
    double insertingElbowAngleDeg = 0.0;  // the angle of the elbow being inserted; 0 none
    FittingRebuild rebuild;

    // Set while the route drag continues from a placed part (not while inserting).
    bool ContinuingFromPart() const { return startedFromPart && !inserting; }
};

// The shape dispatch a calculator calls: code, representation type, record (read and possibly
// rewritten), out groups; 0 drawn, anything else no groups.
using FittingShapeDraw = int (*)(const std::wstring& code, int type, FittingSizeRecord& record,
                                 KXGroup*& groups);

struct FittingCalcInput {
    FittingCalcSizes sizes;
    FittingCalcOptions options;
    // Null: the duct engine's dispatch (DuctCore_DrawFittingShape).
    FittingShapeDraw draw = nullptr;
};

// What a calculator hands back. groups belongs to the caller, who frees it with KXFreeGroupAll
// on every path (it stays null when the dispatch was not called).
struct FittingCalcResult {
    int result = kArmsRejected;  // the dispatch's result, kArmsRejected without a dispatch
    int type = kNoFitting;
    FittingSizeRecord record{};  // the caller's copy, taken before any dispatch-only change
    std::wstring code;
    double rotationDeg = 0.0;    // in [0, 360); the first arm points along 180 in the fitting
    int xyView = 0;              // the X/Y variant's view number, 0 for the other fittings
    KXGroup* groups = nullptr;
};

// The members a material-2 fitting draws 50 larger, for the dispatch only.
struct EnlargedMembers {
    int count = 0;
    int members[3] = {0, 0, 0};
};

// The last step of every calculator: copies working into out.record, adds the material-2
// allowance to the enlarged members of working (none: no change), then draws out.code in out.type
// from working, which keeps what the dispatch left in it. A failed dispatch sets out.type to
// kNoFitting; out.code and out.record keep what was filled. Returns out.result.
int DispatchFitting(const FittingCalcInput& input, FittingSizeRecord& working,
                    const EnlargedMembers& enlarged, FittingCalcResult& out);

// Material 2 (the insulated duct) is drawn 50 larger than its nominal size.
inline constexpr double kMaterialTwoAllowance = 50.0;
inline constexpr int kInsulatedMaterial = 2;

// Materials 0 to 3 are the codes the fittings know.
constexpr bool IsKnownMaterial(int material)
{
    return material >= 0 && material <= 3;
}

// The rectangular pieces are made only of materials 0 and 3.
constexpr bool IsRectangularMaterial(int material)
{
    return material == 0 || material == 3;
}

}  // namespace tarvo::duct
