// Tests of the flexible-duct route engine on parts a route meets.
#include "tarvo/flexduct/flex_connect_tests.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/block_routines.h"
#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/core/flex_part_readers.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/duct/core/part_queries.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>
#include <cmath>

namespace {

// Compares a part that a route meets with the route's current settings. The shape comes from the
// shared drag setup state, levels and sizes from the shared engine, and the height reference from
// the palette, so the answers hold only for the settings of the moment.
// KDuctCore_CompareConnectPart is the broad comparison: it reads the part's attributes, fills the
// result struct and calls KDuctCore_ClassifyLevelStep once a level change is found. The other
// functions answer single questions about connection points, piece shape and direction, or copy a
// part with its parameter list.
int ConnectCurrentShape()
{
    return tarvo::duct::flex::KDuctDragSetupState().drag.shapeKind;
}

// An attribute item as a whole number, decimals cut off; 0 when absent.
int ConnectAttrInt(host::ObjectId part, const wchar_t* item)
{
    CAttributeData attributes;
    return static_cast<int>(host::WtoF(attributes.GetValueAttID(part, item).c_str()));
}

// Leaves the value as text, so a caller can tell an empty item from a 0 and turn to another
// source, as with S016 and S041.
std::wstring ConnectAttrText(host::ObjectId part, const wchar_t* item)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(part, item);
}

}  // namespace

void KDuctCore_ClassifyLevelStep(double partLevel, int& overlap, int& nearStep)
{
    if (ConnectCurrentShape() == 0)
        return;
    const auto& engine = tarvo::duct::flex::KDuctEngine();
    // The distance runs between the two levels themselves, whatever height reference the palette
    // has.
    const double d = std::fabs(engine.currentLevel - partLevel);
    const double height = engine.shown.height;
    if (d < height) {
        overlap = 1;
        return;
    }
    // The default elbow radius of two equal sizes.
    const double radius = std::max(200.0, height / 2.0);
    // With a height of 300 the radius is 200 and the limit 2 x (200 + 150) = 700: a step of 250
    // overlaps, 300 and 650 are near steps, 700 is neither. With 500 the radius grows to 250 and
    // the limit to 1000.
    if (d < 2.0 * (radius + height / 2.0))
        nearStep = 1;
}

bool KDuctCore_IsLevelDifferent(const CKDuctView& palette, int partShape, int partHeight,
                                int partLevel)
{
    const auto& engine = tarvo::duct::flex::KDuctEngine();
    // Cut to a whole number to match the whole-number part values, so 2500.7 counts as 2500.
    const int level = static_cast<int>(engine.currentLevel);
    const int height = engine.shown.height;
    const int shape = ConnectCurrentShape();
    if (shape == partShape && shape == 1) {
        switch (CKDuctView_GetKindNumber(palette)) {
        case 1:
            // Compares top edges: 2500 + 300 against 2400 + 400 is 2800 on both sides, so no
            // difference although the levels are 100 apart.
            return height + level != partHeight + partLevel;
        case 2:
            // Each half is cut on its own, so heights of 300 and 301 at one level count as equal.
            return height / 2 + level != partHeight / 2 + partLevel;
        default:
            return level != partLevel;
        }
    }
    if (shape == partShape && shape == 0)
        return level != partLevel;
    if (shape == 0 && partShape == 1)
        return level != partHeight / 2 + partLevel;
    // Reads current.height, not the shown.height used above: with 300 there, a round part at 2650
    // matches a level of 2500.
    if (shape == 1 && partShape == 0)
        return level != partLevel - engine.current.height / 2;
    return false;
}

int KDuctCore_GetConnectNoAt(host::ObjectId part, const host::Point3d& point)
{
    host::ObjectId id = part;
    host::Point3d at = point;
    host::Point3d nearest;  // the origin when the part has no connection point
    (void)KxComn_GetNearConnectPoint(id, at, nearest, nullptr);
    if (nearest.DistanceTo(point) >= 0.1)
        return -1;
    int count = 0;
    // The number is looked up with the part's own point, not the caller's, which may be up to 0.1
    // away.
    return RootComn_GetConnectPointNo(part, nearest, count);
}

int KDuctCore_IsRectRoutePiece(host::ObjectId id)
{
    if (id.IsNull() || KDuctCore_GetPartKind(id) != 1)
        return 0;
    CAttributeData attributes;
    return host::EqualCaseless(attributes.GetValueAttID(id, L"S016"), L"KAKU") ? 1 : 0;
}

void KDuctCore_DuplicatePartWithPara(host::ObjectId source, host::ObjectId& copy)
{
    copy = KxceComn_DuplicatePartBlock(source);
    if (copy.IsNull())
        return;
    host::StringList para;
    // A source without a readable record still yields its duplicate, only without the parameter
    // strings.
    if (hostutil::ReadXDataStrings(source, L"KX_DUCTPARA", para) != hostutil::XDataRead::Found)
        return;
    (void)ApiComn_appendAttributesArray(copy, L"KX_DUCTPARA", &para, true);
}

int KDuctCore_CompareConnectPart(const dragdata* /*drag*/, const host::ObjectIdList& ids,
                                 const CKDuctView& palette, int /*unused*/,
                                 KDuctConnectComparison& out)
{
    if (ids.empty())
        return 0;
    const host::ObjectId part = ids.back();
    std::wstring shape = ConnectAttrText(part, L"S016");
    if (shape.empty())
        shape = ConnectAttrText(part, L"S041");
    // A shape that is neither KAKU nor MARU writes no size and no rectangular flag; the
    // comparisons below then use what the caller put into out.
    if (host::EqualCaseless(shape, L"KAKU")) {
        out.width = ConnectAttrInt(part, L"S121");
        out.height = ConnectAttrInt(part, L"S122");
        // Multiplied as doubles, since 50000 x 50000 would not fit a 32-bit int.
        out.area = static_cast<double>(out.width) * static_cast<double>(out.height);
        out.rectangular = 1;
    } else if (host::EqualCaseless(shape, L"MARU")) {
        out.diameter = ConnectAttrInt(part, L"S120");
        out.rectangular = 0;
        if (out.diameter == 0) {
            std::wstring d1;
            (void)DuctParts_GetDuctParaValue(part, d1, L"D1:");
            out.diameter = static_cast<int>(host::WtoF(d1.c_str()));
        }
    }
    const int current = ConnectCurrentShape();
    if (current == out.rectangular) {
        out.shapeChanged = 0;
    } else {
        out.shapeChanged = 1;
        // partShape is written only on a shape change, so read it together with shapeChanged.
        if (current == 1 && out.rectangular == 0)
            out.partShape = 0;
        else if (current == 0 && out.rectangular == 1)
            out.partShape = 1;
    }
    const std::wstring levelText = ConnectAttrText(part, L"S401");
    const int level = static_cast<int>(host::WtoF(
        (levelText.empty() ? KDuctCore_GetCenterHeightText(palette) : levelText).c_str()));
    const double incline = host::WtoF(ConnectAttrText(part, L"S402").c_str());
    const auto& engine = tarvo::duct::flex::KDuctEngine();
    const int currentLevel = static_cast<int>(engine.currentLevel);
    const int currentHeight = engine.shown.height;
    // Levels are compared only between equal shapes. A rectangular pair with reference 1 or 2
    // compares tops or centres; S402 decides only for a round pair or another reference.
    if (out.shapeChanged == 0) {
        const int reference = CKDuctView_GetKindNumber(palette);
        if (current == 1 && reference == 1)
            out.levelChanged = currentLevel + currentHeight != level + out.height ? 1 : 0;
        else if (current == 1 && reference == 2)
            out.levelChanged = currentHeight / 2 + currentLevel != out.height / 2 + level ? 1 : 0;
        else if (incline == 0.0)
            out.levelChanged = currentLevel != level ? 1 : 0;
        else
            out.inclineSign = incline < 0.0 ? -1 : 1;
        if (out.levelChanged != 0)
            KDuctCore_ClassifyLevelStep(level, out.overlap, out.nearStep);
    }
    // The current shape picks the sizes to compare. Width and height are tested besides the area
    // because 400 x 300 and 300 x 400 share the area 120000.
    if (current == 0)
        out.sizeChanged = engine.shown.diameter != out.diameter ? 1 : 0;
    else
        out.sizeChanged = engine.crossSectionArea != out.area || engine.shown.width != out.width ||
                                  currentHeight != out.height
                              ? 1
                              : 0;
    return 0;
}

bool KDuctCore_IsParallelToPart(host::ObjectId partA, host::ObjectId partB)
{
    std::wstring text;
    (void)KDuctCore_GetPartParaValue(partA, tarvo::LoadText(tarvo::res::kDoubleLineAngleKey), text);
    double angleB = 0.0;
    // A non-zero status means that no direction could be read, and angleB would still be the
    // initial 0.
    if (GetPartAngleFromConnectPoints(partB, angleB) != 0)
        return false;
    const double angleA = KXComn_AngleAptitude(host::WtoF(text.c_str()));
    // Normalising the difference lets one pair of tests cover both orders: 30 - 210 = -180 becomes
    // 180 and counts as parallel.
    const double difference = KXComn_AngleAptitude(angleA - KXComn_AngleAptitude(angleB));
    return difference == 0.0 || difference == 180.0;
}
