// The tee and rise-tee rebuilds of flexible-duct route points, their builders, the sort of a
// tee's arms and the squared size text.
#include "tarvo/flexduct/rework/flex_symbol_rebuild.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/duct/rework/junction_rebuild_routines.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/rework/flex_part_records.h"
#include "tarvo/flexduct/rework/flex_symbol_rebuild_frame.h"
#include "tarvo/flexduct/symbols/flex_junction_blocks.h"
#include "tarvo/flexduct/symbols/flex_rework_wrappers.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;
using tarvo::flexduct::rebuild::OldSymbol;

// Extra arms beyond the third are ignored.
constexpr std::size_t kTeeArms = 3;
// Compared with ==, so two arms 179 degrees apart do not count as a straight run.
constexpr double kTeeRunGap = 180.0;
constexpr double kFullTurnDeg = 360.0;

// The legs of one tee and the case they form, by the counts of route-side and other-side pieces: 1
// is 1+2, 2 is 2+1, 3 is 2+0, 4 is 1+1, 5 is 2+2, and 6 is anything else. The rebuilds branch on
// this number to tell which legs exist and which symbol each belongs to.
struct FlexTeeLegs {
    int configuration = 6;
    // Second is null in case 6, third in cases 3, 4 and 6.
    ObjectId main, second, third;
};

FlexTeeLegs FlexTeeConfigure(const ObjectIdList& routeSide, const ObjectIdList& otherSide)
{
    FlexTeeLegs legs;
    const std::size_t r = routeSide.size();
    const std::size_t o = otherSide.size();
    // Set ahead of the cases so that case 6 still has a main leg: 3 route-side pieces and 1 other
    // give case 6 with routeSide[0] as main and no further legs.
    legs.main = routeSide.empty() ? ObjectId() : routeSide[0];
    if (r == 1 && o == 2)
        legs = {1, routeSide[0], otherSide[0], otherSide[1]};
    else if (r == 1 && o == 1)
        legs = {4, routeSide[0], otherSide[0], {}};
    else if (r == 2 && o == 1)
        legs = {2, routeSide[0], routeSide[1], otherSide[0]};
    else if (r == 2 && o == 0)
        legs = {3, routeSide[0], routeSide[1], {}};
    else if (r == 2 && o == 2)
        legs = {5, routeSide[0], routeSide[1], otherSide[0]};
    return legs;
}

std::vector<Point3d> PortsOfTee(ObjectId part)
{
    // The status of the read is dropped, so callers judge it by the number of points and check for
    // two before they index.
    std::vector<Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// 1 when the strictly nearest of the distances from the piece's first two connection points to
// the run ends and the branch is one to a run end; 0 otherwise or with fewer than three arms.
int OrientationFlag(const Point3d& centre, const std::vector<Point3d>& arms, ObjectId piece)
{
    if (arms.size() < kTeeArms || piece.IsNull())
        return 0;
    // Seeded with the input order, because KDuctCore_SortTeeArms leaves its outputs untouched when
    // no two arms are exactly opposite. The third arm then stands as the branch.
    Point3d a = arms[0], b = arms[1], c = arms[2];
    KDuctCore_SortTeeArms(centre, {arms[0], arms[1], arms[2]}, a, b, c);
    const std::vector<Point3d> ends = PortsOfTee(piece);
    if (ends.size() < 2)
        return 0;
    double best = std::numeric_limits<double>::infinity();
    int bestTarget = -1;
    bool tie = false;
    // Six distances compete for one minimum. If the first end gives 5, 5, 3 and the second end is
    // farther off, the second 5 sets tie and the 3 clears it, so a tie counts only at the final
    // minimum. The nearest target is then 2, the branch, and the flag is 0.
    for (std::size_t i = 0; i < 2; ++i) {
        const std::array<double, 3> distances{ends[i].DistanceTo(a), ends[i].DistanceTo(b),
                                              ends[i].DistanceTo(c)};
        for (int t = 0; t < 3; ++t) {
            if (distances[t] < best) {
                best = distances[t];
                bestTarget = t;
                tie = false;
            } else if (distances[t] == best) {
                tie = true;
            }
        }
    }
    return !tie && (bestTarget == 0 || bestTarget == 1) ? 1 : 0;
}

// Puts arm 0 last when the main piece lies along it, so 0, 1, 2 becomes 1, 2, 0; otherwise the
// order stays. Last is also where KDuctCore_SortTeeArms puts the branch. Needs three arms, which
// FlexTeeReadable has checked for both callers.
std::array<Point3d, 3> ArmsByMain(const OldSymbol& old, ObjectId main)
{
    using tarvo::flexduct::rebuild::PieceAlongArm;
    if (PieceAlongArm(old.centre, main, old.arms[0]))
        return {old.arms[1], old.arms[2], old.arms[0]};
    return {old.arms[0], old.arms[1], old.arms[2]};
}

// The tee's legs in the configurations' order; false when the point cannot be rebuilt.
bool FlexTeeReadable(const OldSymbol& old, const ObjectIdList& routeSide)
{
    // The empty test must come before front(). Two connection points are required because
    // OrientationFlag measures from the first two.
    return old.arms.size() >= kTeeArms && !routeSide.empty() &&
           PortsOfTee(routeSide.front()).size() >= 2;
}

// Gives the pair for SetLegSizes: first the leg that sets the tee's level, then the one that sets
// the rise's, the same split as the level texts in KDuctCore_RebuildRiseTee. In case 4 the counts
// do not settle it, so the orientation decides; in case 6 main fills both places.
std::pair<ObjectId, ObjectId> LegSizePieces(const FlexTeeLegs& legs, int orientation)
{
    switch (legs.configuration) {
    case 1:
    case 3:
        return {legs.second, legs.main};
    case 2:
    case 5:
        return {legs.main, legs.third};
    case 4:
        return orientation != 0 ? std::pair{legs.main, legs.second}
                                : std::pair{legs.second, legs.main};
    default:
        return {legs.main, legs.main};
    }
}

std::wstring SsP1Of(const OldSymbol& old)
{
    using tarvo::flexduct::rebuild::AttrOf;
    // Codes 10 and 11 read the text from the companion, with the symbol itself as the fallback
    // when there is no companion.
    const bool standpipe = old.lastCode == 10 || old.lastCode == 11;
    return AttrOf(standpipe && !old.companion.IsNull() ? old.companion : old.symbol, L"SSP1");
}

}  // namespace

// Rebuilds the point as a single symbol when all legs are at one height. What depends on the old
// symbol is read first; then the leg sizes are set, the old symbols erased, and the new one built,
// given its records and fitted to the legs. The early returns come before any size is set or
// symbol erased. All paths return 0, so the result does not tell whether a rebuild took place.
int KDuctCore_RebuildTee(const std::wstring& heightText, host::ObjectId symbol,
                         host::ObjectIdList /*picked*/, host::ObjectIdList routeSide,
                         host::ObjectIdList otherSide, host::ObjectIdList& routeList,
                         host::ObjectIdList& otherList)
{
    using namespace tarvo::flexduct::rebuild;
    // The last argument matches the one given to EraseOldSymbols below; KDuctCore_RebuildTeeAsRise
    // passes false in both places.
    const OldSymbol old = ReadOldSymbol(symbol, routeList, otherList, true);
    if (!FlexTeeReadable(old, routeSide))
        return 0;
    const FlexTeeLegs legs = FlexTeeConfigure(routeSide, otherSide);
    const double mainHeight = LevelOf(legs.main);
    // An exact comparison of numbers: 2700 against 2700.5 ends here. KDuctCore_RebuildRiseTee has
    // the reverse test and leaves equal heights alone.
    if (mainHeight != host::WtoF(LegHeightText(legs.second, heightText)) ||
        mainHeight != host::WtoF(LegHeightText(legs.third, heightText)))
        return 0;
    // Taken while the old symbol can still be read, before the erase below.
    const std::wstring ssp1 = SsP1Of(old);
    const int orientation = OrientationFlag(old.centre, old.arms, legs.main);
    const auto [firstLeg, secondLeg] = LegSizePieces(legs, orientation);
    SetLegSizes(old, firstLeg, secondLeg);
    EraseOldSymbols(old, true);
    const std::array<Point3d, 3> arms = ArmsByMain(old, legs.main);
    std::unique_ptr<host::BlockReference> tee;
    std::wstring name;
    (void)KDuctCore_BuildTeeEntity(old.items, tee, old.centre, arms[0], arms[1], arms[2],
                                   old.rectangular, old.standPattern, old.forked, old.whisker,
                                   old.linkKind, old.material, &name);
    // Ownership passes to AddKept; from here on the symbol is known by its id.
    const ObjectId made = AddKept(std::unique_ptr<host::Entity>(std::move(tee)), old);
    WriteRecords(old, made, 0, name, LevelText(legs.main), ssp1, AttrOf(legs.main, L"S303"));
    Refit(legs.main, made);
    if (legs.configuration != 6)
        Refit(legs.second, made);
    const int c = legs.configuration;
    // These are the cases that have a third leg.
    if (c == 1 || c == 2 || c == 5)
        Refit(legs.third, made);
    Report3D({made}, {legs.main, legs.second, legs.third});
    return 0;
}

// Rebuilds the point as two symbols, a tee and a rise, when at least one leg differs in height
// from main. The case number, with the orientation in case 4, decides the sizes, the value of
// upper, the level texts and the symbol each leg is fitted to. These choices must agree, so a
// change to one needs the matching change in the others.
int KDuctCore_RebuildRiseTee(const std::wstring& heightText, host::ObjectId symbol,
                             host::ObjectIdList /*picked*/, host::ObjectIdList routeSide,
                             host::ObjectIdList otherSide, host::ObjectIdList& routeList,
                             host::ObjectIdList& otherList)
{
    using namespace tarvo::flexduct::rebuild;
    const OldSymbol old = ReadOldSymbol(symbol, routeList, otherList, true);
    if (!FlexTeeReadable(old, routeSide))
        return 0;
    const FlexTeeLegs legs = FlexTeeConfigure(routeSide, otherSide);
    const int c = legs.configuration;
    // The texts are kept beside the parsed numbers because the records below take the text.
    const std::wstring mainText = LevelText(legs.main);
    const std::wstring secondText = LegHeightText(legs.second, heightText);
    const std::wstring thirdText = LegHeightText(legs.third, heightText);
    const double mainHeight = host::WtoF(mainText);
    const double second = host::WtoF(secondText);
    const double third = host::WtoF(thirdText);
    if (mainHeight == second && mainHeight == third)
        return 0;
    const int orientation = OrientationFlag(old.centre, old.arms, legs.main);
    // 1 when the tee's leg is higher than the rise's. In case 2 with main 3000 and third 2700,
    // 2700 <= 3000 gives 1; in case 1 the tee has the second leg, so main 3000 and second 2700
    // give 0. At equal heights main counts as the higher one, hence <= in some lines and > in
    // others.
    int upper = 0;
    if (c == 1 || c == 3)
        upper = second > mainHeight;
    else if (c == 4)
        upper = orientation != 0 ? second <= mainHeight : second > mainHeight;
    else if (c == 2 || c == 5)
        upper = third <= mainHeight;
    else
        upper = second <= mainHeight;
    // Cases 2, 5 and 6 keep this stored order. Case 4 needs it as a start, since the sort may
    // leave its outputs alone.
    std::array<Point3d, 3> arms{old.arms[0], old.arms[1], old.arms[2]};
    if (c == 1 || c == 3)
        arms = ArmsByMain(old, legs.main);
    else if (c == 4)
        KDuctCore_SortTeeArms(old.centre, {old.arms[0], old.arms[1], old.arms[2]}, arms[0],
                              arms[1], arms[2]);
    const std::wstring ssp1 = SsP1Of(old);
    std::wstring squared;
    // The squared text goes into the rise's records, while the tee keeps the original one.
    KDuctCore_SquareSizeText(ssp1, squared);
    const auto [firstLeg, secondLeg] = LegSizePieces(legs, orientation);
    SetLegSizes(old, firstLeg, secondLeg);
    EraseOldSymbols(old, true);

    std::unique_ptr<host::Entity> teeMade;
    std::unique_ptr<host::Entity> riseMade;
    std::wstring teeName;
    std::wstring riseName;
    (void)KDuctCore_BuildRiseTeeEntities(old.items, teeMade, riseMade, old.centre, arms[0],
                                         arms[1], arms[2], old.rectangular, old.standPattern,
                                         old.forked, old.whisker, old.linkKind, old.material,
                                         upper, &teeName, &riseName);
    const ObjectId tee = AddKept(std::move(teeMade), old);
    const ObjectId rise = AddKept(std::move(riseMade), old);
    // Main on the tee and second on the rise holds for case 6 and for case 4 with orientation 1.
    // Case 1 turns it round: main 3000 and second 2700 give the tee 2700 and the rise 3000.
    std::wstring teeLevel = mainText;
    std::wstring riseLevel = secondText;
    if (c == 1 || c == 3 || (c == 4 && orientation == 0)) {
        teeLevel = secondText;
        riseLevel = mainText;
    } else if (c == 2 || c == 5) {
        riseLevel = thirdText;
    }
    WriteRecords(old, tee, 0, teeName, teeLevel, ssp1, AttrOf(legs.main, L"S303"));
    WriteRecords(old, rise, 1, riseName, riseLevel, squared, AttrOf(legs.second, L"S303"));
    // In cases 1 to 4 the leg whose level text went to the rise is also the one fitted to it.
    switch (c) {
    case 1:
    case 3:
        Refit(legs.main, rise);
        Refit(legs.second, tee);
        Refit(legs.third, tee);
        break;
    case 4:
        Refit(legs.main, orientation != 0 ? tee : rise);
        Refit(legs.second, orientation != 0 ? rise : tee);
        break;
    case 2:
        Refit(legs.main, tee);
        Refit(legs.second, tee);
        Refit(legs.third, rise);
        break;
    case 5:
        Refit(legs.main, tee);
        Refit(legs.second, tee);
        break;
    default:
        Refit(legs.main, tee);
        break;
    }
    ObjectId mark;
    // The mark needs both symbols. If just one was made, it gets KDuctCore_StoreAttr instead and
    // mark stays null in the report.
    if (!tee.IsNull() && !rise.IsNull())
        mark = HideAndMark(old, tee, rise, c == 2 || c == 5 ? legs.third : legs.main);
    else
        for (const ObjectId id : {tee, rise})
            if (!id.IsNull())
                KDuctCore_StoreAttr(id);
    Report3D({tee, rise, mark}, {legs.main, legs.second, legs.third});
    return 0;
}

// Builds the same pair of symbols from a list in which sides[i] tells the side of pieces[i]: 1 for
// the route side, 2 for the other. The six cases play no part here; each side goes whole to one
// symbol, and the orientation of the route piece tells which.
int KDuctCore_RebuildTeeAsRise(const std::wstring& /*heightText*/, host::ObjectId teeId,
                               host::ObjectIdList /*picked*/, std::vector<int> sides,
                               std::vector<host::Point3d> /*points*/, host::ObjectIdList pieces,
                               host::ObjectIdList& routeList, host::ObjectIdList& otherList)
{
    using namespace tarvo::flexduct::rebuild;
    const OldSymbol old = ReadOldSymbol(teeId, routeList, otherList, false);
    ObjectIdList routeSide;
    ObjectIdList otherSide;
    ObjectId routePiece;
    ObjectId otherPiece;
    // Stops at the shorter list and skips other side values. The last piece of a side stands for
    // it: sides 1, 2, 1 with pieces A, B, C give route side A, C with routePiece C, and otherPiece
    // B.
    for (std::size_t i = 0; i < sides.size() && i < pieces.size(); ++i) {
        if (sides[i] == 1) {
            routeSide.push_back(pieces[i]);
            routePiece = pieces[i];
        } else if (sides[i] == 2) {
            otherSide.push_back(pieces[i]);
            otherPiece = pieces[i];
        }
    }
    if (routeSide.empty() || otherSide.empty())
        return 0;
    const int orientation = OrientationFlag(old.centre, old.arms, routePiece);
    // Upper and lower stand for the tee's and the rise's piece here, not for heights: upperPiece
    // can be the lower of the two.
    const ObjectId upperPiece = orientation != 0 ? routePiece : otherPiece;
    const ObjectId lowerPiece = orientation != 0 ? otherPiece : routePiece;
    if (LevelOf(upperPiece) == LevelOf(lowerPiece))
        return 0;
    // Equal levels have already returned, so 1 means that the tee's piece is strictly higher.
    const int upper = LevelOf(upperPiece) >= LevelOf(lowerPiece) ? 1 : 0;
    const std::wstring ssp1 = AttrOf(teeId, L"SSP1");
    std::wstring squared;
    KDuctCore_SquareSizeText(ssp1, squared);
    SetLegSizes(old, upperPiece, lowerPiece);
    std::array<Point3d, 3> arms{};
    if (old.arms.size() >= kTeeArms)
        KDuctCore_SortTeeArms(old.centre, {old.arms[0], old.arms[1], old.arms[2]}, arms[0],
                              arms[1], arms[2]);
    EraseOldSymbols(old, false);

    std::unique_ptr<host::Entity> teeMade;
    std::unique_ptr<host::Entity> riseMade;
    std::wstring teeName;
    std::wstring riseName;
    (void)KDuctCore_BuildRiseTeeEntities(old.items, teeMade, riseMade, old.centre, arms[0],
                                         arms[1], arms[2], old.rectangular, old.standPattern,
                                         old.forked, old.whisker, old.linkKind, old.material,
                                         upper, &teeName, &riseName);
    const ObjectId tee = AddKept(std::move(teeMade), old);
    const ObjectId rise = AddKept(std::move(riseMade), old);
    WriteRecords(old, tee, 0, teeName, LevelText(upperPiece), ssp1, AttrOf(upperPiece, L"S303"));
    WriteRecords(old, rise, 1, riseName, LevelText(lowerPiece), squared,
                 AttrOf(lowerPiece, L"S303"));
    const ObjectIdList& toTee = orientation != 0 ? routeSide : otherSide;
    const ObjectIdList& toRise = orientation != 0 ? otherSide : routeSide;
    for (const ObjectId id : toTee)
        Refit(id, tee);
    for (const ObjectId id : toRise)
        Refit(id, rise);
    if (tee.IsNull() || rise.IsNull())
        return 0;
    // A side with exactly one piece is preferred, the rise's side first. With two pieces on the
    // rise and one on the tee, the tee's piece is taken; with two on both, the first of the
    // rise's.
    ObjectId templatePiece;
    if (toRise.size() == 1)
        templatePiece = toRise.front();
    else if (toTee.size() == 1)
        templatePiece = toTee.front();
    else if (!toRise.empty())
        templatePiece = toRise.front();
    else if (!toTee.empty())
        templatePiece = toTee.front();
    if (templatePiece.IsNull())
        return 0;
    const ObjectId mark = HideAndMark(old, tee, rise, templatePiece);
    ObjectIdList changed = routeSide;
    changed.insert(changed.end(), otherSide.begin(), otherSide.end());
    Report3D({tee, rise, mark}, changed);
    return 0;
}

// Sorts three arms into the ends of the straight run, a and b, and the branch c. The arms are
// ordered by direction and the three gaps round the circle tested for 180; the arm outside such a
// gap is the branch. Without one, or with fewer than three arms, a, b and c keep what the caller
// put there.
void KDuctCore_SortTeeArms(const host::Point3d& centre, const std::vector<host::Point3d>& arms,
                           host::Point3d& a, host::Point3d& b, host::Point3d& c)
{
    if (arms.size() < kTeeArms)
        return;
    std::array<int, 3> order{0, 1, 2};
    std::array<double, 3> directions{};
    for (int i = 0; i < 3; ++i)
        directions[i] = tarvo::flexduct::rebuild::WholeDirectionTo(centre, arms[i]);
    // Stable, so arms with the same direction keep their input order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int x, int y) { return directions[x] < directions[y]; });
    const int low = order[0], mid = order[1], high = order[2];
    const double lowToMid = KXComn_AngleAptitude(directions[mid] - directions[low]);
    const double midToHigh = KXComn_AngleAptitude(directions[high] - directions[mid]);
    const double wrap =
        KXComn_AngleAptitude(kFullTurnDeg - (directions[high] - directions[low]));
    // Directions 0, 90, 180 leave a wrap of 180, so mid is the branch; 0, 90, 270 have 180 between
    // mid and high, so low is. When two arms coincide, as in 0, 0, 180, both tests match and the
    // wrap wins.
    int branch = -1;
    if (wrap == kTeeRunGap)
        branch = mid;
    else if (midToHigh == kTeeRunGap)
        branch = low;
    if (branch >= 0) {
        // The inputs turned so that the branch comes last.
        a = arms[(branch + 1) % 3];
        b = arms[(branch + 2) % 3];
        c = arms[branch];
        return;
    }
    // Directions 0, 180, 270 end here with high as the branch. The run comes in order of angle,
    // whereas the block above keeps the cyclic input order.
    if (lowToMid == kTeeRunGap) {
        a = arms[low];
        b = arms[mid];
        c = arms[high];
    }
}

void KDuctCore_SquareSizeText(const std::wstring& size, std::wstring& out)
{
    DuctCore_MakeSquareSizeText(size, out);  // the duct's rule: the second side squared
}

// The whisker argument has no effect here, since the flag comes from KDuctCore_WhiskerFlag; items
// and stand pattern are not used either.
int KDuctCore_BuildTeeEntity(const host::StringList& /*items*/,
                             std::unique_ptr<host::BlockReference>& out,
                             const host::Point3d& centre, const host::Point3d& arm1,
                             const host::Point3d& arm2, const host::Point3d& arm3, int rect,
                             int /*standPattern*/, int forked, int /*whisker*/, int linkKind,
                             int material, std::wstring* name)
{
    KDuctCore_SetRouteAttrKind(0);
    // The centre goes between the first and second arm in this call, but ahead of all arms in
    // KDuctCore_MakeRiseTeeSymbols.
    return KDuctCore_MakeTeeSymbol(out, rect, forked, KDuctCore_WhiskerFlag(), arm1, centre, arm2,
                                   arm3, linkKind, material, name);
}

// The orientation parameter receives the callers' upper value, which tells whether the tee's leg
// is the higher one, and not the result of OrientationFlag.
int KDuctCore_BuildRiseTeeEntities(const host::StringList& /*items*/,
                                   std::unique_ptr<host::Entity>& tee,
                                   std::unique_ptr<host::Entity>& rise,
                                   const host::Point3d& centre, const host::Point3d& arm1,
                                   const host::Point3d& arm2, const host::Point3d& arm3,
                                   int rect, int standPattern, int forked, int whisker,
                                   int linkKind, int material, int orientation,
                                   std::wstring* teeName, std::wstring* riseName)
{
    // Receives an entity that the callers have no place for; it is handed to DropUnused below.
    std::unique_ptr<host::Entity> third;
    const int result = KDuctCore_MakeRiseTeeSymbols(tee, rise, third, rect, standPattern, forked,
                                                    whisker, orientation, centre, arm1, arm2,
                                                    arm3, linkKind, material, teeName, riseName,
                                                    nullptr, nullptr);
    tarvo::flexduct::rebuild::DropUnused(third);
    return result;
}
