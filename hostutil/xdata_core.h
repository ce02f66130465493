// Extended data of one registered application, as ordered texts or typed values: the C++ side of
// the ApiComn_ extended-data exports, which code inside the suite calls. Texts read back as the
// exports give them (xdata.h). Main thread only; the application name must not be empty.
#pragma once

#include "hostutil/export.h"

#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <optional>
#include <string_view>

namespace hostutil {

// What a write of extended data came to; the values are the exports' codes.
enum class XDataWrite : int {
    Written = 0,
    Unreadable = 1,     // the object cannot be opened for read (erased, null or stale id)
    NoWriteAccess = 2,  // readable but not writable (locked layer, open elsewhere)
    Refused = 3,        // the drawing refused the data (application not registered, a string
                        // over 255 bytes in the drawing's code page)
};

// What a read by id came to; the values are the exports' codes.
enum class XDataRead : int {
    Found = 0,
    None = 1,         // the object has no data of the application
    Unreadable = -1,  // the object cannot be opened for read
};

// Replaces the application's data on the object with one string group (1000) per element; an
// empty list removes it. Registers the application in the object's drawing and in the working
// drawing. refresh flushes the current document's graphics and updates the display when the
// active document shows the working drawing.
[[nodiscard]] HOSTUTIL_API XDataWrite WriteXDataStrings(host::ObjectId id, std::wstring_view app,
                                                        const host::StringList& strings,
                                                        bool refresh = false);

// The same for an object the caller holds open for write (NoWriteAccess otherwise); no refresh.
[[nodiscard]] HOSTUTIL_API XDataWrite WriteXDataStrings(host::DbObject& object,
                                                        std::wstring_view app,
                                                        const host::StringList& strings);

// Replaces the application's data with values, value groups only (no 1001 group: it is added
// here). Registers the application in the working drawing only.
[[nodiscard]] HOSTUTIL_API XDataWrite WriteXDataValues(host::ObjectId id, std::wstring_view app,
                                                       const host::CodedList& values);

// Reads the application's data of an open object into strings, one text per readable group,
// reusing the list's storage. False, strings unchanged, when the object has none.
HOSTUTIL_API bool ReadXDataStrings(const host::DbObject& object, std::wstring_view app,
                                   host::StringList& strings);
// The same for an object opened for read here (erased ones too with openErased).
HOSTUTIL_API XDataRead ReadXDataStrings(host::ObjectId id, std::wstring_view app,
                                        host::StringList& strings, bool openErased = false);

// Whether the object holds data of the application.
HOSTUTIL_API bool HasXData(const host::DbObject& object, std::wstring_view app);
// The same by id: Found, None, or Unreadable.
HOSTUTIL_API XDataRead ProbeXData(host::ObjectId id, std::wstring_view app,
                                  bool openErased = false);
inline bool HasXData(host::ObjectId id, std::wstring_view app)
{
    return ProbeXData(id, app) == XDataRead::Found;
}

// The application's data as texts; nullopt when there is none (or the object cannot be read).
HOSTUTIL_API std::optional<host::StringList> XDataStrings(const host::DbObject& object,
                                                          std::wstring_view app);
HOSTUTIL_API std::optional<host::StringList> XDataStrings(host::ObjectId id, std::wstring_view app);

// The application's groups from its first string, point, real or integer group on; nullopt when
// the object has no data of the application.
HOSTUTIL_API std::optional<host::CodedList> XDataValues(const host::DbObject& object,
                                                        std::wstring_view app);

// Deletes the application's data. Written when it is gone or was never there; Unreadable;
// NoWriteAccess.
[[nodiscard]] HOSTUTIL_API XDataWrite RemoveXData(host::ObjectId id, std::wstring_view app);

}  // namespace hostutil
