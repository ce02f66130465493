// The attribute rules the placement applies to a wiring run's KX_ATTR records: the reset before
// a new marking and the wire-type attributes S020/S021 from a size text. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace wiremark {

// For every piece of the wiring run of the piece: S004, S002 and S3B9 become "-" and the
// attributes whose ID begins with "MW" are removed. Pieces without KX_ATTR are left alone.
void ResetWiringAttributes(host::Handle piece);

// The conduit of a size text: "PF", "CD" or "FEP" when its part in parentheses names one (the
// first found in that order), else empty.
std::wstring ConduitOfSizeText(const std::wstring& sizeText);

// Sets S020 to the size text's conduit ("-" without one) and S021 to the wiring type ("%d" of
// 0 to 6, "-" otherwise) in the raw KX_ATTR record, appending entries it lacks.
void SetWireTypeAttributes(host::StringList& attributes, const std::wstring& sizeText,
                           int wiringType);

// Sets the value of the attribute in the raw record, appending "<ID>|<value>|0|0|0|0|" when the
// record has none.
void SetAttributeValue(host::StringList& attributes, const std::wstring& id,
                       const std::wstring& value);

}  // namespace wiremark
