// Tests of the flexible-duct route engine on parts a route meets.
#include "tarvo/flexduct/flex_connect_tests.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/app/shared/block_routines.h"
#include "tarvo/duct/flex/kduct_drag_setup_state.h"
#include "tarvo/duct/flex/kduct_state.h"
#include "tarvo/duct/flex/kduct_view.h"
#include "tarvo/flexduct/core/flex_part_classes.h"

#include "host/base/text.h"

#include <algorithm>
#include <cmath>

namespace {

int ConnectCurrentShape()
{
    return tarvo::duct::flex::KDuctDragSetupState().drag.shapeKind;
}

}  // namespace

void KDuctCore_ClassifyLevelStep(double partLevel, int& overlap, int& nearStep)
{
    if (ConnectCurrentShape() == 0)
        return;
    const auto& engine = tarvo::duct::flex::KDuctEngine();
    const double d = std::fabs(engine.currentLevel - partLevel);
    const double height = engine.shown.height;
    if (d < height) {
        overlap = 1;
        return;
    }
    // The default elbow radius of two equal sizes.
    const double radius = std::max(200.0, height / 2.0);
    if (d < 2.0 * (radius + height / 2.0))
        nearStep = 1;
}

bool KDuctCore_IsLevelDifferent(const CKDuctView& palette, int partShape, int partHeight,
                                int partLevel)
{
    const auto& engine = tarvo::duct::flex::KDuctEngine();
    const int level = static_cast<int>(engine.currentLevel);
    const int height = engine.shown.height;
    const int shape = ConnectCurrentShape();
    if (shape == partShape && shape == 1) {
        switch (CKDuctView_GetKindNumber(palette)) {
        case 1:
            return height + level != partHeight + partLevel;
        case 2:
            return height / 2 + level != partHeight / 2 + partLevel;
        default:
            return level != partLevel;
        }
    }
    if (shape == partShape && shape == 0)
        return level != partLevel;
    if (shape == 0 && partShape == 1)
        return level != partHeight / 2 + partLevel;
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
    if (hostutil::ReadXDataStrings(source, L"KX_DUCTPARA", para) != hostutil::XDataRead::Found)
        return;
    (void)ApiComn_appendAttributesArray(copy, L"KX_DUCTPARA", &para, true);
}
