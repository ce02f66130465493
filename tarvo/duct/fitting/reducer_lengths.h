// The length of a reducer between two duct sizes from their difference and its offset: the
// standard and the short rules, for two sizes and for two pairs of sizes. Sizes and lengths in
// drawing units.
#pragma once

// Two sizes a and b: one-sided (|offset| half the difference) 4 x |a - b| rounded up to 50, at
// most 1820; otherwise 2 x |a - b| rounded up to 50, limited to 300-1820.
double DuctCore_CalcReducerLength2(double sizeA, double sizeB, double offset);
// As DuctCore_CalcReducerLength2 with half the factors (2 and 1).
double DuctCore_CalcShortReducerLength2(double sizeA, double sizeB, double offset);
// Two pairs: d1 = |a1 - a2| (the difference the offset refers to) and d2 = |b1 - b2|; the larger
// of them times 4 (one-sided by d1 and the offset) or 2, rounded up to 50, limited to 300-1800.
double DuctCore_CalcReducerLength4(double sizeA1, double sizeA2, double sizeB1, double sizeB2,
                                   double offset);
// As DuctCore_CalcReducerLength4 with half the factors (2 and 1).
double DuctCore_CalcShortReducerLength4(double sizeA1, double sizeA2, double sizeB1, double sizeB2,
                                        double offset);
