// What the route functions need to know about a placed part: the drawing they work in, the part
// name kept on its block, the connection tolerances and the drawing scale.
#pragma once

#include "kxcomn/data/part_names.h"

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

// The part name of a placed part (part_names.h).
using kxcomn::PartNameOf;

// The connection tolerance for the drawing scale in force: the first tolerance when the scale is
// greater than 1, else the second.
double ConnectTolerance() noexcept;
// The first tolerance, whatever the scale.
double FirstTolerance() noexcept;
double SecondTolerance() noexcept;
double DrawingScale() noexcept;
bool OpensErased() noexcept;
// While on, objects are opened for reading even when erased (part names, connection points).
void SetOpensErased(bool on) noexcept;
// From now on the id of every entity KxComn_addEntity adds is appended to ids; null stops.
void CollectAddedIds(host::ObjectIdList* ids) noexcept;

// The first string of the application's record on the object, when there is one.
bool FirstRecordString(host::ObjectId id, const wchar_t* app, std::wstring& out);
bool FirstRecordString(const host::DbObject* object, const wchar_t* app, std::wstring& out);

}  // namespace kxcomn::route
