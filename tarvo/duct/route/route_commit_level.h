// The level (S401) a committed route object takes and where its elevation items come from: the
// rule is chosen by what is still to be committed in the drag (reducers, transitions, risers,
// tee-D, 45-degree symbols, offsets) and by the two-step offset. Pure decisions; the commit's
// records step writes the result. Main thread only.
#pragma once

#include "tarvo/duct/route/route_commit_summary.h"

namespace tarvo::duct {

enum class CommitLevelRule {
    Last,     // follows the last piece unless the object starts a run of its own
    Offset,   // the palette's centre, or the middle of a two-step offset
    Mixed,    // reducer, transition or tee-D runs
    Slope,    // the sloped piece of a two-step offset
    General,  // anything else
};

// The first matching rule: a reducer or transition with risers L, without M; risers L; tee-D M;
// 45-degree symbols L in a two-step offset, else O; through risers O; an offset L; a piece of a
// two-step offset the slope rule; else the general rule. fortyFiveCount is the count as it stands
// (the rules take one off it as they use a 45-degree symbol).
CommitLevelRule ChooseCommitLevelRule(const RouteCommitSummary& summary, int fortyFiveCount,
                                      bool twoStep, bool piece);

// Where the elevation items (SELV, SELD, SFLN) come from.
enum class CommitElevations {
    Palette,    // the palette's EL, FL and floor with the new level
    LastPiece,  // the last straight piece's
    Slope,      // halfway between the last piece's and the palette's
};

// What one object's level depends on.
struct CommitLevelInputs {
    bool piece = false;             // a straight piece
    bool levelKnown = false;        // the last piece's level is known
    bool reverse = false;           // a reducer or offset with a non-zero "REVE:"
    bool riserSymbol = false;       // detail kinds 51 to 53
    bool twoStep = false;           // the two-step offset has 2 steps left
    bool mode4Join = false;         // the mode-4 join with two riser symbols and a reducer
    bool teeDown = false;           // the object's parameter list holds "複線PG:LJD461"
    bool afterRiserSymbol = false;  // the route continues from a riser symbol
    bool rectangular = false;       // the palette's shape is "角ダクト"
    bool symbolSide = false;        // the run follows the symbol's double-line direction
    int heightReference = 0;        // 1 bottom, 2 centre, 3 kept
    double centre = 0.0;            // the palette's centre height
    double last = 0.0;              // the last piece's level
    double startHeight = 0.0;       // the route's previous height
    double target = 0.0;            // the two-step offset's target height
};

struct CommitLevel {
    double value = 0.0;
    CommitElevations elevations = CommitElevations::Palette;
    bool riseCorrection = false;  // the levels are then corrected along a 3D rise
    bool fromCentre = false;      // the general rule's first case: the palette's own level
    bool usesFortyFive = false;   // one 45-degree symbol taken off the count
    int slopeDirection = 0;       // -1 or 1 after the slope rule, else 0
};

// The level of the object under rule (for Slope and General as well as L, O, M).
CommitLevel CommitLevelOf(CommitLevelRule rule, const CommitLevelInputs& in,
                          const RouteCommitSummary& summary, int fortyFiveCount);

// Which size rule follows the level rule: the palette's texts as they stand after the slope and
// general rules; after L, O and M the turned sizes with a riser-N and a reducer, the palette's as
// they stand with an offset, else the start sizes where they differ.
enum class CommitSizeRule { AsTheyStand, Turned, Start };
CommitSizeRule CommitSizeRuleAfter(CommitLevelRule rule, const RouteCommitSummary& summary);

}  // namespace tarvo::duct
