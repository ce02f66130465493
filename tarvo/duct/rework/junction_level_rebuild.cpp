// A corner with a riser tee (or a riser tee itself) whose three legs no longer lie at one height
// becomes two leg pieces with a stand symbol between them.
#include "tarvo/duct/rework/junction_level_rebuild.h"

#include "tarvo/duct/rework/corner_rebuild_frame.h"
#include "tarvo/duct/rework/junction_level_steps.h"
#include "tarvo/duct/rework/junction_rebuild_frame.h"
#include "tarvo/duct/rework/junction_rebuild_routines.h"
#include "tarvo/duct/rework/kept_fitting_params.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <array>
#include <string>

namespace tarvo::duct {

namespace {

// Splits a three-leg joint whose legs' heights differ into two leg pieces with a stand symbol
// between them. The entry points fill a JunctionFrame and pass it to RebuildRiserJunction, where
// the case number and n0OnRun select the leg order, the rise, the height texts and the neighbours
// of each piece. These choices must stay in step: the height given to a piece is that of a
// neighbour refitted to it, where there is one. The old symbols go only after both pieces are in
// the drawing, and records, refits and the stand follow.
bool RunLikeCase(int k)
{
    return k == 4 || k == 7 || k == 8;
}

// Which way the riser tee is made: rising or falling, by the heights of the case.
bool RiseOf(const JunctionFrame& f)
{
    // Each branch asks whether piece 1 lies above piece 2, using the same pairing as PieceHeights.
    // Case 2 with h0 at 2700 and h2 at 2500 rises; case 1 with h0 at 2700 and h1 at 2500 falls.
    // Equal heights count as a rise where piece 1 takes h0 and as a fall where it takes h1.
    switch (f.caseNumber) {
        case 1:
        case 3:
            return f.h1 > f.h0;
        case 2:
        case 5:
            return f.h0 >= f.h2;
        case 6:
            return f.h0 >= f.h1;
        default:
            return f.n0OnRun ? f.h1 <= f.h0 : f.h1 > f.h0;
    }
}

std::array<host::Point3d, 3> LegsOf(const JunctionFrame& f)
{
    const int k = f.caseNumber;
    if (k == 1 || k == 3)
        return ReferenceOrderedLegs(f);
    if (RunLikeCase(k)) {
        TeeLegs run{f.legs[0], f.legs[1], f.legs[2]};
        DuctCore_SplitTeeLegs(f.centre, f.legs, run.run1, run.run2, run.branch);
        return {run.run1, run.run2, run.branch};
    }
    return {f.legs[0], f.legs[1], f.legs[2]};
}

// The height texts of piece 1 and piece 2.
std::array<std::wstring, 2> PieceHeights(const JunctionFrame& f)
{
    const int k = f.caseNumber;
    if (k == 2 || k == 5)
        return {f.h0Text, f.h2Text};
    if (k == 6 || (RunLikeCase(k) && f.n0OnRun))
        return {f.h0Text, f.h1Text};
    return {f.h1Text, f.h0Text};
}

// The joined pieces each new piece takes over: [0] to piece 1, [1] to piece 2.
std::array<host::ObjectIdList, 2> Reconnections(const JunctionFrame& f)
{
    // An empty list means that piece takes over no neighbour, and null ids are allowed because
    // RefitEachTo skips them.
    switch (f.caseNumber) {
        case 1:
        case 3:
            return {host::ObjectIdList{f.n1, f.n2}, host::ObjectIdList{f.n0}};
        case 2:
            return {host::ObjectIdList{f.n0, f.n1}, host::ObjectIdList{f.n2}};
        case 5:
            return {host::ObjectIdList{f.n0, f.n1}, host::ObjectIdList{}};
        case 6:
            return {host::ObjectIdList{f.n0}, host::ObjectIdList{}};
        case 4:
            if (!f.n0OnRun)
                return {host::ObjectIdList{f.n1}, host::ObjectIdList{f.n0}};
            return {host::ObjectIdList{f.n0}, host::ObjectIdList{f.n1}};
        default:  // 7 and 8
            // Differs from case 4 only here: with n0 off the run, n1 is not refitted to piece 1.
            if (!f.n0OnRun)
                return {host::ObjectIdList{}, host::ObjectIdList{f.n0}};
            return {host::ObjectIdList{f.n0}, host::ObjectIdList{f.n1}};
    }
}

// On a rectangular duct a kept LJD141 gives 1 except in case 8, and LJD140 or LJD14A gives 1
// except in case 2; everything else gives 0.
int ContinuedStandSwitch(const JunctionFrame& f, const JointLook& look)
{
    if (look.rectangular == 0)
        return 0;
    if (KeptCodeIs(L"LJD141"))
        return f.caseNumber != 8 ? 1 : 0;
    if (KeptCodeIs(L"LJD140") || KeptCodeIs(L"LJD14A"))
        return f.caseNumber != 2 ? 1 : 0;
    return 0;
}

// Builds the two pieces first and erases the old symbols only once both are in the drawing.
bool RebuildRiserJunction(JunctionFrame& f, bool continued, const host::ObjectIdList& work,
                          const host::ObjectIdList& other)
{
    if (f.h0 == f.h1 && f.h0 == f.h2)
        return false;
    if (continued && f.caseNumber == 1)
        LoadFirstRiserTeeParams(work, other);
    const std::array<host::Point3d, 3> legs = LegsOf(f);
    const std::wstring sizeText = JunctionSizeText(f);
    const JointLook look = ReadJointLook(f.joint, f.para);
    SetJunctionLegSizes(f, look.rectangular);
    LevelPieces made;
    if (!AddThreeLegPieces(f.para, f.centre, legs, look, RiseOf(f), made))
        return false;
    EraseJunctionSymbols(f);

    // Reads list 0 as the maker left it, so it must follow AddThreeLegPieces, and PieceHeights
    // must follow it to pick up the raised texts. With h1Text 2700 and W1 300, h1Text and h2Text
    // both become 2850; h0Text and the rise already chosen stay.
    if (continued && RaiseByHalfW1(f.h1Text))
        f.h2Text = f.h1Text;
    const std::array<std::wstring, 2> heights = PieceHeights(f);
    std::wstring square;
    DuctCore_MakeSquareSizeText(sizeText, square);
    const corner::RebuiltPieceRecords joint = RecordsOfJoint(look, f.floorLevel, f.links, f.group);
    corner::WriteRebuiltPieceRecords(joint, made.first, made.firstTable, heights[0], sizeText,
                                     PartAttr(f.n0, L"S303"), 0);
    corner::WriteRebuiltPieceRecords(joint, made.second, made.secondTable, heights[1], square,
                                     PartAttr(f.n1, L"S303"), 1);

    const std::array<host::ObjectIdList, 2> refits = Reconnections(f);
    host::ObjectIdList changed;
    RefitEachTo(refits[0], made.first, changed);
    RefitEachTo(refits[1], made.second, changed);

    const int k = f.caseNumber;
    // Cases 2 and 5 set piece 2 at n2's height, so the stand symbol takes its records from n2
    // there and from n0 elsewhere.
    const host::ObjectId source = k == 2 || k == 5 ? f.n2 : f.n0;
    const int symbolSwitch = continued ? ContinuedStandSwitch(f, look) : 0;
    FinishLevelPieces(made, source, f.group, f.para, look, symbolSwitch, changed);
    return true;
}

}  // namespace

}  // namespace tarvo::duct

int DuctCore_RebuildRiserJunction(const std::wstring& newHeight, host::ObjectId joint,
                                  host::ObjectIdList ignored, host::ObjectIdList sideA,
                                  host::ObjectIdList sideB, host::ObjectIdList& work,
                                  host::ObjectIdList& other)
{
    (void)ignored;
    using namespace tarvo::duct;
    JunctionFrame frame;
    frame.joint = joint;
    AssignJunctionRoles(sideA, sideB, frame);
    // With continued false there is no parameter reload and no raise, and the stand switch stays
    // 0.
    if (ReadJunctionFrame(newHeight, work, other, frame))
        (void)RebuildRiserJunction(frame, false, work, other);
    return 0;
}

int DuctCore_RebuildRiserJunctionContinued(const std::wstring& newHeight, host::ObjectId joint,
                                           host::ObjectIdList ignored, host::ObjectIdList sideA,
                                           host::ObjectIdList sideB, host::ObjectIdList& work,
                                           host::ObjectIdList& other)
{
    (void)ignored;
    using namespace tarvo::duct;
    // Reset before anything can return early, so a code from an earlier rebuild does not linger.
    DuctEngine().junctionCode = kNoJunctionCode;
    JunctionFrame frame;
    frame.joint = joint;
    AssignJunctionRoles(sideA, sideB, frame);
    ApplyContinuedRoles(sideA, sideB, kRiserFourPieceSide, 7, kRiserTeeRiserJoint, frame);
    if (!ReadJunctionFrame(newHeight, work, other, frame))
        return 0;
    return RebuildRiserJunction(frame, true, work, other) ? 1 : 0;
}
