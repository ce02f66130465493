/*
 * Draws one mast tower as a block and writes a steel record line for its members while drawing
 * them. DrawTowerWith prepares the record and the placement, then hands Steel3D_PlaceSteelBlock a
 * callback that fills the new block definition. The drawing functions take their dimensions from
 * the shared Tower() settings and work in the block's own coordinates, with the first rail at the
 * origin and the second at x = ladder width. The ladder comes first, because the height of its top
 * support sets the height of the ladder-top arms. The settings are saved only once the tower has
 * been placed.
 */
#include "AddIn/3DMast/tower/draw_tower.h"

#include "AddIn/3DMast/settings/steel_catalogues.h"
#include "AddIn/3DMast/settings/tower_settings.h"
#include "AddIn/Steel3D/arc_points.h"
#include "AddIn/Steel3D/cage_hoop.h"
#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/project_floors.h"
#include "AddIn/Steel3D/records/steel_block.h"
#include "AddIn/Steel3D/records/steel_fields.h"
#include "AddIn/Steel3D/ring_stage.h"
#include "AddIn/Steel3D/tower_params.h"
#include "hostutil/blocks.h"
#include "hostutil/entities.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <array>
#include <memory>
#include <numbers>
#include <vector>

namespace mast {

namespace {

constexpr wchar_t kTowerBlockPrefix[] = L"AAAA";
constexpr int kTowerCounterWidth = 4;
constexpr wchar_t kSteelRecordApp[] = L"KX_STEEL";
constexpr wchar_t kAngleKind[] = L"Ｌ形鋼";
constexpr double kTowerPi = std::numbers::pi;

// These numbers go into the steel record with each line, so changing one changes what is recorded.
// They are separate from the member number passed to the Steel3D create calls: a rung is recorded
// as 2, and a cage bar, also created with member number 2, as 3.
enum TowerPieceType { kRail = 1, kRung = 2, kCageBar = 3, kBentHalf = 4, kPlate = 5, kHoopLeg = 6 };

// The record's context: the placement's texts, the tower's steel and the pipe catalogue.
SteelRecordContext TowerRecordContext(const TowerPlacement& placement)
{
    const TowerSettings& s = Tower();
    SteelRecordContext context;
    context.heightText = placement.heightText;
    context.elText = placement.elText;
    context.sideKind = s.side.kindName;
    context.sideMember = s.side.memberName;
    context.supportKind = s.support.kindName;
    context.supportMember = s.support.memberName;
    context.cageKind = s.cage.kindName;
    context.cageMember = s.cage.memberName;
    context.holdWidth = s.cageHoldWidth;
    context.holdThickness = s.cageHoldThickness;
    context.plateH = s.plateH;
    context.plateD = s.plateD;
    // The context points at the shared catalogue lists, so they must not be replaced while the
    // record is in use.
    context.pipeNames = &Catalogues().pipeNames;
    context.pipeDiameters = &Catalogues().pipeDiameters;
    return context;
}

// Rails, supports and ladder-top arms; the top support's height.
double DrawLadder(host::BlockRecord& block, SteelRecordLines& record)
{
    const TowerSettings& s = Tower();
    const double w = s.ladderWidth;
    const int n = s.ladderSupportCount;
    // With 20 supports and spacings of 200, 300 and 300, the supports stand at 200, 500 and so on
    // up to 5900, and the rails end one top spacing higher, at 6200.
    const double railHeight =
        TowerRailHeight(n, s.bottomSupportSpacing, s.middleSupportSpacing, s.topSupportSpacing);
    const bool angleSide = s.side.kindName == kAngleKind;
    for (int k = 0; k < 2; ++k) {
        const host::Point3d foot(k * w, 0, 0);
        // Only an angle section needs turning: its second rail gets a quarter turn against the
        // first. Other sections keep roll 0.
        const double roll = angleSide && k == 1 ? kTowerPi / 2 : 0.0;
        const host::ObjectId id =
            Steel3D_CreateVerticalMember(1, foot, roll, 0, railHeight, &block);
        record.Add(kRail, id, foot, foot, roll, 0, railHeight);
    }
    const double rungRoll = s.support.kindName == kAngleKind ? 3 * kTowerPi / 2 : 0.0;
    double z = s.bottomSupportSpacing;
    // Without supports the arms sit as if a support stood one top spacing below the rails' top.
    double topSupport = railHeight - s.topSupportSpacing;
    for (int j = 0; j < n; ++j) {
        // The first support stands at the bottom spacing itself; the middle spacing is added from
        // the second one on.
        if (j > 0)
            z += s.middleSupportSpacing;
        const host::Point3d start(0, 0, 0);
        const host::Point3d end(w, 0, 0);
        const host::ObjectId id =
            Steel3D_CreateHorizontalMember(2, start, end, rungRoll, z, &block);
        record.Add(kRung, id, start, end, rungRoll, z, 0);
        // Overwritten on every pass, so after the loop it holds the highest support, which
        // DrawLadderTop builds on.
        topSupport = z;
    }
    return topSupport;
}

// Draws the hoops and then three vertical bars through all of them. The bars take their plan
// position from the points of the last hoop, so the hoops must come first.
void DrawCage(host::BlockRecord& block, SteelRecordLines& record)
{
    const TowerSettings& s = Tower();
    const double w = s.ladderWidth;
    const host::Point3d middle(w / 2, 0, 0);
    std::vector<host::Point3d> points;
    for (int i = 0; i < s.cageSupportCount; ++i) {
        // Emptied for each hoop, so that points left from the one before cannot be taken for this
        // one's.
        points.clear();
        // This is the hoop's underside, half a thickness below its nominal height. With mounting
        // height 2000, thickness 6 and spacing 500 the first two hoops start at 1997 and 2497.
        const double z = s.cageMountingHeight - s.cageHoldThickness / 2 + i * s.cageSupportSpacing;
        const host::ObjectId id = Steel3D_MakeCageHoop(
            middle, z, w, s.cageHoldWidth, s.cageHoldProjection, s.cageHoldClearance,
            s.cageHoldThickness, s.cageSupportColor, &block, points);
        // The record lines below read up to points[7].
        if (points.size() < 8)
            continue;
        // The record takes the middle of the thickness, 2000 in the example above, not the
        // underside used for drawing.
        const double zm = z + s.cageHoldThickness / 2;
        // One hoop entity gets four record lines under the same id: two straight legs and two bent
        // halves. Both halves start at points[1] and carry points[3] as an extra point.
        record.Add(kHoopLeg, id, points[6], points[7], 0, zm, 0);
        record.Add(kHoopLeg, id, points[5], points[4], 0, zm, 0);
        record.Add(kBentHalf, id, points[1], points[4], 0, zm, 0, points[3]);
        record.Add(kBentHalf, id, points[1], points[7], 0, zm, 0, points[3]);
    }
    // The bars join hoops, so they need at least two of them, and the first three points of the
    // last one.
    if (s.cageSupportCount < 2 || points.size() < 3)
        return;
    // For round bar the size across is the diameter in size1. For other kinds it is size2, which
    // for FB50x6 is the thickness 6.
    const double size = s.cage.kindName == L"丸鋼" ? s.cage.size1 : s.cage.size2;
    const double bottom = s.cageMountingHeight - s.cageHoldThickness / 2;
    // Reaches from the underside of the lowest hoop to the top of the highest: 4 supports, 500
    // apart and 6 thick, give 3 * 500 + 6 = 1506.
    const double length = (s.cageSupportCount - 1) * s.cageSupportSpacing + s.cageHoldThickness;
    // Each bar's centre is moved by half its size, the first and last along x and the middle one
    // along y, so that a face and not the centre line lies on the hoop's point.
    const host::Point3d bars[3] = {
        {points[0].x - size / 2, points[0].y, 0},
        {points[1].x, points[1].y - size / 2, 0},
        {points[2].x + size / 2, points[2].y, 0},
    };
    for (int b = 0; b < 3; ++b) {
        // The middle bar is offset along y instead of x, so a flat bar there is turned a quarter
        // to match.
        const double roll = b == 1 && s.cage.kindName == L"平鋼" ? kTowerPi / 2 : 0.0;
        const host::ObjectId id =
            Steel3D_CreateVerticalMember(2, bars[b], roll, bottom, length, &block);
        record.Add(kCageBar, id, bars[b], bars[b], roll, bottom, length);
    }
}

void DrawLadderTop(host::BlockRecord& block, SteelRecordLines& record, double topSupport)
{
    const TowerSettings& s = Tower();
    const bool angleSide = s.side.kindName == kAngleKind;
    // The arms' centre line lies half of size1 below the rails' top. With the top support at 5900,
    // a top spacing of 300 and a size of 50 that is 6175, so the arms end level with the rails at
    // 6200.
    const double z = topSupport + s.topSupportSpacing - s.side.size1 / 2;
    for (int k = 0; k < 2; ++k) {
        const double x = k * s.ladderWidth;
        const host::Point3d start(x, 0, 0);
        const host::Point3d end(x, s.ladderTopWidth, 0);
        const double roll = angleSide ? (k == 0 ? kTowerPi : 3 * kTowerPi / 2) : 0.0;
        const host::ObjectId id = Steel3D_CreateHorizontalMember(1, start, end, roll, z, &block);
        // Recorded as a rail because the arms are made of the same side steel; the differing start
        // and end points tell them apart from the upright rails.
        record.Add(kRail, id, start, end, roll, z, 0);
    }
}

void DrawPlates(host::BlockRecord& block, SteelRecordLines& record)
{
    const TowerSettings& s = Tower();
    for (int l = 0; l < s.plateCount; ++l) {
        // The level is the middle of the plate's thickness. With plateD 20 and level 1000 the
        // plate is extruded from 990 to 1010, and the record gets 1000.
        const double level = s.plateMountingHeight + l * s.plateSpacing;
        // Each level has two plates, one centred on each rail, so a plate count of 3 draws six.
        for (int k = 0; k < 2; ++k) {
            const double x = k * s.ladderWidth;
            std::vector<host::Point3d> outline = {{x - s.plateH / 2, 0, 0},
                                                  {x + s.plateH / 2, 0, 0},
                                                  {x + s.plateH / 2, s.plateW, 0},
                                                  {x - s.plateH / 2, s.plateW, 0}};
            const host::ObjectId id = Steel3D_ExtrudeOutline(outline, level - s.plateD / 2,
                                                             s.plateD, s.plateColor, &block);
            record.Add(kPlate, id, {x, 0, 0}, {x, s.plateW, 0}, 0, level, 0);
        }
    }
}

// Fills the block definition: ladder, stage, cage, ladder top and plates, in that order.
void DrawTowerPieces(host::BlockRecord& block, SteelRecordLines& record)
{
    const TowerSettings& s = Tower();
    const double topSupport = DrawLadder(block, record);
    TowerParams params;
    GetTowerParams(params);
    // The stage builder reads its own copy of the settings and is not given the record, so the
    // stage adds no lines to it here.
    Steel3D_MakeRingStage(params, &block);
    if (s.cageSwitch == 1)
        DrawCage(block, record);
    if (s.ladderTopSwitch == 1)
        DrawLadderTop(block, record, topSupport);
    // The count is tested as well as the switch, since the two are separate settings.
    if (s.plateSwitch == 1 && s.plateCount > 0)
        DrawPlates(block, record);
}

}  // namespace

double TowerRailHeight(int supportCount, double bottom, double middle, double top)
{
    return Steel3D_StackedHeight(supportCount, bottom, middle, top);
}

// The z of position is not used: the height comes from the placement. Position and angle go to the
// placing call alone, so the pieces are drawn unrotated from the block's origin.
host::ObjectId DrawTowerWith(const host::Point3d& position, double angleRad,
                             const TowerPlacement& placement)
{
    SteelRecordLines record(TowerRecordContext(placement));
    SteelBlockPlacement at;
    at.blockPrefix = kTowerBlockPrefix;
    at.counterWidth = kTowerCounterWidth;
    at.at = host::Point3d(position.x, position.y, placement.height);
    at.angleRad = angleRad;
    at.recordApp = kSteelRecordApp;
    at.floorName = placement.floorName;
    // The callback adds lines to the same record object that is passed beside it, so the record
    // starts empty and fills up as the block is drawn.
    const host::ObjectId id = Steel3D_PlaceSteelBlock(
        at, record, [&](host::BlockRecord& block) { DrawTowerPieces(block, record); });
    // Nothing was placed, so the function returns before the save and the stored settings stay as
    // they were.
    if (id.IsNull())
        return {};
    SaveTowerSettings();
    return id;
}

// Drops the reference's id. A caller that has to know whether a tower was placed should use
// DrawTowerWith.
void DrawTower(const host::Point3d& position, double angleRad)
{
    (void)DrawTowerWith(position, angleRad, CurrentTowerPlacement());
}

}  // namespace mast
