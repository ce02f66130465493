/*
 * Writes the check texts for the wiring pick-up items, working from the shared pick-up state and
 * leaving the items unchanged. DrawWireSpecLabels clears the earlier check texts, derives one
 * height for the whole run, and for each item an angle and a place above its midpoint.
 * AddCheckLabel then builds each text, adds it to model space and puts it on the check layer.
 * Visited items show the specs stored on them, so the specs have to be handed along before this
 * runs.
 */
#include "AddIn/KXPlotImage/wiring/wire_spec_labels.h"

#include "AddIn/KXPlotImage/legend/aligned_text.h"
#include "AddIn/KXPlotImage/legend/check_layer.h"
#include "AddIn/KXPlotImage/util/library_calls.h"
#include "AddIn/KXPlotImage/util/pickup_utilities.h"
#include "AddIn/KXPlotImage/wiring/wire_count_text.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_items.h"

#include "hostutil/entities_core.h"

#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kxplot {

namespace {

constexpr double kLabelDegToRad = std::numbers::pi / 180.0;

host::Point3d OffsetPoint(const host::Point3d& from, double angleDeg, double distance)
{
    const double a = angleDeg * kLabelDegToRad;
    return {from.x + distance * std::cos(a), from.y + distance * std::sin(a), 0.0};
}

}  // namespace

double CheckLabelHeight(double drawingScale, double checkTextHeight)
{
    const double height = drawingScale * checkTextHeight;
    // Scale 100 with text height 3 gives 300; scale 1 with text height 0 gives 0, so the scale 1
    // is used.
    return height < 0.1 ? drawingScale : height;
}

double CheckLabelAngle(const host::Point3d& start, const host::Point3d& end)
{
    double angle = PlanAngleDeg(start, end).value_or(0.0);
    (void)NormaliseAngle(&angle);
    // Pieces drawn upwards (90) and downwards (270) both end at 90, 180 becomes 0 and 135 becomes
    // -45. The 0.01 margins keep a slightly inexact vertical on the same side.
    if (angle > 90.01 && angle < 270.01)
        angle -= 180.0;
    return angle;
}

int AddCheckLabel(const host::Point3d& at, double rotationRad, const std::wstring& text,
                  double height)
{
    std::unique_ptr<host::Text> label = MakeAlignedText(at, text, rotationRad, 8, height, 0.8);
    if (!label)
        return -1;
    (void)label->SetLinetype(L"ByLayer");
    (void)label->SetLineWeight(host::LineWeight::ByLayer);
    (void)label->SetColorIndex(256);
    std::unique_ptr<host::Entity> entity = std::move(label);
    host::ObjectId added{};
    if (hostutil::AddToModelSpace(entity, added) != hostutil::EntityAdding::Added)
        return -1;
    return PutOnLayer(added, kCheckLayerName, 0);
}

int DrawWireSpecLabels(double drawingScale, double checkTextHeight)
{
    EraseCheckTexts(false);
    const double height = CheckLabelHeight(drawingScale, checkTextHeight);
    // Written as a negation so that a height that is not a number also draws nothing.
    if (!(height > 0.5))
        return 0;
    const double first = 0.5 * drawingScale;                       // d0
    // With scale 100 and text height 3 the first label stands 50 from the axis and the next ones
    // at 400 and 750, which leaves 50 between texts 300 high.
    const double step = 0.5 * drawingScale + drawingScale * checkTextHeight;
    for (const WirePickupItem& item : WirePickup().items) {
        if (item.skipped != 0)
            continue;
        const double angle = CheckLabelAngle(item.start, item.end);
        const host::Point3d middle{(item.start.x + item.end.x) / 2.0,
                                   (item.start.y + item.end.y) / 2.0, 0.0};
        // Taken from the turned label angle, so labels stack above the text as it is read,
        // whichever way the piece was drawn.
        const double across = angle + 90.0;
        if (item.visited != 0) {
            // A visited item without specs runs once with an empty text and draws nothing; it does
            // not fall back on the legend.
            const std::size_t count = std::max<std::size_t>(1, item.specs.size());
            for (std::size_t k = 0; k < count; ++k) {
                const std::wstring spec = k < item.specs.size() ? item.specs[k] : std::wstring();
                if (!spec.empty())
                    (void)AddCheckLabel(OffsetPoint(middle, across, k * step + first),
                                        angle * kLabelDegToRad, spec, height);
            }
            continue;
        }
        const std::wstring spec = LookupLegendSpec(item.wireCountName, item.linetypeName);
        if (!spec.empty())
            (void)AddCheckLabel(OffsetPoint(middle, across, first), angle * kLabelDegToRad, spec,
                                height);
    }
    return 0;
}

}  // namespace kxplot
