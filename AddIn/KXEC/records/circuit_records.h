// The circuit record on the drawing: an entity's KX_ATTR texts read and written, the capacity
// target rule, the targets of model space, and the colour an appliance is shown in.
#pragma once

#include "AddIn/KXEC/records/circuit_context.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace kxec {

inline constexpr wchar_t kAttributeApp[] = L"KX_ATTR";

// The KX_ATTR texts; false when the entity cannot be opened or has none.
bool ReadCircuitItems(host::ObjectId id, host::StringList& items);
// Replaces the KX_ATTR texts under a document lock; false, unchanged, when not writable.
bool WriteCircuitItems(host::ObjectId id, const host::StringList& items);

std::optional<std::wstring> CircuitValue(host::ObjectId id, std::wstring_view attributeId);
// Sets (or appends) the item and writes the record back.
bool SetCircuitValue(host::ObjectId id, std::wstring_view attributeId, std::wstring_view value);

// An entity with an S728 item, or with a KX_ATTR record and a KX_LINK kind other than 0.
bool IsCapacityTarget(host::ObjectId id, const PieceKindReader& kindOf = PieceKind);

// The plain block references of model space that are targets, in database order; references of
// external drawings are left out.
host::ObjectIdList AllCapacityTargets(const PieceKindReader& kindOf = PieceKind);

// The colour index of the entity; 0 when it cannot be opened.
int EntityColour(host::ObjectId id);

// Sets the colour on the entity and, for a block reference, on every entity of its block, so
// that fixed colours inside the block change too. A block whose id is in done is not repainted
// again; its id is added once painted. False when the entity cannot be opened for write or its
// block cannot be read.
bool SetEntityColour(host::ObjectId id, int colour, std::set<host::ObjectId>* done = nullptr);

}  // namespace kxec
