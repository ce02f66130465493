// The flexible-duct fittings' parameter list writers: each runs the fitting's calculator of the
// flexible-duct engine over the engine state, frees the groups it drew at once, and writes the
// fitting's KX_DUCTPARA items into the engine's current parameter list: part name, "単線PG:",
// "直付二又:", "髭有無:", the arm angles, for the writers with a rotation "UPDOWN:", "SWHTYPE:"
// and the rotation as "複線角度:", then "複線PG:", "VsNo:", "材質:" and the size items of the
// code the calculator chose (none when its code has no size items). update 1 replaces item i
// (the list grows when shorter and keeps a longer tail), 0 empties the list first. shape 0 is
// round. The values marked unused are taken for the callers' sake only. Return 0. Main thread
// only.
#pragma once

#include "host/db/ids.h"

int KDuctCore_WriteBranchPara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                              int material, double arm1Deg, double arm2Deg, double arm3Deg,
                              double unused1, double unused2, double unused3, double unused4,
                              int roundBranch, int teeKind, int update);
int KDuctCore_WriteFourWayPara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                               int material, double arm1Deg, double arm2Deg, double arm3Deg,
                               double arm4Deg, double unused1, double unused2, double unused3,
                               double unused4, double unused5, int update);
int KDuctCore_WritePlainElbowPara(host::ObjectId blockRecord, int shape, int branchForm,
                                  int whisker, int material, double arm1Deg, double arm2Deg,
                                  double unused1, double unused2, double unused3, int update);
// The reducer: ARM2 is arm2Deg, or the first arm's when arm2Deg is 0; reve, ptcg and the HLE
// values are the offset writers' and not part of these items.
int KDuctCore_WriteHopperPara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                              int& reve, int material, double arm1Deg, double unused1,
                              double unused2, double unused3, int ptcg, int hflg, double hle1,
                              double hle2, double hle3, double arm2Deg, int update);
int KDuctCore_WriteStraightPara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                                int& reve, int material, double arm1Deg, double unused1,
                                double unused2, double unused3, int ptcg, int hflg, double hle1,
                                double hle2, double hle3, double arm2Deg, int update);
// The vertical elbow: both arms carry arm1Deg; upDown and secondFlag are the side-view elbow's
// two flags.
int KDuctCore_WriteElbowPara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                             int material, int upDown, int secondFlag, double arm1Deg,
                             double unused1, double unused2, double unused3, int update);
int KDuctCore_WriteRouteJointPara(host::ObjectId blockRecord, int shape, int branchForm,
                                  int whisker, int material, double arm1Deg, double unused1,
                                  double unused2, double unused3, int update);
// The offset: "丸ﾎｯﾊﾟｰ" for a round one, "角S型" for a rectangular one; sameSize goes to the
// calculator.
int KDuctCore_WriteSModelPara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                              int& reve, int material, double arm1Deg, double unused1,
                              double unused2, double unused3, int sameSize, int ptcg, int hflg,
                              double hle1, double hle2, double hle3, int update);
// The transition: "角丸変換" for shape 0 (rectangular to round), "丸角変換" otherwise; centring
// and side go to the calculator.
int KDuctCore_WriteSquareCirclePara(host::ObjectId blockRecord, int shape, int branchForm,
                                    int whisker, int conv, int material, double arm1Deg,
                                    double unused1, double unused2, double unused3, int update,
                                    int centring, int side);
int KDuctCore_WriteReducerPara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                               int conv, int material, double arm1Deg, double unused1,
                               double unused2, double unused3, int update, int centring,
                               int side);

// The riser tees: the rotation written is rotationDeg as given. When the calculator gives the
// round elbow "LJD420" the items are the vertical elbow's ("丸立ｴﾙﾎﾞｰ"/"角立ｴﾙﾎﾞｰ", "単線PG:SDElbow"
// down, "単線PG:SUElbow" up) with ARM1 the third arm and ARM2 0. firstFlag, secondFlag and
// branchKind go to the calculator.
int KDuctCore_WriteRiserDownTeePara(host::ObjectId blockRecord, int shape, int branchForm,
                                    int whisker, int upDown, int material, double arm1Deg,
                                    double arm2Deg, double arm3Deg, double unused1, double unused2,
                                    double unused3, double rotationDeg, int firstFlag,
                                    int secondFlag, int swhType, int update, int& branchKind);
int KDuctCore_WriteRiserUpTeePara(host::ObjectId blockRecord, int shape, int branchForm,
                                  int whisker, int upDown, int material, double arm1Deg,
                                  double arm2Deg, double arm3Deg, double unused1, double unused2,
                                  double unused3, double rotationDeg, int firstFlag,
                                  int secondFlag, int swhType, int update, int& branchKind);
// The incline elbows: ARM1 the arm, ARM2 0; rotationDeg receives the calculator's placement and
// is written; side goes to the calculator.
int KDuctCore_WriteInclineDownElbowPara(host::ObjectId blockRecord, int shape, int branchForm,
                                        int whisker, int material, int upDown, double arm1Deg,
                                        double unused1, double unused2, double& rotationDeg,
                                        int swhType, int update, int side);
int KDuctCore_WriteInclineUpElbowPara(host::ObjectId blockRecord, int shape, int branchForm,
                                      int whisker, int material, int upDown, double arm1Deg,
                                      double unused1, double unused2, double& rotationDeg,
                                      int swhType, int update, int side);
// The tee placed into a route: every arm carries arm1Deg, SWHTYPE 0. The rotation replaces
// rotationDeg: branch form 0 and representation 3 face away from the arm, representation 4
// along it, any other keeps the caller's angle; teeKind goes to the calculator.
int KDuctCore_WriteTeePara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                           int material, int upDown, double unused1, double arm1Deg,
                           double unused2, double unused3, double unused4, double& rotationDeg,
                           int teeKind, int update);
// The 45-degree elbow; rotationDeg receives the calculator's placement (0 when it built none).
// upDown and swingNo are the calculator's flag and side arguments.
int KDuctCore_WriteSwingElbowPara(host::ObjectId blockRecord, int shape, int branchForm,
                                  int whisker, int upDown, int swingNo, int material,
                                  double arm1Deg, double arm2Deg, double unused1, double unused2,
                                  double& rotationDeg, int swhType, int update);
// The stand duct at a route end: no calculator; its sizes are the engine's current sizes. The
// list is emptied first whatever update says (it still goes to the item writes).
int KDuctCore_WriteEndPara(int shape, int branchForm, int material, double arm1Deg,
                           double singleAngleDeg, double doubleAngleDeg, double unused1,
                           double unused2, int update);
int KDuctCore_WriteStandDuctPara(int shape, int branchForm, int material, double arm1Deg,
                                 double singleAngleDeg, double doubleAngleDeg, double unused1,
                                 double unused2, int update);
