// Redrawing one entity: the host paints whole pictures, so a redraw is counted on the document.
#include "host/editor/redraw.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace host {

Status Redraw(ObjectId entity, int mode)
{
    if (mode < static_cast<int>(RedrawMode::Show) ||
        mode > static_cast<int>(RedrawMode::Unhighlight))
        return Status::InvalidInput;
    // For notify: a caller redraws what it has open for write, which a read open would refuse.
    auto opened = OpenForNotify<Entity>(entity);
    if (!opened)
        return opened.status();
    const Database* db = opened->GetDatabase();
    opened.Close();
    if (db == nullptr)
        return Status::NullId;
    if (Document* doc = DocumentManager::Get().Of(*db))
        doc->Redraw();
    return Status::Ok;
}

}  // namespace host
