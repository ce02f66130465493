/*
 * Shows the user one element by drawing a circle around it and centring the view there. The
 * element is found from its handle text, its mark point is worked out, and the circle is added to
 * model space on the check layer. Earlier circles go first, so at most the newest remains, except
 * on locked layers or after a break.
 */
#include "AddIn/KxAinReport/numbering/item_marker.h"

#include "AddIn/KxAinReport/area/area_builder.h"
#include "AddIn/KxAinReport/common/entity_queries.h"
#include "AddIn/KxAinReport/numbering/check_layer_erasers.h"
#include "AddIn/KxAinReport/numbering/number_position.h"

#include "host/db/entities/circle.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include <array>
#include <memory>

namespace kxreport {

namespace item_marker_local {
constexpr double kMarkRadius = 5;  // x the drawing's scale
constexpr int kColourByLayer = 256;
}  // namespace item_marker_local

int MarkPointOf(host::ObjectId element, host::Point3d& point)
{
    if (element.IsNull() || element.IsErased())
        return -1;
    std::array<wchar_t, 512> name{};
    if (KxComn_GetIDByBlockName(element, name.data()) != 0 || name[0] == L'\0')
        return -1;
    // A name beginning RT is marked halfway between its two end points, for example (0,0,0) and
    // (100,40,0) give (50,20,0); other names use their insertion point.
    if (std::wstring_view(name.data()).starts_with(L"RT")) {
        host::Point3d a, b;
        if (RuleComn_rootPoint(element, a, b, false) != 0)
            return -1;
        point = Midpoint(a, b);
        return 0;
    }
    point = RuleComn_getInsertPos(element);
    return 0;
}

int MarkTakeOffElement(const std::wstring& handle)
{
    using namespace item_marker_local;
    std::vector<std::wstring> lockedLayers;
    // Runs before the lookup, so a handle that leads nowhere still clears the previous mark.
    EraseMarks(lockedLayers);
    host::Point3d at;
    if (MarkPointOf(ElementOfHandleText(handle), at) != 0)
        return -1;
    // At a global scale of 100 the radius is 5 x 100 = 500 drawing units.
    std::unique_ptr<host::Entity> circle =
        hostutil::MakeCircle(at, kMarkRadius * KxComn_GetGlobalScale());
    if (!circle)
        return -1;
    // The layer must exist before the circle is assigned to it below.
    EnsureReportCheckLayer();
    (void)circle->SetLinetype(L"ByLayer");
    (void)circle->SetLineWeight(host::LineWeight::ByLayer);
    (void)circle->SetLayer(kReportCheckLayer);
    (void)circle->SetColorIndex(kColourByLayer);
    host::ObjectId added;
    // If the add fails, the view has not been touched yet.
    if (hostutil::AddToModelSpace(circle, added) != hostutil::EntityAdding::Added)
        return -1;
    // The view keeps its direction, clipping, lens, twist and height; its centre moves.
    host::ViewParams view = host::CurrentView();
    view.center = {at.x, at.y};
    (void)host::SetCurrentView(view);
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->FlushGraphics();
    return 0;
}

}  // namespace kxreport
