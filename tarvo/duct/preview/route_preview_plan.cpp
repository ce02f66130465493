// The route preview's plan situations: the corner (0), the tees (1, 2, 25), the cross (3) and the
// fittings followed by a hopper, an offset or a transition (6 to 11, 19, 20).
#include "tarvo/duct/core/turn_angle.h"
#include "tarvo/duct/preview/detail/route_preview_call.h"
#include "tarvo/duct/preview/fitting_stub_placement.h"
#include "tarvo/duct/preview/preview_append.h"
#include "tarvo/duct/preview/route_point_symbols.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "hostutil/drag/drag.h"

#include "host/db/entity.h"

#include <string>

namespace tarvo::duct {

namespace {

// The slots, table names and arm ends one builder call fills.
struct BuilderOutputs {
    PreviewSlots slots;
    PieceTableNames names;
    // Zeroed by the braces and passed to the builders that take it; the functions below do not
    // read it back.
    ArmEnds armEnds{};
};

// Situation 0. All four pieces are appended whatever the turn, and the angle then decides which
// may be seen: the elbow, the reducer or neither, but not both.
void BuildCorner(RoutePreviewCall& call)
{
    const RoutePreviewInputs& in = call.in;
    BuilderOutputs out;
    (void)DuctCore_MakeCornerSymbols(out.slots, in.rectangular, in.dragMode, in.whisker, call.b,
                                     call.a, call.c, out.armEnds, in.doubleLine, in.typeNumber,
                                     &out.names);
    const bool rect = in.rectangular != 0;
    // The elbow of a round duct follows the type number into the flexible folders; the reducer
    // stays in the plain round folder.
    const std::wstring& elbowFolder = rect ? in.folders.rectangular : in.RoundKindFolder();
    const std::wstring& reducerFolder = rect ? in.folders.rectangular : in.folders.round;
    (void)AppendPieces(call.drag, out.slots,
                       {{0, L"LXX", call.Fitting(elbowFolder, out.names[0])},
                        {1, rect ? L"HXX" : L"BXX", call.Fitting(reducerFolder, out.names[1])},
                        {2, L"LXX", call.Fitting(elbowFolder, out.names[2])},
                        {3, L"LXX", call.Fitting(elbowFolder, out.names[3])}});

    // The elbow (0) shows a real turn, the reducer (1) a small one drawn as a hopper or, for a
    // round duct, the joint piece of a straight run.
    const int turn = DuctCore_GetTurnAngle(call.a, call.b, call.c);
    // Both start hidden, so a case that no branch below covers, such as a rectangular duct after a
    // hopper corner, shows neither piece.
    bool elbow = false;
    bool reducer = false;
    if (rect) {
        // After a corner drawn as a hopper neither shows.
        if (!call.engine.preview.hopperCorner && in.fifteenDegreeElbow) {
            // With button 421 on, a turn of 10 is drawn as an elbow and the reducer stays hidden.
            elbow = turn != 0;
        } else if (!call.engine.preview.hopperCorner) {
            // The limit of 15 belongs to the reducer: a turn of 15 shows the reducer, 16 the
            // elbow, and 0 shows neither.
            elbow = turn > 15;
            reducer = turn > 0 && turn <= 15;
        }
    } else if (call.engine.routeJoin || turn != 0) {
        // A joined route with a turn of 0 also comes here and shows neither piece.
        elbow = turn != 0;
    } else {
        // What remains is an unjoined round run with no turn. Its joint piece is dropped only if
        // the reducer option is off and the drawing is single-line; double-line drawing keeps it.
        reducer = !(in.reducerOff && in.doubleLine == 0);
    }
    call.Show(0, elbow);
    call.Show(1, reducer);
    call.Show(2, false);
    call.Show(3, false);
}

// Situations 1, 2 and 25. The modulus bounds the branch modes on offer, 3 for the first two and 2
// for situation 25, and the resulting mode goes both to the builder and to the display rule.
void BuildTee(RoutePreviewCall& call, int modulus)
{
    const RoutePreviewInputs& in = call.in;
    const int mode = call.BranchMode(modulus);
    BuilderOutputs out;
    (void)DuctCore_MakeJunctionSymbol(out.slots, in.rectangular, in.dragMode, in.whisker, call.b,
                                      call.a, call.c, call.d, out.armEnds, in.doubleLine,
                                      in.typeNumber, 0, 0, mode, &out.names);
    (void)AppendPieces(call.drag, out.slots,
                       {{0, L"TXX", call.Fitting(in.ShapeFolder(), out.names[0])}});
    // The last argument is false for this one-piece tee, while the tees made of several pieces,
    // BuildHopperTee and BuildThreeLeg, pass true.
    ShowBranchMode(call, mode, false);
}

// Situation 3. There is no branch mode and no Show call, so the single piece keeps the visibility
// it was appended with.
void BuildCross(RoutePreviewCall& call)
{
    const RoutePreviewInputs& in = call.in;
    BuilderOutputs out;
    (void)DuctCore_PlaceCrossSymbol(out.slots, in.rectangular, in.dragMode, in.whisker, call.b,
                                    call.a, call.c, call.d, call.e, out.armEnds, in.doubleLine, 0,
                                    &out.names);
    (void)AppendPieces(call.drag, out.slots,
                       {{0, L"CXX", call.Fitting(in.ShapeFolder(), out.names[0])}});
}

// The four pieces of a fitting with a stub and an end piece: the fitting (slot 0), the stub's
// piece and line (slots 1 and 3, route references) and the end piece (slot 2).
void AppendStubbedFitting(RoutePreviewCall& call, BuilderOutputs& out, const wchar_t* fittingTag,
                          const std::wstring& fittingFolder, const wchar_t* endTag,
                          const std::wstring& endFolder, const std::wstring& routeReference)
{
    (void)AppendPieces(call.drag, out.slots,
                       {{0, fittingTag, call.Fitting(fittingFolder, out.names[0])},
                        {1, L"RT", routeReference},
                        {3, L"RT", routeReference},
                        {2, endTag, call.Fitting(endFolder, out.names[2])}});
}

// The joined-route rule of a round duct shared by situations 6 and 19: the stub piece and the
// end piece in single-line drawing (neither with the reducer off), the stub piece and its line in
// double-line drawing.
void ShowRoundJoinedStub(RoutePreviewCall& call)
{
    // The reducer option matters in single-line drawing alone; with double lines these three
    // indexes are set the same way whatever it says.
    if (call.in.doubleLine != 0) {
        call.Show(1, true);
        call.Show(2, false);
        call.Show(3, true);
    } else {
        call.Show(1, !call.in.reducerOff);
        call.Show(2, !call.in.reducerOff);
    }
}

// Stub and end piece hidden; the stub's line too in double-line drawing.
void HideStubAndEnd(RoutePreviewCall& call)
{
    call.Show(1, false);
    call.Show(2, false);
    // Index 3 is addressed in double-line drawing only, as in the other display rules for stubbed
    // fittings.
    if (call.in.doubleLine != 0)
        call.Show(3, false);
}

// Situation 6. The same-size flag is set before the builder runs, read again for the display of a
// joined rectangular duct, and cleared at the end.
void BuildCornerHopperElbow(RoutePreviewCall& call)
{
    const RoutePreviewInputs& in = call.in;
    // A reference into the shared preview state and not a copy: writing it changes what other code
    // reads from the engine while the builder runs.
    int& sameSize = call.engine.preview.sameSizeElbow;
    sameSize = in.rvm && in.sameSizeElbowSwitch ? 1 : 0;
    BuilderOutputs out;
    host::Point3d joint = call.a;
    (void)DuctCore_MakeCornerHopperElbowPieces(out.slots, in.rectangular, in.dragMode, in.whisker,
                                               joint, call.b, call.c, out.armEnds, in.doubleLine,
                                               0, call.BranchMode(3), call.palette, &out.names);
    AppendStubbedFitting(call, out, L"HLX", in.ShapeFolder(), L"HXX", in.ShapeFolder(),
                         in.sizeTablePath);
    // An unjoined route skips the whole block and keeps the visibility its pieces were appended
    // with.
    if (call.engine.routeJoin) {
        if (in.rectangular == 0)
            ShowRoundJoinedStub(call);
        else if (sameSize == 0)
            HideStubAndEnd(call);
        else if (in.doubleLine != 0) {
            // With the same-size elbow on, a joined rectangular duct shows one of these pieces:
            // index 3 in double-line drawing, index 2 in single-line drawing.
            call.Show(1, false);
            call.Show(2, false);
            call.Show(3, true);
        } else {
            call.Show(1, false);
            call.Show(2, true);
        }
    }
    // Cleared on every path because nothing above returns early. A new early return would leave
    // the flag set for later calls.
    sameSize = 0;
}

// Situation 7. One branch mode drives both the builder and the final display, so it is read once
// and kept.
void BuildHopperTee(RoutePreviewCall& call)
{
    const RoutePreviewInputs& in = call.in;
    const int mode = call.BranchMode(3);
    BuilderOutputs out;
    host::Point3d joint = call.a;
    (void)DuctCore_MakeHopperTeePieces(out.slots, in.rectangular, in.dragMode, in.whisker, joint,
                                       call.b, call.c, call.d, out.armEnds, in.doubleLine, 0, 0,
                                       mode, &out.names);
    AppendStubbedFitting(call, out, L"HTX", in.ShapeFolder(), L"HXX", in.ShapeFolder(),
                         in.sizeTablePath);
    // Done for joined and unjoined routes alike, unlike in the hopper elbows. It must come before
    // ShowBranchMode, which may set the same indexes again for the current mode.
    HideStubAndEnd(call);
    ShowBranchMode(call, mode, true);
}

void BuildHopperCross(RoutePreviewCall& call)
{
    const RoutePreviewInputs& in = call.in;
    BuilderOutputs out;
    host::Point3d joint = call.a;
    (void)DuctCore_MakeHopperCrossPieces(out.slots, in.rectangular, in.dragMode, in.whisker, joint,
                                         call.b, call.c, call.d, call.e, out.armEnds,
                                         in.doubleLine, 0, &out.names);
    AppendStubbedFitting(call, out, L"HCX", in.ShapeFolder(), L"HXX", in.ShapeFolder(),
                         in.sizeTablePath);
    // As with the other stubbed fittings, an unjoined route keeps its pieces as they were
    // appended.
    if (!call.engine.routeJoin)
        return;
    if (in.doubleLine != 0) {
        call.Show(1, true);
        call.Show(2, false);
        call.Show(3, true);
    } else {
        // False only for a round duct with the reducer option off. A rectangular duct shows both
        // pieces regardless of the option, and so the round test cannot be dropped.
        const bool shown = !(in.rectangular == 0 && in.reducerOff);
        call.Show(1, shown);
        call.Show(2, shown);
    }
}

// The joined-route rule of situations 9, 11 and of a round duct in 20: the stub piece shown,
// the end piece in single-line drawing, the stub's line instead in double-line drawing.
void ShowJoinedTransition(RoutePreviewCall& call)
{
    // The reducer option is not consulted here. Situations 9 and 11 apply it afterwards through
    // HideReducerOff; situation 20 does not apply it.
    call.Show(1, true);
    if (call.in.doubleLine == 0) {
        call.Show(2, true);
    } else {
        call.Show(2, false);
        call.Show(3, true);
    }
}

// With the reducer off in single-line drawing the piece at index hides when the list holds more
// than index pieces.
void HideReducerOff(RoutePreviewCall& call, int index)
{
    // The length test keeps the index inside the list, since the number of appended pieces can
    // vary. For index 2, a list of two pieces is left alone and a list of three has its last piece
    // hidden.
    if (call.in.reducerOff && call.in.doubleLine == 0 && call.drag.Length() > index)
        call.Show(index, false);
}

void BuildTransitionElbow(RoutePreviewCall& call)
{
    const RoutePreviewInputs& in = call.in;
    BuilderOutputs out;
    host::Point3d joint = call.a;
    (void)DuctCore_MakeTransitionElbowPieces(out.slots, in.rectangular, in.dragMode, in.whisker,
                                             joint, call.b, call.c, out.armEnds, in.doubleLine, 0,
                                             call.engine.preview.sideFlag, &out.names);
    // The transition leads to the other shape: its fittings lie in the other shape's folder.
    const std::wstring& folder = in.rectangular != 0 ? in.folders.round : in.folders.rectangular;
    // The transitions take their route reference from the preview state, where the hopper and
    // offset fittings use the palette's size table path.
    AppendStubbedFitting(call, out, L"VLX", folder, L"VXX", folder,
                         call.engine.preview.routePieceReference);
    if (call.engine.routeJoin)
        ShowJoinedTransition(call);
    // Applies to joined and unjoined routes, and needs at least four pieces in the list to have an
    // effect.
    HideReducerOff(call, 3);
}

void BuildTransitionTee(RoutePreviewCall& call)
{
    const RoutePreviewInputs& in = call.in;
    const int mode = call.BranchMode(4);
    // Starts at 0, is passed to the builder and is read afterwards to choose the tee's folder, so
    // that choice has to stay below the call.
    int roundTee = 0;
    BuilderOutputs out;
    host::Point3d joint = call.a;
    (void)DuctCore_MakeTransitionTeePieces(out.slots, in.rectangular, in.dragMode, in.whisker,
                                           joint, call.b, call.c, call.d, out.armEnds,
                                           in.doubleLine, in.typeNumber, roundTee, mode,
                                           call.engine.preview.sideFlag, 0, &out.names);
    const bool rect = in.rectangular != 0;
    // A rectangular duct takes the tee from the round folder. A round duct does so only with
    // roundTee non-zero in mode 0; with roundTee 1 and mode 1, for example, it takes the
    // rectangular folder.
    const std::wstring& teeFolder =
        rect || (roundTee != 0 && mode == 0) ? in.folders.round : in.folders.rectangular;
    // On a joined route the end piece shares the tee's folder; otherwise it comes from the
    // rectangular one, even where the tee is round.
    const std::wstring& endFolder = call.engine.routeJoin ? teeFolder : in.folders.rectangular;
    AppendStubbedFitting(call, out, L"VTX", teeFolder, L"VXX", endFolder,
                         call.engine.preview.routePieceReference);
    if (in.doubleLine != 0) {
        // Double-line drawing shows a single index, 0 for a round duct in mode 0 and 3 in the
        // other cases. It returns before the reducer option is looked at.
        const bool teeAlone = !rect && mode == 0;
        call.Show(0, teeAlone);
        call.Show(1, false);
        call.Show(2, false);
        call.Show(3, !teeAlone);
        return;
    }
    if (rect) {
        call.Show(1, true);
        call.Show(2, true);
    } else {
        // A round duct shows either index 0, in mode 0, or index 2, in any other mode.
        call.Show(0, mode == 0);
        call.Show(1, false);
        call.Show(2, mode != 0);
    }
    // Has to stay last, because both branches above can show index 2 and the option must win over
    // them.
    if (in.reducerOff && call.drag.Length() > 2)
        call.Show(2, false);
}

// Situation 11. Both folders follow the duct's own shape here, whereas BuildTransitionElbow takes
// the other shape's.
void BuildTransitionCross(RoutePreviewCall& call)
{
    const RoutePreviewInputs& in = call.in;
    BuilderOutputs out;
    host::Point3d joint = call.a;
    (void)DuctCore_MakeTransitionCrossPieces(out.slots, in.rectangular, in.dragMode, in.whisker,
                                             joint, call.b, call.c, call.d, call.e, out.armEnds,
                                             in.doubleLine, 0, call.engine.preview.sideFlag,
                                             &out.names);
    AppendStubbedFitting(call, out, L"VCX", in.ShapeFolder(), L"VXX", in.ShapeFolder(),
                         call.engine.preview.routePieceReference);
    if (call.engine.routeJoin)
        ShowJoinedTransition(call);
    // Must follow ShowJoinedTransition: in single-line drawing that function shows index 2, and
    // the reverse order would bring back the piece the option hides.
    HideReducerOff(call, 2);
}

// Situation 19. It shares tags and folders with situation 6 but has no same-size flag, so a joined
// rectangular duct hides the stub and end piece without further tests.
void BuildHopperElbow(RoutePreviewCall& call)
{
    const RoutePreviewInputs& in = call.in;
    BuilderOutputs out;
    host::Point3d joint = call.a;
    (void)DuctCore_MakeHopperElbowPieces(out.slots, in.rectangular, in.dragMode, in.whisker, joint,
                                         call.b, call.c, out.armEnds, in.doubleLine, 0,
                                         call.palette, &out.names);
    AppendStubbedFitting(call, out, L"HLX", in.ShapeFolder(), L"HXX", in.ShapeFolder(),
                         in.sizeTablePath);
    if (!call.engine.routeJoin)
        return;
    if (in.rectangular == 0)
        ShowRoundJoinedStub(call);
    else
        HideStubAndEnd(call);
}

void BuildOffsetElbow(RoutePreviewCall& call)
{
    const RoutePreviewInputs& in = call.in;
    BuilderOutputs out;
    host::Point3d joint = call.a;
    (void)DuctCore_MakeOffsetElbowPieces(out.slots, in.rectangular, in.dragMode, in.whisker, joint,
                                         call.b, call.c, out.armEnds, in.doubleLine, 0,
                                         call.palette, &out.names);
    AppendStubbedFitting(call, out, L"HLS", in.ShapeFolder(), L"HXX", in.ShapeFolder(),
                         in.sizeTablePath);
    if (!call.engine.routeJoin)
        return;
    if (in.rectangular == 0) {
        ShowJoinedTransition(call);
    } else if (in.rvm) {
        // The RVM custom name alone decides this; button 446 plays no part in the offset elbow.
        HideStubAndEnd(call);
    } else if (in.doubleLine != 0) {
        // Without RVM a joined rectangular duct ends up with the same display as a round one:
        // indexes 1 and 3 in double-line drawing, 1 and 2 in single-line drawing.
        call.Show(1, true);
        call.Show(2, false);
        call.Show(3, true);
    } else {
        call.Show(1, true);
        call.Show(2, true);
    }
}

}  // namespace

// False means that the number is not a plan situation and leaves the call untouched. A new
// situation needs its case here or in BuildLevelSituation, not in both.
bool BuildPlanSituation(RoutePreviewCall& call)
{
    switch (call.situation) {
    case 0: BuildCorner(call); return true;
    case 1:
    case 2: BuildTee(call, 3); return true;
    // Situation 25 shares the tee builder and differs only in its shorter cycle of branch modes.
    case 25: BuildTee(call, 2); return true;
    case 3: BuildCross(call); return true;
    case 6: BuildCornerHopperElbow(call); return true;
    case 7: BuildHopperTee(call); return true;
    case 8: BuildHopperCross(call); return true;
    case 9: BuildTransitionElbow(call); return true;
    case 10: BuildTransitionTee(call); return true;
    case 11: BuildTransitionCross(call); return true;
    case 19: BuildHopperElbow(call); return true;
    case 20: BuildOffsetElbow(call); return true;
    default: return false;
    }
}

}  // namespace tarvo::duct
