// The route preview's level-change situations: the corners and junctions that change level (4,
// 5, 21, 22, 23), the 45- and 90-degree level changes (12 to 15), the inclines (16, 17) and the
// route ends with a riser, a slope or a reducer (18, 26); 24 shows nothing.
#include "tarvo/duct/core/level_change_selection.h"
#include "tarvo/duct/core/section_drawing.h"
#include "tarvo/duct/preview/detail/route_preview_call.h"
#include "tarvo/duct/preview/end_corner_previews.h"
#include "tarvo/duct/preview/level_change_context.h"
#include "tarvo/duct/preview/level_change_pieces.h"
#include "tarvo/duct/preview/preview_append.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "hostutil/drag/drag.h"

#include "host/db/entity.h"

#include <string>
#include <utility>

namespace tarvo::duct {

namespace {

// The slots and table names of one builder call.
struct LevelOutputs {
    PreviewSlots slots;
    // The name at index n belongs to the piece in slot n. Route pieces ignore it and take the
    // palette's size table path as their reference.
    PieceTableNames names;
};

// Built afresh from the call each time, so BuildTwoLeg can hand equal contexts to the piece
// builder and to UpInclineElbowList; the two have to agree on the elbows' lists.
LevelChangeContext ContextFor(const RoutePreviewCall& call)
{
    LevelChangeContext context;
    context.routePointKind = call.situation;
    context.sectionDocument = tarvo::duct::InSectionDrawing();
    return context;
}

// The fitting folder of the level-change pieces: rectangular, or the round kind's.
const std::wstring& LevelFolder(const RoutePreviewInputs& in)
{
    // This differs from ShapeFolder for a round duct: type number 1 or 2 leads to the flexible or
    // sound-absorbing folder here, while ShapeFolder gives the plain round one whatever the type.
    return in.rectangular != 0 ? in.folders.rectangular : in.RoundKindFolder();
}

// Situation 4. The builder fills five slots, the route join and level flag settle which elbow is
// appended first, and the parameter lists are then brought into line with that order.
void BuildTwoLeg(RoutePreviewCall& call)
{
    const RoutePreviewInputs& in = call.in;
    DuctPreviewState& state = call.engine.preview;
    // The flag needs both the RVM custom name and button 446. It travels in the shared preview
    // state and not in the argument list, so it has to be set ahead of the builder call.
    state.sameSizeElbow = in.rvm && in.sameSizeElbowSwitch ? 1 : 0;
    LevelOutputs out;
    PreviewSlots& s = out.slots;
    PieceTableNames& n = out.names;
    // Starts at 1, goes through the builder call and then serves as the enable value of the slope
    // piece.
    int inOut = 1;
    // A local copy, so call.a keeps the route point whatever the builder does with this one.
    host::Point3d joint = call.a;
    LevelArmEnds armEnds{};
    (void)DuctCore_MakeTwoLegPieces(s, in.rectangular, in.dragMode, in.whisker, state.levelFlag,
                                    inOut, joint, call.b, call.c, armEnds, in.doubleLine,
                                    in.typeNumber, in.branchCounter, ContextFor(call), &n);
    const std::wstring& folder = LevelFolder(in);
    // Slot 0 is tested before AppendPieces receives the slots, so the answer describes what the
    // builder delivered.
    const bool slope = s[0] != nullptr;
    const PieceEntry up{1, L"SUX", call.Fitting(folder, n[1])};
    const PieceEntry down{2, L"SDX", call.Fitting(folder, n[2])};
    // The down elbow goes first when both conditions agree: a joined route with the level flag
    // set, or an unjoined one with the flag 0. In the two mixed cases the up elbow goes first. The
    // entries keep their own slot, tag and name; just their order changes.
    const bool downFirst = call.engine.routeJoin == (state.levelFlag != 0);
    // The places 1 and 2 used below hold only if the slope stands at place 0 and both elbows
    // follow it, so all three slots must be filled before any list is swapped.
    const bool bothElbows = slope && s[1] != nullptr && s[2] != nullptr;
    (void)AppendPieces(call.drag, s,
                       {{0, L"SLX", call.Fitting(folder, n[0])}, downFirst ? down : up,
                        downFirst ? up : down, {3, L"HXX", call.Fitting(folder, n[3])},
                        {4, L"SSX", in.sizeTablePath}});
    // The commit reads a piece's parameter list at its place in the drag; the builder chose the
    // elbows' lists by its own rule, so they change places when the append order disagrees.
    const int upList = UpInclineElbowList(ContextFor(call), state.levelFlag != 0);
    // The slope takes place 0, so the up elbow is at 1 or 2. For a joined route with the level
    // flag set, the down elbow is first and the up elbow at 2; if UpInclineElbowList answers 1,
    // lists 1 and 2 are exchanged, and if it answers 2 they stay.
    const int upPlace = downFirst ? 2 : 1;
    if (bothElbows && upList != upPlace)
        std::swap(call.engine.ductParaLists[1], call.engine.ductParaLists[2]);
    // Entry 0 of the drag is the slope only if the builder made one; without this test the enable
    // value could land on another piece.
    if (slope)
        call.drag.SetEntEnable(0, inOut);
    // Cleared so that the choice does not outlast this call. A return added further up would have
    // to clear it too.
    state.sameSizeElbow = 0;
}

// The riser junction's rule shared by situations 5, 21, 22 and 23 for a rectangular duct: the
// riser tee and its stub, then the up and down pieces in single-line drawing or the down piece
// and the stub's line in double-line drawing.
void ShowRiserJunction(RoutePreviewCall& call)
{
    call.Show(0, true);
    call.Show(1, true);
    // Single-line drawing leaves index 4 alone. Double-line drawing hides index 2 and shows 3 and
    // 4 instead.
    if (call.in.doubleLine == 0) {
        call.Show(2, true);
        call.Show(3, true);
    } else {
        call.Show(2, false);
        call.Show(3, true);
        call.Show(4, true);
    }
}

// Slot 4 is appended ahead of slots 2 and 3, so slot numbers and append order differ here. The
// first number of an entry picks the slot, while its position in the list sets the order that the
// later Show calls depend on.
void AppendRectangularRiserJunction(RoutePreviewCall& call, LevelOutputs& out)
{
    const std::wstring& folder = call.in.folders.rectangular;
    (void)AppendPieces(call.drag, out.slots,
                       {{0, L"STX", call.Fitting(folder, out.names[0])},
                        {1, L"RT", call.in.sizeTablePath},
                        {4, L"RT", call.in.sizeTablePath},
                        {2, L"SUX", call.Fitting(folder, out.names[2])},
                        {3, L"SDX", call.Fitting(folder, out.names[3])}});
}

// Situations 5, 21 and 22. A rectangular duct gets the five-entry riser junction, a round one just
// two pieces, and the branch mode adjusts the visibility of either at the end.
void BuildThreeLeg(RoutePreviewCall& call)
{
    const RoutePreviewInputs& in = call.in;
    DuctPreviewState& state = call.engine.preview;
    // Mode 3 has a display of its own below, which is why 4 is passed here and not the 3 of
    // BuildStandTee.
    const int mode = call.BranchMode(4);
    const bool rect = in.rectangular != 0;
    // Set before the builder runs. Situations 21 and 22, round ducts and the other modes leave the
    // flag as it was.
    if (call.situation == 5 && rect && mode == 3)
        state.threeWayMode3 = 1;
    // The level flag is reduced to 0 or 1 so that it can be reversed by subtraction. A joined
    // route in a section drawing turns a flag of 1 into direction 0, and a flag of 0 into
    // direction 1.
    int direction = state.levelFlag != 0 ? 1 : 0;
    if (call.engine.routeJoin && tarvo::duct::InSectionDrawing())
        direction = 1 - direction;
    LevelOutputs out;
    PreviewSlots& s = out.slots;
    PieceTableNames& n = out.names;
    host::Point3d joint = call.a;
    LevelArmEnds armEnds{};
    (void)DuctCore_MakeThreeLegPieces(s, in.rectangular, in.dragMode, in.whisker, direction, joint,
                                      call.b, call.c, call.d, armEnds, in.doubleLine,
                                      in.typeNumber, 0, mode, ContextFor(call), &n);
    if (rect) {
        AppendRectangularRiserJunction(call, out);
        // Mode 3 replaces the usual junction display with a single visible piece: index 3 in
        // single-line drawing, index 4 in double-line drawing.
        if (mode == 3) {
            call.Show(0, false);
            call.Show(1, false);
            call.Show(2, false);
            call.Show(3, in.doubleLine == 0);
            if (in.doubleLine != 0)
                call.Show(4, true);
        } else {
            ShowRiserJunction(call);
        }
    } else {
        (void)AppendPieces(call.drag, s,
                           {{0, direction != 0 ? L"STU" : L"STD", call.Fitting(in.folders.round, n[0])},
                            {1, direction != 0 ? L"STD" : L"STU", call.Fitting(in.RoundKindFolder(), n[1])}});
        // The two round pieces carry opposite tags: direction 1 gives STU then STD, direction 0
        // the reverse. The first name lies in the plain round folder, the second in the folder of
        // the duct's type.
        call.Show(0, true);
        call.Show(1, true);
    }
    // Called after the Show calls of both shapes, so whatever it sets has the last word.
    ShowBranchMode(call, mode, true);
}

void BuildStandTee(RoutePreviewCall& call)
{
    const RoutePreviewInputs& in = call.in;
    // The flag goes to the builder as it stands; the reversal that BuildThreeLeg makes for section
    // drawings does not apply to this tee.
    const int level = call.engine.preview.levelFlag;
    LevelOutputs out;
    PreviewSlots& s = out.slots;
    PieceTableNames& n = out.names;
    host::Point3d joint = call.a;
    LevelArmEnds armEnds{};
    (void)DuctCore_MakeStandTeePieces(s, in.rectangular, in.dragMode, in.whisker, level, joint,
                                      call.b, call.c, call.d, armEnds, in.doubleLine,
                                      in.typeNumber, 1, call.BranchMode(3), &n);
    if (in.rectangular != 0) {
        AppendRectangularRiserJunction(call, out);
        ShowRiserJunction(call);
        return;
    }
    // An unjoined round route gets STU and STD from the round folder whatever the level. A joined
    // one follows the level, with non-zero giving STU and SLD and zero giving STD and SLU, and
    // takes its second piece from the folder of the duct's type.
    const std::wstring& round = in.folders.round;
    if (!call.engine.routeJoin)
        (void)AppendPieces(call.drag, s,
                           {{0, L"STU", call.Fitting(round, n[0])},
                            {1, L"STD", call.Fitting(round, n[1])}});
    else
        (void)AppendPieces(call.drag, s,
                           {{0, level != 0 ? L"STU" : L"STD", call.Fitting(round, n[0])},
                            {1, level != 0 ? L"SLD" : L"SLU",
                             call.Fitting(in.RoundKindFolder(), n[1])}});
    call.Show(0, true);
    call.Show(1, true);
}

void Build45Corner(RoutePreviewCall& call)
{
    const RoutePreviewInputs& in = call.in;
    // Both values start at 0, which is what the builder receives if the query leaves them alone;
    // its result is not checked.
    int upDown = 0;
    int swingNo = 0;
    (void)DuctCore_Get45FittingArgs(upDown, swingNo);
    LevelOutputs out;
    PreviewSlots& s = out.slots;
    EndPreviewPoints points;
    (void)DuctCore_Make45CornerPreview(s, in.rectangular, in.dragMode, in.whisker, upDown, swingNo,
                                       call.a, call.b, call.c, points, in.doubleLine, 0, 0,
                                       &out.names);
    (void)AppendPieces(call.drag, s, {{0, L"4XX", call.Fitting(in.ShapeFolder(), out.names[0])}});
}

void Build90RiseDrop(RoutePreviewCall& call)
{
    const RoutePreviewInputs& in = call.in;
    // Goes into the query holding 14 or 15, which tells it which of the two situations is being
    // drawn, and comes out as the builder's order argument.
    int order = call.situation;
    (void)DuctCore_Get90FittingArg(order);
    LevelOutputs out;
    PreviewSlots& s = out.slots;
    PieceTableNames& n = out.names;
    double length = 0.0;
    // The builder below takes call.b ahead of call.a, whereas the 45-degree one takes a, b, c.
    // Keep that order when editing the arguments.
    EndPreviewPoints points;
    (void)DuctCore_Make90RiseDropPreview(s, length, in.rectangular, in.dragMode, in.whisker, order,
                                         call.b, call.a, call.c, points, in.doubleLine, 0, 0, &n);
    const std::wstring& folder = in.ShapeFolder();
    const PieceEntry up{1, L"9UX", call.Fitting(folder, n[1])};
    const PieceEntry down{2, L"9DX", call.Fitting(folder, n[2])};
    // A non-zero level flag appends slots 0, 1, 2, 3, 4; zero gives 0, 2, 1, 3, 4.
    const bool upFirst = call.engine.preview.levelFlag != 0;
    (void)AppendPieces(call.drag, s,
                       {{0, L"SLX", call.Fitting(folder, n[0])}, upFirst ? up : down,
                        upFirst ? down : up, {3, L"9LX", in.sizeTablePath},
                        {4, L"9SX", in.sizeTablePath}});
}

void BuildIncline(RoutePreviewCall& call)
{
    const RoutePreviewInputs& in = call.in;
    // The comparison is strict, so equal heights count as ascending. With a start height of 3000,
    // a route height of 2500 gives 1 and appends SDX before SUX; 3000 gives 0 and the opposite
    // order.
    const int descending = in.routeHeight < call.engine.dragState.startHeight ? 1 : 0;
    LevelOutputs out;
    PreviewSlots& s = out.slots;
    PieceTableNames& n = out.names;
    LevelArmEnds armEnds{};
    (void)DuctCore_MakeInclinePieces(s, in.rectangular, in.dragMode, in.whisker, descending,
                                     call.situation == 17 ? 1 : 0, call.a, call.b, armEnds,
                                     in.doubleLine, in.typeNumber, &n);
    const std::wstring& folder = LevelFolder(in);
    // Slot 1 holds the down piece and slot 2 the up piece, the reverse of BuildTwoLeg and
    // Build90RiseDrop.
    const PieceEntry down{1, L"SDX", call.Fitting(folder, n[1])};
    const PieceEntry up{2, L"SUX", call.Fitting(folder, n[2])};
    (void)AppendPieces(call.drag, s,
                       {{0, L"RT", in.sizeTablePath}, descending != 0 ? down : up,
                        descending != 0 ? up : down, {3, L"SSX", in.sizeTablePath},
                        {4, L"SSX", in.sizeTablePath}});
    const bool riser = call.engine.route.RiserChoice != 0;
    call.Show(0, riser);
    // Situation 16 sets index 0 alone and leaves 1 and 2 as they were appended; situation 17 ties
    // all three to the riser choice.
    if (call.situation == 17) {
        call.Show(1, riser);
        call.Show(2, riser);
    }
}

// The riser mode of a route end: which end form the riser-connection counter has reached.
struct RiserMode {
    bool endForm = false;  // a riser (18) or a reducer (26) instead of the slope
    // Zero picks the SUX tag for a slope end, any other value SDX. The default of 1 survives only
    // for a round duct at remainder 1.
    int subKind = 1;
    int remainder = 0;
};

// The counter runs on freely and is wrapped here: 3 forms for a round duct, 4 for a rectangular
// one with a non-zero drag mode, 5 otherwise. It must not be negative, because the remainder
// indexes a table. A counter of 0 gives the slope with sub-kind 0 in all three cycles.
RiserMode RiserModeOf(const RoutePreviewInputs& in)
{
    RiserMode mode;
    const int m = in.riserCounter;
    if (in.rectangular == 0) {
        mode.remainder = m % 3;
        // Remainder 0 is a slope with sub-kind 0, 1 the end form, 2 a slope with sub-kind 1. A
        // counter of 7 leaves 1 and so the end form.
        mode.endForm = mode.remainder == 1;
        if (mode.remainder != 1)
            mode.subKind = mode.remainder == 0 ? 0 : 1;
    } else if (in.dragMode != 0) {
        mode.remainder = m % 4;
        // Remainders 0 to 3 give slope 0, end form 0, end form 1 and slope 1. A counter of 6
        // leaves 2, the end form with sub-kind 1.
        mode.endForm = mode.remainder == 1 || mode.remainder == 2;
        mode.subKind = mode.remainder == 0 || mode.remainder == 1 ? 0 : 1;
    } else {
        mode.remainder = m % 5;
        // Remainders 1 to 3 are end forms with sub-kinds 0, 1 and 2; 0 and 4 are slopes with 0 and
        // 1. A counter of 8 leaves 3, the end form with sub-kind 2.
        constexpr int kSubKinds[5] = {0, 0, 1, 2, 1};
        mode.endForm = mode.remainder >= 1 && mode.remainder <= 3;
        mode.subKind = kSubKinds[mode.remainder];
    }
    return mode;
}

void BuildRouteEnd(RoutePreviewCall& call)
{
    const RoutePreviewInputs& in = call.in;
    const RiserMode mode = RiserModeOf(in);
    const bool rect = in.rectangular != 0;
    LevelOutputs out;
    PreviewSlots& s = out.slots;
    PieceTableNames& n = out.names;
    double length = 0.0;
    // The symbols' points start at the route point; the reducer end measures its straight
    // piece from the third point argument.
    EndPreviewPoints points;
    points.symbol = {call.a, call.a, call.a};
    const std::wstring& route = in.sizeTablePath;
    // The slope form does not look at the situation, so 18 and 26 draw the same thing here.
    if (!mode.endForm) {
        (void)DuctCore_MakeSlopeEndPreview(s, length, in.rectangular, in.dragMode, in.whisker,
                                           mode.subKind, call.a, call.b, points, in.doubleLine,
                                           in.typeNumber, 0, &n);
        const std::wstring& folder = LevelFolder(in);
        (void)AppendPieces(call.drag, s,
                           {{0, mode.subKind != 0 ? L"SDX" : L"SUX", call.Fitting(folder, n[0])},
                            {1, L"RT", route},
                            {3, L"RT", route},
                            {2, L"SHX", call.Fitting(folder, n[2])},
                            {4, L"SSX", route}});
        if (!rect) {
            call.Show(0, true);
            call.Show(1, false);
            call.Show(2, false);
            call.Show(3, false);
        }
        return;
    }
    if (call.situation == 18) {
        (void)DuctCore_MakeStandEndPreview(s, length, in.rectangular, in.dragMode, in.whisker,
                                           mode.subKind, call.a, call.b, points, in.doubleLine,
                                           in.typeNumber, mode.remainder, 0, &n);
    } else {
        // Replaces the route point preset above and must precede the builder call, which measures
        // from it.
        points.symbol[2] = call.c;
        (void)DuctCore_MakeReducerEndPreview(s, length, in.rectangular, in.dragMode, in.whisker,
                                             call.a, call.b, points, in.doubleLine,
                                             mode.remainder, 0, &n);
    }
    if (rect)
        (void)AppendPieces(call.drag, s,
                           {{0, L"STX", call.Fitting(in.folders.rectangular, n[0])},
                            {1, L"RT", route},
                            {3, L"RT", route},
                            {2, L"SHX", call.Fitting(in.folders.rectangular, n[2])},
                            {4, L"SSX", route}});
    else
        (void)AppendPieces(call.drag, s,
                           {{0, L"STX", call.Fitting(in.folders.round, n[0])},
                            {1, L"RT", route},
                            {2, L"SSX", route},
                            {3, L"SSX", route},
                            {4, L"SSX", route}});
    call.Show(0, true);
    // Indexes 1 and 2 are hidden for a round duct; index 3 is set for a rectangular one only.
    call.Show(1, rect);
    call.Show(2, rect);
    if (rect)
        call.Show(3, true);
}

}  // namespace

// True means that the situation number belongs here, not that anything was drawn, since the
// builders' results are dropped. The numbers do not overlap with those of BuildPlanSituation, so
// the order in which the two are tried does not matter.
bool BuildLevelSituation(RoutePreviewCall& call)
{
    switch (call.situation) {
    case 4: BuildTwoLeg(call); return true;
    case 5:
    case 21:
    case 22: BuildThreeLeg(call); return true;
    case 12:
    case 13: Build45Corner(call); return true;
    case 14:
    case 15: Build90RiseDrop(call); return true;
    case 16:
    case 17: BuildIncline(call); return true;
    case 18:
    case 26: BuildRouteEnd(call); return true;
    case 23: BuildStandTee(call); return true;
    case 24: return true;  // nothing: the preview stays empty
    default: return false;
    }
}

}  // namespace tarvo::duct
