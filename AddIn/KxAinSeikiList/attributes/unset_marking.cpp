/*
 * Colours air outlets that have no room and gives the earlier colour back to those that have one.
 * SeikiList_CheckAttributes passes an outlet through marking and then restoring; both test the
 * room themselves, so at most one of them acts. They are linked by the colour item in the outlet's
 * record, which marking writes and restoring reads.
 */
#include "AddIn/KxAinSeikiList/attributes/unset_marking.h"

#include "AddIn/KxAinSeikiList/attributes/command_scope.h"
#include "AddIn/KxAinSeikiList/palette/seiki_palette.h"
#include "AddIn/KxAinSeikiList/rows/outlet_collection.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/ui/status_progress.h"

namespace seikilist {

namespace {

bool HasRoom(host::ObjectId outlet)
{
    CAttributeData attributes;
    return !IsUnset(attributes.GetValueAttID(outlet, L"S966"));
}

}  // namespace

// An outlet of colour 3 marked with colour 1 gets "$K01|3|6|0|99|0|" appended. At the next check
// its colour reads 1, but the item is found and 3 stays the colour to go back to.
int SeikiList_MarkUnsetOutlet(host::ObjectId outlet, int markingColour)
{
    if (HasRoom(outlet))
        return 0;
    int before = 0;
    {
        auto entity = host::OpenForWrite<host::Entity>(outlet);
        if (!entity)
            return -1;
        // Read before the new colour is set; otherwise the marking colour would be remembered as
        // the earlier one.
        before = entity->ColorIndex();
        (void)entity->SetColorIndex(markingColour);
    }
    // The entity opened for writing is closed by now, before its record is read and written.
    host::StringList record;
    if (ApiComn_extractAttributesArrayID(outlet, kxcomn::kAttributeApp, &record, false) != 0)
        return -1;
    CAttributeData attributes;
    std::wstring kept;
    // The colour from before the first marking is never overwritten.
    if (attributes.GetAtt(&record, kColourMemoryId, kept) == 0)
        return 0;
    record.push_back(host::Format(L"%s|%d|6|0|99|0|", kColourMemoryId, before));
    return ApiComn_appendAttributesArray(outlet, kxcomn::kAttributeApp, &record, true) == 0 ? 0
                                                                                            : -1;
}

void SeikiList_RestoreOutletColor(host::ObjectId outlet)
{
    if (!HasRoom(outlet))
        return;
    CAttributeData attributes;
    const std::wstring kept = attributes.GetValueAttID(outlet, kColourMemoryId);
    // Without the item there is no earlier colour to go back to, so the outlet keeps the one it
    // has.
    if (kept.empty())
        return;
    if (auto entity = host::OpenForWrite<host::Entity>(outlet))
        (void)entity->SetColorIndex(host::WtoI(kept));
}

void SeikiList_CheckAttributes()
{
    // With false the busy flag is not touched and the drawing window is not activated, but the
    // drawing is still locked and the palette shown.
    const AttributeCommandScope scope(false);
    if (!scope.HasDrawing())
        return;
    CAinSeikiList* palette = SeikiPalette();
    // Colour index 1 stands in when there is no palette to give one.
    const int marking = palette != nullptr ? host::WtoI(palette->MarkingColourText()) : 1;
    std::optional<host::SelectionSet> chosen = SelectPartsWithRecords();
    if (!chosen)
        return;
    const host::ObjectIdList ids = chosen->Ids();
    if (ids.empty())
        return;
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(L"制気口設定確認中…", 0, static_cast<int>(ids.size()));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (IsAirOutlet(ids[i])) {
            (void)SeikiList_MarkUnsetOutlet(ids[i], marking);
            SeikiList_RestoreOutletColor(ids[i]);
        }
        (void)meter.SetPosition(static_cast<int>(i + 1));
        // A break keeps the changes made so far; the cleanup and the redraw below still run.
        if (host::UserBreak())
            break;
    }
    chosen.reset();
    SeikiList_ClearPickFirst();
    (void)meter.Restore();
    scope.Document()->Regen();
    scope.Document()->UpdateDisplay();
}

}  // namespace seikilist
