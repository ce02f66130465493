// The tee override angle and the kept branch values that the tee and riser-tee outlines prepare
// from the kept parameters of the fitting being reworked (its code, view number, double-line
// angle and sizes S3, Z3). Main thread only.
#pragma once

// callType 2 from the tee outline, 1 from the downward riser tee, 0 from the upward riser tee;
// upDown the UPDOWN value (the tee outline passes 0); angles in degrees. Writes the tee override
// angle, the two kept branch values and the tee side flag (0 first) into the engine state; with
// code LJD140 or LJD14A, call type 0 and view 1 or 2 it also turns the kept double-line angle by
// 180. Returns the tee override angle.
double DuctCore_SetTeeBranchAngle(int callType, int upDown, double angle1Deg, double angle2Deg,
                                  double angle3Deg);
