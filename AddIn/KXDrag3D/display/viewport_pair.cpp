/*
 * Splits the model-space screen into a plan viewport and a 3D viewport by running host commands,
 * and undoes or refreshes that split. View3d goes through BuildViewportPair, which reads the
 * viewport table first to tell a shown pair, a split of another kind and a single view apart. The
 * viewport numbers it stores in the companion are what Refresh3d switches between; View2d sets
 * both to 0, without which the next build would return early. ShowInCurrentViewport works on the
 * current viewport, so the right one has to be made current before each call.
 */
#include "AddIn/KXDrag3D/display/viewport_pair.h"

#include "AddIn/KXDrag3D/app/module_bindings.h"
#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/display/display_modes.h"
#include "AddIn/KXDrag3D/display/viewport_show.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/view_records.h"
#include "host/editor/command_loop.h"
#include "host/editor/model_viewports.h"
#include "host/editor/sysvars.h"
#include "host/geom/extents.h"

#include <string>
#include <string_view>
#include <vector>

namespace kxdrag3d {
namespace {

constexpr std::wstring_view kPair3dLayerPrefix = L"_KX_3D";
constexpr wchar_t kActiveViewport[] = L"*Active";

// The result is dropped, so a command that fails does not stop the sequence it belongs to.
void RunPairCommand(std::vector<std::wstring> tokens)
{
    (void)host::RunCommandTokens(tokens);
}

// CMDECHO off for the length of a scope, then as it was.
class QuietCommands {
public:
    // The old value is read in the initializer list, before the body writes 0, so the destructor
    // has the user's setting to put back.
    QuietCommands() : m_echo(host::GetVarInt(L"CMDECHO"))
    {
        (void)host::SetVarInt(L"CMDECHO", 0);
    }
    ~QuietCommands() { (void)host::SetVarInt(L"CMDECHO", m_echo); }
    // A copy would write CMDECHO back a second time, at the end of its own scope.
    QuietCommands(const QuietCommands&) = delete;
    QuietCommands& operator=(const QuietCommands&) = delete;

private:
    int m_echo;
};

// Ids are handed out as a list, so callers can erase records while they walk it. A table that
// cannot be opened gives an empty list.
host::ObjectIdList ViewportRecords(host::Database& db)
{
    auto table = host::OpenForRead<host::ViewportTable>(db.ViewportTableId());
    return table ? table->Records() : host::ObjectIdList{};
}

// 0 means that no viewport on screen uses the record; BuildViewportPair takes a marked record with
// this result as a leftover.
int NumberOfRecord(host::ObjectId record)
{
    for (const host::ModelViewport& viewport : host::ModelViewports())
        if (viewport.record == record)
            return viewport.number;
    return 0;
}

void EraseRecord(host::ObjectId id)
{
    if (auto record = host::OpenForWrite<host::ViewportRecord>(id))
        (void)record->Erase();
}

// Records of this name describe the viewports on screen, so two or more of them mean a split
// screen.
bool IsActiveRecord(host::ObjectId id)
{
    auto record = host::OpenForRead<host::ViewportRecord>(id);
    return record && host::EqualCaseless(record->Name(), kActiveViewport);
}

// The zoom box is a flat square of 5200 a side. A drag with base point (1000, 2000) at ELEVATION
// 300 gives corners (-1600, -600, 300) and (3600, 4600, 300). Without a drag the square lies at
// height 0 around the current view centre.
void Zoom3dViewport(int viewport, const CDrag* drag)
{
    host::Point3d centre;
    if (drag != nullptr) {
        centre = drag->GetBasePoint();
        centre.z = host::GetVarReal(L"ELEVATION");
    } else {
        const host::Point3d ctr = host::GetVarPoint(L"VIEWCTR");
        centre = host::Point3d(ctr.x, ctr.y, 0.0);
    }
    const host::Extents3d box(
        host::Point3d(centre.x - kViewingHalfSide, centre.y - kViewingHalfSide, centre.z),
        host::Point3d(centre.x + kViewingHalfSide, centre.y + kViewingHalfSide, centre.z));
    (void)host::ZoomModelViewportTo(viewport, box);
    host::Regen();
}

}  // namespace

// Only the first string counts, and its case must match. A record without the marker's data gives
// false.
bool IsMarked3dViewport(host::ObjectId record)
{
    const auto strings = hostutil::XDataStrings(record, kViewportMarkerApp);
    return strings && !strings->empty() && (*strings)[0] == kViewportMarkerText;
}

// True means that a pair was found, queued or built; the host commands' own results do not enter
// into it.
bool BuildViewportPair(CKxDrag3D& companion, const CDrag* drag)
{
    if (!InModelSpace())
        return false;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    // Taken before the split, because the commands below start in this viewport and the loop after
    // them recognises it by this number.
    const int current = host::GetVarInt(L"CVPORT");
    int active = 0;
    for (const host::ObjectId id : ViewportRecords(*db)) {
        if (IsMarked3dViewport(id)) {
            if (NumberOfRecord(id) != 0)
                return true;  // the marked 3D viewport is shown: the pair exists
            // A leftover marker would be met again at each build. The record is erased and,
            // through the continue, not counted as an active one.
            EraseRecord(id);
            continue;
        }
        if (IsActiveRecord(id))
            ++active;
    }
    // Both commands are only queued, so true is returned before the new pair exists.
    if (active >= 2) {
        // A split screen of the user's own: taken down and built again.
        (void)ApiComn_sendCommand(L"view2d", false, false, false);
        (void)ApiComn_sendCommand(L"view3d", false, false, false);
        return true;
    }
    // A stored 3D viewport number also ends the build; View2d is what clears it.
    if (companion.viewport3d != 0)
        return true;
    companion.escapeAtDragEnd = drag != nullptr;
    // The dot calls the built-in command even where it has been redefined, and the hyphen keeps
    // its dialog away. The view and style commands that follow act on the viewport that is current
    // after the split.
    RunPairCommand({L".-vports", L"2", L"v"});
    RunPairCommand({L".-view", L"swiso"});
    RunPairCommand({L".vscurrent", companion.Option().visualStyle});
    RunPairCommand({L".regenall"});
    if (host::ViewportHas3dView(current))
        Zoom3dViewport(current, drag);
    (void)ShowInCurrentViewport(kShow3dOnly);
    for (const host::ModelViewport& viewport : host::ModelViewports()) {
        if (viewport.number == current) {
            // The number serves this session's switching, while the marker on the record lets a
            // later call find the pair from the drawing itself.
            companion.viewport3d = current;
            (void)hostutil::WriteXDataStrings(viewport.record, kViewportMarkerApp,
                                              {kViewportMarkerText});
            continue;
        }
        if (viewport.number == 0)
            continue;
        (void)host::MakeModelViewportCurrent(viewport.number);
        RunPairCommand({L".vscurrent", L"3"});
        (void)ShowInCurrentViewport(kShow2dOnly);
        companion.viewport2d = viewport.number;
        break;
    }
    // Only a pane still showing 2D is switched. Its bar may be null, hence the test before the
    // redraw.
    if (companion.PaneStyle() == kPaneStyle2d) {
        companion.StatusPane().SetStyle(kPaneStyle3d);
        if (companion.StatusPane().Bar() != nullptr)
            companion.StatusPane().Bar()->Update();
    }
    return true;
}

bool View3d(CKxDrag3D& companion)
{
    if (!InModelSpace())
        return false;
    (void)SetViewRealTime(true);
    // A running drag is passed on so that the 3D view centres on its base point; CMDECHO is left
    // alone in this case.
    if (companion.RunningDrag() != nullptr)
        return BuildViewportPair(companion, companion.RunningDrag());
    QuietCommands quiet;
    return BuildViewportPair(companion, nullptr);
}

bool View2d(CKxDrag3D& companion)
{
    if (!InModelSpace())
        return false;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    // The markers go before the screen is joined, so that the next View3d does not find a record
    // of the old pair.
    for (const host::ObjectId id : ViewportRecords(*db))
        if (IsMarked3dViewport(id))
            EraseRecord(id);
    companion.viewport2d = 0;
    companion.viewport3d = 0;
    RunPairCommand({L".-vports", L"si"});
    RunPairCommand({L".-view", L"top"});
    RunPairCommand({L".vscurrent", L"2"});
    auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId());
    const host::ObjectIdList layers = table ? table->Records() : host::ObjectIdList{};
    // The ids are already copied, so the table can be closed before the layers are opened for
    // write.
    table.Close();
    for (const host::ObjectId id : layers) {
        auto layer = host::OpenForWrite<host::LayerRecord>(id);
        // The layers are turned off here, not frozen; ShowInCurrentViewport turns them on again
        // when it shows the 3D layers.
        if (layer && std::wstring_view(layer->Name()).starts_with(kPair3dLayerPrefix) &&
            !layer->IsOff())
            (void)layer->SetOff(true);
    }
    return true;
}

// Expects both viewport numbers as stored by BuildViewportPair. The 3D viewport is done first and
// the plan last, which leaves the 2D viewport current for further drawing.
bool Refresh3d(CKxDrag3D& companion)
{
    if (!InModelSpace())
        return false;
    QuietCommands quiet;
    if (host::GetVarInt(L"CVPORT") != companion.viewport3d)
        (void)host::MakeModelViewportCurrent(companion.viewport3d);
    RunPairCommand({L".vscurrent", companion.Option().visualStyle});
    RunPairCommand({L".regenall"});
    (void)ShowInCurrentViewport(kShow3dOnly);
    RunPairCommand({L".regenall"});
    (void)host::MakeModelViewportCurrent(companion.viewport2d);
    (void)ShowInCurrentViewport(kShow2dOnly);
    RunPairCommand({L".regenall"});
    return true;
}

}  // namespace kxdrag3d
