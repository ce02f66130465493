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
