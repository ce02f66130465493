// The arm of a 45-degree elbow, measured on an elbow the fitting generators make. Main thread
// only.
#pragma once

// The arm of a 45-degree elbow of the size: generate 0, tan 22.5 degrees times size; otherwise
// the distance from the origin to the first connection point of an LJD120 elbow generated for a
// square of that size (size itself when the generation fails or marks no point).
double DuctCore_Get45ElbowOffset(int generate, double size);
// The same measure under the name the duct route core calls it by: rectangular 0 for a round
// duct, 1 for a rectangular one.
double DuctCore_Get45ElbowArm(int rectangular, double size);
