// Default (empty) reactor callbacks, defined here so the vtables are emitted once.
#include "host/db/reactors.h"

namespace host {

ObjectReactor::~ObjectReactor() = default;
void ObjectReactor::OnOpenedForModify(const DbObject&) {}
void ObjectReactor::OnModified(const DbObject&) {}
void ObjectReactor::OnModifiedXData(const DbObject&) {}
void ObjectReactor::OnModifiedGraphics(const DbObject&) {}
void ObjectReactor::OnErased(const DbObject&, bool) {}
void ObjectReactor::OnClosed(ObjectId) {}
void ObjectReactor::OnCopied(const DbObject&, const DbObject&) {}
void ObjectReactor::OnGoodbye(const DbObject&) {}

DatabaseReactor::~DatabaseReactor() = default;
void DatabaseReactor::OnObjectAppended(const Database&, const DbObject&) {}
void DatabaseReactor::OnObjectUnappended(const Database&, const DbObject&) {}
void DatabaseReactor::OnObjectReappended(const Database&, const DbObject&) {}
void DatabaseReactor::OnObjectOpenedForModify(const Database&, const DbObject&) {}
void DatabaseReactor::OnObjectModified(const Database&, const DbObject&) {}
void DatabaseReactor::OnObjectErased(const Database&, const DbObject&, bool) {}
void DatabaseReactor::OnHeaderVarWillChange(const Database&, std::wstring_view) {}
void DatabaseReactor::OnHeaderVarChanged(const Database&, std::wstring_view) {}

}  // namespace host
