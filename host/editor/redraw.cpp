// Redrawing one entity: the host paints whole pictures, so a redraw is counted on the document.
#include "host/editor/redraw.h"

#include "host/base/process_state.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <unordered_map>

namespace host {
namespace {

// Highlighted entities with the database that holds them, so that a drawing's marks can be told
// apart from another's.
std::unordered_map<ObjectId, const Database*>& Highlighted()
{
    static std::unordered_map<ObjectId, const Database*> marks;
    return marks;
}

// Marks whose drawing is no longer open are dropped before anyone reads them.
void ForgetClosedDrawings()
{
    auto& marks = Highlighted();
    for (auto it = marks.begin(); it != marks.end();) {
        if (DocumentManager::Get().Of(*it->second) == nullptr)
            it = marks.erase(it);
        else
            ++it;
    }
}

}  // namespace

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
    if (mode == static_cast<int>(RedrawMode::Highlight))
        Highlighted()[entity] = db;
    else if (mode == static_cast<int>(RedrawMode::Unhighlight))
        Highlighted().erase(entity);
    if (Document* doc = DocumentManager::Get().Of(*db))
        doc->Redraw();
    return Status::Ok;
}

bool IsHighlighted(ObjectId entity)
{
    ForgetClosedDrawings();
    return Highlighted().count(entity) != 0;
}

ObjectIdList HighlightedEntities()
{
    ForgetClosedDrawings();
    ObjectIdList ids;
    for (const auto& mark : Highlighted())
        ids.push_back(mark.first);
    return ids;
}

}  // namespace host

void host::state::ResetRedrawMarks()
{
    Highlighted().clear();
}
