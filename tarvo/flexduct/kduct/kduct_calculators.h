// The flexible-duct engine's fitting calculators for elbows, round reducers and tees. They follow
// the duct engine's calculator contract (fitting_calc_contract.h): arms, sizes and options in;
// code, representation, record and placement out, the groups from the flexible-duct shape
// dispatch (KDuctCore_DrawFittingShape unless the input names another). Arm angles are rounded
// to whole degrees in place. The caller frees out.groups. Main thread only.
#pragma once

#include "tarvo/duct/fitting/fitting_calc_contract.h"

#include <string>

namespace tarvo::duct {
struct HopperMarker;
}

namespace tarvo::duct::flex {

// The engine values the calculators read besides the contract's sizes. In the sizes, set 1
// (w1, h1, d1) is the palette-shown size, set 2 the engine's current size, w3/h3 and w4/h4 the
// run sizes A and B of a branch point.
struct FlexCalcValues {
    FittingCalcInput input;
    double bendRadius = 0.0;
    double endOffset = 0.0;
    bool heightReferenceOffsetSet = false;  // the route's flag: the offset below replaces it
    double heightReferenceOffset = 0.0;
    bool sectionMode = false;  // the document is a linked section drawing
    bool planMode = false;
    bool turnedSection = false;
    int heightReference = 0;  // the palette's 1 top, 2 centre, 3 bottom; 0 no palette
    int branchType = 0;
    int startPartKind = 0;        // 2: the route started from a bend symbol
    bool riseFlag = false;        // the route changes height, size or shape at the current point
    bool alternateElbow = false;  // set only while the alternate side-view elbow runs
    int heightReferenceOverride = 0;  // a caller's fixed height reference; 0 none
    bool verticalRun = false;         // the run is vertical in a section drawing
    double transitionToRound = 0.0;   // the rectangular-to-round transition's offset
    double transitionToRect = 0.0;    // the round-to-rectangular transition's offset

    bool PlanView() const { return !sectionMode || planMode; }
    // The palette's height reference, 3 for rectangular and 2 for round without a palette.
    int HeightReference(bool rectangular) const;
};

// The input of the flexible-duct dispatch around sizes.
FlexCalcValues FlexValues(const FittingCalcSizes& sizes);

// The plan elbow from the directions of its two arms: turn t = a2 - a1 + 180 in [0, 360); up to
// 90 representation 2, from 270 representation 1, anything else refused (-1). kind is the
// construction type (rectangular 0 and 3, round 0-3).
int CalcElbowGeometry(bool rectangular, int kind, double& arm1Deg, double& arm2Deg,
                      const FlexCalcValues& values, FittingCalcResult& out);

// The round reducer "LJD410" between D1 and D2 (refused when equal), construction types 0-3.
int CalcRoundHopperGeometry(int kind, const FlexCalcValues& values, FittingCalcResult& out);

// The tee's caller options.
struct FlexTeeRequest {
    bool rectangular = false;
    bool style = false;        // acute branches and the three-slot records
    int kind = 0;              // construction type 0-3
    bool roundBranch = false;  // "LJD461"
    int teeKind = 0;           // 0, 1, 2
};

// The tee drawn while routing; arm 3 is the arm being drawn. The dispatch's result; -1 when
// refused, 1 when an acute arrangement has no branch angle. A failed dispatch leaves
// representation and placement 0.
int CalcTeeGeometry(const FlexTeeRequest& request, double (&arms)[3], const FlexCalcValues& values,
                    FittingCalcResult& out);

// The side-view elbow on the fixed arms 180 and 270: round representation 4, 6, 5 or 3 by the
// two flags; rectangular 4 (both, rise flag clear), 3 (neither, rise flag clear), else typeIn,
// its sizes by sizeKind. Always 0: a refusal shows as representation 0.
int CalcElbowGeometryEx(bool rectangular, int kind, bool first, bool second, int sizeKind,
                        int typeIn, const FlexCalcValues& values, FittingCalcResult& out);
// The same with the alternate-elbow flag set for the call.
int CalcElbowGeometryAlt(bool rectangular, int kind, bool first, bool second, int sizeKind,
                         int typeIn, const FlexCalcValues& values, FittingCalcResult& out);

// The 45-degree side-view elbow on the fixed arms 180 and 315, refused unless the two given
// angles are equal; representation 6 when exactly one of flag and side is set, else 5. k is the
// size argument. Always 0.
int Calc45ElbowGeometry(bool rectangular, int kind, bool flag, bool side, int k, double angle1Deg,
                        double angle2Deg, const FlexCalcValues& values, FittingCalcResult& out);

// The inclined elbow on the fixed arms 180 and 270: down flag, side flag and arm choice (0-2)
// with the rise flag give representation and sizes; firstSize draws a round one with D1.
// Always 0.
int CalcInclineElbowGeometry(bool rectangular, int kind, bool side, bool down, int armChoice,
                             bool firstSize, const FlexCalcValues& values, FittingCalcResult& out);

// The rectangular reducer "LJD110" (construction types 0 and 3; representation 1 in plan view,
// 5 in a section), the round one as CalcRoundHopperGeometry. mode 1 or 2 takes the given offset
// and length; otherwise the offset follows the alignment (0 centred, 1 the half width
// difference, any other its negative) over 450, and marker (when given) gets the offset, the
// run 138.564064606, their vector's length and direction and, enlarging, the offset as a Y.
int CalcHopperGeometry(bool rectangular, int kind, int alignment, int mode, double givenLength,
                       double givenOffset, const FlexCalcValues& values, FittingCalcResult& out,
                       HopperMarker* marker = nullptr);

// The sideways offset "LJD11E" (construction types 0 and 3), the round one as the round reducer.
// sameSize: both ends take the shown size.
int CalcSModelGeometry(bool rectangular, int kind, bool sameSize, const FlexCalcValues& values,
                       FittingCalcResult& out);

// The transition: round to rectangular "LJD411", rectangular to round "LJD111", centred on the
// side 1-3 when centring. Representation 1, 0 when the dispatch fails.
void CalcSquareCircleGeometry(bool roundToRect, bool centring, int side,
                              const FlexCalcValues& values, FittingCalcResult& out);

// The round elbow turned out of the plane ("LJD420X/Y", "LJD421X/Y"): only an exact 90-degree
// turn either way; the side flag chooses Y. The view number is set from code and representation.
int CalcXYElbowGeometry(bool rectangular, int kind, bool side, bool second, double& arm1Deg,
                        double& arm2Deg, const FlexCalcValues& values, FittingCalcResult& out);

// The round cross "LJD470": four arms 90 degrees apart, construction types 0 and 3.
int CalcCrossGeometry(bool rectangular, int kind, double (&arms)[4], const FlexCalcValues& values,
                      FittingCalcResult& out);

// The round tee turned out of the plane "LJD440X": the three right-angled arrangements only.
int CalcXTeeGeometry(bool rectangular, int kind, bool side, double (&arms)[3],
                     const FlexCalcValues& values, FittingCalcResult& out);

// The joint between two routes "RTTORTM1": the record (D1, D1, 30) and representation 1 for a
// round route, no drawing; always -1.
int CalcRouteJointGeometry(bool rectangular, const FlexCalcValues& values, FittingCalcResult& out);

// The tee placed into a route (the run through 0 and 180, the branch at 270); alongX tells the
// route lies along X. typeIn is the caller's representation for the rectangular styled tees of
// kind 0. Always 0: a refusal shows as representation 0.
int CalcRouteTeeGeometry(const FlexTeeRequest& request, int typeIn, bool alongX,
                         const FlexCalcValues& values, FittingCalcResult& out);

// The tee at a riser on the fixed arms 180, 0 and 270 (the branch the vertical arm 3). Only one
// of the two branch flags may be set: otherwise the inclined elbow is drawn instead (side the
// first flag, down the direction, arm choice 0) and the result is -1. branchKind 1 draws a
// round tee as "LJD461". The dispatch's result; -1 when nothing is drawn.
int CalcRiserTeeGeometry(const FlexTeeRequest& request, bool down, bool firstFlag, bool secondFlag,
                         int branchKind, const FlexCalcValues& values, FittingCalcResult& out);
int CalcRiserDownTeeGeometry(const FlexTeeRequest& request, bool firstFlag, bool secondFlag,
                             int branchKind, const FlexCalcValues& values, FittingCalcResult& out);
int CalcRiserUpTeeGeometry(const FlexTeeRequest& request, bool firstFlag, bool secondFlag,
                           int branchKind, const FlexCalcValues& values, FittingCalcResult& out);

}  // namespace tarvo::duct::flex

// The X/Y view number of the duct engines' round variants by code and representation (0 for
// any other), as the fitting's block drawing reads it.
void KDuctCore_SetXYViewNumber(const std::wstring& code, int representation, int& view);
