// The block scale factor of a part on the placement palette, from the palette's magnification,
// its kind and line mode and the factors of the drawing and of the owner route.
#pragma once

namespace tarvo::equipment {

struct ScaleFactorInputs {
    int kind = 0;               // the palette kind (0 equipment ... 8 cable-rack riser)
    int dragType = 0;           // kind 2: 0 plain duct parts, 10 flexible-duct risers
    double scale = 1.0;         // the magnification (edit 2010)
    double scaleBase = 0.01;    // the base magnification factor the openers set
    double drawingScale = 1.0;  // the drawing scale read at set-up
    bool doubleLine = false;
    bool fixedScale = false;         // the part keeps the palette's magnification
    bool ductSymbolScaled = false;   // the duct option SDUCT_SYMBOL
    double ductDisplayFactor = 0.0;  // the duct palette's display factor
    bool sourceLinkFlagSet = true;   // kinds 4 and 7: the source's KX_LINK flag is not 0 or unread
    double routeFactor = 0.0;        // the owner route's display factor; 0 for none
};

struct ScaleFactorResult {
    double factor = 1.0;
    bool magnificationReset = false;  // the magnification itself becomes 1
};

// The factor: a result from 0.99 to 1.01 becomes exactly 1.
ScaleFactorResult ComputePartScaleFactor(const ScaleFactorInputs& in);

}  // namespace tarvo::equipment
