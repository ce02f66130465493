/*
 * Keeps double-click handlers as extensions on entity class descriptors and runs them for a picked
 * entity. Adding, looking up and removing all go through the one key that
 * DoubleClickHandler::Type() registers, so the class objects hold the state and this code keeps no
 * table. A click at a point becomes an entity hit, then a handler found through the entity's
 * class, then StartEdit and FinishEdit in that order.
 */
#include "host/editor/double_click.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/detail/prompts_support.h"
#include "host/editor/layout_spaces.h"
#include "host/editor/selection_pick.h"

namespace host {

DoubleClickHandler::~DoubleClickHandler() = default;

const ClassInfo& DoubleClickHandler::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"DoubleClickHandler", L"", &TypedObject::Type(), nullptr});
    return info;
}

std::shared_ptr<DoubleClickHandler> AddDoubleClickHandler(
    const ClassInfo& entityClass, std::shared_ptr<DoubleClickHandler> handler)
{
    // Read before the new handler goes in; afterwards the lookup would answer the new one and the
    // caller could not chain to the old.
    auto previous = DoubleClickHandlerOf(entityClass);
    entityClass.AddExtension(DoubleClickHandler::Type(), std::move(handler));
    return previous;
}

std::shared_ptr<DoubleClickHandler> DoubleClickHandlerOf(const ClassInfo& entityClass)
{
    std::shared_ptr<TypedObject> extension =
        entityClass.SharedExtension(DoubleClickHandler::Type());
    auto* handler = Cast<DoubleClickHandler>(extension.get());
    if (handler == nullptr)
        return nullptr;
    // Shares ownership with the extension while pointing at the cast handler, so the result keeps
    // the object alive even after its removal from the class.
    return std::shared_ptr<DoubleClickHandler>(std::move(extension), handler);
}

void RemoveDoubleClickHandler(const ClassInfo& entityClass)
{
    entityClass.RemoveExtension(DoubleClickHandler::Type());
}

std::size_t RemoveDoubleClickHandlersOf(ModuleHandle module)
{
    if (!module)
        return 0;
    const ClassInfo& protocol = DoubleClickHandler::Type();
    // Found first, removed after: a class answers with its parent's handler when it has none of
    // its own, and removing a parent's would change what its children answer.
    std::vector<const ClassInfo*> owned;
    for (const ClassInfo* c : ClassInfo::All()) {
        TypedObject* handler = c->QueryExtension(protocol);
        // With handler H on a parent only, parent and child both answer H: the child is skipped
        // and the count is 1.
        const bool inherited =
            c->Parent() != nullptr && c->Parent()->QueryExtension(protocol) == handler;
        if (handler != nullptr && !inherited && ModuleOfClass(*handler) == module)
            owned.push_back(c);
    }
    for (const ClassInfo* c : owned)
        c->RemoveExtension(protocol);
    return owned.size();
}

Status InvokeDoubleClick(ObjectId entityId, const Point3d& pick)
{
    DoubleClickHandler* handler = nullptr;
    {
        // The inner scope closes the entity before FinishEdit runs, so FinishEdit can open it
        // again.
        auto entity = OpenForWrite<Entity>(entityId);
        if (!entity)
            return entity.status();
        handler =
            Cast<DoubleClickHandler>(entity->Class().QueryExtension(DoubleClickHandler::Type()));
        if (handler == nullptr)
            return Status::NotApplicable;
        handler->StartEdit(*entity, pick);
    }
    handler->FinishEdit();
    return Status::Ok;
}

Status InvokeDoubleClickAt(const Point3d& at, std::optional<double> aperture)
{
    Database* db = detail::InputDatabase();
    if (db == nullptr)
        return Status::KeyNotFound;
    auto hits = EntitiesAt(db->CurrentSpaceId(), at, aperture.value_or(detail::DefaultAperture()));
    const Status edited =
        hits.empty() ? Status::KeyNotFound : InvokeDoubleClick(hits.front().entity, at);
    // In paper space a double click that edits nothing enters the floating viewport under it.
    if (edited == Status::KeyNotFound || edited == Status::NotApplicable)
        if (EnterViewportAt(at) == Status::Ok)
            return Status::Ok;
    // Either the edit's own result or, when no viewport was entered, the status that explains why
    // nothing was edited.
    return edited;
}

}  // namespace host
