// The accompanying parts (flanges and the like) of a route part placed on a section and of its
// plan part: paired item by item (crosswise when the two sides face opposite ways), a section item
// marked for erasing goes with its plan partner, and every pair that stays is linked both ways.
// Called with the section drawing current; the plan drawing is current and locked only while its
// items are changed.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvo::equipment {

struct AccompanyingPartsPairing {
    host::ObjectIdList sectionItems;  // in the current (section) drawing, in making order
    host::ObjectIdList planItems;     // in the linked plan drawing, in making order
    std::wstring planeLetter = L"A";
    double planeAngleDeg = 0;  // the plane's own angle, for plane "F"
    // The plan object slopes and sloped parts are drawn on sections: each kept plan item is marked
    // as sitting on the slope and the route piece at its end takes the mean level of its two ends.
    bool onSlope = false;
};

struct AccompanyingPartsPaired {
    // The pairs kept (section item, plan item), in the order they were paired.
    std::vector<std::pair<host::ObjectId, host::ObjectId>> pairs;
    int erasedPairs = 0;
    bool crosswise = false;
};

// Nothing when the two lists differ in size or are empty. Each kept plan item's plane link names
// its section partner with the plane letter (and the plane angle on "F"); each kept section item's
// names its plan partner and its KX_PORIGIN holds the partner's insertion x and y.
AccompanyingPartsPaired PairAccompanyingParts(const AccompanyingPartsPairing& pairing);

// A level plan riser linked with the section piece is fitted to the accompanying parts kept on
// the section (the lowest and highest of them), and so is the placed part when it was not split.
struct AccompanyingRiserFit {
    host::ObjectIdList sectionItems;
    host::ObjectId sectionPiece;  // the first section piece after the cut
    host::ObjectId sectionPart;   // the part placed
    bool partSplit = false;       // whether the part was split into accompanying parts
};
void FitPlanRiserToAccompanyingParts(const AccompanyingRiserFit& fit);

}  // namespace tarvo::equipment
