// The narrowing of an opened entity to one kind, as the annotation routines and the route engines
// test what they hold.
#pragma once

namespace host {
class Arc;
class DbObject;
class Entity;
class Line;
}  // namespace host

// The object as a line when it is one; null otherwise (and for a null object).
host::Line* CastToLine(host::Entity* object);
const host::Line* CastToLine(const host::Entity* object);
// The object as an arc when it is one; null otherwise (and for a null object).
host::Arc* CastToArc(host::Entity* object);
const host::Arc* CastToArc(const host::Entity* object);
// The object as an entity when it is one (no table record, dictionary or group); null otherwise.
host::Entity* CastToEntity(host::DbObject* object);
