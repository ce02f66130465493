// The parameter list writers of the fittings in the run of a duct route: the reducer (hopper),
// the offset pieces, the rectangular/round transition, the joint between two routes, the stand
// duct at a route end, the damper and the in-line parts (canvas joint, drum, beam wraps). Each
// fills the list of the current parameter slot (header, then the size block of the fitting
// code; a code without a block gives the header alone) for the caller to store as the fitting's
// KX_DUCTPARA record. shape 0 is round; update 0 empties the list and appends, otherwise the
// items are written at their positions and a longer list keeps its tail. Codes compare without
// regard to case. The values marked unused are taken for the callers' sake only. Main thread
// only.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string>

// From the sizes given. Return 0 unless said otherwise.
// The reducer: HFLG written as 4 whenever PTCG is not a multiple of 3; ODIX, ODIY, ODIZ 0; the
// slope L2, LS and AS of a sloped route in its size block.
int DuctCore_WriteHopperPara(int update, int shape, int branchForm, int whisker, int reve,
                             int material, int vsNo, std::wstring code, double arm1Deg,
                             double unused, int ptcg, int hflg, double hle1, double hle2,
                             double hle3, double arm2Deg, tarvo::duct::FittingSizeRecord sizes);
// The add-in's offset piece: always the rectangular name, no Hatch, the size block of the
// offset piece (radii -99999) for every code; shape only turns the double-line angle.
int DuctCore_WriteOffsetPiecePara(int update, int shape, int branchForm, int whisker, int reve,
                                  int material, int vsNo, std::wstring code, double arm1Deg,
                                  int ptcg, int hflg, double hle1, double hle2, double hle3,
                                  tarvo::duct::FittingSizeRecord sizes);
// The transition: LJD111 carries "移動距離:" (slot 9); its L2 is the slope L2 only while the
// reducer incline rebuilds a sloped route.
int DuctCore_WriteSquareCirclePara(int update, int shape, int branchForm, int whisker, int conv,
                                   int material, int vsNo, std::wstring code, double arm1Deg,
                                   double unused1, double unused2, double unused3,
                                   tarvo::duct::FittingSizeRecord sizes);
// The stand duct: the list is emptied whatever update says; its sizes are the engine's current
// size texts.
int DuctCore_WriteEndPara(int shape, int branchForm, int material, double arm1Deg,
                          double singleAngleDeg, double doubleAngleDeg, double unused1,
                          double unused2, int update);
// The damper: with headerFlag not 0 the parts dialog's header (DuctParts_MakeBaseParaList) for
// the code, then the block of "LMDP001" (rectangular) or "LMDP001SS" (round). -1, with the list
// holding the header alone, when the code does not fit the flag.
int DuctCore_WriteDamperPara(int update, int rectangular, int unused1, std::wstring code,
                             int headerFlag, int unused2, double arm1Deg, double doubleAngleDeg,
                             tarvo::duct::FittingSizeRecord sizes);
// The canvas joint (LMDP011), drum (LJD11T) and beam wraps (LJD113, LJD113D, LJD11C): part name
// and single-line program by code (empty name and "単線PG:" alone for another code); no Hatch.
int DuctCore_WriteInlinePartPara(int update, int unused1, int branchForm, int whisker,
                                 double arm1Deg, int unused2, std::wstring code, int vsNo,
                                 int material, double doubleAngleDeg,
                                 tarvo::duct::FittingSizeRecord sizes);

// The writers that run the engine's fitting calculator first and free the groups it generated,
// whether it found a fitting or not. Return 0.
int DuctCore_MakeHopperDuctPara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                                int reve, int material, double arm1Deg, double unused1,
                                double unused2, double passedOn, int ptcg, int hflg, double hle1,
                                double hle2, double hle3, double arm2Deg, int update);
// The route's offset piece: "角S型", or "丸ﾎｯﾊﾟｰ" for a round one.
int DuctCore_WriteSModelPara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                             int reve, int material, double arm1Deg, double unused1, double unused2,
                             double unused3, int offsetOption, int ptcg, int hflg, double hle1,
                             double hle2, double hle3, int update);
int DuctCore_MakeSquareCircleDuctPara(host::ObjectId blockRecord, int shape, int branchForm,
                                      int whisker, int conv, int material, double arm1Deg,
                                      const host::Point3d& unused1, const host::Point3d& unused2,
                                      double passedOn, int update, int option1, int option2);
int DuctCore_WriteRouteJointPara(host::ObjectId blockRecord, int shape, int branchForm, int whisker,
                                 int material, double arm1Deg, const host::Point3d& unused1,
                                 const host::Point3d& unused2, double unused3, int update);
