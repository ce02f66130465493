// The working values of one route search step, shared by its neighbour rules and its
// finalization. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::routeedit::step {

inline bool IsBendCode(int code)
{
    return code == 7 || code == 8 || code == 9 || code == 17 || code == 18 || code == 30;
}
inline bool IsStandCode(int code)
{
    return code == 10 || code == 11 || code == 35;
}
inline bool IsTurnCode(int code)
{
    return code == 4 || IsStandCode(code);
}
// The bend pairs of the pass rules: a bend followed by a bend it turns on with.
inline bool IsBendPair(int c, int n)
{
    switch (c) {
    case 7:
    case 30: return n == 7 || n == 8 || n == 9 || n == 30;
    case 8: return n == 7 || n == 9 || n == 30;
    case 9: return n == 7 || n == 8 || n == 30;
    case 17: return n == 18 || n == 30;
    case 18: return n == 17 || n == 30;
    default: return false;
    }
}
constexpr int kStandSymbolCode = 12;
constexpr int kTeeCode = 4;
constexpr int kRbrdCode = 13;
constexpr int kElbowSymbolCode = 3;
constexpr int kStandTeeCode = 23;

struct StepState {
    // What the step was given.
    int searchKind = 0, firstMode = 0, secondMode = 0, routeKind = 0;
    host::ObjectId previous, current;
    const host::ObjectIdList* candidates = nullptr;
    const host::ObjectIdList* neighbours = nullptr;
    host::Point3d arrival;
    int c = 0, v = 0;
    bool passStands = false;
    // What it hands back.
    host::ObjectIdList* follow = nullptr;
    host::ObjectIdList* ends = nullptr;
    host::ObjectId* next = nullptr;
    host::Point3d* nextPoint = nullptr;
    int* code = nullptr;
    int result = 0;
    // Working parts and lists.
    host::ObjectId anchor, met, far, pivot, turn, teeNeighbour, marker, rbrdNeighbour, extraEnd,
        across, acrossEnd, lastNeighbour, pairPart;
    host::ObjectIdList stands, beyond, teeSide, pieces, chain, walkSide, walkStands, walkOther;
    int state = 0;
    bool standMet = false, pairRefused = false, noOtherPiece = true, standFlag = false,
         turnFlag = false;

    bool TeeOnRun() const { return c == kTeeCode && (v == 1 || v == 2); }
    bool StandSide() const { return IsStandCode(c) || (c == kTeeCode && v != 1 && v != 2); }
};

// One neighbour n (symbol code code, route pieces at its height b) under the rework pair table
// (second mode set), or under the simple rules.
void ApplyTableRules(StepState& s, host::ObjectId n, int code, const host::ObjectIdList& b);
void ApplySimpleRules(StepState& s, host::ObjectId n, int code, const host::ObjectIdList& b);

void FinishWithTable(StepState& s);
void FinishSimple(StepState& s);

// n and then b appended to list without repeats.
void AddTo(host::ObjectIdList& list, host::ObjectId n, const host::ObjectIdList& b);
// The route pieces at the height of the parts (RouteEdit_CollectSameHeightPieces), the first of
// them at one part.
host::ObjectIdList SameHeightOf(const StepState& s, const host::ObjectIdList& parts);
host::ObjectId FirstSameHeightPiece(const StepState& s, host::ObjectId part);

// The symbols at a part's insertion point, the stand symbol and bend among them and the last
// code (FindStandAndBendParts).
struct OriginSymbols {
    host::ObjectIdList symbols;
    host::ObjectId stand, bend;
    int lastCode = -1;
};
OriginSymbols SymbolsAtOrigin(const StepState& s, host::ObjectId part);

// The side walk from a part; its answer becomes the step's result, its lists the step's.
void WalkFrom(StepState& s, host::ObjectId from, host::Point3d reference, int secondMode);
// An RBRD neighbour of an RBRD part: the RBRD beyond it and the piece beyond that become the
// across end and the next part (foundCode, result 0), else the side walk decides (emptyCode).
void RbrdBeyondRbrd(StepState& s, host::ObjectId n, int foundCode, int emptyCode, int secondMode);

// The far end of next as seen from the part, into the step's next point (nothing without next).
void NextPointFrom(StepState& s, host::ObjectId from);

}  // namespace tarvo::routeedit::step
