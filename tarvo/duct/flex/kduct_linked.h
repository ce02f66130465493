// Reads of a flexible-duct part made in the linked drawing of the current one (the plan of a
// section drawing, the first section drawing of a plan): the linked document is locked and made
// current for the read, and the previous document is current again afterwards. Without a linked
// document each gives its empty value. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// value := the value of key's item in the part's KX_DUCTPARA list; empty when not found or
// without a linked document.
void KDuctCore_GetParaValueInPlan(host::ObjectId id, const std::wstring& key, std::wstring& value);
// The "単独配置:" item as a whole number; 0 without a linked document.
int KDuctCore_IsSinglePlacedInPlan(host::ObjectId id);
// The value of the KX_ATTR item attributeId; empty without a linked document.
std::wstring KDuctCore_GetAttrInPlan(host::ObjectId id, const std::wstring& attributeId);
