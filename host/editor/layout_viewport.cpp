// The current layout viewport: the paper-space viewport numbered CVPORT.
#include "host/editor/layout_viewport.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/viewport.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"

namespace host {

// Gets the id by scanning paper space in entity order, so the first viewport with a matching
// number wins.
ObjectId CurrentViewportId()
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr)
        return {};
    const Database& db = doc->GetDatabase();
    const auto tile = db.HeaderVar(L"TILEMODE");
    // A missing or non-integer TILEMODE reads as 1, model space; the search goes on when the
    // stored value is 0.
    if (!tile || IntOf(tile->value).value_or(1) != 0)
        return {};
    const int number = GetVarInt(L"CVPORT");
    auto space = db.OpenForRead<BlockRecord>(db.PaperSpaceId());
    if (!space)
        return {};
    for (ObjectId id : space->EntityIds()) {
        // Entities that do not open as a Viewport are passed over, not treated as errors.
        auto viewport = OpenForRead<Viewport>(id);
        if (viewport && viewport->Number() == number)
            return id;
    }
    return {};
}

}  // namespace host
