// The exports of add-ins that the double-click editing binds by name at run time, with the types
// it calls them through: the 3D view's double-click editing and the side-note palette. The add-ins
// own what they do.
#pragma once

#include "host/db/ids.h"

namespace host {
class Entity;
}

namespace tarvo {

inline constexpr wchar_t kDrag3dModule[] = L"KXDrag3D.arx";
inline constexpr wchar_t kDoubleClick3dExport[] = L"KcDclick3D";
inline constexpr wchar_t kNoteModifyModule[] = L"KxAinNoteModify.arx";
inline constexpr wchar_t kNoteModifyExport[] = L"KXAddinNoteModify";

// A double click on a 3D view block: the block reference (open for read) and the world point
// (x, y, z).
using DoubleClick3dFunc = void (*)(host::Entity* entity, const double* point);
// A side note of a program object to edit: the world point (x, y, z), the object and the note.
using NoteModifyFunc = void (*)(const double* point, host::ObjectId object, host::ObjectId note);

}  // namespace tarvo
