// The items a placed part's attribute list is completed with after its KX_LINK record is written
// and before its KX_ATTR record is: the placement engine's nozzle shapes and through-hole texts,
// registered when the plug-in loads. Main thread only.
#pragma once

#include "host/base/text.h"

class CKikiDlg;

namespace tarvo::equipment {

using PlacedItemsCompletion = void (*)(const CKikiDlg& palette, host::StringList& attributes);
void SetPlacedItemsCompletion(PlacedItemsCompletion completion);
// The registered completion; the list is left as it is without one.
void CompletePlacedItems(const CKikiDlg& palette, host::StringList& attributes);

}  // namespace tarvo::equipment
