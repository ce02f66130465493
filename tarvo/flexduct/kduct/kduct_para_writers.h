// The flexible-duct fittings' parameter list writers. Each runs its family's calculator
// (kduct_para_calculator.h), then writes the fitting's KX_DUCTPARA items into the engine's
// current parameter list (the list of paraLists that routeAttrKind selects): the leading block
// (part name by the shape flag, 0 round; single-line program; "単線角度:0.0"; "単線倍率:" of the
// symbol scale; "直付二又:直付"/"二又" by the direct flag; "髭有無:無"/"有" by the whisker flag),
// the writer's own items, the closing block ("ARML:", "複線PG:" code, "VsNo:", "材質:",
// "複線角度:" rounded to whole degrees, "複線倍率:1.0") and the size items of the first accepted
// code that equals the calculator's (ignoring case). Fill mode (update) 0 empties the list first;
// otherwise item i replaces item i, the list growing when shorter and keeping a longer tail. The
// calculator's groups are freed on every path. Arguments named unused are not read. Return 0.
// Main thread only. The three writers with no landed twin are in
// tarvo/flexduct/params/flex_para_writers.h.
#pragma once

#include "host/db/ids.h"

// ARM1-ARM3 after the calculator; ARML the symbol length; sizes LJD141, LJD150, LJD140, LJD461,
// LJD440. The two tee options go to the calculator.
int KDuctCore_WriteBranchPara(host::ObjectId blockRecord, int shape, int direct, int whisker,
                              int material, double arm1Deg, double arm2Deg, double arm3Deg,
                              double unused1, double unused2, double unused3, double unused4,
                              int teeOption1, int teeOption2, int update);
// ARM1-ARM4 after the calculator; sizes LJD470.
int KDuctCore_WriteFourWayPara(host::ObjectId blockRecord, int shape, int direct, int whisker,
                               int material, double arm1Deg, double arm2Deg, double arm3Deg,
                               double arm4Deg, double unused1, double unused2, double unused3,
                               double unused4, double unused5, int update);
// ARM1, ARM2 after the calculator; the calculator's angle; sizes LJD120, LJD420, LJD421.
int KDuctCore_WritePlainElbowPara(host::ObjectId blockRecord, int shape, int direct,
                                  int whisker, int material, double arm1Deg, double arm2Deg,
                                  double unused1, double unused2, double unused3, int update);
// The hopper: reve by reference through the calculator; ARM2 arm2Deg, or the calculator's when
// it is 0; HFLG hflg when ptcg is divisible by 3, else 4; HLE1-3 the calculator's, or the given
// ones where it gives 0; ODIX-ODIZ the calculator's offset point turned by the angle (ARM1, plus
// 180 for a reversed rectangular or an unreversed round one, below 360).
int KDuctCore_WriteHopperPara(host::ObjectId blockRecord, int shape, int direct, int whisker,
                              int& reve, int material, double arm1Deg, double unused1,
                              double unused2, double unused3, int ptcg, int hflg, double hle1,
                              double hle2, double hle3, double arm2Deg, int update);
int KDuctCore_WriteStraightPara(host::ObjectId blockRecord, int shape, int direct, int whisker,
                                int& reve, int material, double arm1Deg, double unused1,
                                double unused2, double unused3, int ptcg, int hflg, double hle1,
                                double hle2, double hle3, double arm2Deg, int update);
// The vertical elbow: both arms carry arm1Deg, SWHTYPE 0; the angle ARM1 when upDown is set,
// else ARM1 + 180, below 360; secondFlag goes to the calculator.
int KDuctCore_WriteElbowPara(host::ObjectId blockRecord, int shape, int direct, int whisker,
                             int material, int upDown, int secondFlag, double arm1Deg,
                             double unused1, double unused2, double unused3, int update);
// The angle ARM1 not reduced; sizes RTTORTM1 (round routes of materials 0 to 3 only).
int KDuctCore_WriteRouteJointPara(host::ObjectId blockRecord, int shape, int direct,
                                  int whisker, int material, double arm1Deg, double unused1,
                                  double unused2, double unused3, int update);
// The offset: "丸ﾎｯﾊﾟｰ" for a round one, "角S型" for a rectangular one; option goes to the
// calculator; the angle as the hopper's.
int KDuctCore_WriteSModelPara(host::ObjectId blockRecord, int shape, int direct, int whisker,
                              int& reve, int material, double arm1Deg, double unused1,
                              double unused2, double unused3, int option, int ptcg, int hflg,
                              double hle1, double hle2, double hle3, int update);
// The transition: "角丸変換" for shape 0, "丸角変換" otherwise; LJD111 carries "移動距離:" of its
// slot 9 after ARML; the angle ARM1 below 360; the options go to the calculator.
int KDuctCore_WriteSquareCirclePara(host::ObjectId blockRecord, int shape, int direct,
                                    int whisker, int conv, int material, double arm1Deg,
                                    double unused1, double unused2, double unused3, int update,
                                    int option1, int option2);
int KDuctCore_WriteReducerPara(host::ObjectId blockRecord, int shape, int direct, int whisker,
                               int conv, int material, double arm1Deg, double unused1,
                               double unused2, double unused3, int update, int option1,
                               int option2);

// The riser tees. A calculator code "LJD420" writes the vertical elbow's layout (ARM1 the third
// arm, ARM2 0, SWHTYPE 0, sizes LJD420); any other the tee's (sizes LJD440, LJD461, LJD141,
// LJD140, LJD150; LJD120 none). The angle: down, for LJD440 by startConnected and upDown from
// the arms (not reduced below 360), for other codes angleDeg as given; up, ARM1 when upDown is
// set, else ARM3 + 180, below 360. option1, option2 and riserOption go to the calculator.
int KDuctCore_WriteRiserDownTeePara(host::ObjectId blockRecord, int shape, int direct,
                                    int whisker, int upDown, int material, double arm1Deg,
                                    double arm2Deg, double arm3Deg, double unused1, double unused2,
                                    double unused3, double angleDeg, int option1, int option2,
                                    int swhType, int update, int& riserOption);
int KDuctCore_WriteRiserUpTeePara(host::ObjectId blockRecord, int shape, int direct, int whisker,
                                  int upDown, int material, double arm1Deg, double arm2Deg,
                                  double arm3Deg, double unused1, double unused2, double unused3,
                                  double angleDeg, int option1, int option2, int swhType,
                                  int update, int& riserOption);
// The incline elbows: ARM1 the arm, ARM2 0, ARML the bend leg of the bend radius at 90 degrees;
// the angle ARM1 + 180 when the elbow faces away (startConnected and rectangular: upDown set;
// otherwise upDown 0), else ARM1, below 360. placement goes to the calculator by reference; option
// goes to it unchanged.
int KDuctCore_WriteInclineDownElbowPara(host::ObjectId blockRecord, int shape, int direct,
                                        int whisker, int material, int upDown, double arm1Deg,
                                        double unused1, double unused2, double& placement,
                                        int swhType, int update, int option);
int KDuctCore_WriteInclineUpElbowPara(host::ObjectId blockRecord, int shape, int direct,
                                      int whisker, int material, int upDown, double arm1Deg,
                                      double unused1, double unused2, double& placement,
                                      int swhType, int update, int option);
// The tee placed into a route: every arm carries arm1Deg, SWHTYPE 0. The calculator gets the arm
// difference |angleDeg - ARM1| rounded; angleDeg is then replaced: direct 0 or fitting kind 3
// ARM1 + 180, kind 4 ARM1, any other kind as given; rounded and brought into [0, 360).
int KDuctCore_WriteTeePara(host::ObjectId blockRecord, int shape, int direct, int whisker,
                           int material, int upDown, double unused1, double arm1Deg,
                           double unused2, double unused3, double unused4, double& angleDeg,
                           int teeOption, int update);
// The 45-degree elbow of the 45-degree elbow geometry: angleDeg := ARM1 when upDown is set, else
// ARM2, below 360, rounded, and written; 0 after the list when the calculator built no fitting.
// ARML the bend leg of the bend radius at 45 degrees; sizes LJD120, the LJD420 and LJD421 codes.
int KDuctCore_WriteSwingElbowPara(host::ObjectId blockRecord, int shape, int direct,
                                  int whisker, int upDown, int swingNo, int material,
                                  double arm1Deg, double arm2Deg, double unused1, double unused2,
                                  double& angleDeg, int swhType, int update);
// The stand duct: no calculator; the list emptied whatever update says; its angles as given; W1,
// H1, D1 the current route size texts (DuctEngine().sizeTexts) read as reals.
int KDuctCore_WriteEndPara(int shape, int direct, int material, double arm1Deg,
                           double singleAngleDeg, double doubleAngleDeg, double unused1,
                           double unused2, int update);
int KDuctCore_WriteStandDuctPara(int shape, int direct, int material, double arm1Deg,
                                 double singleAngleDeg, double doubleAngleDeg, double unused1,
                                 double unused2, int update);
