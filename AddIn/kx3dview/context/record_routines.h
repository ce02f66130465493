// Writing one extended-data record of texts on an object, and handle texts: thin layers on
// HostUtil's string-array record helpers. Main thread only.
#pragma once

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace host {
class DbObject;
class Entity;
}  // namespace host

namespace kx3d {

// Replaces the open (for write) entity's record of the application by one text per element,
// registering the application when the drawing lacks it. Ok, NotOpenForWrite, or the status the
// drawing refused the data with (a text over 255 bytes).
host::Status SetRecordOnEntity(host::Entity& entity, const wchar_t* app,
                               const host::StringList& texts);

// The same by id: 0 written, 1 the object cannot be opened (or opened for write), 2 the drawing
// refused the record (the application cannot be registered, a text too long). With redraw and
// the object in the working drawing, the display is brought up to date. An empty list leaves a
// record of the application name alone: the object then holds no texts of it.
int SetRecordOnObject(host::ObjectId id, const wchar_t* app, const host::StringList& texts,
                      bool redraw);

// The object's handle as the host writes it (hexadecimal, up to 16 digits).
std::wstring HandleText(const host::DbObject& object);
// HandleText of the object; empty when it cannot be opened.
std::wstring HandleTextOfId(host::ObjectId id);

// The text without its double-quote characters, changed in place.
void RemoveDoubleQuotes(std::wstring& text);

}  // namespace kx3d
