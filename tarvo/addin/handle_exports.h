// The add-in interface's handles of drawing objects and the append of an add-in's own entity to
// model space.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

namespace tarvo::addin {

// The handle of the object as upper-case hexadecimal text; empty when it cannot be opened.
std::wstring HandleTextOf(host::ObjectId id);

}  // namespace tarvo::addin

extern "C" {
// The handle of an open entity as upper-case hexadecimal text; empty for null. The text stays
// valid until the next call of this export or KXAddinGetOHandleName.
[[gnu::visibility("default")]] const wchar_t* KXAddinGetEHandleName(
    const host::Entity* entity) noexcept;
// The same for an object id, opened for reading; empty when it cannot be opened.
[[gnu::visibility("default")]] const wchar_t* KXAddinGetOHandleName(host::ObjectId id) noexcept;
// Appends an entity the caller created to model space (RuleComn_addEntity: a block reference's
// block name goes to KX_ELEMENT and the block gets an anonymous name); that function's result,
// with the new id in id. -1 for a null entity or id.
[[gnu::visibility("default")]] int KXAddinAddEntity(host::Entity* entity,
                                                    host::ObjectId* id) noexcept;
}
