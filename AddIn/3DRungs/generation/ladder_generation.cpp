/*
 * Builds the ladder from the current settings as one steel block and places it at the picked
 * point. Each builder adds solids to the block and, for each piece, a line to the record, so
 * geometry and record have to be changed together. Pieces are laid out in the block's own
 * coordinates: the first rail stands at the origin, the second at the ladder width along x, the
 * top and plates reach towards positive y, and heights count from the ladder's foot. The member
 * sizes must already have been parsed, because the cage and top offsets are worked out from them.
 */
#include "AddIn/3DRungs/generation/ladder_generation.h"

#include "AddIn/3DRungs/members/ladder_hoop.h"
#include "AddIn/3DRungs/members/ladder_members.h"
#include "AddIn/3DRungs/settings/ladder_catalogues.h"
#include "AddIn/3DRungs/settings/ladder_settings.h"
#include "AddIn/Steel3D/arc_points.h"
#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/project_floors.h"
#include "AddIn/Steel3D/records/steel_block.h"
#include "AddIn/Steel3D/records/steel_fields.h"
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

namespace rungs {

namespace {

constexpr wchar_t kLadderBlockPrefix[] = L"AAAA";
constexpr int kLadderCounterWidth = 4;
constexpr wchar_t kLadderSteelApp[] = L"KX_STEEL";
// Compared with the stored kind name, so it must match the dialog's kind text character for
// character, full-width letter included; otherwise angles would be placed without their turns.
constexpr wchar_t kLadderAngleKind[] = L"Ｌ形鋼";
constexpr double kLadderPiValue = std::numbers::pi;

enum LadderPieceType { kRailPiece = 1, kRungPiece = 2, kCageBarPiece = 3, kBentHalfPiece = 4,
                       kPlatePiece = 5, kHoopLegPiece = 6 };

// The record's context: the placement's texts, the ladder's steel and the pipe catalogue.
SteelRecordContext LadderRecordContext(const LadderPlacementTexts& placement)
{
    const LadderSettings& s = Ladder();
    SteelRecordContext context;
    context.heightText = placement.heightText;
    context.elText = placement.elText;
    context.sideKind = s.side.kindName;
    context.sideMember = s.side.member;
    context.supportKind = s.support.kindName;
    context.supportMember = s.support.member;
    context.cageKind = s.cage.kindName;
    context.cageMember = s.cage.member;
    context.holdWidth = s.hoopWidth;
    context.holdThickness = s.hoopThickness;
    context.plateH = s.plateH;
    context.plateD = s.plateD;
    // The context points at the shared catalogue lists, which therefore have to outlive the record
    // made from it.
    context.pipeNames = &LadderCatalogueLists().pipeNames;
    context.pipeDiameters = &LadderCatalogueLists().pipeDiameters;
    return context;
}

// Height of the highest rung above the foot, or 0 without rungs. With 4 rungs, a bottom spacing of
// 500 and a middle spacing of 300 it is 500 + 3 * 300 = 1400.
double LadderLastRung(const LadderSettings& s)
{
    return s.rungCount > 0 ? s.bottomSpacing + (s.rungCount - 1) * s.middleSpacing : 0;
}

void BuildRailsAndRungs(host::BlockRecord& block, SteelRecordLines& record, double railLength)
{
    const LadderSettings& s = Ladder();
    const bool angleRails = s.side.kindName == kLadderAngleKind;
    for (int j = 0; j < 2; ++j) {
        const double x = j * s.ladderWidth;
        // An angle is not symmetric about its axis, so the second rail gets a quarter turn; the
        // other sections stand unturned on both sides.
        const double roll = angleRails && j == 1 ? kLadderPiValue / 2 : 0;
        const host::ObjectId id =
            MakeVerticalMember(1, {x, 0, 0}, roll, 0, railLength, 0, 0, &block);
        record.Add(kRailPiece, id, {x, 0, 0}, {x, 0, 0}, roll, 0, railLength);
    }
    const double rungRoll = s.support.kindName == kLadderAngleKind ? 3 * kLadderPiValue / 2 : 0;
    for (int k = 0; k < s.rungCount; ++k) {
        // The first rung lies at the bottom spacing and each further one a middle spacing higher,
        // which puts the last at LadderLastRung, from where BuildTop measures.
        const double z = s.bottomSpacing + k * s.middleSpacing;
        const host::ObjectId id =
            MakeMemberBetween(2, {0, 0, 0}, {s.ladderWidth, 0, 0}, rungRoll, z, 0, 0, &block);
        record.Add(kRungPiece, id, {0, 0, 0}, {s.ladderWidth, 0, 0}, rungRoll, z, 0);
    }
}

void BuildCage(host::BlockRecord& block, SteelRecordLines& record)
{
    const LadderSettings& s = Ladder();
    std::vector<host::Point3d> p;
    for (int h = 0; h < s.cageCount; ++h) {
        // MakeCageHoop fills this list anew for each hoop. The hoops differ only in height, so the
        // points left from the last one also give the plan positions of the bars.
        p.clear();
        // The cage height is measured to the middle of the lowest hoop's thickness. With height
        // 2000, thickness 6 and spacing 800, the hoops start at 1997 and 2797, and the record gets
        // their middles, 2000 and 2800.
        const double z = s.cageHeight - s.hoopThickness / 2 + h * s.cageSpacing;
        const host::ObjectId id =
            MakeCageHoop({s.ladderWidth / 2, 0, 0}, 0, z, s.ladderWidth, s.hoopWidth,
                         s.hoopLegLength, s.hoopClearance, s.hoopThickness, s.cageColour, &block,
                         p);
        const double zm = z + s.hoopThickness / 2;
        // One hoop is a single solid but four record lines under the same id: two straight legs,
        // then two bent halves that both start at p[1].
        record.Add(kHoopLegPiece, id, p[6], p[7], 0, zm, 0);
        record.Add(kHoopLegPiece, id, p[5], p[4], 0, zm, 0);
        record.Add(kBentHalfPiece, id, p[1], p[4], 0, zm, 0, p[3]);
        record.Add(kBentHalfPiece, id, p[1], p[7], 0, zm, 0, p[3]);
    }
    // Bars connect hoops, so a single hoop gets none. The return also keeps the code below from
    // reading p when no hoop has filled it.
    if (s.cageCount < 2)
        return;
    const bool flat = s.cage.kindName == L"平鋼";
    const double bar = flat ? s.cage.size2 : s.cage.size1;
    // Each bar's axis is moved by half the bar's size from its hoop point, the first and last
    // along x in opposite directions and the middle one along y.
    const host::Point3d at[3] = {{p[0].x - bar / 2, p[0].y, 0},
                                 {p[1].x, p[1].y - bar / 2, 0},
                                 {p[2].x + bar / 2, p[2].y, 0}};
    const double bottom = s.cageHeight - s.hoopThickness / 2;
    // From the underside of the lowest hoop to the top of the highest: 3 hoops at 800 with
    // thickness 6 give 2 * 800 + 6 = 1606.
    const double length = (s.cageCount - 1) * s.cageSpacing + s.hoopThickness;
    for (int b = 0; b < 3; ++b) {
        // The middle bar is set off along y, not x, so a flat one needs a quarter turn compared
        // with the other two.
        const double roll = flat && b == 1 ? kLadderPiValue / 2 : 0;
        const host::ObjectId id = MakeVerticalMember(2, at[b], roll, bottom, length, 0, 0, &block);
        record.Add(kCageBarPiece, id, at[b], at[b], roll, bottom, length);
    }
}

void BuildTop(host::BlockRecord& block, SteelRecordLines& record)
{
    const LadderSettings& s = Ladder();
    const bool angleRails = s.side.kindName == kLadderAngleKind;
    const double railTop = LadderLastRung(s) + s.topSpacing;
    const double reachRolls[2] = {kLadderPiValue, 3 * kLadderPiValue / 2};
    const double dropRolls[2] = {3 * kLadderPiValue / 2, kLadderPiValue};
    for (int j = 0; j < 2; ++j) {
        const double x = j * s.ladderWidth;
        // The reach is placed by its axis, so half the rail's size is taken off to bring its upper
        // face level with railTop: at 1700 with a size of 75 the axis lies at 1662.5.
        const double z = railTop - s.side.size1 / 2;
        const double reachRoll = angleRails ? reachRolls[j] : 0;
        const host::ObjectId reach =
            MakeMemberBetween(1, {x, 0, 0}, {x, s.topWidth, 0}, reachRoll, z, 0, 0, &block);
        record.Add(kRailPiece, reach, {x, 0, 0}, {x, s.topWidth, 0}, reachRoll, z, 0);
        // A drop this short is left out and only the reach is built, which is how a top height of
        // 0 means no drop.
        if (s.topHeight <= 0.5)
            continue;
        const double dropRoll = angleRails ? dropRolls[j] : 0;
        // The drop is built upwards, so it starts its own length below railTop and ends level with
        // the reach.
        const double bottom = railTop - s.topHeight;
        const host::ObjectId drop = MakeVerticalMember(1, {x, s.topWidth, 0}, dropRoll, bottom,
                                                       s.topHeight, 0, 0, &block);
        record.Add(kRailPiece, drop, {x, s.topWidth, 0}, {x, s.topWidth, 0}, dropRoll, bottom,
                   s.topHeight);
    }
}

void BuildPlates(host::BlockRecord& block, SteelRecordLines& record)
{
    const LadderSettings& s = Ladder();
    for (int l = 0; l < s.plateCount; ++l) {
        // Plate heights refer to the middle of the thickness: with 1000 and a thickness of 9 the
        // extrusion starts at 995.5, while the record keeps 1000. Each level has one plate per
        // rail, so 3 levels give 6 plates.
        const double zc = s.plateHeight + l * s.plateSpacing;
        for (int j = 0; j < 2; ++j) {
            const double x = j * s.ladderWidth;
            std::vector<host::Point3d> outline = {{x - s.plateH / 2, 0, 0},
                                                  {x + s.plateH / 2, 0, 0},
                                                  {x + s.plateH / 2, s.plateW, 0},
                                                  {x - s.plateH / 2, s.plateW, 0}};
            const host::ObjectId id = Steel3D_ExtrudeOutline(outline, zc - s.plateD / 2, s.plateD,
                                                             s.plateColour, &block);
            record.Add(kPlatePiece, id, {x, 0, 0}, {x, s.plateW, 0}, 0, zc, 0);
        }
    }
}

}  // namespace

double LadderRailLength(int rungCount, double bottom, double middle, double top)
{
    return Steel3D_StackedHeight(rungCount, bottom, middle, top);
}

host::ObjectId GenerateLadderWith(const host::Point3d& point, double angleRad,
                                  const LadderPlacementTexts& placement)
{
    const LadderSettings& s = Ladder();
    SteelRecordLines record(LadderRecordContext(placement));
    SteelBlockPlacement at;
    at.blockPrefix = kLadderBlockPrefix;
    at.counterWidth = kLadderCounterWidth;
    // The height comes from the placement and not from the point, whose z is ignored.
    at.at = host::Point3d(point.x, point.y, placement.height);
    at.angleRad = angleRad;
    at.recordApp = kLadderSteelApp;
    at.floorName = placement.floorName;
    // The callback fills the block and the record together. Rails and rungs are built for each
    // ladder; cage, top and plates follow only when switched on.
    const host::ObjectId id = Steel3D_PlaceSteelBlock(at, record, [&](host::BlockRecord& block) {
        BuildRailsAndRungs(
            block, record,
            LadderRailLength(s.rungCount, s.bottomSpacing, s.middleSpacing, s.topSpacing));
        if (s.drawCage)
            BuildCage(block, record);
        if (s.drawTop)
            BuildTop(block, record);
        if (s.drawPlates)
            BuildPlates(block, record);
    });
    // A null id means that nothing was placed, and the settings are then not saved; they are
    // stored only after a ladder has been made with them.
    if (id.IsNull())
        return {};
    SaveLadderSettings();
    return id;
}

}  // namespace rungs
