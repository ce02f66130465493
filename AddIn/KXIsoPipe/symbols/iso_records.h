// The records that mark an isometric object: the source's KX_LINK and KX_ATTR copied with the
// $ISO element appended, the KX_ISOMETRIC record of turned symbols ("view|angle|reversed"), the
// part name in the KX_ELEMENT record of a symbol's block, and the fields of a KX_LINK record.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <string_view>

namespace kxisopipe {

// The element every isometric object's KX_ATTR record ends with.
inline constexpr wchar_t kIsoAttributeElement[] = L"$ISO|1|6|0|99|0|";

// Copies the source's KX_LINK unchanged and its KX_ATTR with the $ISO element appended, each
// replacing the target's; a record the source lacks is left alone on the target.
void CopyIsoRecords(host::ObjectId source, host::ObjectId target);

// Writes the part name as the only element of KX_ELEMENT on the block of a block reference;
// nothing for an empty name or anything else.
void SetElementRecord(host::ObjectId reference, const std::wstring& partName);

// "view|angle|reversed" with the angle to two decimals.
std::wstring IsometricRecordText(int viewCode, double angleDegrees, int reversed = 0);
void WriteIsometricRecord(host::ObjectId symbol, int viewCode, double angleDegrees);

// The fields of the first string of the KX_LINK record, split at "|" (the empty field after the
// last bar dropped); empty when the entity has no record.
host::StringList LinkFields(host::ObjectId id);
// The fields joined again, each followed by "|".
std::wstring JoinedFields(const host::StringList& fields);

// The KX_PROG_PARTS strings of the reference's block: 0, or -1 when they cannot be read.
int ReadProgPartsRecord(host::ObjectId reference, host::StringList& strings);

// True when the named block holds an entity on the layer (caseless); otherwise the block is
// erased and false is answered (false, nothing erased, when there is no such block).
bool BlockHasLayerEntity(std::wstring_view blockName, std::wstring_view layer);

}  // namespace kxisopipe
