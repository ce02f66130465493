#include "host/editor/double_click.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/detail/prompts_support.h"
#include "host/editor/selection_pick.h"

namespace host {

DoubleClickHandler::~DoubleClickHandler() = default;

const ClassInfo& DoubleClickHandler::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"DoubleClickHandler", L"", &TypedObject::Type(), nullptr});
    return info;
}

void AddDoubleClickHandler(const ClassInfo& entityClass,
                           std::shared_ptr<DoubleClickHandler> handler)
{
    entityClass.AddExtension(DoubleClickHandler::Type(), std::move(handler));
}

void RemoveDoubleClickHandler(const ClassInfo& entityClass)
{
    entityClass.RemoveExtension(DoubleClickHandler::Type());
}

Status InvokeDoubleClick(ObjectId entityId, const Point3d& pick)
{
    DoubleClickHandler* handler = nullptr;
    {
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
    if (hits.empty())
        return Status::KeyNotFound;
    return InvokeDoubleClick(hits.front().entity, at);
}

}  // namespace host
