// The parameter list writers of the duct engine's branch fittings: the tee of a horizontal route,
// the tees turning down into and up from a riser, the riser fitting of a route (a tee, or an
// elbow for a round riser of code LJD420), the 45-degree tee and the cross. Each fills the list
// of the current parameter slot (header, then the size block of the fitting code; a code without
// a block gives the header alone) for the caller to store as the fitting's KX_DUCTPARA record.
// shape 0 is round; update 0 empties the list and appends, otherwise the items are written at
// their positions and a longer list keeps its tail. Codes compare without regard to case. The
// values marked unused are taken for the callers' sake only. Main thread only.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

// From a geometry already computed. Return 0.
// The tee: the double-line angle as given; "単線形状:" carries the branch form, except for
// LJD151, which leaves it out (its sizes start one position earlier).
int DuctCore_WriteBranchPara(int update, int shape, int branchForm, int whisker, int material,
                             double arm1Deg, double arm2Deg, double arm3Deg, double unused1,
                             double unused2, double unused3, std::wstring code, double unused4,
                             int vsNo, double doubleAngleDeg, tarvo::duct::FittingSizeRecord sizes);
// The cross and the 45-degree tee: the double-line angle is rounded to three decimals in the
// caller's variable and written so.
int DuctCore_WriteFourWayPara(int update, int shape, int branchForm, int whisker, int material,
                              int vsNo, std::wstring code, double arm1Deg, double arm2Deg,
                              double arm3Deg, double arm4Deg, double& doubleAngleDeg,
                              tarvo::duct::FittingSizeRecord sizes);
int DuctCore_Write45TeePara(int update, int shape, int branchForm, int whisker, int upDown,
                            int swingNo, int material, int vsNo, std::wstring code, double arm1Deg,
                            double arm2Deg, double arm3Deg, double unused, double& doubleAngleDeg,
                            int swhType, tarvo::duct::FittingSizeRecord sizes);

// The wrappers that run the engine's fitting calculator first, write with the arms and the
// angle it hands back, and free the groups it generated. Return 0.
int DuctCore_MakeTeeDuctPara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                             int material, double arm1Deg, double arm2Deg, double arm3Deg,
                             double unused1, double unused2, double unused3, double unused4,
                             int teeOption1, int teeOption2, int update, int teeOption3);
int DuctCore_MakeCrossDuctPara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                               int material, double arm1Deg, double arm2Deg, double arm3Deg,
                               double arm4Deg, double unused1, double unused2, double unused3,
                               double unused4, double unused5, int update);
// Sets the origin of the block definition being built to (0,0,0) first.
int DuctCore_MakeXTeeDuctPara(host::BlockRecord& blockRecord, int shape, int branchForm,
                              int whisker, int upDown, int swingNo, int material, double arm1Deg,
                              double arm2Deg, double arm3Deg, double unused1, double unused2,
                              double unused3, double unused4, int swhType, int update);

// The route writers: each runs the engine's fitting calculator, writes, and frees the groups it
// generated, whether it found a fitting or not (an empty code and zero sizes when not).
// Return 0.
// The tee turning down into a riser: the double-line angle as given, except for LJD440: ARM1
// (ARM2 when upDown is 0), or with the route-join flag set ARM3 + 180 (ARM1 when upDown is 0),
// not brought below 360.
int DuctCore_WriteRiserDownTeePara(host::ObjectId blockRecord, int shape, int branchForm,
                                   int whisker, int upDown, int material, double arm1Deg,
                                   double arm2Deg, double arm3Deg, double unused1, double unused2,
                                   double unused3, double doubleAngleDeg, int riserOption1,
                                   int riserOption2, int swhType, int update, int& riserOption3);
// The tee turning up from a riser: the double-line angle ARM1, or ARM3 + 180 when upDown is 0,
// below 360.
int DuctCore_WriteRiserUpTeePara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                                 int upDown, int material, double arm1Deg, double arm2Deg,
                                 double arm3Deg, double unused1, double unused2, double unused3,
                                 double doubleAngleDeg, int riserOption1, int riserOption2,
                                 int swhType, int update, int& riserOption3);
// The riser fitting of a route: every arm carries armDeg, SWHTYPE 0. The double-line angle
// (armDeg + 180 for branch form 0; armDeg or armDeg + 180 by the fitting kind the calculator
// reports, else as given), rounded and brought into 0 to below 360, is handed back in
// doubleAngleDeg.
int DuctCore_WriteTeePara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                          int material, int upDown, double unused1, double armDeg, double unused2,
                          double unused3, double unused4, double& doubleAngleDeg, int riserOption,
                          int update);
