// The flexible-duct engine's calculator entry points: each fills the calculator values from the
// engine state (sizes, bend radius, branch type, height-reference offset) and the current
// document (a linked section drawing), runs the calculator and hands back its outputs. The
// groups are the caller's to free with KXFreeGroupAll. Main thread only.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include <string>

struct KXGroup;

namespace tarvo::duct::flex {
struct FlexCalcValues;

// The calculator values from the engine state; no palette window exists, so the height
// reference is left to the calculators' default.
FlexCalcValues EngineFlexValues();
// The same for the parameter writers, which keep no groups: drawn through
// KDuctCore_SizeFittingShape.
FlexCalcValues WriterFlexValues();

}  // namespace tarvo::duct::flex

// The plan elbow (CalcElbowGeometry): representation in rep and repCopy, the dispatch's result or
// -1 when refused.
int KDuctCore_CalcElbowGeometry(int rectangular, int kind, int& rep, KXGroup*& groups, int& repCopy,
                                tarvo::duct::FittingSizeRecord& record, std::wstring& code,
                                double& arm1Deg, double& arm2Deg, double& placementDeg);

// The tee drawn while routing (CalcTeeGeometry); unused is not read.
int KDuctCore_CalcTeeGeometry(int rectangular, int style, int kind, int unused, int& rep,
                              KXGroup*& groups, int& repCopy,
                              tarvo::duct::FittingSizeRecord& record, std::wstring& code,
                              double& arm1Deg, double& arm2Deg, double& arm3Deg,
                              double& placementDeg, int roundBranch, int teeKind);

// The other calculators over the engine state, in the telling member's argument order: rep and
// repCopy get the representation (0: not built), record, code and placement the calculator's
// outputs; the result is the calculator's (see kduct_calculators.h). The groups are the caller's.
// rep is read first where the calculator takes the caller's representation (typeIn).
int KDuctCore_CalcElbowGeometryEx(int rectangular, int kind, int first, int second, int sizeKind,
                                  int& rep, KXGroup*& groups, int& repCopy,
                                  tarvo::duct::FittingSizeRecord& record, std::wstring& code,
                                  double& placementDeg);
int KDuctCore_CalcElbowGeometryAlt(int rectangular, int kind, int first, int second, int sizeKind,
                                   int& rep, KXGroup*& groups, int& repCopy,
                                   tarvo::duct::FittingSizeRecord& record, std::wstring& code,
                                   double& placementDeg);
int KDuctCore_Calc45ElbowGeometry(int rectangular, int kind, int flag, int side, int sizeArg,
                                  double angle1Deg, double angle2Deg, int& rep, KXGroup*& groups,
                                  int& repCopy, tarvo::duct::FittingSizeRecord& record,
                                  std::wstring& code, double& placementDeg);
// The incline elbow; the down and up wrappers set and clear the down flag.
int KDuctCore_CalcInclineElbowGeometry(int rectangular, int kind, int side, int down,
                                       int armChoice, int firstSize, int& rep, KXGroup*& groups,
                                       int& repCopy, tarvo::duct::FittingSizeRecord& record,
                                       std::wstring& code, double& placementDeg);
int KDuctCore_CalcInclineDownElbowGeometry(int rectangular, int kind, int side, int armChoice,
                                           int firstSize, int& rep, KXGroup*& groups,
                                           int& repCopy, tarvo::duct::FittingSizeRecord& record,
                                           std::wstring& code, double& placementDeg);
int KDuctCore_CalcInclineUpElbowGeometry(int rectangular, int kind, int side, int armChoice,
                                         int firstSize, int& rep, KXGroup*& groups, int& repCopy,
                                         tarvo::duct::FittingSizeRecord& record,
                                         std::wstring& code, double& placementDeg);
int KDuctCore_CalcXYElbowGeometry(int rectangular, int kind, int side, int second, int& rep,
                                  KXGroup*& groups, int& repCopy,
                                  tarvo::duct::FittingSizeRecord& record, std::wstring& code,
                                  double& arm1Deg, double& arm2Deg, double& placementDeg);
int KDuctCore_CalcCrossGeometry(int rectangular, int kind, int& rep, KXGroup*& groups,
                                int& repCopy, tarvo::duct::FittingSizeRecord& record,
                                std::wstring& code, double& arm1Deg, double& arm2Deg,
                                double& arm3Deg, double& arm4Deg, double& placementDeg);
// The reducer; the marker values of the alignment case go to the engine state's hopperMarker
// (cleared first, so a given offset or a round reducer leaves it empty).
int KDuctCore_CalcHopperGeometry(int rectangular, int kind, int alignment, int mode,
                                 double givenLength, double givenOffset, int& rep,
                                 KXGroup*& groups, int& repCopy,
                                 tarvo::duct::FittingSizeRecord& record, std::wstring& code,
                                 double& placementDeg);
int KDuctCore_CalcSModelGeometry(int rectangular, int kind, int sameSize, int& rep,
                                 KXGroup*& groups, int& repCopy,
                                 tarvo::duct::FittingSizeRecord& record, std::wstring& code,
                                 double& placementDeg);
void KDuctCore_CalcSquareCircleGeometry(int roundToRect, int centring, int side, int& rep,
                                        KXGroup*& groups, int& repCopy,
                                        tarvo::duct::FittingSizeRecord& record,
                                        std::wstring& code, double& placementDeg);
int KDuctCore_CalcRouteJointGeometry(int rectangular, int& rep, KXGroup*& groups, int& repCopy,
                                     tarvo::duct::FittingSizeRecord& record, std::wstring& code,
                                     double& placementDeg);
// The tee placed into a route: rep in is the caller's representation; the route lies along X
// when its direction, rounded to whole degrees, is 0 or 180.
int KDuctCore_CalcRouteTeeGeometry(int rectangular, int style, int kind, int teeKind, int& rep,
                                   KXGroup*& groups, double runDirectionDeg, int& repCopy,
                                   tarvo::duct::FittingSizeRecord& record, std::wstring& code);
int KDuctCore_CalcRiserTeeGeometry(int rectangular, int style, int kind, int down, int firstFlag,
                                   int secondFlag, int branchKind, int& rep, KXGroup*& groups,
                                   int& repCopy, tarvo::duct::FittingSizeRecord& record,
                                   std::wstring& code, double& placementDeg);
int KDuctCore_CalcRiserDownTeeGeometry(int rectangular, int style, int kind, int firstFlag,
                                       int secondFlag, int branchKind, int& rep, KXGroup*& groups,
                                       int& repCopy, tarvo::duct::FittingSizeRecord& record,
                                       std::wstring& code, double& placementDeg);
int KDuctCore_CalcRiserUpTeeGeometry(int rectangular, int style, int kind, int firstFlag,
                                     int secondFlag, int branchKind, int& rep, KXGroup*& groups,
                                     int& repCopy, tarvo::duct::FittingSizeRecord& record,
                                     std::wstring& code, double& placementDeg);
int KDuctCore_CalcXTeeGeometry(int rectangular, int kind, int side, int& rep, KXGroup*& groups,
                               int& repCopy, tarvo::duct::FittingSizeRecord& record,
                               std::wstring& code, double& arm1Deg, double& arm2Deg,
                               double& arm3Deg, double& placementDeg);

// The length of the transition for the engine's sizes: the distance between the connection
// points of the groups KDuctCore_CalcSquareCircleGeometry draws (round to rectangular when
// rectangular is set, passedOn its side), or 200 x the display factor when it draws nothing.
// The groups are freed here.
double KDuctCore_CalcSquareCircleLength(int rectangular, int passedOn);
