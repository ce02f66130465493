/*
 * Runs one placement, from picking a block through the palette to the drag. The shared
 * PlacementState carries the results forward: the target is set first, then the leader mode and
 * chosen texts, and the drag reads them from there. A step that fails or is cancelled ends the
 * command before the drag starts.
 */
#include "AddIn/KXToolAddIn/placeatt/place_att_command.h"

#include "AddIn/KXToolAddIn/app/hover_tables.h"
#include "AddIn/KXToolAddIn/app/tool_options.h"
#include "AddIn/KXToolAddIn/placeatt/attribute_palette.h"
#include "AddIn/KXToolAddIn/placeatt/place_att_drag.h"
#include "AddIn/KXToolAddIn/placeatt/placement_base.h"
#include "AddIn/KXToolAddIn/selection/object_selection.h"
#include "hostutil/xdata_core.h"

#include "host/base/status.h"
#include "host/editor/selection.h"
#include "host/ui/frame_window.h"

namespace kxtool {

void PlaceAtt_Command()
{
    const host::CodedList filter{{0, std::wstring(L"INSERT")},
                                 {-3, {}},
                                 {1001, std::wstring(L"KX_LINK")},
                                 {1001, std::wstring(L"KX_ATTR")}};
    host::SelectionSetName set{};
    if (SelectObjects(L"", nullptr, nullptr, &filter, set, 0) !=
        static_cast<int>(host::Status::Normal))
        return;
    const host::ObjectIdList picked = host::SelectionSet(set).Ids();
    // Only the first picked object is used, whatever else the selection holds.
    if (picked.empty() || picked.front().IsNull())
        return;
    PlacementState& state = Placement();
    state.target = PlacementTarget(picked.front());

    host::StringList elements;
    if (hostutil::ReadXDataStrings(state.target, L"KX_ATTR", elements) !=
        hostutil::XDataRead::Found)
        return;  // no attributes: the palette does not open
    const std::vector<AttributeRow> rows =
        ShownAttributes(elements, ReadTitleTable(), LoadedHoverTables().attributeParameters);

    // Cleared before the palette runs, so that cancelling it leaves no texts of an earlier block
    // in the shared state.
    state.titles.clear();
    state.values.clear();
    PaletteChoice choice;
    // A palette closed without a menu choice also returns true, so the empty values have to be
    // tested as well.
    if (!RunAttributePalette(rows, LoadedOptions().exAttribute, host::MainWindow(), choice) ||
        choice.values.empty())
        return;
    state.leaderMode = choice.leaderMode;
    state.namesFlag = -1;
    state.titles = choice.titles;
    state.values = choice.values;

    const std::optional<host::Point3d> base = PlacementBase(state.target);
    if (!base)
        return;
    (void)RunPlacementDrag(*base);
}

}  // namespace kxtool
