// The joint watch of STRETCH, TRIM and EXTEND.
#include "tarvo/app/joint_watch.h"

#include "tarvo/app/log_options.h"
#include "tarvo/app/route_filter.h"

#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/editor/input_points.h"
#include "host/editor/selection_filter.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"

#include <memory>

namespace tarvo {
namespace {

// Keeps one selection filter attached to a document while a watched command runs. StartJointWatch
// prepares the filter, attaches it and stores it here; EndJointWatch detaches and destroys it, and
// its destruction does the closing work on the pieces. The host gets only a raw pointer, so the
// filter must be detached before it is freed.
struct JointWatchState {
    std::unique_ptr<CSSGetFilter> filter;
    host::Document* document = nullptr;  // where the filter is attached
};

JointWatchState& JointWatch()
{
    static JointWatchState state;
    return state;
}

// Locks or unlocks a layer without undo recording, so that UNDO does not see the watch.
bool SetLayerLockedQuietly(host::ObjectId layer, bool locked)
{
    auto record = host::OpenForWrite<host::LayerRecord>(layer);
    if (!record)
        return false;
    // Recording is off only around the lock change and comes back on even when SetLocked fails.
    record->DisableUndoRecording(true);
    const bool done = record->SetLocked(locked) == host::Status::Ok;
    record->DisableUndoRecording(false);
    return done;
}

}  // namespace

// Null when no watch is running. The state keeps ownership, so the pointer is good only until
// EndJointWatch.
CSSGetFilter* JointWatchFilter()
{
    return JointWatch().filter.get();
}

void StartJointWatch(const std::wstring& commandName)
{
    if (!KxceComn_IsOptionOn(L"AcadComJoint"))
        return;
    // A watch still running is closed as cancelled first; otherwise its filter would be freed
    // while still attached.
    if (JointWatch().filter)
        EndJointWatch(static_cast<int>(host::Status::Cancel));
    auto filter = std::make_unique<CSSGetFilter>();
    if (host::Database* db = host::WorkingDatabase()) {
        host::ObjectId layerZero;
        if (auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId()))
            if (auto id = table->GetId(L"0"))
                layerZero = *id;
        // Stays false when the layer cannot be opened, so nothing is unlocked.
        bool locked = false;
        if (auto layer = host::OpenForRead<host::LayerRecord>(layerZero))
            locked = layer->IsLocked();
        // Only a layer that was locked and really got unlocked here is noted, so the end of the
        // watch does not lock one that was open before.
        if (locked && SetLayerLockedQuietly(layerZero, false))
            filter->relockLayers.push_back(layerZero);
    }
    filter->selectionCount = 0;
    filter->pieceRecords.clear();
    filter->commandName = commandName;
    host::Document* active = host::DocumentManager::Get().MdiActive();
    (void)host::AddSelectionFilter(filter.get(), active);
    // Remembered because another document may be active when the watch ends. Moving the unique_ptr
    // leaves the filter at the address already given to the host.
    JointWatch().document = active;
    JointWatch().filter = std::move(filter);
}

void EndJointWatch(int endStatus)
{
    JointWatchState& state = JointWatch();
    if (!state.filter)
        return;
    // A reference to the shared pointer, so setting it to null below clears it for other users
    // too. The monitor is removed from the host before it is deleted.
    if (CAcMonitor*& monitor = CurrentMonitor(); monitor != nullptr) {
        (void)host::InputPoints().RemoveMonitor(monitor);
        delete monitor;
        monitor = nullptr;
    }
    // -1 means no ORTHOMODE value was saved, so there is nothing to put back.
    if (state.filter->savedOrthoMode != -1)
        (void)host::SetVarInt(L"ORTHOMODE", state.filter->savedOrthoMode);
    (void)host::RemoveSelectionFilter(state.filter.get(), state.document);
    // Must be set before the reset, as the destruction depends on how the command ended.
    state.filter->endStatus = endStatus;
    // Copied because the list dies with the filter, while the layers are locked again only after
    // the filter's closing work.
    const host::ObjectIdList relock = state.filter->relockLayers;
    // The filter's destruction repairs the held pieces, or cleans them after a cancel.
    state.filter.reset();
    state.document = nullptr;
    for (const host::ObjectId layer : relock)
        (void)SetLayerLockedQuietly(layer, true);
    host::Regen();
}

}  // namespace tarvo
