/*
 * Switches highlighting on and off for the frames around given sheet-number texts. Each text's
 * position leads to a frame outline, the outline to the entities inside it, and each entity is
 * then marked or restored. The old colour travels in the entity's own data, so that data also
 * tells whether an entity is marked.
 */
#include "AddIn/KXOStdInfo/frames/frame_marks.h"

#include "AddIn/KXOStdInfo/frames/frame_grid.h"
#include "AddIn/KXOStdInfo/frames/frame_selection.h"
#include "AddIn/KXOStdInfo/settings/std_settings.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <optional>

namespace kxostd {

namespace {

// Set while a highlighting run is in progress: a message handled meanwhile must not start another.
bool& MarkingBusy()
{
    static bool busy = false;
    return busy;
}

void MarkOn(host::ObjectId id, int highlightColor)
{
    int oldColor = 0;
    {
        // The inner scope closes the entity before its data is written through the id. The old
        // colour must be read before the new one is set.
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            return;
        oldColor = entity->ColorIndex();
        hostutil::SetEntityColor(*entity, highlightColor);
    }
    (void)hostutil::WriteXDataStrings(id, kCheckApp, {host::Format(L"%d", oldColor)}, true);
}

void MarkOff(host::ObjectId id, const host::StringList& check)
{
    // Data without a string falls back to 256, colour by layer.
    const int oldColor = check.empty() ? 256 : host::WtoI(check.front());
    (void)hostutil::RemoveXData(id, kCheckApp);
    auto entity = host::OpenForWrite<host::Entity>(id);
    if (entity)
        hostutil::SetEntityColor(*entity, oldColor);
}

}  // namespace

void StdDwg_MarkFrame(const std::vector<host::Point3d>& outline, bool on, int highlightColor)
{
    const FrameCorners corners = CornersOf(outline);
    host::ObjectIdList ids;
    if (!StdDwg_SelectInFrame(FrameSelectKind::AnyEntity, corners.topLeft, corners.bottomRight,
                              ids))
        return;
    for (const host::ObjectId id : ids) {
        host::StringList check;
        const bool marked =
            hostutil::ReadXDataStrings(id, kCheckApp, check) == hostutil::XDataRead::Found;
        // An entity already marked is skipped, or its highlight colour would be recorded as the
        // old one. With colour 3 and highlight 1, the first run records "3", a second changes
        // nothing, and switching off gives 3 back.
        if (on && !marked)
            MarkOn(id, highlightColor);
        else if (!on && marked)
            MarkOff(id, check);
    }
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        doc->FlushGraphics();
        doc->UpdateDisplay();
    }
}

void StdDwg_MarkFrames(const host::ObjectIdList& sheetNoTexts, bool on)
{
    if (MarkingBusy())
        return;
    MarkingBusy() = true;
    std::optional<host::DocumentLock> lock;
    if (host::Document* doc = host::DocumentManager::Get().Current())
        lock.emplace(*doc);
    // Switching off never uses the colour, so the settings are read only for switching on.
    const int highlightColor = on ? StdDwg_ReadHighlightColor() : 1;
    for (const host::ObjectId id : sheetNoTexts) {
        host::Point3d position;
        {
            // The text is closed again before marking, because it normally lies in the frame
            // itself and is then opened for write.
            const auto text = host::OpenForRead<host::Text>(id);
            if (!text)
                continue;
            position = text->Position();
        }
        std::vector<host::Point3d> outline;
        if (StdDwg_FindFrame(position, outline))
            StdDwg_MarkFrame(outline, on, highlightColor);
    }
    // The lock goes first, so the run counts as busy until the document is released.
    lock.reset();
    MarkingBusy() = false;
}

}  // namespace kxostd
