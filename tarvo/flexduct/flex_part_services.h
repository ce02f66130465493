// Small services of the flexible-duct route engine around the parts it makes: one attribute
// value read and set, and the erasure of a part's counterpart in the linked plan or section
// drawing. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// value := the second "|" field of the first KX_ATTR element that begins with attrId (exact
// case), the whole element when it has no "|". Left as passed without a record or an element.
void KDuctCore_GetAttrValue(host::ObjectId id, const std::wstring& attrId, std::wstring& value);

// Replaces the value of the KX_ATTR element that begins with attrId (nothing is appended when
// there is none) and writes the record back in every case.
void KDuctCore_SetAttrValue(host::ObjectId id, const std::wstring& attrId,
                            const std::wstring& value);

// With the linked drawing locked and current: the object's counterpart there, the route pieces
// (part kind 1) joined to it in its route group and then the counterpart itself are erased, and
// the linked drawing's display updated. The calling document is current again and the linked
// one unlocked afterwards. Nothing without a linked drawing or a counterpart.
void KDuctCore_EraseLinkedCounterpart(host::ObjectId id);
