// The engine values the single-line symbol routines read: the elbow side of the elbow being
// drawn, the six current sizes of the route and the reducer and transition symbol sizes. Main
// thread only; the values live in the duct engine state and are reset with it.
#pragma once

// The current elbow side (DuctCore_SetElbowSide), the number written as ELBRL; the single-line
// elbow draws straight arms when it is not 0.
int DuctCore_GetElbowSide();

// The six current sizes of the route by index: 0 current diameter, 1 next diameter, 2 current
// width, 3 next width, 4 current height, 5 next height. An index outside 0 to 5 sets nothing
// and reads 0.
void DuctCore_SetHopperSize(int index, double size);
double DuctCore_GetHopperSize(int index);

// Sets the reducer symbol sizes (big end 160, length 138.564064606, overall length 150, small
// end 120) and the transition symbol sizes (first end 200, second end 100, length 200); the
// reduced set 12, 14, 15, 12 and 12, 6, 12 for the customer variant オルムンド. 100, or 6 with
// the reduced set.
int DuctCore_SetReducerSymbolSizes();

// The symbol sizes, in symbol units.
struct ReducerSymbolSizes {
    double bigEnd = 0.0;         // A
    double length = 0.0;         // L1
    double overallLength = 0.0;  // L2
    double smallEnd = 0.0;       // B
    double transitionFirstEnd = 0.0;
    double transitionSecondEnd = 0.0;
    double transitionLength = 0.0;
};
ReducerSymbolSizes DuctCore_GetReducerSymbolSizes();

// The main (run) leg size of the symbol routines: the current width, height and diameter of the
// six sizes above; the branch leg size the next ones.
void DuctCore_SetMainLegSize(double width, double height, double diameter);
void DuctCore_SetBranchLegSize(double width, double height, double diameter);
