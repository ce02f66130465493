// What the route functions need to know about a placed part: the drawing they work in, the part
// name kept on its block, the connection tolerances and the drawing scale.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

namespace kxcomn::route {

// The drawing whose group dictionary the route functions use: the work database when one is set,
// else the host's working drawing (null when there is neither).
host::Database* WorkDatabase() noexcept;
// Whether a work database is set (automatic grouping runs only on the host's working drawing).
bool WorkDatabaseIsSet() noexcept;
// The id of the group dictionary of WorkDatabase(); null when there is none.
host::ObjectId GroupDictionaryId() noexcept;

// Part name of an open entity: element 0 of the KX_ELEMENT record of a block reference's block,
// else the block's name; empty for anything that is no block reference.
std::wstring PartNameOf(const host::Entity* entity);
// The same by id; empty when the object cannot be opened (erased ones too while the library
// opens erased objects).
std::wstring PartNameOf(host::ObjectId id);

// The connection tolerance for the drawing scale in force: the first tolerance when the scale is
// greater than 1, else the second.
double ConnectTolerance() noexcept;
// The first tolerance, whatever the scale.
double FirstTolerance() noexcept;
double SecondTolerance() noexcept;
double DrawingScale() noexcept;
bool OpensErased() noexcept;

// The first string of the application's record on the object, when there is one.
bool FirstRecordString(host::ObjectId id, const wchar_t* app, std::wstring& out);
bool FirstRecordString(const host::DbObject* object, const wchar_t* app, std::wstring& out);

}  // namespace kxcomn::route
