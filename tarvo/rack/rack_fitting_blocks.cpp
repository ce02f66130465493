// The blocks of the fittings a rack drag shows.
#include "tarvo/rack/rack_fitting_blocks.h"

#include "ductform/gen/generators.h"
#include "hostutil/blocks.h"
#include "hostutil/entities.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/plain_joint_symbols.h"
#include "tarvo/duct/symbols/symbol_primitives.h"
#include "tarvo/rack/rack_fitting_generators.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_shape_groups.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/symbol_table.h"

#include <array>
#include <cmath>
#include <cwchar>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace tarvo::rack {

namespace {

// Makes the block definitions and references for the fittings of a rack drag: elbows, tees,
// crosses, reducers, vertical elbows, sections and risers. Each maker hands a fill step to one
// common builder, which adds a freshly named definition, lets the step draw into it and then
// places and turns the reference. Sizes are not passed in but come from shared rack state, and the
// generators leave part code and parameters in shared state as well. A caller that needs a
// fitting's record must therefore copy it before the next fitting is generated.
constexpr int kRackBlockCounterWidth = 4;
constexpr double kRackFallbackArm = 200.0;

double RackBlockRadians(double degrees)
{
    // Whole degrees are used, so small drag inaccuracies do not tilt a fitting: 89.6 is placed as
    // 90.
    return std::round(degrees) * std::numbers::pi / 180.0;
}

double RackBlockDirection(const host::Point3d& from, const host::Point3d& to)
{
    // The result lies from 0 up to 360: a point straight below gives -90 from atan2 and 270 here.
    // Two equal points give 0.
    double degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

// Steps common to the builders: a fresh name, the definition filled by fill (which gives the
// rotation through its argument and a result), then the reference at position. fill's result
// -1 with stopBeforeReference ends the builder after the definition is added.
int BuildRackBlock(const wchar_t* prefix, host::BlockReference*& reference,
                   const host::Point3d& position,
                   const std::function<int(host::BlockRecord&, double&)>& fill,
                   bool stopOnFillFailure, int* fillResult = nullptr)
{
    // Cleared first, so a builder that stops early does not hand back an old reference.
    reference = nullptr;
    std::array<wchar_t, 260> name{};
    // One character fewer than the array holds is copied, so the zeroed last place always ends the
    // text. The same array then takes the finished name.
    std::wcsncpy(name.data(), prefix, name.size() - 1);
    if (ApiComn_SpaceBlockName(name.data(), kRackBlockCounterWidth) != 0)
        return -1;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    host::ObjectId blockId;
    {
        // The table is open just long enough to add the record; the definition is opened by its id
        // afterwards.
        auto blocks = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!blocks)
            return -1;
        auto added = blocks->Add(std::make_unique<host::BlockRecord>(name.data()));
        if (!added)
            return -1;
        blockId = *added;
    }
    double rotation = 0.0;
    int filled = 0;
    {
        // The scope closes the definition before a reference to it is made.
        auto block = host::OpenForWrite<host::BlockRecord>(blockId);
        if (!block)
            return -1;
        filled = fill(*block, rotation);
    }
    if (fillResult != nullptr)
        *fillResult = filled;
    // The definition stays in the drawing in this case; only the reference is not made.
    if (stopOnFillFailure && filled != 0)
        return -1;
    if (ApiComn_CreateInsert(&reference, name.data(), position, 0.0, 1.0, 1.0, 1.0) != 0 ||
        reference == nullptr)
        return -1;
    // The reference is inserted unturned, because the rotation is known to the fill step and not
    // to the caller.
    reference->SetRotationRad(RackBlockRadians(rotation));
    return 0;
}

// Converts an adapter's list into the block; the connection points out.
int FillRackGroups(host::BlockRecord& block, const RackGroupList& list,
                   std::vector<host::Point3d>* points = nullptr)
{
    // Takes the connection points when the caller has no use for them.
    std::vector<host::Point3d> own;
    return AddShapeGroupsToBlock(block, list.Get(), points != nullptr ? *points : own);
}

}  // namespace

// The fill step draws around the block's origin, so the ends come out relative to the corner and
// are moved to it last. The return value is the generator's or the group conversion's, kept apart
// from the builder's own: with the fallback arc a reference exists even though the generator's
// code comes back.
int MakeRackElbowBlock(host::BlockReference*& reference, int girderStyle, int bendStyle,
                       const host::Point3d& first, const host::Point3d& corner,
                       const host::Point3d& second, host::Point3d ends[2])
{
    int result = -1;
    const auto fill = [&](host::BlockRecord& block, double& rotation) {
        double a1 = RackBlockDirection(corner, first);
        double a2 = RackBlockDirection(corner, second);
        RackBendResult bend;
        RackGroupList list;
        result = GenRackBend(girderStyle, bendStyle, a1, a2, -1, 0.0, 0, bend, list);
        // View 0 means that no fitting was generated for these two legs.
        if (bend.view != 0) {
            std::vector<host::Point3d> points;
            result = FillRackGroups(block, list, &points);
            if (points.size() >= 2) {
                // The generator may list its points against the order of the legs. They are
                // swapped here so that ends[0] belongs to first and ends[1] to second.
                const bool inOrder = bend.view == bend.legOrder;
                ends[0] = inOrder ? points[0] : points[1];
                ends[1] = inOrder ? points[1] : points[0];
                // The points were read before the reference is turned, so they need the same turn
                // about the origin to match what is shown.
                if (bend.rotation != 0.0) {
                    RootComn_2PointRotation({0, 0, 0}, ends[0], bend.rotation);
                    RootComn_2PointRotation({0, 0, 0}, ends[1], bend.rotation);
                }
            }
            rotation = bend.rotation;
            return 0;
        }
        // No fitting serves the corner: the fillet arc between points 200 out along the legs.
        host::Point3d p1, p2;
        // With legs at 0 and 90 degrees the points are (200,0) and (0,200).
        RootComn_PointRotation2({0, 0, 0}, kRackFallbackArm, a1, p1);
        RootComn_PointRotation2({0, 0, 0}, kRackFallbackArm, a2, p2);
        std::unique_ptr<host::Arc> arc;
        if (DuctCore_MakeArcEntity(arc, a1, a2, p1, p2, nullptr) == 0 && arc) {
            arc->SetColorIndex(0);
            (void)block.AppendEntity(std::move(arc));
        }
        // The marks go on the connection layer, the one connection points are looked up by, so the
        // fallback can be joined like a generated fitting. They are added even when no arc could
        // be made.
        for (const host::Point3d& p : {p1, p2}) {
            auto mark = std::make_unique<host::PointEntity>(p);
            mark->SetLayer(KXCONECT_LAYER);
            (void)block.AppendEntity(std::move(mark));
        }
        ends[0] = p1;
        ends[1] = p2;
        // The arc is already drawn in the legs' true directions; turning the reference would turn
        // it twice.
        rotation = 0.0;
        return 0;
    };
    if (BuildRackBlock(L"RBL", reference, corner, fill, false) != 0)
        return -1;
    // From block to drawing coordinates, in plan only; z is left as the fitting gave it.
    for (int i = 0; i < 2; ++i) {
        ends[i].x += corner.x;
        ends[i].y += corner.y;
    }
    return result;
}

// Without a generated tee or cross the plain symbol of the legs stands in for the fitting.
int MakeRackTeeBlock(host::BlockReference*& reference, int girderStyle, const host::Point3d& first,
                     const host::Point3d& centre, const host::Point3d& second,
                     const host::Point3d& third, int shapeChoice)
{
    return BuildRackBlock(
        L"RBTH", reference, centre,
        [&](host::BlockRecord& block, double& rotation) {
            // The leg order is first, second, third, and the generator gets the array itself,
            // together with the rotation it is to set.
            double legs[3] = {RackBlockDirection(centre, first), RackBlockDirection(centre, second),
                              RackBlockDirection(centre, third)};
            int view = 0;
            RackGroupList list;
            GenRackTee(girderStyle, legs, false, shapeChoice, view, rotation, list);
            if (view != 0)
                return FillRackGroups(block, list);
            host::Point3d ends[3];
            DuctCore_DrawPlainTeeSymbol(block, legs, ends);
            // The plain symbol follows the real leg directions, so a rotation left by the
            // generator is dropped.
            rotation = 0.0;
            return 0;
        },
        false);
}

int MakeRackCrossBlock(host::BlockReference*& reference, int girderStyle,
                       const host::Point3d& first, const host::Point3d& centre,
                       const host::Point3d& second, const host::Point3d& third, bool toggle)
{
    return BuildRackBlock(
        L"RBC", reference, centre,
        [&](host::BlockRecord& block, double& rotation) {
            const double a3 = RackBlockDirection(centre, third);
            // The caller gives three legs and the fourth is set a quarter turn on from the third,
            // in whole degrees. A third leg at 300.4 becomes 300, then 390, and wraps to 30.
            double fourth = std::round(a3) + 90.0;
            if (fourth >= 360.0)
                fourth -= 360.0;
            double legs[4] = {RackBlockDirection(centre, first), RackBlockDirection(centre, second),
                              a3, fourth};
            int view = 0;
            RackGroupList list;
            GenRackCross(girderStyle, legs, toggle, view, rotation, list);
            if (view != 0)
                return FillRackGroups(block, list);
            host::Point3d ends[4];
            DuctCore_DrawPlainCrossSymbol(block, legs, ends);
            // As with the tee, the plain symbol already has its true directions.
            rotation = 0.0;
            return 0;
        },
        false);
}

int MakeRackReducerBlock(host::BlockReference*& reference, int /*girderStyle*/,
                         const host::Point3d& position, double angle, int offsetMode)
{
    return BuildRackBlock(
        L"RBHP", reference, position,
        [&](host::BlockRecord& block, double& rotation) {
            int view = 0;
            RackGroupList list;
            GenRackReducer(offsetMode, view, list);
            // The reducer is drawn unturned and takes the caller's angle, but just when a view was
            // generated.
            rotation = view != 0 ? angle : 0.0;
            return FillRackGroups(block, list);
        },
        true);
}

namespace {

int MakeRackVerticalElbowBlock(const wchar_t* prefix, bool falling,
                               host::BlockReference*& reference, int girderStyle, double angle,
                               const host::Point3d& position)
{
    return BuildRackBlock(
        prefix, reference, position,
        [&](host::BlockRecord& block, double& rotation) {
            int view = 0;
            // The generator's own angle is not used; the fitting is turned to the caller's angle
            // instead.
            double ignored = 0.0;
            RackGroupList list;
            GenRackVerticalElbow(falling, girderStyle, view, ignored, list);
            rotation = view != 0 ? angle : 0.0;
            FillRackGroups(block, list);
            // Success is reported whatever was drawn, so the reference is made even for an empty
            // definition.
            return 0;
        },
        false);
}

}  // namespace

// Falling and rising elbows share one maker and differ in the name prefix and the generator's
// flag.
int MakeRackDownElbowBlock(host::BlockReference*& reference, int girderStyle, double angle,
                           const host::Point3d& position)
{
    return MakeRackVerticalElbowBlock(L"RBSLD", true, reference, girderStyle, angle, position);
}

int MakeRackUpElbowBlock(host::BlockReference*& reference, int girderStyle, double angle,
                         const host::Point3d& position)
{
    return MakeRackVerticalElbowBlock(L"RBSLU", false, reference, girderStyle, angle, position);
}

int MakeRackSectionBlock(host::BlockReference*& reference, int girderStyle, int width, int height)
{
    // The section is placed at the origin with no rotation, as this maker takes neither a position
    // nor an angle.
    return BuildRackBlock(
        L"RBS", reference, host::Point3d(0, 0, 0),
        [&](host::BlockRecord& block, double& rotation) {
            rotation = 0.0;
            constexpr std::uint32_t kSectionView = 3;
            // Width and height fill the first two values; the rest of the record stays zero.
            std::array<double, 16> record{};
            record[0] = width;
            record[1] = height;
            RackGroupList list;
            const int made =
                (girderStyle == 0 ? LRDF0 : LRDF1)(kSectionView, record.data(), list.Out());
            // Both a failure code and a missing list end the maker without a reference, through
            // the stop flag passed below.
            if (made != 0 || list.Get() == nullptr)
                return -1;
            return FillRackGroups(block, list);
        },
        true);
}

int MakeRackRiserPieceBlock(host::BlockReference*& reference, int girderStyle, double /*angle*/,
                            const host::Point3d& position, bool rising, bool useGivenLayer,
                            const std::wstring& layer, int colorIndex)
{
    const int built = BuildRackBlock(
        L"RBS", reference, position,
        [&](host::BlockRecord& block, double& rotation) {
            int view = 0;
            RackGroupList list;
            GenRackRiserPiece(girderStyle, rising, view, list);
            FillRackGroups(block, list);
            for (const host::ObjectId id : block.EntityIds()) {
                auto entity = host::OpenForWrite<host::Entity>(id);
                // Connection marks and hidden entities keep their layers, because they are
                // recognised by them; moved to the riser's layer, the marks would no longer be
                // found as connection points.
                if (!entity || entity->Layer() == KXCONECT_LAYER || entity->Layer() == KXHIDE_LAYER)
                    continue;
                // A given layer brings its colour with it. Without one the entities go to the
                // standpipe layer and keep their generated colours.
                if (useGivenLayer) {
                    entity->SetLayer(layer);
                    entity->SetColorIndex(colorIndex);
                } else {
                    entity->SetLayer(STANDPIPE_LAYER);
                }
            }
            rotation = 0.0;
            return 0;
        },
        false);
    // Past this point the reference is used directly, so a failed build must leave first.
    if (built != 0)
        return built;
    if (useGivenLayer) {
        reference->SetColorIndex(colorIndex);
        reference->SetLayer(layer);
    } else {
        reference->SetColorIndex(1);
    }
    reference->SetLineWeight(host::LineWeight::W000);
    return 0;
}

int MakeRack45Block(host::BlockReference*& reference, int /*girderStyle*/, int view,
                    double /*angle*/, const host::Point3d& position)
{
    return BuildRackBlock(
        L"RB45L", reference, position,
        [&](host::BlockRecord& block, double& rotation) {
            RackGroupList list;
            GenRackUniversalElbow(view, list);
            FillRackGroups(block, list);
            // The view chosen by the caller carries the shape; the angle is not applied here, so
            // turning the reference is left to the caller.
            rotation = 0.0;
            return 0;
        },
        false);
}

int MakeRackElbowReducerPair(host::BlockReference*& elbow, host::BlockReference*& reducer,
                             int girderStyle, int bendStyle, const host::Point3d& corner,
                             const host::Point3d& first, const host::Point3d& second,
                             int offsetMode)
{
    // The elbow is drawn in the current size, but its generator reads the main size. The main size
    // is therefore kept here, replaced by the branch size for the elbow and put back before the
    // reducer, which has to see both sizes.
    const int mainWidth = RackMainWidth, mainHeight = RackMainHeight;
    RackMainWidth = RackBranchWidth;
    RackMainHeight = RackBranchHeight;
    host::Point3d ends[2];
    MakeRackElbowBlock(elbow, girderStyle, bendStyle, first, corner, second, ends);
    // Recorded before the reducer is made, since both records read the same shared code and
    // parameters.
    RackPieceTable[0] = {RackFittingCode, RackRouteLevel, RackFittingParams, 1.0};
    RackMainWidth = mainWidth;
    RackMainHeight = mainHeight;
    // The elbow's reach along its second leg is where the reducer starts. With the corner at
    // (1000,0) and the elbow's end at (1000,300), r is 300 and a leg at 90 degrees puts the
    // reducer at (1000,300).
    const double r = std::hypot(ends[1].x - corner.x, ends[1].y - corner.y);
    const double direction = RackBlockDirection(corner, second);
    host::Point3d at;
    RootComn_PointRotation2(corner, r, direction, at);
    MakeRackReducerBlock(reducer, girderStyle, at, direction, offsetMode);
    RackPieceTable[1] = {RackFittingCode, RackRouteLevel, RackFittingParams, 1.0};
    // The two makers' own results are not passed on; 0 comes back in either case.
    return 0;
}

}  // namespace tarvo::rack
