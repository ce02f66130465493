// The parameter list of the X/Y swing elbow that the 45-degree swing-elbow symbol builder
// writes: the engine's fitting calculator gives the elbow's code, view number, double-line
// angle and sizes, and the X/Y elbow writer fills the current parameter slot with them. Main
// thread only.
#pragma once

// Runs the calculator's X/Y elbow geometry on the fitting arguments and the arm values arm1
// and arm2, writes with DuctCore_WriteXYElbowPara (update as given) and frees the groups the
// calculator made, whether it found a fitting or not. 0.
int DuctCore_MakeXYElbowDuctPara(int shape, int branchForm, int whisker, int material, int upDown,
                                 int swingNo, double arm1, double arm2, int swhType, int update);
