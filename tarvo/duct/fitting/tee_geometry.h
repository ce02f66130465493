// The tee calculator: from three arm directions, whether they form a tee the shape library draws,
// which arm is the run and which the branch, the side, the shape-program code, the sizes of the
// three ends and the block rotation; then the fitting shape dispatch. Main thread only.
#pragma once

#include "tarvo/duct/fitting/fitting_calc_contract.h"

namespace tarvo::duct {

// A route piece a rebuild records beside the fitting: its width (S121), height (S122) and centre
// height (S401 plus half the height).
struct RebuildPiece {
    double width = 0.0, height = 0.0, centre = 0.0;
};

// What a rebuild keeps of a tee beyond the common rebuild record.
struct TeeRebuild {
    RebuildPiece pieces[2];
    int storedFittingKind = 0;      // 20401, 20203, 30203, 30401 ...
    int storedLevelChangeKind = 0;
    double storedSizes[6] = {};     // W1, H1, W2, H2, W3, H3 of the stored list
    double storedBranchOffset = 0.0;  // member 9 of a stored LJD141
    double storedSideOffset = 0.0;    // member 7 of a stored LJD140 or LJD14A
    double storedMember10 = 0.0;
};

// The options of a tee beside the common calculator input, filled by the engine from its state.
struct TeeOptions {
    bool rectangular = false;
    int split = 0;             // 0 a direct branch, any other value a split
    int material = 0;          // 0-3; 2 drawn 50 larger
    bool roundBranch = false;  // a rectangular tee with a round branch (LJD461)
    int teeKind = 0;           // 0, 1 or 2
    int teeStyle = 0;          // round tees: 0 LJD440, other LJD461
    int heightReference = 3;   // the palette's height reference, 1-based
    int startPieceKind = 0;    // 2: the drag started from an elbow symbol, 10 from a hopper symbol
    int connectedType = 0;     // the representation type of the fitting the drag started from
    // The drag's two recorded bottom and top levels (customer variant RVM).
    double bottomLevel1 = 0.0, bottomLevel2 = 0.0;
    double topLevel1 = 0.0, topLevel2 = 0.0;
    // The drag's recorded branch side offset and vertical offsets E1 and E3 after a hopper symbol.
    double hopperOffset = 0.0;
    double hopperE1 = 0.0, hopperE3 = 0.0;
    double storedThirdHeight = 0.0;  // of the fitting being rebuilt
    // The air flows of the arms (S100 of the two connected pieces, A and B, and of the new one,
    // C); the split tees record two of them under the customer variant or with quantityWind
    // (the option QUANTITYWIND).
    bool quantityWind = false;
    double airFlowA = 0.0, airFlowB = 0.0, airFlowC = 0.0;
    TeeRebuild rebuild;               // read only in rebuild mode
    // In rebuild mode, what the tee being replaced keeps of its record (code, type and angle of
    // the new tee), applied before the shape is drawn; none outside a fitting rework.
    void (*keepReplacedValues)(const std::wstring& code, int type, double angleDeg,
                               FittingSizeRecord& record) = nullptr;
};

// Where a split tee lies: its side, the position code of the caller's third arm and the branch
// angle.
struct SplitTeePlace {
    int side = 0;
    int a = 0;
    double v = 90.0;
    int config = 0;   // right-angle configuration 1-3, 0 for a lateral
    int lateral = 0;  // lateral case 1-6, 0 for a right angle
};

// Members 0-21 of a split tee (LJD150 when rightAngleCode, else LJD140): the sizes of its three
// ends, the vertical offsets, the branch span and the split lengths.
void FillSplitTeeRecord(const FittingCalcInput& input, const TeeOptions& tee,
                        const SplitTeePlace& place, bool rightAngleCode, FittingSizeRecord& record);

// Under the customer variant: the elbow radius (member 12) and the branch length (member 8) of
// a split tee (LJD140) from its first width (member 0), the second width (2), the third width
// and height (4, 5), the branch side offset (7) and the air flows of members 19 and 20, which
// share the first width between the outlets (by the outlet widths when both are 0); the
// reducer behind the elbow keeps the third height at both ends. Without the variant nothing
// changes.
void RewriteSplitTeeForRvm(bool customerRvm, bool reducingRule, FittingSizeRecord& record);

}  // namespace tarvo::duct

// Rounds the three arm angles in place to three decimals and fills out: the dispatch's result, or
// -1 without a dispatch when the arms form no tee or the material code is outside 0-3, and 1 when
// a lateral's branch angle cannot be found. A failed dispatch leaves the side and the rotation at
// 0 (the round LJD461 keeps both). The caller frees out.groups.
int DuctCore_CalcTeeGeometry(const tarvo::duct::FittingCalcInput& input,
                             const tarvo::duct::TeeOptions& tee, double (&arms)[3],
                             tarvo::duct::FittingCalcResult& out);
