// The elbow of a bend of the preview: a table elbow, an elbow of the bend's own angle, a
// programmed or free-angle elbow or the plain joint, turned and mirrored to the bend; and the
// elbows of the level-change symbols.
#include "tarvo/pipe/engine/fitting_placements.h"

#include "hostutil/blocks.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/fittings/prog_elbows.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/preview_moves.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <cwctype>
#include <utility>

namespace {

using namespace tarvo::pipe;
using tarvo::ReadOption;

// Part kind as PipeComn_GetPartKind returns it. KeepsHand compares it with the first placed part
// to decide whether the elbow block is mirrored.
constexpr int kBendFromEquipment = 0;
constexpr double kTwoPi = 2.0 * host::kPi;

double PositiveAngle(double angle)
{
    // At most one turn is added and none is taken off, so the argument must lie above -2 pi for a
    // non-negative result. A difference of two angles that each lie within one turn meets that.
    return angle < 0.0 ? angle + kTwoPi : angle;
}

int WholeDegrees(double angle)
{
    // Rounding can reach 360 from below (359.6 gives 360), which is folded to 0 so that one
    // direction has one value. Larger multiples of 360 are not folded.
    const int degrees = static_cast<int>(std::lround(host::RadToDeg(angle)));
    return degrees == 360 ? 0 : degrees;
}

bool TurnWithin(int value, int low, int high)
{
    return value >= low && value <= high;
}

bool NearDegrees(double value, double target)
{
    return std::fabs(value - target) <= 0.5;
}

// The bend in degrees between the direction alpha and the segment s->e.
double BendDegrees(double alpha, const host::Point3d& s, const host::Point3d& e)
{
    double a = Cut2(host::RadToDeg(alpha));
    if (a >= 360.0)
        a -= 360.0;
    // The difference is not folded at a full turn: a route at 350 degrees and a segment at 10 give
    // 340, not 20. PipeComn_DragPlaceElbow handles results of 180 and more by mirroring the
    // segment's end.
    return std::fabs(a - Degrees2(s, e));
}

// The view suffix of a preview text set for the hand: "-01" right, "-02" left.
void SetViewSuffix(CDrag& set, int index, bool right)
{
    std::wstring text;
    (void)set.At(index, nullptr, &text);
    // The opposite hand's suffix is searched for, so a text that already carries the wanted one
    // stays as it is. Both suffixes are three characters long, so whatever follows them keeps its
    // position.
    const std::wstring from = right ? L"-02" : L"-01";
    const size_t at = text.rfind(from);
    if (at == std::wstring::npos)
        return;
    text.replace(at, from.size(), right ? L"-01" : L"-02");
    set.SetEntAttributes(index, text.c_str());
}

bool StartsWithOn(const std::wstring& text)
{
    return text.rfind(L"ON", 0) == 0;
}

// The turn of the programmed and free elbows: measured from the route on the side of the bend.
double HandTurn(double m, double alpha, double beta, bool right)
{
    // With the route at 0 degrees, a left bend of 60 gives 60 directly. A right bend of 60 has the
    // segment at 300 and m at 240; the callers take off 90 until at most 90 is left, which also
    // gives 60.
    return right ? m : PositiveAngle(beta - alpha);
}

// The free-angle elbow made from the 45- or 90-degree elbow: a copy of its block under a new
// "RBL4" name, inserted before it with the tag "RNO". False when there is none to copy.
bool MakeFreeElbow(CDrag& set)
{
    // The 45-degree elbow is preferred as the source and the 90-degree one is the fallback. The
    // tag variable follows the choice, because the same prefix is replaced in the text further
    // down.
    int source = RuleComn_isDragFind(L"L45", &set);
    const wchar_t* tag = L"L45 ";
    if (source < 0) {
        source = RuleComn_isDragFind(L"L90", &set);
        tag = L"L90 ";
    }
    host::BlockReference* elbow = PreviewBlock(set, source);
    if (elbow == nullptr)
        return false;
    wchar_t name[260] = L"RBL4";
    if (ApiComn_SpaceBlockName(name, 4) != 0)
        return false;
    host::ObjectId copy;
    if (KxComn_Copy_Block(elbow->BlockRecordId(), name, &copy, 0) != 0)
        return false;
    // The clone stays owned by the unique_ptr until Insert has succeeded, so each early return
    // deletes it. Releasing it before that would leak it on failure, and not releasing it
    // afterwards would delete an entity the set still uses.
    std::unique_ptr<host::DbObject> cloned = elbow->Clone();
    auto* free = dynamic_cast<host::BlockReference*>(cloned.get());
    if (free == nullptr || free->SetBlockRecordId(copy) != host::Status::Ok)
        return false;
    std::wstring text;
    (void)set.At(source, nullptr, &text);
    if (text.rfind(tag, 0) == 0)
        text.replace(0, 4, L"RNO ");
    // Inserting at the source's index moves the source up by one, so from here on that index means
    // the new elbow, and the text is set on it and not on the original.
    if (set.Insert(source, free) == 0)
        return false;
    (void)cloned.release();
    set.SetEntAttributes(source, text.c_str());
    return true;
}

// One bend while its elbow is being chosen. PipeComn_DragPlaceElbow fills in the geometry, and the
// elbow functions add the blocks they turned and the tags to show before calling Finish. The drag,
// its set and the segment must not be null; the palette may be.
struct Bend {
    dragdata* drag;
    CPipeView* palette;
    host::Line* segment;
    host::ObjectId piece;
    host::Point3d b{};    // the route piece's end away from the segment
    host::Point3d c{};    // its end at the segment
    double alpha = 0.0;   // direction b->c
    double beta = 0.0;    // direction of the segment
    // 180 means straight on and 0 folded back. With the route at 0 degrees, a left bend of 90
    // gives 90 and a right bend of 90 gives 270, so the range 90 to 270 holds the bends of up to
    // 90 degrees to either hand.
    double m = 0.0;       // the turn
    int turn = 0;         // m in whole degrees
    bool right = false;   // the segment's end right of b->c
    PlacedPreview placed{};
    host::StringList tags{};

    CDrag& Set() const { return *drag->drag; }
    void Finish() { FinishAndShow(drag, palette, segment, piece, placed, tags); }
};

void PlainJoint(Bend& bend)
{
    bend.tags.push_back(L"LNO");
    (void)PipeComn_DragTurnPlainJoint(bend.drag, bend.alpha, bend.beta, bend.placed, L"LNO");
    bend.Finish();
}

void ProgrammedElbow(Bend& bend)
{
    CDrag& set = bend.Set();
    const double turn = HandTurn(bend.m, bend.alpha, bend.beta, bend.right);
    int folded = bend.right ? bend.turn : WholeDegrees(turn);
    // The loop stops at 90 and not below it, so a square bend keeps 90 and picks L90: a right one
    // comes in as 270 and goes 180, 90. A right bend of 45 comes in as 225 and ends at 45, which
    // picks L45.
    while (folded > 90)
        folded -= 90;
    const wchar_t* tag = folded == 90 ? L"L90" : L"L45";
    const int index = RuleComn_isDragFind(tag, &set);
    if (index < 0)
        return;
    // Bends sharper than 90 degrees get no programmed elbow. Both elbow previews are switched off
    // here, and Finish is not called.
    if (!TurnWithin(bend.turn, 90, 270)) {
        for (const wchar_t* hidden : {L"L90", L"L45"})
            if (const int at = RuleComn_isDragFind(hidden, &set); at >= 0)
                set.SetEntEnable(at, 0);
        return;
    }
    host::BlockReference* elbow = PreviewBlock(set, index);
    if (elbow == nullptr)
        return;
    SetViewSuffix(set, index, bend.right);
    const host::Point3d at = ClearBlockTransform(*elbow);
    // The trip through text rounds to three decimals before folding. Without it a turn of
    // 270.0000001 would fold past 90 down to almost 0 instead of stopping at 90.
    double angle = host::WtoF(host::Format(L"%.3lf", host::RadToDeg(turn)));
    while (angle > 90.0)
        angle -= 90.0;
    (void)elbow->SetPosition(at);
    (void)PipeComn_SetFreeElbowParams(*elbow, bend.palette, bend.alpha, angle, bend.right ? 1 : 2,
                                      bend.piece);
    Settle(*elbow, at, 1.0);
    bend.placed.push_back(elbow);
    bend.tags.push_back(tag);
    bend.Finish();
}

// Whether the table elbow keeps the drawing's own hand.
bool KeepsHand(CPipeView* palette)
{
    const PipePaletteReads* reads = PaletteReads();
    if (palette == nullptr || reads == nullptr)
        return false;
    // A route whose first placed part is of kind 0 keeps the hand whatever the option says.
    // Otherwise the option text must contain "ON,ELBOW" and JointDirectionChecked must agree.
    const host::ObjectId first = reads->FirstPlacedPart(*palette);
    if (!first.IsNull() && PipeComn_GetPartKind(first) == kBendFromEquipment)
        return true;
    return reads->JointDirectionOption(*palette).find(L"ON,ELBOW") != std::wstring::npos &&
           JointDirectionChecked(palette);
}

void TableElbow(Bend& bend, int index, const wchar_t* tag, double turnDegrees)
{
    CDrag& set = bend.Set();
    host::BlockReference* elbow = PreviewBlock(set, index);
    if (elbow == nullptr)
        return;
    const host::Point3d at = ClearBlockTransform(*elbow);
    // The hand is mirrored while the block's own transform is cleared, because
    // PipeComn_MirrorSymbolBlock uses fixed axis angles that fit only the unturned block. It has
    // to stay ahead of the turns.
    if (!KeepsHand(bend.palette))
        PipeComn_MirrorSymbolBlock(*elbow);
    TurnInPlace(*elbow, host::DegToRad(turnDegrees));
    TurnInPlace(*elbow, bend.alpha);
    // The block is first turned as for a left bend; a right bend is its mirror image across the
    // route's direction. This must follow both turns, since the axis is the route's final
    // direction in the drawing.
    if (bend.right)
        MirrorInPlace(*elbow, host::AngleOf(bend.b, bend.c));
    Settle(*elbow, at, PipeDrag().m_displayScale);
    bend.placed.push_back(elbow);
    bend.tags.push_back(tag);
    bend.Finish();
}

void FreeElbow(Bend& bend)
{
    CDrag& set = bend.Set();
    // Bends sharper than 90 degrees, and all bends when the option lacks "ON", get the plain
    // joint, as do those for which no RNO block is found below.
    if (!TurnWithin(bend.turn, 90, 270) ||
        ReadOption(L"PIPE_FREELY_ELBOW").find(L"ON") == std::wstring::npos) {
        PlainJoint(bend);
        return;
    }
    const double turn = HandTurn(bend.m, bend.alpha, bend.beta, bend.right);
    double angle = host::RadToDeg(turn);
    while (angle > 90.0)
        angle -= 90.0;
    // The RNO elbow is made once per set: later calls find its tag and only give the block new
    // parameters. A failed attempt is not reported here, but shows as a missing block below.
    if (!HasTag(set, L"RNO") && HasTag(set, L"RT"))
        (void)MakeFreeElbow(set);
    const int index = RuleComn_isDragFind(L"RNO", &set);
    host::BlockReference* elbow = PreviewBlock(set, index);
    if (elbow == nullptr) {
        PlainJoint(bend);
        return;
    }
    SetViewSuffix(set, index, bend.right);
    (void)PipeComn_SetFreeElbowParams(*elbow, bend.palette, bend.alpha, angle, bend.right ? 1 : 2,
                                      bend.piece);
    bend.placed.push_back(elbow);
    bend.tags.push_back(L"RNO");
    bend.Finish();
}

void ElbowFromSet(Bend& bend, double bendDegrees)
{
    CDrag& set = bend.Set();
    const int m = bend.turn;
    // The turn is in whole degrees, so the half-degree tolerance amounts to equality. 90 and 270
    // are the left and right square bends, 135 and 225 the left and right bends of 45 degrees.
    if (NearDegrees(m, 90) || NearDegrees(m, 270) || NearDegrees(m, 135) || NearDegrees(m, 225)) {
        const bool square = NearDegrees(m, 90) || NearDegrees(m, 270);
        const wchar_t* tag = square ? L"L90" : L"L45";
        const int index = RuleComn_isDragFind(tag, &set);
        if (index >= 0) {
            TableElbow(bend, index, tag, square ? 270.0 : 225.0);
            return;
        }
        // No table elbow: the plain joint for the customer's parts standard, else nothing.
        const PipePaletteReads* reads = PaletteReads();
        if (bend.palette != nullptr && reads != nullptr &&
            reads->PartsStandard(*bend.palette) == L"MV") {
            PlainJoint(bend);
            return;
        }
        ShowTags(set, bend.tags);
        return;
    }
    // Other table elbows are tagged with their angle to two decimals, so a bend of 60 looks for
    // "60.00" and is turned by 240. The 270 and 225 used above follow the same rule of bend plus
    // 180.
    const std::wstring tag = host::Format(L"%.2lf", bendDegrees);
    const int index = RuleComn_isDragFind(tag.c_str(), &set);
    if (index < 0) {
        FreeElbow(bend);
        return;
    }
    TableElbow(bend, index, tag.c_str(), bendDegrees + 180.0);
}

}  // namespace

// Places the elbow between the route piece and the dragged segment. The result is 0 on every path,
// so it does not tell whether an elbow was placed.
int PipeComn_DragPlaceElbow(dragdata* drag, CPipeView* palette, host::Line* segment,
                            host::ObjectId routePiece)
{
    if (drag == nullptr || drag->drag == nullptr || segment == nullptr)
        return 0;
    Bend bend{drag, palette, segment, routePiece};
    if (FittingsSuspended(palette)) {
        ShowTags(bend.Set(), bend.tags);
        return 0;
    }
    host::Point3d p;
    host::Point3d q;
    if (!RoutePieceEnds(routePiece, p, q)) {
        ShowTags(bend.Set(), bend.tags);
        return 0;
    }
    const host::Point3d s = segment->Start();
    const host::Point3d e = segment->End();
    // The piece's ends come in either order. The one farther from the segment's start becomes b,
    // so that b->c runs along the route towards the bend, which the angles and the side test rely
    // on.
    const bool pFar = p.DistanceTo(s) >= q.DistanceTo(s);
    bend.b = pFar ? p : q;
    bend.c = pFar ? q : p;
    if (RuleComn_isDirection(s, e, bend.c, bend.b, true)) {
        if (HasTag(bend.Set(), L"SP3D"))
            bend.tags.push_back(L"SP3D");
        bend.Finish();
        return 0;
    }
    bend.alpha = host::AngleOf(bend.b, bend.c);
    bend.beta = host::AngleOf(s, e);
    bend.m = PositiveAngle(host::AngleOf(bend.c, bend.b) - bend.beta);
    double bendDegrees = BendDegrees(bend.alpha, s, e);
    // A result of 180 or more comes from the unfolded difference. Mirroring the end across the
    // route brings it down: with the route at 350 and the segment at 10, the mirrored segment lies
    // at 330 and the bend is 20.
    if (bendDegrees >= 180.0)
        bendDegrees = BendDegrees(bend.alpha, s,
                                  host::Matrix3d::Mirroring(bend.b, bend.c).Apply(e));
    bendDegrees = Cut2(bendDegrees);
    const double least = host::WtoF(ReadOption(L"WM_PTOP_ANGLE"));
    // Only bends strictly below the limit go without an elbow, and a limit of zero or less
    // switches the test off.
    if (least > 0.0 && bendDegrees < least) {
        bend.Finish();
        return 0;
    }
    bend.turn = WholeDegrees(bend.m);
    bend.right = RuleComn_isSide(bend.b, bend.c, e) == 1;
    const PipePaletteReads* reads = PaletteReads();
    const bool radius = palette != nullptr && reads != nullptr && reads->RadiusBend(*palette);
    const bool single = PipeDrag().m_doubleLine == 0;
    // A radius bend takes the programmed elbow, except in single-line drawing, where bends of up
    // to 90 degrees use the set's elbows unless PROG_PARTS_SINGLE starts with "ON". Sharper
    // single-line bends still go to ProgrammedElbow, which hides its previews.
    if (radius && !(single && TurnWithin(bend.turn, 90, 270) &&
                    !StartsWithOn(ReadOption(L"PROG_PARTS_SINGLE")))) {
        ProgrammedElbow(bend);
        return 0;
    }
    ElbowFromSet(bend, bendDegrees);
    return 0;
}

// Turns the symbols of a level change to the route part and the segment. A set outside the 45
// family, or a segment running in the route part's direction, only has its symbols aligned;
// otherwise a slope elbow is tried and then the plain joint. The result is always 0.
int PipeComn_DragPlaceRiseElbow(dragdata* drag, CPipeView* palette, host::Line* segment,
                                host::ObjectId routePart)
{
    if (drag == nullptr || drag->drag == nullptr || segment == nullptr)
        return 0;
    CDrag& set = *drag->drag;
    PlacedPreview placed;
    host::StringList tags;
    if (FittingsSuspended(palette)) {
        ShowTags(set, tags);
        return 0;
    }
    host::Point3d a;
    host::Point3d b;
    if (!RoutePieceEnds(routePart, a, b))
        return 0;
    const host::Point3d c = segment->Start();
    const host::Point3d d = segment->End();
    const int e = LineDegrees(a, b);
    const int f = LineDegrees(c, d);
    const double g = Degrees2(a, b);
    const double h = Degrees2(c, d);
    const double alpha = host::AngleOf(a, b);
    double lambda = host::AngleOf(c, d);
    const std::wstring first = PreviewPartName(set, 0);
    const bool family45 = first.size() > 2 && first[2] == L'4';
    const PipePaletteReads* reads = PaletteReads();
    const int levelChange =
        palette != nullptr && reads != nullptr ? reads->LevelChangeKind(*palette) : 0;
    const auto finish = [&] { FinishAndShow(drag, palette, segment, routePart, placed, tags); };
    if (!family45 || e == f) {
        const wchar_t* tag = family45 ? L"L45" : L"L90";
        if (!HasTag(set, tag))
            return 0;
        tags.push_back(tag);
        if (family45) {
            if (levelChange == 2)
                lambda += host::kPi;
            if (host::BlockReference* symbol = PreviewBlock(set, 0)) {
                ReorientBlockRef(*symbol, lambda);
                placed.push_back(symbol);
            }
        } else {
            tags.push_back(L"SP");
            // Piece 0 follows the route part and piece 2 the segment, while piece 1 is only
            // settled where it stands. With alpha 0 and lambda 90 degrees they get 180 and 90, or
            // 0 and 270 for level change 3.
            const double turns[3] = {levelChange == 3 ? alpha : alpha + host::kPi, 0.0,
                                     levelChange == 3 ? lambda + host::kPi : lambda};
            for (int i = 0; i < 3; ++i) {
                host::BlockReference* piece = PreviewBlock(set, i);
                if (piece == nullptr)
                    continue;
                if (i == 1) {
                    Settle(*piece, piece->Position(), PipeDrag().m_displayScale);
                } else {
                    ReorientBlockRef(*piece, turns[i]);
                }
                placed.push_back(piece);
            }
        }
        finish();
        return 0;
    }
    const PipeDragState& state = PipeDrag();
    // Taking both directions modulo 180 makes the test independent of which way each line was
    // drawn: 10 and 280 degrees become 10 and 100, which are square to each other. The tolerance
    // is 0.1 degree.
    if (state.m_slopeSteps == 1 &&
        std::fabs(std::fabs(std::fmod(g, 180.0) - std::fmod(h, 180.0)) - 90.0) <= 0.1) {
        // Makes b the end nearer the segment, so that the side test looks along the route towards
        // the bend.
        if (a.DistanceTo(c) < b.DistanceTo(c))
            std::swap(a, b);
        const bool right = RuleComn_isSide(a, b, d) == 1;
        const wchar_t* tag = right ? L"L901" : L"L902";
        // When the set has no such elbow, lambda is still unchanged and control falls through to
        // the plain joint.
        if (host::BlockReference* elbow = PreviewBlock(set, RuleComn_isDragFind(tag, &set))) {
            if (state.m_slopeDir == 1)
                lambda += host::DegToRad(right ? 90.0 : 180.0);
            else if (!right)
                lambda += host::DegToRad(270.0);
            ReorientBlockRef(*elbow, lambda);
            tags.push_back(tag);
            placed.push_back(elbow);
            finish();
            return 0;
        }
    }
    tags.push_back(L"LNO");
    (void)PipeComn_DragTurnPlainJoint(drag, alpha, lambda, placed, L"LNO");
    finish();
    return 0;
}

int PipeComn_DragTurnPlainJoint(dragdata* drag, double angle1, double angle2,
                                PlacedPreview& placed, const wchar_t* tag)
{
    if (drag == nullptr || drag->drag == nullptr)
        return 0;
    CDrag& set = *drag->drag;
    const int index = RuleComn_isDragFind(tag, &set);
    if (index < 0)
        return 0;
    const double angles[2] = {angle1, angle2};
    // The joint is two blocks at neighbouring indexes, and the tag finds the first. The first
    // takes angle1 and the second angle2; a missing one is skipped without stopping the other.
    for (int i = 0; i < 2; ++i) {
        host::BlockReference* piece = PreviewBlock(set, index + i);
        if (piece == nullptr)
            continue;
        ReorientBlockRef(*piece, angles[i]);
        placed.push_back(piece);
    }
    return 0;
}

// Mirrors a symbol in place across an axis chosen by the start of its part name, compared in upper
// case. Names with none of these beginnings leave the block untouched. An axis of 225 degrees is
// the same line as 45, and 247.5 the same as 67.5.
void PipeComn_MirrorSymbolBlock(host::BlockReference& symbol)
{
    std::wstring name = EntityPartName(symbol);
    for (wchar_t& c : name)
        c = static_cast<wchar_t>(std::towupper(c));
    double degrees = 0.0;
    if (name.rfind(L"RBT9", 0) == 0)
        degrees = 90.0;
    else if (name.rfind(L"RBL9", 0) == 0)
        degrees = 225.0;
    else if (name.rfind(L"RBL4", 0) == 0)
        degrees = 247.5;
    else if (name.rfind(L"RBC", 0) == 0)
        degrees = 90.0;
    else
        return;
    MirrorInPlace(symbol, host::DegToRad(degrees));
}
