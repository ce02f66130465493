// The hopper incline: from a picked inclined elbow, a connecting piece, a hopper, a slope piece
// and a foot elbow back to level, all in the elbow's route group. Main thread only.
#pragma once

#include "host/db/ids.h"

// The incline's placement. planAlign 0 centred, 1 and 2 flush on one side; w, h and d the
// straight duct's sizes, length the hopper's length along the slope, gap the distance between
// the elbow and the hopper, heightStep the height between the level runs. The hopper kind and
// the section alignment are the process-wide incline settings. The elbow has been checked by the
// command (double-line, VsNo 5 or 6, not 90 degrees). vertical is not used.
void DuctView_PlaceHopperIncline(host::ObjectId elbow, int planAlign, double w, double h, double d,
                                 double length, double gap, double heightStep, int vertical);
// The same for a rectangular elbow with a rectangular hopper whose top or bottom faces stay
// flush; DuctView_PlaceHopperIncline hands those cases to them. They leave the refresh list
// untouched.
void DuctView_PlaceHopperInclineTopFlush(host::ObjectId elbow, int planAlign, double w, double h,
                                         double d, double length, double gap, double heightStep,
                                         int vertical);
void DuctView_PlaceHopperInclineBottomFlush(host::ObjectId elbow, int planAlign, double w, double h,
                                            double d, double length, double gap, double heightStep,
                                            int vertical);

namespace tarvo::duct {

// What the slope-disposition dialog hands the incline: the straight duct's W and H, the distance
// between the parts, the hopper's L size, the height difference, the vertical flag, the plan and
// section alignments and the hopper kind (0 to 3).
struct HopperInclineChoice {
    double w = 0.0;
    double h = 0.0;
    double gap = 0.0;
    double length = 0.0;
    double heightStep = 0.0;
    int vertical = 0;
    int planAlign = 0;
    int sectionAlign = 0;
    int hopperKind = 0;
};

// Shows the slope-disposition dialog for a round (or rectangular) elbow; true with choice filled
// when it ends with OK.
bool AskHopperInclineChoice(bool round, HopperInclineChoice& choice);

// Stores the choice's hopper kind and section alignment as the incline settings and places the
// incline after the elbow.
void PlaceHopperInclineFromChoice(host::ObjectId elbow, const HopperInclineChoice& choice);

}  // namespace tarvo::duct
