/*
 * Shows a chain as rotated dimensions in a drag and fits them to the cursor. UpdatePreview settles
 * the line point and the side, has BuildPreview remake the chain and its entities when the side
 * changes, then places or hides the dimensions. The entries of data.chain and the drag's entities
 * are paired by index, so the two must change together. Nothing can be placed until BuildPreview
 * has filled both.
 */
#include "AddIn/KxDim/chain/chain_preview.h"

#include "AddIn/KxDim/app/dim_texts.h"
#include "hostutil/annotation.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/db/database.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/symbol_table.h"
#include "host/geom/angles.h"

#include <cmath>
#include <numbers>

namespace kxdim {

namespace {

constexpr int kByLayer = 256;
constexpr wchar_t kNoArrow[] = L"_NONE";

host::Point3d Along(const host::Point3d& from, double angleDeg, double by)
{
    return {from.x + std::cos(host::DegToRad(angleDeg)) * by,
            from.y + std::sin(host::DegToRad(angleDeg)) * by, from.z};
}

dimdata DescriptionOf(const DimSettings& settings)
{
    dimdata d{};
    d.kind = 0;
    d.oblique = 0;
    d.arrowSize = settings.arrowSize;
    d.arrow1 = settings.arrowType;
    d.arrow2 = settings.arrowType;
    d.forceLineInside = true;
    d.textGap = settings.textGap;
    d.extBeyondLine = 0.0;
    d.extOffset = settings.extensionGap;
    d.textAbove = settings.textPlacement;
    d.decimals = 0;
    d.textFit = 0;
    d.defaultTextPosition = true;
    d.textHeight = settings.textHeight;
    return d;
}

// Null when there is no working database, the table does not open or the style is missing; the
// dimension then keeps the text style it was made with.
host::ObjectId DimTextStyleId()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    auto table = db->OpenForRead<host::TextStyleTable>(db->TextStyleTableId());
    return table ? table->GetId(DimText(text::kTextStyle)).ValueOr(host::ObjectId{})
                 : host::ObjectId{};
}

host::RotatedDimension* RotatedAt(CDrag& drag, int index)
{
    return dynamic_cast<host::RotatedDimension*>(drag.At(index));
}

// The dimension-line point when the extension lines have a fixed length: that length from the
// measured points, on the cursor's side of them. The last dimension's serves for all.
host::Point3d FixedLinePoint(const CDimData& data, double scale, const host::Point3d& cursor,
                             host::Point3d linePoint)
{
    for (const ChainDimension& d : data.chain) {
        const double deg = std::round(std::atan2(d.second.y - d.first.y, d.second.x - d.first.x) *
                                      180.0 / std::numbers::pi * 100.0) /
                           100.0;
        // Result 2 is taken as left of the way from first to second. For (0,0)-(100,0) with length
        // 10, scale 2 and the cursor on the left, the line point is (100,20); otherwise it is
        // (100,-20).
        const bool left = RuleComn_isSide(d.first, d.second, cursor) == 2;
        const double by = data.settings.extensionLength * scale * (left ? 1.0 : -1.0);
        linePoint = Along(d.second, deg + 90.0, by);
    }
    return linePoint;
}

// The dimension-line point on the stacking line, when the stacking segment runs the way the
// dimension lines do.
host::Point3d StackedLinePoint(const CDimData& data, double angleDeg, double scale,
                               const host::Point3d& cursor, host::Point3d linePoint)
{
    host::Point3d start = data.stackStart;
    host::Point3d end = data.stackEnd;
    int a = DirectionDeg(start, end);
    // Folds the direction into 0-179 so that it can be compared with the dimension angle: a
    // segment at 270 is turned round and becomes 90. Swapping the ends as well keeps the left and
    // right test below in step with a.
    if (a >= 180) {
        std::swap(start, end);
        a -= 180;
    }
    if (a != static_cast<int>(std::lround(angleDeg)) % 180)
        return linePoint;
    const bool left = RuleComn_isSide(start, end, cursor) == 2;
    return Along(end, a + (left ? 90.0 : -90.0), data.settings.stackGap * scale);
}

void Place(host::RotatedDimension& dimension, const ChainDimension& measured, const CDimData& data,
           const host::Point3d& linePoint, double angleDeg)
{
    const DimSettings& s = data.settings;
    // Sizes go in unscaled, since DIMSCALE, set when the dimension was made, multiplies them.
    // DIMTIX 1 keeps the text between the extension lines.
    const std::pair<std::wstring_view, host::Value> vars[] = {
        {L"DIMTIX", std::int16_t{1}},
        {L"DIMTXT", s.textHeight},
        {L"DIMGAP", s.textGap},
        {L"DIMASZ", s.arrowSize},
        {L"DIMCLRD", static_cast<std::int16_t>(s.lineColor)},
        {L"DIMCLRE", static_cast<std::int16_t>(s.extensionColor)},
        {L"DIMCLRT", static_cast<std::int16_t>(s.textColor)},
        {L"DIMEXO", (data.extensionBaseState & kOptionInUse) != 0 ? 0.0 : s.extensionGap},
    };
    (void)dimension.SetDimVars(vars);
    (void)dimension.SetDimLinePoint(linePoint);
    (void)dimension.SetRotationRad(host::DegToRad(angleDeg));
    (void)dimension.SetObliqueRad(0.0);
    // With a base in use, both extension lines start on one line through it, parallel to the
    // dimension line. Projecting the present origins onto the same line again changes nothing,
    // because a foot on that line is its own foot.
    if ((data.extensionBaseState & kOptionInUse) != 0) {
        (void)dimension.SetXLine1Point(
            FootOnLine(dimension.XLine1Point(), data.extensionBase, angleDeg));
        (void)dimension.SetXLine2Point(
            FootOnLine(dimension.XLine2Point(), data.extensionBase, angleDeg));
        return;
    }
    // Starts from the measured points and not from the present origins, so shifts from earlier
    // calls do not add up.
    const host::Point3d end1 = FootOnLine(measured.first, linePoint, angleDeg);
    const host::Point3d end2 = FootOnLine(measured.second, linePoint, angleDeg);
    (void)dimension.SetXLine1Point(AdjustedOrigin(measured.first, end1, data.items));
    (void)dimension.SetXLine2Point(AdjustedOrigin(measured.second, end2, data.items));
}

}  // namespace

std::unique_ptr<host::Entity> MakeChainDimension(const ChainDimension& measured,
                                                 const DimSettings& settings, double scale)
{
    const dimdata description = DescriptionOf(settings);
    host::Entity* made = nullptr;
    // The third point, the dimension line's, is the origin until Place sets it;
    // MarkCoincidingLines counts on that same point.
    if (ApiComn_CreateDimension(&made, {measured.first, measured.second, host::Point3d{}},
                                &description) != 0 ||
        made == nullptr)
        return nullptr;
    // Owned from here on, so the return on a wrong type frees it.
    std::unique_ptr<host::Entity> entity(made);
    auto* dimension = dynamic_cast<host::Dimension*>(entity.get());
    if (dimension == nullptr)
        return nullptr;
    if (!measured.gap)
        if (const host::ObjectId style = DimTextStyleId(); !style.IsNull())
            (void)dimension->SetDimVar(L"DIMTXSTY", style);
    (void)dimension->SetLayer(KXDIM_LAYER);
    (void)dimension->SetColorIndex(kByLayer);
    (void)dimension->SetLinetype(L"ByLayer");
    (void)dimension->SetLineWeight(host::LineWeight::ByLayer);
    (void)dimension->SetDimVar(L"DIMSCALE", scale);
    // When both flags are set, only the first takes effect.
    if (measured.suppressFirst) {
        (void)dimension->SetDimVar(L"DIMSE1", std::int16_t{1});
        (void)dimension->SetDimVar(L"DIMBLK1", std::wstring(kNoArrow));
    } else if (measured.suppressSecond) {
        (void)dimension->SetDimVar(L"DIMSE2", std::int16_t{1});
        (void)dimension->SetDimVar(L"DIMBLK2", std::wstring(kNoArrow));
    }
    return entity;
}

void BuildPreview(CDrag& drag, CDimData& data)
{
    drag.RemoveAll(1);
    // Also reorders data.items and writes the side into them.
    data.chain = BuildChain(data.items, data.side, data.parallelDeg);
    std::vector<ChainDimension> kept;
    for (const ChainDimension& measured : data.chain)
        if (auto entity = MakeChainDimension(measured, data.settings, CDrag::scale())) {
            (void)drag.Append(entity.release(), nullptr, 1);
            // Leaves out what could not be made: if the second of three fails, the third sits at
            // index 1 in both the drag and the chain.
            kept.push_back(measured);
        }
    data.chain = std::move(kept);
}

void UpdatePreview(CDrag& drag, CDimData& data, const host::Point3d& cursor)
{
    host::Point3d linePoint = cursor;
    if ((data.alignState & kOptionInUse) != 0)
        linePoint = data.alignPoint;
    // Must precede the angle below, which depends on the side, and the look at the front item,
    // which sorting may change.
    if (const int side = SideOfCursor(data.extents, linePoint, data.side); side != data.side) {
        data.side = side;
        BuildPreview(drag, data);
    }
    const double scale = CDrag::scale();
    const double angleDeg = ChainAngleDeg(data.side, data.parallelDeg);
    const bool firstRectangular =
        !data.items.empty() && data.items.front().partClass == kRectangularPiece;
    // The order sets the priority: a fixed length replaces even the align point, and the stacking
    // line can replace the result only while no align point is in use.
    if (data.settings.fixedExtension == 1 && !firstRectangular)
        linePoint = FixedLinePoint(data, scale, cursor, linePoint);
    if ((data.stackState & kOptionInUse) != 0 && (data.alignState & kOptionInUse) == 0)
        linePoint = StackedLinePoint(data, angleDeg, scale, cursor, linePoint);
    for (int i = 0; i < drag.Length() && i < static_cast<int>(data.chain.size()); ++i) {
        host::RotatedDimension* dimension = RotatedAt(drag, i);
        if (dimension == nullptr)
            continue;
        const ChainDimension& measured = data.chain[i];
        // Length along the dimension line's direction. On the side above, (0,0)-(0.8,50) measures
        // 0.8, which truncates to 0, so it is hidden.
        const double along =
            std::abs((measured.second.x - measured.first.x) * std::cos(host::DegToRad(angleDeg)) +
                     (measured.second.y - measured.first.y) * std::sin(host::DegToRad(angleDeg)));
        const bool shown = std::trunc(along) != 0.0 &&
                           (data.parallelDeg != 0.0 ||
                            !MeasuresNothingOnSide(measured.first, measured.second, data.side));
        // A hidden dimension stays in the drag, so the indexes still match.
        drag.SetEntEnable(i, shown ? 1 : 0);
        if (shown)
            Place(*dimension, measured, data, linePoint, angleDeg);
    }
}

}  // namespace kxdim
