// The flexible-duct parameter writers of the X/Y-geometry 45-degree elbow, the 45-degree tee and
// the riser elbow, over the writers' frame of tarvo/flexduct/kduct/kduct_para_writers.h (leading and
// closing blocks, fill modes, size sets). Return 0. Main thread only.
#pragma once

#include "host/db/ids.h"

// The 45-degree elbow of the X/Y elbow geometry: ARM1, ARM2 as the calculator left them, UPDOWN,
// SWHTYPE, SWINGNO, ARML the bend leg of the bend radius at 45 degrees, the calculator's angle
// rounded; sizes of the LJD420 and LJD421 codes (X and Y included).
int KDuctCore_WriteXYElbowPara(host::ObjectId blockRecord, int shape, int direct, int whisker,
                               int material, int upDown, int swingNo, double arm1Deg,
                               double arm2Deg, double unused1, double unused2, double unused3,
                               int swhType, int update);

// The 45-degree tee: the block record's origin is set to (0, 0, 0) first (a null or unopenable
// record is passed over); ARM1-ARM3, UPDOWN, SWHTYPE, SWINGNO, ARML the symbol length, the
// calculator's angle rounded; sizes LJD440 and LJD440X.
int KDuctCore_Write45TeePara(host::ObjectId blockRecord, int shape, int direct, int whisker,
                             int upDown, int swingNo, int material, double arm1Deg,
                             double arm2Deg, double arm3Deg, double unused1, double unused2,
                             double unused3, double unused4, int swhType, int update);

// The riser elbow: both arms arm1Deg, SWHTYPE 0, ARML the bend leg at 90 degrees; angleDeg is
// the calculator's, below 360 and rounded, written and handed back; sizes LJD120 and LJD420.
int KDuctCore_WriteRiserElbowPara(host::ObjectId blockRecord, int shape, int direct, int whisker,
                                  int material, int upDown, int secondFlag, double arm1Deg,
                                  double unused1, double unused2, double& angleDeg, int update);
