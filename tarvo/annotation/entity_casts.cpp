// The narrowing of an opened entity to one kind.
#include "tarvo/annotation/entity_casts.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"

// Narrows an opened entity or database object with dynamic_cast: an object of another kind, or a
// null pointer, gives null. The result points at the same object, and the const overloads keep a
// read-only object read-only.
host::Line* CastToLine(host::Entity* object)
{
    return dynamic_cast<host::Line*>(object);
}

const host::Line* CastToLine(const host::Entity* object)
{
    return dynamic_cast<const host::Line*>(object);
}

host::Arc* CastToArc(host::Entity* object)
{
    return dynamic_cast<host::Arc*>(object);
}

const host::Arc* CastToArc(const host::Entity* object)
{
    return dynamic_cast<const host::Arc*>(object);
}

host::Entity* CastToEntity(host::DbObject* object)
{
    return dynamic_cast<host::Entity*>(object);
}
