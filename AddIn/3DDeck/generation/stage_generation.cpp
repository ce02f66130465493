/*
 * Turns the stage settings into solids and members in model space. BuildStage first hands the
 * steel names, layer and material switch to the steel unit's shared state, then works out the
 * level elevations and the column spacing, and draws from the ground up: footings, plates,
 * columns, then deck and beams level by level. StageFrame places every plan point, while heights
 * travel separately as elevations. The roll and reversal helpers decide which way the sections
 * face in each half of the grid.
 */
#include "AddIn/3DDeck/generation/stage_generation.h"

#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/Steel3D/stage/stage_members.h"
#include "AddIn/Steel3D/stage/stage_solids.h"
#include "AddIn/Steel3D/steel_state.h"
#include "hostutil/xdata.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <cstdio>
#include <numbers>
#include <vector>

namespace deck {

namespace {

constexpr double kStageSmallest = 0.5;

// The plan point at local (x, y) of the stage, placed and turned.
struct StageFrame {
    host::Point3d origin;
    host::Matrix3d transform;

    // The offset is added to the origin along the unturned axes and the sum is then transformed,
    // so the transform must turn about a point in model coordinates. Z stays 0 going in; heights
    // are given to the builders apart.
    host::Point3d At(double x, double y) const
    {
        return transform * host::Point3d{origin.x + x, origin.y + y, 0};
    }
    std::vector<host::Point3d> Box(double left, double bottom, double width, double depth) const
    {
        return {At(left, bottom), At(left + width, bottom), At(left + width, bottom + depth),
                At(left, bottom + depth)};
    }
};

std::wstring StageRecordReal(double value)
{
    wchar_t text[64];
    std::swprintf(text, 64, L"%.2lf", value);
    return text;
}

// The footings or the base plates: one box centred on each grid point.
void BuildStageSlabs(const StageFrame& frame, const StageSettings& s, double sx, double sy,
                     double width, double depth, double base, double height, int colour)
{
    // The bounds take in both edge lines: one intermediate column gives indices 0, 1 and 2.
    for (int i = 0; i <= s.depthMidColumns + 1; ++i)
        for (int j = 0; j <= s.widthMidColumns + 1; ++j)
            (void)Steel3D_MakeStageSolid(
                frame.Box(j * sx - width / 2, i * sy - depth / 2, width, depth), base, height,
                colour, 0);
}

// Hands the stage's steel and look to the steel unit's member and solid builders.
void ShareStageSteel(const StageSettings& s)
{
    // The member builders are given no section or layer as arguments, so this has to run before
    // the first of them is called.
    steel3d::SteelState& steel = steel3d::Steel3D_State();
    steel.stageColumn = {s.columnKindName, s.columnMember};
    steel.stageBeam = {s.beamKindName, s.beamMember};
    steel.stageLayer = s.deckLayer.empty() ? L"KX_STAGE" : s.deckLayer;
    steel.stageMemberMaterials = s.useMaterials;
}

}  // namespace

StageElevations StageLevelElevations(const StageSettings& s, double z0)
{
    StageElevations e;
    // The index counts from 0, so index 2 means three levels; an index out of range draws one.
    e.levels = s.levelIndex >= 0 && s.levelIndex < kMostStageLevels ? s.levelIndex + 1 : 1;
    e.deckThickness = s.drawDeck == 1 ? s.thickness : 0;
    std::array<double, 5> effective{};
    // The first level has nothing below it to borrow from and is taken as it stands, even below
    // 0.5.
    effective[0] = s.levelHeights[0];
    for (std::size_t k = 1; k < effective.size(); ++k) {
        effective[k] = 0;
        if (s.levelHeights[k] >= kStageSmallest) {
            effective[k] = s.levelHeights[k];
            continue;
        }
        // The test comes before the decrement, so the unsigned index goes from k - 1 down to 0
        // without wrapping. Heights 3, 0, 2.5, 0 become 3, 3, 2.5, 2.5.
        for (std::size_t m = k; m-- > 0;)
            if (s.levelHeights[m] > kStageSmallest) {
                effective[k] = s.levelHeights[m];
                break;
            }
    }
    // The thickness is taken off once, here, and carried up by the sums below, so each deck's top
    // lies at the full height. With z0 0, heights 3 and 2.5 and a 0.2 deck, the undersides are 2.8
    // and 5.3 and the tops 3 and 5.5.
    e.undersides[0] = z0 + effective[0] - e.deckThickness;
    for (int k = 1; k < e.levels; ++k)
        e.undersides[static_cast<std::size_t>(k)] =
            e.undersides[static_cast<std::size_t>(k - 1)] + effective[static_cast<std::size_t>(k)];
    return e;
}

int StageHalfCount(int n)
{
    // The cast cuts off the fraction: n = 0, 1, 2, 3 gives 1, 2, 2, 3 out of 2, 3, 4, 5 lines.
    return static_cast<int>(n * 0.5 + 1.6);
}

double StageColumnRoll(const StageSettings& s, double angleRad, int row, int line)
{
    constexpr double kPi = std::numbers::pi;
    if (s.columnKind == 0)
        return s.columnDirection == 2 ? angleRad + kPi / 2 : angleRad;
    // For the other kinds the two halves of the grid face opposite ways: split by row a quarter
    // turn either way, or split by line with half a turn between them.
    if (s.columnDirection == 1)
        return row < StageHalfCount(s.depthMidColumns) ? angleRad + kPi / 2 : angleRad - kPi / 2;
    return line < StageHalfCount(s.widthMidColumns) ? angleRad : angleRad + kPi;
}

// A width beam's index is a grid row, so it is compared with the half count along the depth, and
// the other way round. With beamWebSide 1 and one intermediate row, width beams 0 and 1 run
// forward and beam 2 runs back; depth beams take the opposite sense.
bool IsStageBeamReversed(const StageSettings& s, bool widthBeam, int index)
{
    if (s.beamKind != 1)
        return false;
    const bool firstHalf =
        index < StageHalfCount(widthBeam ? s.depthMidColumns : s.widthMidColumns);
    if (s.beamWebSide == 1)
        return widthBeam ? !firstHalf : firstHalf;
    return widthBeam ? firstHalf : !firstHalf;
}

void BuildStage(const host::Point3d& origin, double angleRad, const host::Matrix3d& transform,
                double z0)
{
    StageSettings& s = Stage();
    ShareStageSteel(s);
    const StageFrame frame{origin, transform};
    const StageElevations e = StageLevelElevations(s, z0);
    // Intermediate columns split the width into one more bay than their number: width 6 with 2 of
    // them gives a spacing of 2.
    const double sx = s.width / (s.widthMidColumns + 1);
    const double sy = s.depth / (s.depthMidColumns + 1);
    const int rows = s.depthMidColumns + 2, lines = s.widthMidColumns + 2;

    BuildStageSlabs(frame, s, sx, sy, s.footingWidth, s.footingDepth, z0, s.footingThickness,
                    s.footingColour);
    BuildStageSlabs(frame, s, sx, sy, s.plateWidth, s.plateDepth, z0 + s.footingThickness,
                    s.plateThickness, s.plateColour);
    const double foot = z0 + s.footingThickness + s.plateThickness;
    // Each column is one piece from its base plate to the underside of the highest level, passing
    // the levels between.
    const double top = e.undersides[static_cast<std::size_t>(e.levels - 1)];
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < lines; ++j)
            (void)Steel3D_MakeStageColumn(frame.At(j * sx, i * sy),
                                          StageColumnRoll(s, angleRad, i, j), foot, top - foot,
                                          s.steelTransparency);

    const bool alongWidth = (s.columnKind == 0 && s.columnDirection == 1) ||
                            (s.columnKind == 1 && s.columnDirection == 2);
    // The column section's extent along the width and along the depth; half of it is cut from both
    // ends of each beam so that the beams stop at the column faces instead of its centre.
    const double ex = alongWidth ? s.columnSectionB : s.columnSectionH;
    const double ey = alongWidth ? s.columnSectionH : s.columnSectionB;
    for (int k = 0; k < e.levels; ++k) {
        const double underside = e.undersides[static_cast<std::size_t>(k)];
        if (s.drawDeck == 1) {
            host::ObjectId deckId;
            // The record is attached only when the builder returned 0 and gave an id.
            if (Steel3D_MakeStageSolidWithId(frame.Box(0, 0, s.width, s.depth), underside,
                                             e.deckThickness, s.deckColour, s.deckTransparency,
                                             deckId) == 0 &&
                !deckId.IsNull()) {
                // Level number from 1, underside elevation, deck top above z0, thickness: "1",
                // "2.80", "3.00", "0.20" for a 0.2 deck at height 3 with z0 0.
                const host::StringList record = {std::to_wstring(k + 1), StageRecordReal(underside),
                                                 StageRecordReal(underside - z0 + e.deckThickness),
                                                 StageRecordReal(e.deckThickness)};
                (void)ApiComn_appendAttributesArray(deckId, L"KX_STAGE", &record, true);
            }
        }
        for (int i = 0; i < rows; ++i)
            (void)Steel3D_MakeStageBeam(frame.At(ex / 2, i * sy), frame.At(s.width - ex / 2, i * sy),
                                        IsStageBeamReversed(s, true, i) ? 1 : 0, underside,
                                        s.steelTransparency);
        for (int j = 0; j < lines; ++j)
            (void)Steel3D_MakeStageBeam(frame.At(j * sx, ey / 2), frame.At(j * sx, s.depth - ey / 2),
                                        IsStageBeamReversed(s, false, j) ? 1 : 0, underside,
                                        s.steelTransparency);
    }
    // Reached whatever the builders returned, since their results are dropped.
    SaveStageSettings(StageGroup::stage);
}

}  // namespace deck
