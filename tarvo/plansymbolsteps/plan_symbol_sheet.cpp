// The plan symbol sheet: a table of the drawers, each with its variants, the seed a refitting
// drawer finds in its block (the symbol of the fitting's first drawing) and the call that draws
// one cell; then the grid of references and labels.
#include "tarvo/plansymbolsteps/plan_symbol_sheet.h"

#include "tarvo/plansymbolsteps/sheet_grid.h"
#include "tarvo/plansymbolsteps/symbol_seeds.h"

#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/palette/duct_view_options.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/plan/arm_arc_lines.h"
#include "tarvo/duct/plan/cross_block_arms.h"
#include "tarvo/duct/plan/elbow45_symbols.h"
#include "tarvo/duct/plan/plan_line_setters.h"
#include "tarvo/duct/plan/plan_symbol_shapes.h"
#include "tarvo/duct/plan/riser_elbow_symbols.h"
#include "tarvo/duct/plan/riser_fitting_plan_symbols.h"
#include "tarvo/duct/plan/riser_fitting_shapes.h"
#include "tarvo/duct/plan/simple_elbow.h"
#include "tarvo/duct/plan/simple_hopper.h"
#include "tarvo/duct/plan/simple_offset.h"
#include "tarvo/duct/plan/simple_riser_elbow.h"
#include "tarvo/duct/plan/simple_route_joint.h"
#include "tarvo/duct/plan/simple_transition.h"
#include "tarvo/duct/plan/stand_duct_plan_symbols.h"
#include "tarvo/duct/plan/straight_stretch.h"
#include "tarvo/duct/plan/tee_block_arms.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/inline_symbols.h"
#include "tarvo/duct/symbols/level_symbols.h"
#include "tarvo/duct/symbols/single_line_values.h"
#include "tarvo/duct/symbols/stand_symbols.h"
#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/duct/symbols/symbols_45.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::plansheet {
namespace {

using host::Point3d;
using Points = std::vector<Point3d>;

constexpr double kPitch = 1000.0;       // cell size in drawing units
constexpr double kLabelHeight = 38.0;   // label text height
// Starts the name of each block the sheet makes; a later run finds its blocks again by these
// names.
constexpr wchar_t kBlockPrefix[] = L"PLANSYM";
// The riser section the sheet draws: width 600, height 400, diameter 300 (the size texts); the
// current duct sizes of the riser elbow's hidden outline.
constexpr double kCurrentD = 300.0, kCurrentW = 250.0, kCurrentH = 500.0;

// The point at the given length from the origin along the angle: 90 degrees and 300 give (0, 300,
// 0), apart from rounding.
Point3d Polar(double angleDeg, double length)
{
    const double rad = host::DegToRad(angleDeg);
    return {length * std::cos(rad), length * std::sin(rad), 0.0};
}

// What one drawing call gave back. The points are compared later with those found in the block, so
// a drawer that reports none must leave this list empty and not fill it with zero points.
struct Drawn {
    int status = 0;
    Points outPoints;
};

using Seed = std::function<void(host::BlockRecord&)>;
using DrawCell = std::function<Drawn(host::BlockRecord&, double angleDeg)>;
// A drawer that opens the block itself, handed the closed definition.
using DrawClosed = std::function<Drawn(host::ObjectId block, double angleDeg)>;

// One of draw and drawClosed has to be given. When drawClosed is set, draw may be empty, since the
// sheet tests for drawClosed before calling it; with neither, calling the empty function would
// throw.
struct SheetVariant {
    const wchar_t* name;  // empty for a drawer of one form
    Seed seed;            // null: the drawer starts from an empty block
    DrawCell draw;
    DrawClosed drawClosed{};  // used instead of draw when given
};

// The key must differ from drawer to drawer. Blocks are looked up by name, so two drawers with the
// same key and variant would draw into one block.
struct SheetDrawer {
    const wchar_t* name;
    const wchar_t* key;  // the block name's part
    std::vector<SheetVariant> variants;
    // Its callers always draw it at 0 and turn the reference: the cell does the same.
    bool turnsReference = false;
};

Seed RiserTeeSeed(int shape)
{
    // The shape is captured by value, as the seed runs long after this function has returned.
    return [=](host::BlockRecord& r) { SeedRiserTee(r, shape); };
}

Seed RiserElbowSeed(int shape)
{
    return [=](host::BlockRecord& r) { SeedRiserElbow(r, shape); };
}

Seed StandSeed(int shape)
{
    return [=](host::BlockRecord& r) { SeedStand(r, shape); };
}

// A drawer that gives back two or three points: call(record, angle, points...) returns its
// status.
template <typename Call>
DrawCell TwoPoints(Call call)
{
    // Adapts a call that writes its points through references. The points are handed on in the
    // order of the arguments and whatever the status, so a failed call may pass on untouched
    // points.
    return [=](host::BlockRecord& r, double a) {
        Point3d f, s;
        const int status = call(r, a, f, s);
        return Drawn{status, {f, s}};
    };
}

template <typename Call>
DrawCell ThreePoints(Call call)
{
    // The same for three points, used by the tees that report both run ends and the branch.
    return [=](host::BlockRecord& r, double a) {
        Point3d f, s, t;
        const int status = call(r, a, f, s, t);
        return Drawn{status, {f, s, t}};
    };
}

// Drawing the simple elbow with the elbow side (ELBRL) the variant names, the engine's own
// side put back afterwards.
DrawCell SimpleElbowWithSide(int side)
{
    // The side is engine state and not an argument of the drawer, so it is set just before the
    // call and put back just after; otherwise the cells drawn later would take over this variant's
    // side. Side 0 is used for the radius form, side 1 for the mitre.
    return TwoPoints([=](host::BlockRecord& r, double a, Point3d& e1, Point3d& e2) {
        const int previous = DuctCore_GetElbowSide();
        DuctCore_SetElbowSide(side);
        const int status = DuctCore_DrawSimpleElbow(r, 1, {}, a, Turn(a, 90), e1, e2);
        DuctCore_SetElbowSide(previous);
        return status;
    });
}

// The variants of a drawer of both duct shapes (1 rectangular, 0 round).
std::vector<SheetVariant> TwoShapes(const std::function<DrawCell(int shape)>& draw,
                                    const std::function<Seed(int shape)>& seed = {})
{
    // Rectangular comes first, so its cells fill the left half of the row. Without a seed function
    // each variant gets a null seed and starts from an empty block.
    std::vector<SheetVariant> variants;
    for (const int shape : {1, 0})
        variants.push_back({shape != 0 ? L"RECT" : L"ROUND", seed ? seed(shape) : Seed{},
                            draw(shape)});
    return variants;
}

// The arm and the end tick across its end, set on the block's first two lines.
Drawn DrawTickAndArm(host::BlockRecord& r, double a)
{
    // Depends on the order in which the seed adds its lines: the arm first, the tick second. With
    // fewer than two entities there is nothing to set, and the status is -1.
    const host::ObjectIdList ids = r.EntityIds();
    if (ids.size() < 2)
        return Drawn{-1, {}};
    Point3d end, same;
    // The arm must be set before the tick, because this call yields the end point at which the
    // tick is placed.
    if (auto arm = host::OpenForWrite<host::Line>(ids[0]))
        DuctCore_SetLinePolar(*arm, a, kSheetSymbolLength, {}, end, same);
    auto tick = host::OpenForWrite<host::Line>(ids[1]);
    // No points are reported, so the cell's match holds only if the block has no connection points
    // either.
    return Drawn{tick ? DuctCore_SetEndTickLine(*tick, a, end) : -1, {}};
}

// The piece stretched from its origin to 300 along the angle through a reference of its block
// that stays out of the drawing.
Drawn StretchStraight(host::ObjectId block, double a)
{
    const Point3d end = Polar(a, 300.0);
    // The reference is a local object that is not appended to any space; it just gives the call
    // something that points at the block.
    host::BlockReference reference({}, block);
    // The two points are the ends that were asked for, not values read back, so comparing them
    // with the block shows whether the stretch arrived there.
    return Drawn{DuctCore_StretchStraightBlock(reference, {}, end), {{}, end}};
}

SheetVariant TransitionVariant(int kind)
{
    // The seed and the refit get the same kind, since the refit works on the lines the seed has
    // put in the block. Any kind but 0 is named "KIND 2", so a further kind needs a name of its
    // own here.
    return SheetVariant{kind == 0 ? L"KIND 0" : L"KIND 2",
                        [=](host::BlockRecord& r) { SeedTransition(r, kind); },
                        TwoPoints([=](host::BlockRecord& r, double a, Point3d& f, Point3d& s) {
                            return DuctCore_RefitSimpleTransition(r, 0, kind, a, f, s, nullptr);
                        })};
}

DrawCell HopperOfKind(int kind)
{
    // Both kinds are drawn with the same numbers, so the two variants differ in the kind alone.
    return TwoPoints([=](host::BlockRecord& r, double a, Point3d& f, Point3d& s) {
        return DuctCore_DrawSimpleHopper(r, 0, a, f, s, kind, 400.0, 600.0, 30.0, nullptr);
    });
}

// The riser tee turning down writes no points back: the ones its shape gives the block stand
// for them.
DrawCell RiserTeeDown(int shape)
{
    return [=](host::BlockRecord& r, double a) {
        Point3d f, s, t;
        const int status = DuctCore_DrawSimpleRiserDownTee(r, shape, 0, 1, 0, a, Turn(a, 180),
                                                            Turn(a, 90), f, s, t, nullptr, L"");
        // The shape is worked out from the same form, angles and symbol length as the drawing call
        // above. If one of them is changed in one place only, the points no longer correspond to
        // the block.
        return Drawn{status, tarvo::duct::plan::RiserTeeShape(false, shape != 0, 0, a,
                                                              Turn(a, 180), Turn(a, 90),
                                                              DuctCore_GetSymbolLength())
                                 .connectPoints};
    };
}

Drawn TeeArms(host::BlockRecord& r, double a)
{
    // The run lies along a and its opposite, the branch at 90 degrees. The call fills two sets of
    // ends, and the arm ends are the ones reported.
    TeeArmsRequest request;
    request.whisker = 1;
    request.armDeg[0] = a;
    request.armDeg[1] = Turn(a, 180);
    request.armDeg[2] = Turn(a, 90);
    Point3d lineEnds[3], armEnds[3];
    const int status = DuctCore_UpdateTeeBlockArms(r, request, lineEnds, armEnds);
    return Drawn{status, {std::begin(armEnds), std::end(armEnds)}};
}

Drawn CrossArms(host::BlockRecord& r, double a)
{
    CrossArmsRequest request;
    request.whisker = 1;
    // Arms at 0, 90, 180 and 270 degrees from a, so their ends are reported in that turning order.
    for (int i = 0; i < 4; ++i)
        request.armDeg[i] = Turn(a, 90.0 * i);
    Point3d lineEnds[4], armEnds[4];
    const int status = DuctCore_UpdateCrossBlockArms(r, request, lineEnds, armEnds);
    return Drawn{status, {std::begin(armEnds), std::end(armEnds)}};
}

std::vector<SheetDrawer> Drawers()
{
    using R = host::BlockRecord;
    using P = Point3d;
    // Each entry becomes one row of the sheet, in this order. An entry with a seed belongs to a
    // drawer that changes the lines it finds in the block; one without starts from an empty block.
    // The inner functions capture the shape by value because they run after this function has
    // returned.
    std::vector<SheetDrawer> drawers;
    drawers.push_back({L"TICK AND ARM", L"TICK", {{L"", SeedTickAndArm, DrawTickAndArm}}});
    drawers.push_back({L"SIMPLE ELBOW", L"ELBOW",
                       {{L"RADIUS", {}, SimpleElbowWithSide(0)},
                        {L"MITRE", {}, SimpleElbowWithSide(1)}}});
    drawers.push_back({L"REDUCER", L"REDUCER",
                       {{L"PLAIN", {}, HopperOfKind(0)}, {L"INCLINED", {}, HopperOfKind(1)}}});
    drawers.push_back({L"RISER ELBOW REFIT", L"RISERREFIT", TwoShapes([](int shape) {
        return TwoPoints([=](R& r, double a, P& f, P& s) {
            return DuctCore_RefitRiserElbowSymbol(r, shape, 0, 1, 0, a, f, s);
        });
    }, RiserElbowSeed)});
    drawers.push_back({L"RISER TEE REFIT", L"RISERTEEREFIT", TwoShapes([](int shape) {
        return ThreePoints([=](R& r, double a, P& f, P& s, P& t) {
            return DuctCore_RefitRiserTeeSymbol(r, shape, 0, 1, 0, a, f, s, t);
        });
    }, RiserTeeSeed)});
    // The draw slot is left empty and the closed form used, because the stretch opens the block
    // through a reference. The seed still runs first, with the block open, and makes a piece of
    // the sheet's symbol length, which is then stretched to 300.
    drawers.push_back({L"STRAIGHT STRETCH", L"STRETCH",
                       {{L"", [](R& r) { SeedStraight(r, kSheetSymbolLength); }, {},
                         StretchStraight}}});
    drawers.push_back({L"ROUTE JOINT", L"JOINT",
                       {{L"", {}, TwoPoints([](R& r, double a, P& f, P& s) {
                             return DuctCore_DrawSimpleRouteJoint(r, 0, a, f, s, nullptr);
                         })}}});
    drawers.push_back({L"OFFSET REFIT", L"OFFSET",
                       {{L"",
                         SeedOffset,
                         TwoPoints([](R& r, double a, P& f, P& s) {
                             return DuctCore_RefitSimpleOffset(r, a, f, s);
                         })}}});
    drawers.push_back(
        {L"TRANSITION REFIT", L"TRANSITION", {TransitionVariant(0), TransitionVariant(2)}});
    drawers.push_back({L"STAND DUCT", L"STAND", TwoShapes([](int shape) {
        return TwoPoints([=](R& r, double a, P& f, P& s) {
            return DuctCore_DrawSimpleStandDuct(r, shape, 0, a, f, s);
        });
    }, StandSeed)});
    drawers.push_back({L"RISER TEE DOWN", L"RISERTEEDOWN", TwoShapes(RiserTeeDown, [](int shape) {
        return Seed{[=](R& r) { SeedRiserDownTee(r, shape); }};
    })});
    // Unlike the tee turning down, this one writes its three points back, so they can be reported
    // directly.
    drawers.push_back({L"RISER TEE UP", L"RISERTEEUP", TwoShapes([](int shape) {
        return ThreePoints([=](R& r, double a, P& f, P& s, P& t) {
            return DuctCore_DrawSimpleRiserUpTee(r, shape, 0, 0, 0, a, Turn(a, 180), Turn(a, 90),
                                                 f, s, t, nullptr, L"");
        });
    })});
    // The elbow turning down: the turning-up rectangular symbol is the arm alone.
    drawers.push_back({L"RISER OUTLINE DOWN", L"RISEROUTLINE", TwoShapes([](int shape) {
        return TwoPoints([=](R& r, double a, P& o, P& e) {
            return DuctCore_DrawSimpleRiserElbow(r, shape, 0, 1, 1, a, o, e, nullptr, {});
        });
    }, RiserElbowSeed)});
    drawers.push_back({L"RISER UP ELBOW", L"RISERUP", TwoShapes([](int shape) {
        return TwoPoints([=](R& r, double a, P& f, P& s) {
            return DuctCore_DrawRiserUpElbowSymbol(r, shape, nullptr, 1, a, f, s);
        });
    })});
    drawers.push_back({L"RISER DOWN ELBOW", L"RISERDOWN", TwoShapes([](int shape) {
        return TwoPoints([=](R& r, double a, P& f, P& s) {
            return DuctCore_DrawRiserDownElbowSymbol(r, shape, nullptr, 1, a, f, s, nullptr,
                                                     nullptr);
        });
    })});
    // The second arm leaves at 45 degrees from the first, so a cell at 90 has its arms at 90 and
    // 135.
    drawers.push_back({L"45 ELBOW", L"ELBOW45", TwoShapes([](int shape) {
        return TwoPoints([=](R& r, double a, P& f, P& s) {
            return DuctCore_Draw45ElbowSymbol(r, shape, nullptr, 1, 0, 0, a, Turn(a, 45), f, s,
                                              nullptr, host::ObjectId{});
        });
    }, [](int shape) {
        return Seed{[=](R& r) { Seed45Elbow(r, shape); }};
    })});
    // The run is straight, a and its opposite; just the branch is at 45 degrees.
    drawers.push_back({L"45 TEE", L"TEE45", TwoShapes([](int shape) {
        return ThreePoints([=](R& r, double a, P& f, P& s, P& t) {
            return DuctCore_Draw45TeeSymbol(r, shape, nullptr, 1, 0, 0, a, Turn(a, 180),
                                            Turn(a, 45), f, s, t, nullptr);
        });
    }, [](int shape) {
        return Seed{[=](R& r) { Seed45Tee(r, shape); }};
    })});
    // The last value sets turnsReference, so the angle that reaches this call is 0 in every cell
    // and the cell's direction comes from the rotation of the reference.
    drawers.push_back({L"PLAIN RISER", L"PLAINRISER", TwoShapes([](int shape) {
        return TwoPoints([=](R& r, double a, P& f, P& s) {
            return DuctCore_ReshapeStandDuctSymbol(r, shape, 0, a, f, s, 1, 0, L"0");
        });
    }, StandSeed), true});
    // The drawer takes no angle at all, so its parameter is left unnamed. Without the turned
    // reference the cells of a shape would all look alike.
    drawers.push_back({L"RISER SECTION", L"SECTION", TwoShapes([](int shape) {
        return TwoPoints([=](R& r, double, P& f, P& s) {
            return DuctCore_FitStandDuctSection(r, shape, f, s);
        });
    }, [](int shape) {
        return Seed{[=](R& r) { SeedSection(r, shape != 0, kCurrentD); }};
    }), true});
    drawers.push_back({L"FRAMED RISER", L"FRAMED", TwoShapes([](int shape) {
        return TwoPoints([=](R& r, double a, P& f, P& s) {
            return DuctCore_FitStandDuctSymbol(r, shape, a, f, s, 0, L"0");
        });
    }, StandSeed), true});
    // Both arm updaters start from an empty block and have a single variant without a name, which
    // also leaves the variant out of the label and the block name.
    drawers.push_back({L"TEE ARMS", L"TEEARMS", {{L"", {}, TeeArms}}});
    drawers.push_back({L"CROSS ARMS", L"CROSSARMS", {{L"", {}, CrossArms}}});
    return drawers;
}

// Gives names such as PLANSYM-ELBOW-RADIUS-45, PLANSYM-TRANSITION-KIND_2-90 or, with no variant,
// PLANSYM-TICK-0. The names must stay the same between runs for the blocks to be found again. The
// angle is cut to whole degrees, so two angles within one degree would share a block.
std::wstring BlockNameOf(const SheetDrawer& drawer, const SheetVariant& variant, double angleDeg)
{
    std::wstring name = std::wstring(kBlockPrefix) + L"-" + drawer.key;
    if (*variant.name != L'\0') {
        std::wstring part = variant.name;
        for (wchar_t& c : part)
            if (c == L' ')
                c = L'_';
        name += L"-" + part;
    }
    return name + L"-" + std::to_wstring(static_cast<int>(angleDeg));
}

Points ConnectionPointsOf(host::ObjectId block)
{
    // Opens the block for reading, so the writer must have closed it first. A block that cannot be
    // opened counts as having no points.
    auto record = host::OpenForRead<host::BlockRecord>(block);
    return record ? duct::BlockConnectPoints(*record) : Points{};
}

// Whether model space already shows the block (a sheet drawn before).
bool Near(const Point3d& p, const Point3d& q)
{
    // Each axis is compared on its own, z included, and the difference must be below a millionth
    // of a drawing unit.
    return std::abs(p.x - q.x) < 1e-6 && std::abs(p.y - q.y) < 1e-6 && std::abs(p.z - q.z) < 1e-6;
}

}  // namespace

std::wstring CellLabel(const PlanSymbolCell& cell)
{
    // For example "SIMPLE ELBOW RADIUS 45", or "TICK AND ARM 0" when the variant has no name.
    std::wstring label = cell.drawer;
    if (!cell.variant.empty())
        label += L" " + cell.variant;
    return label + host::Format(L" %d", static_cast<int>(cell.angleDeg));
}

bool ConnectionPointsMatch(const PlanSymbolCell& cell)
{
    // With the counts equal and each block point used at most once, finding a partner for every
    // reported point makes the match one to one. The order does not matter, and two empty lists
    // match.
    if (cell.connectionPoints.size() != cell.outPoints.size())
        return false;
    // Without these marks a point reported twice could match the same block point twice: reported
    // A, A would pass against A, B. With them the second A finds no partner, and the answer is
    // false.
    std::vector<bool> taken(cell.connectionPoints.size(), false);
    for (const Point3d& out : cell.outPoints) {
        bool found = false;
        for (std::size_t i = 0; i < cell.connectionPoints.size() && !found; ++i) {
            // Setting found also ends the inner loop, so one reported point takes a single block
            // point.
            if (!taken[i] && Near(cell.connectionPoints[i], out))
                taken[i] = found = true;
        }
        if (!found)
            return false;
    }
    return true;
}

host::Result<std::vector<PlanSymbolCell>> DrawPlanSymbolSheet(host::Database& db)
{
    // The riser layer, frozen by the drawing set-up, is shown: the stand duct symbols are on it.
    if (auto failed = AddSheetLayers(
            db, {&KXCONECT_LAYER, &KXHIDE_LAYER, &KXSHELTER_LAYER, &STANDPIPE_LAYER},
            {&STANDPIPE_LAYER}))
        return *failed;
    // The palette's symbol sizes, which the main plug-in fixes when it loads.
    DuctView_SetSymbolSizes();
    // Comes after the palette's sizes, so the sheet's own length is the one in force whatever that
    // call sets.
    DuctCore_SetSymbolLength(kSheetSymbolLength);
    tarvo::duct::DuctEngine().sizeTexts = {L"600", L"400", L"300"};
    // Each size is given twice, so the two values of a pair are equal.
    DuctCore_SetCurrentSizes(kCurrentD, kCurrentD, kCurrentW, kCurrentW, kCurrentH, kCurrentH);

    std::vector<PlanSymbolCell> cells;
    const std::vector<SheetDrawer> drawers = Drawers();
    std::vector<int> cellsPerRow;
    for (std::size_t row = 0; row < drawers.size(); ++row) {
        const SheetDrawer& drawer = drawers[row];
        int column = 0;
        for (const SheetVariant& variant : drawer.variants) {
            for (const double angle : kSheetAngles) {
                PlanSymbolCell cell;
                cell.drawer = drawer.name;
                cell.variant = variant.name;
                cell.angleDeg = angle;
                // The angle goes either into the reference or into the drawing, not into both. At
                // 90 degrees a turning drawer draws at 0 under a reference turned by 90; another
                // draws at 90 under an unturned one. Using it in both places would turn the symbol
                // by 180.
                cell.referenceRotationDeg = drawer.turnsReference ? angle : 0.0;
                const double drawAngle = drawer.turnsReference ? 0.0 : angle;
                // Named by the cell's angle and not by the drawing angle, so the cells of a
                // turning drawer have separate blocks although each is drawn at 0.
                cell.blockName = BlockNameOf(drawer, variant, angle);
                // A block left by an earlier run is used again, so drawing the sheet a second time
                // draws into the same definitions.
                const auto existing = tarvo::BlockIn(db, cell.blockName);
                const auto block = existing ? existing : tarvo::AddBlockTo(db, cell.blockName);
                if (!block)
                    return host::Error{host::Status::InvalidInput,
                                       L"block " + cell.blockName + L" could not be added"};
                cell.block = *block;
                Drawn drawn;
                {
                    // The inner scope closes the record before the closed form and the reading of
                    // the connection points open the same block.
                    auto record = host::OpenForWrite<host::BlockRecord>(cell.block);
                    if (!record)
                        return record.status();
                    // A reused block already holds its lines; seeding it again would add a second
                    // set beside them.
                    if (!existing && variant.seed)
                        variant.seed(*record);
                    if (!variant.drawClosed)
                        drawn = variant.draw(*record, drawAngle);
                }
                if (variant.drawClosed)
                    drawn = variant.drawClosed(cell.block, drawAngle);
                // A status that tells of a failure does not stop the sheet; the cell is still
                // placed and the caller can read it there.
                cell.status = drawn.status;
                cell.outPoints = std::move(drawn.outPoints);
                // Read from the block and not from the drawer's answer, which gives
                // ConnectionPointsMatch two separate sources to compare.
                cell.connectionPoints = ConnectionPointsOf(cell.block);
                {
                    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
                    if (!space)
                        return space.status();
                    // On a later run the reference and its label are already in model space, and
                    // placing them again would stack a second copy on the first.
                    if (!ReferenceOf(*space, cell.block)) {
                        if (auto placed = PlaceLabelledCell(*space, {kPitch, kLabelHeight},
                                                            cell.block, cell.referenceRotationDeg,
                                                            CellLabel(cell),
                                                            static_cast<int>(row), column);
                            !host::Succeeded(placed))
                            return placed;
                    }
                }
                cells.push_back(std::move(cell));
                ++column;
            }
        }
        // Rows differ in length: a drawer with two variants has twice the cells of a drawer with
        // one, so the framing needs each row's own count.
        cellsPerRow.push_back(column);
    }
    if (auto framed = FrameRowPages(db, {kPitch, kLabelHeight}, cellsPerRow);
        !host::Succeeded(framed))
        return framed;
    return cells;
}

}  // namespace tarvo::plansheet
