// The end of a duct route at a stand duct (a vertical duct), chosen from the drag menu: the plan
// symbol at the route end, the vertical duct parts with their records, the group, the join of the
// last piece and the hidden lines. Main thread only.
#pragma once

#include "host/base/text.h"

#include <memory>
#include <string>
#include <vector>

class CDuctView;

namespace host {
class BlockReference;
}  // namespace host

namespace tarvo::duct {

// S401 (start height) and S304 (signed vertical length) of one vertical duct.
struct StandDuctLevel {
    std::wstring startHeight;
    std::wstring length;
};

// The lengths a stand end was given: asked false when the user was asked nothing.
struct StandLengths {
    bool asked = false;
    double lower = 0.0;
    double upper = 0.0;
};

// The levels of the vertical ducts of a stand end of kind (1 falling, 2 rising, 3-5 through),
// in placement order, from the symbol's start height. oneThrough: a through end of one duct (a
// rectangular route with the direct connect shape). Kind 1 gives one falling duct, kind 2 one
// rising, kinds 3-5 a rising and a falling one unless oneThrough; other kinds nothing. Numbers
// are written with the real-number decimals; a falling length always begins with "-".
std::vector<StandDuctLevel> StandDuctLevels(int kind, bool oneThrough, double startHeight,
                                            const StandLengths& lengths);

// What a stand duct's parameter record is made from.
struct StandDuctRecordInput {
    int rectangular = 1;
    bool singleLineScaled = false;  // SDUCT_SYMBOL on and the route drawn single-line
    double displayFactor = 1.0;
    int connectShapeIndex = 0;
    double rotationDeg = 0.0;  // the vertical duct's rotation
    int material = 0;          // the part-type number
    // W1, H1 and D1 of the plan symbol; the duct's section is turned by 90 degrees against it.
    int symbolWidth = 0;
    int symbolHeight = 0;
    int symbolDiameter = 0;
};

// The KX_DUCTPARA record of a vertical duct made at a route end, its fifteen items in order.
host::StringList MakeStandDuctRecord(const StandDuctRecordInput& input);

}  // namespace tarvo::duct

// One vertical duct block at the origin (DuctCore_MakeStandBlock) with the stand pattern of
// useCode: rectangular by width and height with the double-line flag, round by half the
// diameter (a whole number) with the double-line flag, or 1 when SDUCT_SYMBOL is not "ON"; line
// weight 0.15 mm. 0 with out set; -1 with out null when nothing could be built.
int DuctView_MakeStandEntity(std::unique_ptr<host::BlockReference>& out, int rectangular,
                             const std::wstring& useCode, int doubleLine, double height,
                             double width, double diameter);

// Ends the route of palette at the stand duct of m_nStandKind: the plan symbol (falling or
// rising; a through end has no symbol of its own and places its ducts alone) with its records
// from the palette's part-record writers, the vertical ducts starting at the symbol's start
// height with their KX_LINK (route kind 5), KX_ATTR (the last piece's, levels set) and
// KX_DUCTPARA (the stand-duct record), the group, the last piece joined to the symbol, hidden
// lines and the 3D record. The engine starts at a riser for the run; its start-at-riser flag,
// fitting sizes and stand-symbol style are put back afterwards. Nothing unless m_nStandKind is
// set and the last part of the route is a route piece; m_nStandKind is 0 afterwards in every
// case.
void DuctView_FinishRouteWithStand(CDuctView* palette);
