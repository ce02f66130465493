// The drag that places a catch-basin section: the outline of its extents follows the cursor with
// the layout's origin at it; a picked point draws the section there.
#include "tarvo/routeedit/section/box_section_command.h"

#include "tarvo/routeedit/section/basin_section_drawing.h"
#include "tarvo/routeedit/section/box_section_state.h"

#include "hostutil/drag/drag.h"

#include "host/db/entities/line.h"

namespace {

namespace basin = tarvo::section::basin;

constexpr wchar_t kPlaceBasinSectionPrompt[] = L"桝断面生成";
constexpr int kBasinPreviewLines = 4;

struct BasinPlacement {
    bool drawn = false;
};

// The extents box moved to the cursor: min-x/min-y, min-x/max-y, max-x/max-y, max-x/min-y.
void MoveBasinPreview(dragdata* data)
{
    const basin::BoxSectionState& state = basin::BoxSections();
    const host::Vector3d offset = data->point - host::Point3d();
    const host::Point3d corners[] = {{state.minX, state.minY, 0}, {state.minX, state.maxY, 0},
                                     {state.maxX, state.maxY, 0}, {state.maxX, state.minY, 0}};
    for (int i = 0; i < kBasinPreviewLines && i < static_cast<int>(data->entities.size()); ++i) {
        auto* line = host::Cast<host::Line>(data->entities[static_cast<std::size_t>(i)]);
        if (line == nullptr)
            continue;
        (void)line->SetStart(corners[i] + offset);
        (void)line->SetEnd(corners[(i + 1) % kBasinPreviewLines] + offset);
    }
}

}  // namespace

// The drag's accept: the preview goes and the section is drawn at the picked point.
int DrawBasinSection(dragdata* data)
{
    data->drag->RemoveAll(1);
    const host::Vector3d offset = data->point - host::Point3d();
    basin::BoxSectionState& state = basin::BoxSections();
    DrawSectionHeader(offset);
    for (std::size_t i = 0; i < state.basins.size(); ++i)
        DrawSectionBasin(static_cast<int>(i), offset);
    for (std::size_t i = 0; i < state.pipes.size(); ++i)
        (void)DrawSectionPipe(static_cast<int>(i), offset);
    static_cast<BasinPlacement*>(data->userData)->drawn = true;
    return 0;
}

// The drag's sample: no picking, the outline at the cursor.
void UpdateBasinPreview(dragdata* data)
{
    data->drag->SetLocate(0, 0, nullptr, nullptr);
    MoveBasinPreview(data);
}

// The drag's cancel: the preview goes, nothing is drawn.
int ClearBasinPreview(dragdata* data)
{
    data->drag->RemoveAll(1);
    return 0;
}

int PlaceBasinSection()
{
    basin::BoxSectionState& state = basin::BoxSections();
    BasinPlacement placement;
    int result = -1;
    {
        CDrag drag;
        drag.Data().drag = &drag;
        for (int i = 0; i < kBasinPreviewLines; ++i)
            (void)drag.Append(new host::Line(host::Point3d(), host::Point3d()), nullptr, 1);
        drag.SetLocate(0, 0, nullptr, nullptr);
        result = drag.Dynamic(kPlaceBasinSectionPrompt, &DrawBasinSection, &ClearBasinPreview,
                              &UpdateBasinPreview, nullptr, &placement, &MoveBasinPreview);
    }
    state.basins.clear();
    state.pipes.clear();
    return placement.drawn ? result : (result == 0 ? -1 : result);
}
