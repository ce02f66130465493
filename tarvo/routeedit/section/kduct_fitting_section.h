// The section piece of one flexible-duct fitting: the fitting drawn again by the flexible-duct
// engine's shape dispatch in the representation the builder's own view table gives for its
// direction in the view (exact 45-degree steps only), placed at its height by the flexible-duct
// rules. Main thread only.
#pragma once

#include "tarvo/routeedit/section/duct_fitting_section.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace tarvo::section::kduct {

using tarvo::section::duct::SectionFrame;

// The vertical and horizontal sizes a fitting's placement reads (h, w), by the flexible-duct
// rules: an elbow LJD120 of VsNo 3 or more takes the depth of its duct (depth, when given); an
// angled elbow at 45 off the axes its H2, LJD141 W2, LJD140 W2 or H2 by direction, other
// rectangular fittings H1 and W1, round ones D1.
struct KDuctFittingSizes {
    double h = 0.0;
    double w = 0.0;
};
KDuctFittingSizes KDuctFittingSize(const host::StringList& para, bool rectangular, int directionDeg,
                                   const double* depth);
// The section y of a fitting at level s401 by its code and VsNo: the base plus half the height
// for rectangular fittings, then the LMDP001 and LJD110 corrections.
double KDuctFittingY(const std::wstring& code, int vsNo, bool rectangular, double s401,
                     double baseY, const KDuctFittingSizes& sizes);

// Defines the section block name from the list with the flexible-duct engine's shape dispatch
// in representation view: not 0 when it was made.
int BuildKDuctFittingSectionBlock(host::ObjectId part, const host::StringList& para,
                                  double directionDeg, int view, const std::wstring& name);

// True with the new piece; false, leaving nothing behind (no block either), when the fitting
// gets none. runParts: the run's parts (an elbow seen end-on takes the depth of its duct).
bool DrawKDuctFittingSection(const tarvo::section::duct::NearCandidates& runParts,
                             host::ObjectId part, const SectionFrame& frame, host::ObjectId& piece);

}  // namespace tarvo::section::kduct
