// The pipe calculator's record: the inputs of one calculation, read from its dialog, and the size
// with its results that the formulas fill in.
#pragma once

#include <string>

struct PipeCalcRecord {
    std::wstring pipeKind;
    double flow = 0.0;             // L/min
    double allowedUnitLoss = 0.0;  // Pa/m
    double allowedVelocity = 0.0;  // m/s
    double size = 0.0;             // nominal size taken as the inner diameter [mm]
    double unitLoss = 0.0;         // result [Pa/m]
    double velocity = 0.0;         // result [m/s]
};
