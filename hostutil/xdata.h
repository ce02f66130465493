// Extended data of one registered application on a drawing object, written and read as an
// ordered list of texts or of typed values. Other applications' data on the object is never
// touched. Texts read back: strings as stored, points "%lf,%lf,%lf", reals "%lf" (six decimals),
// 16-bit integers "%d", 32-bit integers "%ld"; other group codes are skipped.
//
// Every function runs on the host's main thread and never throws. Application names are
// compared ignoring case; a null or empty name is bad input (-1, or 0 for ApiComn_removeXData).
//
// These exports are the firewall for other modules; code inside the suite calls the C++
// functions of hostutil/xdata_core.h.
#pragma once

#include "hostutil/export.h"

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"

// Result of the writers and of ApiComn_removeXData when the object could be read but not opened
// for write (an entity on a locked layer, an object someone else has open): nothing was written.
inline constexpr int kApiComnXDataNoWriteAccess = 2;
// Result of the writers when the host refused the data itself (the application could not be
// registered in the object's drawing): nothing was written.
inline constexpr int kApiComnXDataRefused = 3;

// Type codes of the (type code, pointer) pairs of ApiComn_appendAttributes and
// ApiComn_extractAttributes, with the group each one writes or matches.
inline constexpr int kApiComnTypeString = 2;  // const wchar_t* / wchar_t*        group 1000
inline constexpr int kApiComnTypeShort = 4;   // const std::int16_t* / std::int32_t*  group 1070
inline constexpr int kApiComnTypeLong = 5;    // const std::int32_t* / std::int32_t*  group 1071
inline constexpr int kApiComnTypeReal = 6;    // const double* / double*          group 1040
inline constexpr int kApiComnTypePoint = 7;   // const double[3] / double[3]      group 1010

extern "C" {

// Replaces the application's data on the object with one string group (1000) per element, in
// order; an empty list removes the application's data. Registers the application in the object's
// drawing and in the working drawing when missing. With refresh set, and the active document's
// drawing being the working one, the current document's graphics are flushed and the display
// updated. 0 written; 1 the object cannot be opened for read (erased, null or stale id);
// kApiComnXDataNoWriteAccess, kApiComnXDataRefused as above; -1 bad input (no list).
HOSTUTIL_API int ApiComn_appendAttributesArray(host::ObjectId id, const wchar_t* appName,
                                               const host::StringList* strings,
                                               bool refresh) noexcept;

// Replaces the application's data with one group per (type code, pointer) pair that follows
// count: code 2 a string, 4 a 16-bit integer, 5 a 32-bit integer, 6 a real, 7 a point (three
// doubles x, y, z); a pair of another code adds nothing. Registers the application in the working
// drawing only. Results as ApiComn_appendAttributesArray; -1 also for a negative count or a null
// value pointer of a known code (nothing written).
HOSTUTIL_API int ApiComn_appendAttributes(host::ObjectId id, const wchar_t* appName, int count,
                                          ...) noexcept;

// Reads the application's data of an object the caller has open into strings, one text per
// readable group, after emptying it. 1 when object is null or has no data of the application
// (strings unchanged); 0 otherwise. A null strings only tests whether the data is there.
HOSTUTIL_API int ApiComn_extractAttributesArray(const host::DbObject* object,
                                                const wchar_t* appName,
                                                host::StringList* strings) noexcept;

// As ApiComn_extractAttributesArray for an object given by id, opened for read and closed here
// (erased objects too when openErased is set). -1 when it cannot be opened.
HOSTUTIL_API int ApiComn_extractAttributesArrayID(host::ObjectId id, const wchar_t* appName,
                                                  host::StringList* strings,
                                                  bool openErased) noexcept;

// Copies the application's data of an open object into (type code, output pointer) pairs. From
// the first string, point, real or integer group on, each pair takes the next group whatever its
// code; its output is written only when the code matches the group (a string with its
// terminating zero: the buffer must hold the whole text; a 16-bit integer widened to 32 bits).
// Outputs past the last group, or of a pair that does not match, are left as they were.
// 0 when object is null or after copying; 1 when the object has no data of the application.
HOSTUTIL_API int ApiComn_extractAttributes(const host::DbObject* object, const wchar_t* appName,
                                           int count, ...) noexcept;

// Deletes the application's data from the object (entities and other objects alike).
// 5100 (host::Status::Normal) when the data is gone or was never there; 0 when the object cannot
// be read or the name is null or empty; kApiComnXDataNoWriteAccess when it may not be changed.
HOSTUTIL_API int ApiComn_removeXData(host::ObjectId id, const wchar_t* appName) noexcept;

}  // extern "C"
