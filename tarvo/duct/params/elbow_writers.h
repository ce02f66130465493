// The parameter list writers of the duct engine's elbows: the plain elbow, the X/Y swing elbow,
// the rise, slope and incline elbows and the 45-degree elbow. Each fills the list of the current
// parameter slot (header, then the size block of the fitting code) for the caller to store as
// the fitting's KX_DUCTPARA record. shape 0 is round; update 0 empties the list and appends,
// otherwise the items are written at their positions and a longer list keeps its tail. Codes
// compare without regard to case. Main thread only.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string>

// From a geometry already computed. Return 0.
int DuctCore_WritePlainElbowPara(int update, int shape, int branchForm, int whisker, double arm1Deg,
                                 double arm2Deg, std::wstring code, int vsNo, int material,
                                 double doubleAngleDeg, tarvo::duct::FittingSizeRecord sizes);
int DuctCore_WriteXYElbowPara(int update, int shape, int branchForm, int whisker, int material,
                              int upDown, int swingNo, double arm1Deg, double arm2Deg, int swhType,
                              std::wstring code, int vsNo, double doubleAngleDeg,
                              tarvo::duct::FittingSizeRecord sizes);

// The route writers: each runs the engine's fitting calculator for its kind, writes, and frees
// the groups the calculator generated, whether it found a fitting or not. The block record and
// the values marked unused are taken for the callers' sake only. Return 0.
int DuctCore_MakeElbowDuctPara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                               int material, double arm1Deg, double arm2Deg, double unused1,
                               double unused2, double unused3, int update);
// The rise elbow: ARM2 written as ARM1, SWHTYPE 0; the double-line angle ARM1, or ARM1 + 180
// when upDown is 0.
int DuctCore_WriteElbowPara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                            int material, int upDown, int elbowOption, double arm1Deg,
                            double unused1, double unused2, double unused3, int update);
// The slope elbow: the calculator's double-line angle, below 360 and rounded to three decimals,
// is written and handed back in doubleAngleDeg.
int DuctCore_WriteElbowParaEx(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                              int material, int upDown, int elbowOption, double arm1Deg,
                              double unused1, double unused2, double& doubleAngleDeg, int update);
// The incline elbows: ARM2 written as 0; a rectangular elbow joined onto a route turns its
// double-line angle the other way.
int DuctCore_WriteInclineDownElbowPara(host::ObjectId blockRecord, int shape, int branchForm,
                                       int whisker, int material, int upDown, double arm1Deg,
                                       const host::Point3d& unused1, const host::Point3d& unused2,
                                       double paramAngleDeg, int swhType, int update,
                                       int inclineOption);
int DuctCore_WriteInclineUpElbowPara(host::ObjectId blockRecord, int shape, int branchForm,
                                     int whisker, int material, int upDown, double arm1Deg,
                                     const host::Point3d& unused1, const host::Point3d& unused2,
                                     double paramAngleDeg, int swhType, int update,
                                     int inclineOption);
// The 45-degree elbow: the double-line angle (ARM1, or ARM2 when upDown is 0) is handed back in
// doubleAngleDeg, and 0 there when the calculator found no fitting.
int DuctCore_Write45ElbowPara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                              int upDown, int swingNo, int material, double arm1Deg, double arm2Deg,
                              const host::Point3d& unused1, const host::Point3d& unused2,
                              double& doubleAngleDeg, int swhType, int update);
// The same writer under the name the plan's 45-degree elbow maker calls it by.
int DuctCore_WriteElbow45Para(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                              int upDown, int swingNo, int material, double arm1Deg, double arm2Deg,
                              const host::Point3d& unused1, const host::Point3d& unused2,
                              double& doubleAngleDeg, int swhType, int update);
