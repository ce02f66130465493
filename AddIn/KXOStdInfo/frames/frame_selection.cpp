/*
 * Selects entities in two steps: the host filters the whole drawing by type and layer, then each
 * hit is tested here against the frame's rectangle. The result therefore does not depend on the
 * current view.
 */
#include "AddIn/KXOStdInfo/frames/frame_selection.h"

#include "hostutil/queries_core.h"

#include "host/db/coded_value.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/selection.h"

#include <optional>

namespace kxostd {

namespace {

// Code 0 is the entity type and 8 the layer name. No value means no filter, which selects
// everything.
std::optional<host::CodedList> FilterOf(FrameSelectKind kind, const std::wstring& layerName)
{
    switch (kind) {
        case FrameSelectKind::SingleLineText:
            return host::CodedList{{0, std::wstring(L"TEXT")}};
        case FrameSelectKind::Line:
            return host::CodedList{{0, std::wstring(L"LINE")}};
        case FrameSelectKind::PointOnLayer:
            return host::CodedList{{0, std::wstring(L"POINT")}, {8, layerName}};
        case FrameSelectKind::AnyEntity:
            break;
    }
    return std::nullopt;
}

struct Rectangle {
    double left, bottom, right, top;
    // Edges count as inside, so a point exactly on a border shared by two frames belongs to both.
    bool Holds(const host::Point3d& p) const
    {
        return left <= p.x && p.x <= right && bottom <= p.y && p.y <= top;
    }
};

bool LiesInside(const host::Entity& entity, const Rectangle& area)
{
    // A single-line text counts by its position alone, even if it runs over the border. Other
    // entities need both extents corners inside.
    if (&entity.Class() == &host::Text::Type())
        return area.Holds(static_cast<const host::Text&>(entity).Position());
    const auto [low, high] = hostutil::ExtentsCorners(entity);
    return area.Holds(low) && area.Holds(high);
}

}  // namespace

bool StdDwg_SelectInFrame(FrameSelectKind kind, const host::Point3d& topLeft,
                          const host::Point3d& bottomRight, host::ObjectIdList& ids,
                          const std::wstring& layerName)
{
    const std::optional<host::CodedList> filter = FilterOf(kind, layerName);
    auto selected = host::SelectionSet::Select(L"X", filter ? &*filter : nullptr);
    // Hits are appended, so ids the caller passed in also make the result true.
    if (!selected)
        return !ids.empty();
    const Rectangle area{topLeft.x, bottomRight.y, bottomRight.x, topLeft.y};
    for (const host::ObjectId id : selected->Ids()) {
        const auto entity = host::OpenForRead<host::Entity>(id);
        if (entity && LiesInside(*entity, area))
            ids.push_back(id);
    }
    return !ids.empty();
}

}  // namespace kxostd
