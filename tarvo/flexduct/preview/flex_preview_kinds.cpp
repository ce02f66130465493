// The kind table of the flexible-duct route preview: per kind the assembly that builds its
// pieces from the call's points, the order and tags they are appended in, and the rule that shows
// or hides them by list position. Every assembly gets the snapshot's shape flag, the drag mode and
// the 0 of the diameter slot, and the double-line switch as its shape-program flag.
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/core/flex_angle_utils.h"
#include "tarvo/flexduct/core/flex_connect45_state.h"
#include "tarvo/flexduct/preview/flex_preview_call.h"
#include "tarvo/flexduct/symbols/flex_corner_sets.h"
#include "tarvo/flexduct/symbols/flex_junction_blocks.h"
#include "tarvo/flexduct/symbols/flex_junction_sets.h"
#include "tarvo/flexduct/symbols/flex_leg_sets.h"
#include "tarvo/flexduct/symbols/flex_level_placers.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/blocks_core.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/editor/document_manager.h"

#include <array>
#include <utility>

namespace tarvo::flexduct::preview {

namespace {

using host::Point3d;

// Turns one preview call into drawable pieces through a table indexed by kind: a row's assembly
// runs first and fills the call's slots, table names and append order, and its rule then sets
// visibility. Slots and names share an index, while the rules count positions in the order list,
// so the two numberings differ wherever an assembly lists slot 3 before slot 2. Besides the call,
// the code reads two shared states, the engine state returned here and the drag setup state, and
// these must not change between assembly and rule. Status codes from the makers are discarded, so
// a failed build is visible only in what the slots hold.
duct::flex::KDuctEngineState& Engine()
{
    return duct::flex::KDuctEngine();
}

// Takes ownership of a piece of a derived type and stores it in its base-typed slot. The slot
// number is not range-checked, so it must lie inside the slot array; a null piece simply leaves
// the slot empty.
template <typename Reference>
void PutSlot(PreviewCall& call, int slot, std::unique_ptr<Reference> piece)
{
    call.slots[static_cast<std::size_t>(slot)] = std::move(piece);
}

// Moves placed pieces into the slots of the same index, so piece 2 lands in slot 2 and the tags
// given later by slot number fit. Null pieces overwrite too, and the piece list must not be longer
// than the slot array.
void TakePlaced(PreviewCall& call, KDuctPlacedPieces& pieces)
{
    for (std::size_t i = 0; i < pieces.size(); ++i)
        call.slots[i] = std::move(pieces[i]);
}

// Hands a maker the address of a string owned by the call, so the table name it writes ends up
// beside the piece in the same slot. The pointer is good only while the call lives.
std::wstring* Name(PreviewCall& call, int slot)
{
    return &call.names[static_cast<std::size_t>(slot)];
}

// Replaces any earlier order instead of adding to it. The tags are kept as bare pointers, so they
// have to be literals or other text that outlives the call.
void Order(PreviewCall& call, std::initializer_list<PieceOrder> order)
{
    call.order.assign(order.begin(), order.end());
}

// Lends the piece without giving up ownership; the result is null when the slot is empty, which
// TagByBlock accepts.
const host::Entity* Slot(const PreviewCall& call, int slot)
{
    return call.slots[static_cast<std::size_t>(slot)].get();
}

// Asks about the document that is current at the time of the call, not one remembered from the
// start of the drag.
bool IsSectionDrawing()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

// --- the assemblies ---

void Corner(PreviewCall& call)
{
    std::unique_ptr<host::BlockReference> elbow, joint;
    Point3d c1, c2;
    // P() counts from 1: P(1) is the corner, P(2) the point before it and P(3) the next one. Elbow
    // and joint are both built whatever the angle, because ShowCorner decides between them
    // afterwards and needs each at its own position.
    const PreviewInputs& in = call.in;
    (void)KDuctCore_MakeCornerSymbols(elbow, joint, in.rect, in.dragMode, 0, call.P(2), call.P(1),
                                      call.P(3), c1, c2, in.fullLength, in.typeValue, Name(call, 0),
                                      Name(call, 1));
    PutSlot(call, 0, std::move(elbow));
    PutSlot(call, 1, std::move(joint));
    Order(call, {{0, L"LXX"}, {1, L"BXX"}});
}

void Tee(PreviewCall& call)
{
    std::unique_ptr<host::BlockReference> tee;
    Point3d c1, c2, c3;
    // Serves kinds 1 and 2 alike. The branch style cycles through 0, 1 and 2 as the button is
    // pressed: a counter of 5 gives 5 % 3 = 2. The contact points c1 to c3 are required by the
    // maker and dropped here.
    const PreviewInputs& in = call.in;
    (void)KDuctCore_MakeJunctionSymbol(tee, in.rect, in.dragMode, in.diameterSlot, call.P(2),
                                       call.P(1), call.P(3), call.P(4), c1, c2, c3, in.fullLength,
                                       in.typeValue, 0, 0, in.BranchStyle(), Name(call, 0));
    PutSlot(call, 0, std::move(tee));
    Order(call, {{0, L"TXX"}});
}

// The only plain junction that uses all five points: P(1) to P(4) as for the tee, and P(5) for the
// fourth leg.
void Cross(PreviewCall& call)
{
    std::unique_ptr<host::BlockReference> cross;
    Point3d c1, c2, c3, c4;
    const PreviewInputs& in = call.in;
    (void)KDuctCore_MakeCrossSymbol(cross, in.rect, in.dragMode, in.diameterSlot, call.P(2),
                                    call.P(1), call.P(3), call.P(4), call.P(5), c1, c2, c3, c4,
                                    in.fullLength, 0, Name(call, 0));
    PutSlot(call, 0, std::move(cross));
    Order(call, {{0, L"CXX"}});
}

// Reduces the drag's descending flag to exactly 0 or 1, which the makers take as an int and the
// order tests below compare.
int GoingDown()
{
    return duct::flex::KDuctDragSetupState().drag.descending ? 1 : 0;
}

void TwoLegs(PreviewCall& call)
{
    KDuctPlacedPieces pieces;
    int moved = 0;
    double length = 0.0;
    Point3d c1, c2;
    const PreviewInputs& in = call.in;
    (void)KDuctCore_MakeTwoLegPieces(pieces, moved, length, in.rect, in.dragMode, in.diameterSlot,
                                     GoingDown(), call.P(1), call.P(2), call.P(3), c1, c2,
                                     in.fullLength, in.typeValue,
                                     {Name(call, 0), Name(call, 1), Name(call, 2)});
    TakePlaced(call, pieces);
    // The up elbow comes first when exactly one of the two flags is set.
    const bool upFirst = (GoingDown() != 0) != (Engine().startConnected != 0);
    // With descending set and the start not connected the flags differ, giving slots 0, 1, 2; with
    // both set they agree, giving 0, 2, 1. ShowFirst touches position 0 alone, so the swap does
    // not disturb visibility.
    if (upFirst)
        Order(call, {{0, L"SLX"}, {1, L"SUX"}, {2, L"SDX"}});
    else
        Order(call, {{0, L"SLX"}, {2, L"SDX"}, {1, L"SUX"}});
}

// The riser tee and its incline elbow, each tagged by the piece it holds.
void OrderRiserTeePieces(PreviewCall& call)
{
    // Call this after TakePlaced: the tags are read from the blocks in slots 0 and 1, and empty
    // slots would get the fallbacks STU and STD whatever was built.
    call.order = {{0, TagByBlock(Slot(call, 0), L"SLU", L"SLD", L"STU")},
                  {1, TagByBlock(Slot(call, 1), L"SLU", L"SLD", L"STD")}};
}

// P(1) is the junction and P(2) to P(4) its legs. The makers receive this copy, so the call's own
// points stay as they were.
KDuctThreeLegPoints ThreeLegPointsOf(const PreviewCall& call)
{
    KDuctThreeLegPoints points;
    points.junction = call.P(1);
    points.leg1 = call.P(2);
    points.leg2 = call.P(3);
    points.leg3 = call.P(4);
    return points;
}

void RiserTeeSection(PreviewCall& call)
{
    // Starts from the drag direction and is inverted for a connected start in a section drawing:
    // descending gives 1, which becomes 0 there, and stays 1 in any other drawing or with a free
    // start.
    int teeFlag = GoingDown();
    if (Engine().startConnected != 0 && IsSectionDrawing())
        teeFlag = teeFlag != 0 ? 0 : 1;
    KDuctPlacedPieces pieces;
    KDuctThreeLegPoints points = ThreeLegPointsOf(call);
    // Only two names are requested, matching the two pieces ordered below; the third place is
    // null.
    const PreviewInputs& in = call.in;
    (void)KDuctCore_MakeThreeLegPieces(pieces, in.rect, in.dragMode, in.diameterSlot, teeFlag,
                                       points, in.fullLength, 0, in.BranchStyle(),
                                       {Name(call, 0), Name(call, 1), nullptr});
    TakePlaced(call, pieces);
    OrderRiserTeePieces(call);
}

// Differs from the section form in passing the drag direction on without inversion and in handing
// the maker the palette's type value instead of 0.
void RiserTeePlan(PreviewCall& call)
{
    KDuctPlacedPieces pieces;
    KDuctThreeLegPoints points = ThreeLegPointsOf(call);
    const PreviewInputs& in = call.in;
    (void)KDuctCore_MakeThreeLegPiecesPlan(pieces, in.rect, in.dragMode, in.diameterSlot,
                                           GoingDown(), points, in.fullLength, in.typeValue,
                                           in.BranchStyle(), {Name(call, 0), Name(call, 1), nullptr});
    TakePlaced(call, pieces);
    OrderRiserTeePieces(call);
}

using CornerThenAssembly = int (*)(KDuctCornerThenPieces&, double&, KDuctCornerThenPoints&, int,
                                   int, int, int, int, int, std::wstring*, std::wstring*);

// The elbow, its edge piece and line, and the fitting at the edge's end.
void CornerThen(PreviewCall& call, CornerThenAssembly assembly, int value,
                const wchar_t* elbowTag, const wchar_t* fittingTag, PathForm edgePath)
{
    // Shared body of the elbow kinds; the assembly pointer picks the fitting, and value is the one
    // argument whose meaning depends on that choice. Names are requested for slots 0 and 2 only,
    // since the edge pieces take their table path from edgePath.
    KDuctCornerThenPieces pieces;
    KDuctCornerThenPoints points;
    points.previous = call.P(2);
    points.corner = call.P(1);
    points.next = call.P(3);
    double length = 0.0;
    const PreviewInputs& in = call.in;
    (void)assembly(pieces, length, points, in.rect, in.dragMode, in.diameterSlot, in.fullLength, 0,
                   value, Name(call, 0), Name(call, 2));
    PutSlot(call, 0, std::move(pieces.elbow));
    call.slots[1] = std::move(pieces.edge);
    PutSlot(call, 2, std::move(pieces.fitting));
    call.slots[3] = std::move(pieces.edgeLine);
    // The edge line in slot 3 is listed before the fitting in slot 2. With all four pieces the
    // positions are therefore 0 elbow, 1 edge, 2 edge line, 3 fitting, and the visibility rules
    // rely on this sequence.
    Order(call, {{0, elbowTag}, {1, L"RT", edgePath}, {3, L"RT", edgePath}, {2, fittingTag}});
}

void CornerHopper(PreviewCall& call)
{
    CornerThen(call, KDuctCore_MakeCornerThenHopper, call.in.BranchStyle(), L"HLX", L"HXX",
               PathForm::Size);
}

void CornerHopperHI(PreviewCall& call)
{
    CornerThen(call, KDuctCore_MakeCornerThenHopperHI, call.in.BranchStyle(), L"HLX", L"HXX",
               PathForm::Size);
}

// Paired in the table with the transition rule, not the reducer rule, so the REDUCER option does
// not hide this fitting.
void CornerOffset(PreviewCall& call)
{
    CornerThen(call, KDuctCore_MakeCornerThenOffset, call.in.BranchStyle(), L"HLS", L"HXX",
               PathForm::Size);
}

// The value here is the engine's shape change rather than the branch style, and the edge takes the
// start part's size table because it still has the size of the part the route leaves.
void CornerTransition(PreviewCall& call)
{
    CornerThen(call, KDuctCore_MakeCornerThenTransition, Engine().shapeChange, L"VLX", L"VXX",
               PathForm::StartPart);
}

// Gives junction sets the same layout as CornerThen, edge line before fitting, which lets elbows
// and crosses share ShowJoinedReducer and ShowJoinedTransition.
void OrderJunctionSet(PreviewCall& call, const wchar_t* junctionTag, const wchar_t* fittingTag,
                      PathForm edgePath)
{
    Order(call, {{0, junctionTag}, {1, L"RT", edgePath}, {3, L"RT", edgePath}, {2, fittingTag}});
}

// Maps P(1) to the centre and P(2) to P(4) to the legs, in a copy the maker can work on.
KDuctTeeSetPoints TeeSetPointsOf(const PreviewCall& call)
{
    KDuctTeeSetPoints points;
    points.centre = call.P(1);
    points.leg1 = call.P(2);
    points.leg2 = call.P(3);
    points.leg3 = call.P(4);
    return points;
}

// As for the tee set, with P(5) as the fourth leg; the call must have that point filled for the
// cross kinds.
KDuctCrossSetPoints CrossSetPointsOf(const PreviewCall& call)
{
    KDuctCrossSetPoints points;
    points.centre = call.P(1);
    points.leg1 = call.P(2);
    points.leg2 = call.P(3);
    points.leg3 = call.P(4);
    points.leg4 = call.P(5);
    return points;
}

// The branch style goes in as the last of the three tee values. The rule for this kind leaves only
// the tee to be seen, yet edge and reducer are still built and listed.
void TeeReducer(PreviewCall& call)
{
    KDuctPlacedPieces pieces;
    KDuctTeeSetPoints points = TeeSetPointsOf(call);
    double real = 0.0;
    const PreviewInputs& in = call.in;
    (void)KDuctCore_MakeTeeReducerSet(pieces, real, in.rect, in.dragMode, in.diameterSlot, 0,
                                      points, in.fullLength, 0, {0, 0, in.BranchStyle()},
                                      Name(call, 0), Name(call, 2));
    TakePlaced(call, pieces);
    OrderJunctionSet(call, L"HTX", L"HXX", PathForm::Size);
}

void CrossReducer(PreviewCall& call)
{
    KDuctPlacedPieces pieces;
    KDuctCrossSetPoints points = CrossSetPointsOf(call);
    const PreviewInputs& in = call.in;
    (void)KDuctCore_MakeCrossReducerSet(pieces, in.rect, in.dragMode, in.diameterSlot, 0, points,
                                        in.fullLength, 0, Name(call, 0), Name(call, 2));
    TakePlaced(call, pieces);
    OrderJunctionSet(call, L"HCX", L"HXX", PathForm::Size);
}

// Cycles through four states, unlike BranchStyle with its three: a counter of 3 gives 3 here but
// style 0 there. Assembly and ShowTeeTransition both call this, so the tee that is built and the
// pieces that are shown follow the same state.
int TeeTransitionCounter(const PreviewCall& call)
{
    return call.in.branchCounter % 4;
}

void TeeTransition(PreviewCall& call)
{
    KDuctPlacedPieces pieces;
    KDuctTeeSetPoints points = TeeSetPointsOf(call);
    // The last value carries the four-state counter; state 0 is the one in which the rule shows
    // the tee itself.
    KDuctTeeValues tee{0, 1, TeeTransitionCounter(call)};
    double real = 0.0;
    const PreviewInputs& in = call.in;
    (void)KDuctCore_MakeTeeTransitionSet(pieces, real, in.rect, in.dragMode, in.diameterSlot,
                                         Engine().shapeChange, points, in.fullLength, in.typeValue,
                                         tee, Name(call, 0), Name(call, 2));
    TakePlaced(call, pieces);
    OrderJunctionSet(call, L"VTX", L"VXX", PathForm::StartPart);
}

// Takes no branch counter, so pressing that button changes nothing in what this assembly passes
// on.
void CrossTransition(PreviewCall& call)
{
    KDuctPlacedPieces pieces;
    KDuctCrossSetPoints points = CrossSetPointsOf(call);
    const PreviewInputs& in = call.in;
    (void)KDuctCore_MakeCrossTransitionSet(pieces, in.rect, in.dragMode, in.diameterSlot,
                                           Engine().shapeChange, points, in.fullLength, 0,
                                           Name(call, 0), Name(call, 2));
    TakePlaced(call, pieces);
    OrderJunctionSet(call, L"VCX", L"VXX", PathForm::StartPart);
}

void Rise45(PreviewCall& call)
{
    // Both start at 0 and are filled from the 45-degree connection state before the placer needs
    // them.
    int side = 0, phase = 0;
    (void)KDuctCore_GetConnect45Side(side, phase);
    KDuctPlacedPieces pieces;
    double real = 0.0;
    Point3d c1, c2;
    const PreviewInputs& in = call.in;
    (void)KDuctCore_Place45Elbow(pieces, real, in.rect, in.dragMode, in.diameterSlot, side, phase,
                                 call.P(1), call.P(2), call.P(3), c1, c2, in.fullLength, 0, 0,
                                 Name(call, 0));
    TakePlaced(call, pieces);
    // Only slot 0 is listed, so any further piece from the placer stays in its slot without a tag.
    Order(call, {{0, L"4XX"}});
}

void Rise90(PreviewCall& call)
{
    // Seeded with the engine's shape change, which remains in force if the connection state does
    // not replace it.
    int order = Engine().shapeChange;
    (void)KDuctCore_GetConnect45Offset(order);
    KDuctPlacedPieces pieces;
    double real = 0.0;
    Point3d c1, c2;
    const PreviewInputs& in = call.in;
    (void)KDuctCore_Place90Elbows(pieces, real, in.rect, in.dragMode, in.diameterSlot, order,
                                  call.P(1), call.P(2), call.P(3), c1, c2, in.fullLength, 0,
                                  Name(call, 0), Name(call, 1), Name(call, 2));
    TakePlaced(call, pieces);
    // Each rise or drop piece is tagged by what it holds; the drop comes first unless going down.
    const wchar_t* first = TagByBlock(Slot(call, 1), L"", L"", L"9UX");
    // The fallbacks assume a rise in slot 1 and a drop in slot 2, for pieces whose block gives no
    // tag.
    const wchar_t* second = TagByBlock(Slot(call, 2), L"", L"", L"9DX");
    // Compares the characters through a view; a plain == on the two pointers would compare
    // addresses.
    const bool firstIsDrop = std::wstring_view(first) == L"9DX";
    const int dropSlot = firstIsDrop ? 1 : 2;
    const int riseSlot = firstIsDrop ? 2 : 1;
    const wchar_t* dropTag = firstIsDrop ? first : second;
    const wchar_t* riseTag = firstIsDrop ? second : first;
    // If slot 1 holds an RB90LD block, dropSlot is 1 and riseSlot is 2: the order is 0, 1, 2 when
    // not descending and 0, 2, 1 when descending. Slot and tag are swapped together so that a tag
    // never leaves its piece.
    if (GoingDown() == 0)
        Order(call, {{0, L"SLX"}, {dropSlot, dropTag}, {riseSlot, riseTag}});
    else
        Order(call, {{0, L"SLX"}, {riseSlot, riseTag}, {dropSlot, dropTag}});
}

// Compares the palette height with the height at the equipment, not with the descending flag.
// Equal heights count as not down: 3000 against 3000 gives 0, 2900 against 3000 gives 1.
int EquipmentDown(const PreviewCall& call)
{
    return call.in.centreHeight < duct::flex::KDuctDragSetupState().drag.equipmentHeight ? 1 : 0;
}

// Mode 0 lists a single elbow, mode 1 the short piece with both inclines. The maker's first two
// names go to slots 1 and 2, leaving the name of slot 0 empty; that piece takes the palette's size
// table instead.
void VerticalElbow(PreviewCall& call, int mode)
{
    KDuctPlacedPieces pieces;
    Point3d c1, c2, c3, c4;
    const PreviewInputs& in = call.in;
    const int down = EquipmentDown(call);
    (void)KDuctCore_MakeVerticalElbowPieces(pieces, in.rect, in.dragMode, in.diameterSlot, mode,
                                            down, call.P(1), call.P(2), c1, c2, c3, c4,
                                            in.fullLength, in.typeValue,
                                            {Name(call, 1), Name(call, 2), nullptr});
    TakePlaced(call, pieces);
    if (mode == 0) {
        // Whichever slot is chosen, the elbow becomes position 0 of the list, which is the one
        // position ShowEquipmentElbow switches.
        Order(call, {down != 0 ? PieceOrder{1, L"SDX"} : PieceOrder{2, L"SUX"}});
        return;
    }
    const wchar_t* tag1 = TagByBlock(Slot(call, 1), L"SUX", L"SDX", L"SUX");
    const wchar_t* tag2 = TagByBlock(Slot(call, 2), L"SUX", L"SDX", L"SDX");
    // The blocks decide which slot is the up piece, as the maker may fill slots 1 and 2 either way
    // round. With SDX in slot 1, upSlot is 2 and downSlot 1.
    const bool firstIsUp = std::wstring_view(tag1) == L"SUX";
    const int upSlot = firstIsUp ? 1 : 2;
    const int downSlot = firstIsUp ? 2 : 1;
    const wchar_t* upTag = firstIsUp ? tag1 : tag2;
    const wchar_t* downTag = firstIsUp ? tag2 : tag1;
    // The piece that leads away from the equipment comes first: up then down for a run at or above
    // it, down then up for a run below.
    if (down == 0)
        Order(call, {{0, L"RT", PathForm::Size}, {upSlot, upTag}, {downSlot, downTag}});
    else
        Order(call, {{0, L"RT", PathForm::Size}, {downSlot, downTag}, {upSlot, upTag}});
}

void EquipmentElbow(PreviewCall& call)
{
    VerticalElbow(call, 0);
}

void EquipmentIncline(PreviewCall& call)
{
    VerticalElbow(call, 1);
}

// Three states of the align button: 0 is the up elbow, 1 the tee and 2 the down elbow.
// ShowRiserJoint uses the same function, so its positions match the list built here.
int AlignStyle(const PreviewCall& call)
{
    return call.in.alignCounter % 3;
}

void RiserJoint(PreviewCall& call)
{
    KDuctPlacedPieces pieces;
    double real = 0.0;
    Point3d c1, c2, c3, start, end, h1, h2;
    const PreviewInputs& in = call.in;
    const int style = AlignStyle(call);
    // The tee form has two SSX pieces in slots 2 and 3 and lists the slots in plain sequence; the
    // elbow form below moves slot 3 ahead of slot 2.
    if (style == 1) {
        (void)KDuctCore_PlaceRouteTee(pieces, real, in.rect, in.dragMode, in.diameterSlot, 1,
                                      call.P(1), call.P(2), c1, c2, c3, start, end, h1, h2,
                                      in.fullLength, in.typeValue, style, Name(call, 0),
                                      Name(call, 2));
        TakePlaced(call, pieces);
        Order(call, {{0, L"STX"},
                     {1, L"RT", PathForm::Size},
                     {2, L"SSX", PathForm::Size},
                     {3, L"SSX", PathForm::Size}});
        return;
    }
    // Style 1 has already returned, so only 0 and 2 arrive here: a counter of 3 gives direction 0
    // and SUX, a counter of 5 gives direction 1 and SDX.
    const int direction = style == 0 ? 0 : 1;
    (void)KDuctCore_PlaceRouteElbow(pieces, real, in.rect, in.dragMode, in.diameterSlot, direction,
                                    call.P(1), call.P(2), c1, c2, start, end, h1, h2,
                                    in.fullLength, in.typeValue, Name(call, 0), Name(call, 2));
    TakePlaced(call, pieces);
    Order(call, {{0, direction == 0 ? L"SUX" : L"SDX"},
                 {1, L"RT", PathForm::Size},
                 {3, L"RT", PathForm::Size},
                 {2, L"SHX"}});
}

// --- the visibility rules ---

void ShowNone(PreviewCall&) {}

void ShowCorner(PreviewCall& call)
{
    // With the cursor still on the corner the next leg has no direction yet: neither piece is
    // shown until the preview is drawn or re-formed with one.
    if (call.P(3).DistanceTo(call.P(1)) < 1e-9) {
        call.Show(0, false);
        call.Show(1, false);
        return;
    }
    // A deviation of exactly 0 means the run goes straight on, and the joint takes the elbow's
    // place. Any other value shows the elbow alone.
    const double d = KDuctCore_GetBendDeviation(call.P(2), call.P(1), call.P(3));
    if (d != 0.0) {
        call.Show(0, true);
        call.Show(1, false);
        return;
    }
    call.Show(0, false);
    // The joint appears only for a start that is not connected, and the REDUCER option suppresses
    // it only in single-line mode: with the option off and fullLength 1 it is still shown.
    const bool joint = Engine().startConnected == 0 &&
                       !(call.in.reducerOff && call.in.fullLength == 0);
    call.Show(1, joint);
}

void ShowFirst(PreviewCall& call)
{
    call.Show(0, true);
}

void ShowFirstTwo(PreviewCall& call)
{
    call.Show(0, true);
    call.Show(1, true);
}

// For a start that is not connected no position is touched, so the pieces keep the visibility they
// already have.
void ShowJoinedReducer(PreviewCall& call)
{
    if (Engine().startConnected == 0)
        return;
    // In double-line mode the list has the edge line at position 2, which is hidden, and the
    // fitting at 3, which is shown. The REDUCER option is not consulted in this branch.
    if (call.in.fullLength != 0) {
        call.Show(1, true);
        call.Show(2, false);
        call.Show(3, true);
        return;
    }
    // In single-line mode edge and fitting follow the option together, and position 3 is not
    // addressed. Changing the list order in the assemblies means changing these numbers too.
    call.Show(1, !call.in.reducerOff);
    call.Show(2, !call.in.reducerOff);
}

// Hides everything behind the tee whether or not the start is connected; position 3 is addressed
// only in double-line mode.
void ShowTeeReducer(PreviewCall& call)
{
    call.Show(1, false);
    call.Show(2, false);
    if (call.in.fullLength != 0)
        call.Show(3, false);
}

// Works like ShowJoinedReducer but ignores the REDUCER option: a change of shape always needs its
// fitting when the start is connected.
void ShowJoinedTransition(PreviewCall& call)
{
    if (Engine().startConnected == 0)
        return;
    call.Show(1, true);
    if (call.in.fullLength != 0) {
        call.Show(2, false);
        call.Show(3, true);
    } else {
        call.Show(2, true);
    }
}

void ShowTeeTransition(PreviewCall& call)
{
    // The tee and the fitting exclude each other. A branch counter of 6 gives state 2: the tee is
    // hidden and the fitting shown, at position 2 in single-line mode or 3 in double-line mode. A
    // counter of 8 gives state 0 and the tee alone.
    const bool plain = TeeTransitionCounter(call) == 0;
    call.Show(0, plain);
    call.Show(1, false);
    if (call.in.fullLength == 0) {
        call.Show(2, !plain);
        return;
    }
    call.Show(2, false);
    call.Show(3, !plain);
}

// Read afresh from the drag state at each call, so the equipment rules follow the selection made
// for the current drag.
bool RiserChosen()
{
    return duct::flex::KDuctDragSetupState().drag.riserSelection != 0;
}

void ShowEquipmentElbow(PreviewCall& call)
{
    call.Show(0, RiserChosen());
}

void ShowEquipmentIncline(PreviewCall& call)
{
    // The short piece and both inclines switch together, so the three positions must match the
    // three entries VerticalElbow lists in mode 1.
    for (int i = 0; i < 3; ++i)
        call.Show(i, RiserChosen());
}

void ShowRiserJoint(PreviewCall& call)
{
    call.Show(0, true);
    call.Show(1, false);
    call.Show(2, false);
    // In the elbow forms position 3 is the SHX piece and is hidden with the rest. In the tee form
    // it is the second SSX piece, whose visibility this rule leaves alone.
    if (AlignStyle(call) != 1)
        call.Show(3, false);
}

// The row's position is the kind number, so a row inserted in the middle would renumber the kinds
// after it. If the size were raised without adding rows, the extra ones would hold null function
// pointers.
constexpr std::array<KindRow, 24> kKindRows{{
    {Corner, ShowCorner},                       // 0 plain corner
    {Tee, ShowNone},                            // 1 tee
    {Tee, ShowNone},                            // 2 tee
    {Cross, ShowNone},                          // 3 cross
    {TwoLegs, ShowFirst},                       // 4 elbow with an incline pair
    {RiserTeeSection, ShowFirstTwo},            // 5 riser tee
    {CornerHopper, ShowJoinedReducer},          // 6 elbow and reducer
    {TeeReducer, ShowTeeReducer},               // 7 tee and reducer
    {CrossReducer, ShowJoinedReducer},          // 8 cross and reducer
    {CornerTransition, ShowJoinedTransition},   // 9 elbow and transition
    {TeeTransition, ShowTeeTransition},         // 10 tee and transition
    {CrossTransition, ShowJoinedTransition},    // 11 cross and transition
    {Rise45, ShowNone},                         // 12 45-degree rise or drop
    {Rise45, ShowNone},                         // 13
    {Rise90, ShowNone},                         // 14 90-degree rise or drop
    {Rise90, ShowNone},                         // 15
    {EquipmentElbow, ShowEquipmentElbow},       // 16 vertical elbow at equipment
    {EquipmentIncline, ShowEquipmentIncline},   // 17 short piece and incline pair at equipment
    {RiserJoint, ShowRiserJoint},               // 18 riser joint
    {CornerHopperHI, ShowJoinedReducer},        // 19 elbow and reducer of the HI form
    {CornerOffset, ShowJoinedTransition},       // 20 elbow and offset
    {RiserTeeSection, ShowFirstTwo},            // 21 riser tee
    {RiserTeeSection, ShowFirstTwo},            // 22 riser tee
    {RiserTeePlan, ShowFirstTwo},               // 23 riser tee, plan form
}};

}  // namespace

// The returned pointer refers to a constant table and stays valid for the whole run. Kinds -1 and
// 24 both give null, so the caller has to test before calling through the row.
const KindRow* FindKindRow(int kind)
{
    if (kind < 0 || kind >= static_cast<int>(kKindRows.size()))
        return nullptr;
    return &kKindRows[static_cast<std::size_t>(kind)];
}

// Returns a literal or one of the caller's own pointers, so nothing is allocated and the result
// lives as long as those arguments. An empty slot or a piece without a block name gets the
// fallback.
const wchar_t* TagByBlock(const host::Entity* piece, const wchar_t* upIncline,
                          const wchar_t* downIncline, const wchar_t* fallback)
{
    if (piece == nullptr)
        return fallback;
    const std::optional<std::wstring> name = hostutil::BlockNameOf(*piece);
    if (!name)
        return fallback;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test: a name may carry any ending after RBSTU and still match.
    const auto begins = [&name](const wchar_t* prefix) { return name->rfind(prefix, 0) == 0; };
    if (begins(L"RB90LU"))
        return L"9UX";
    if (begins(L"RB90LD"))
        return L"9DX";
    if (begins(L"RBSTU"))
        return L"STU";
    if (begins(L"RBSTD"))
        return L"STD";
    // An incline block counts only if the caller supplied a tag for it; with an empty one the test
    // fails and the fallback is returned.
    if (begins(L"RBSLU") && *upIncline != L'\0')
        return upIncline;
    if (begins(L"RBSLD") && *downIncline != L'\0')
        return downIncline;
    return fallback;
}

}  // namespace tarvo::flexduct::preview
