// The record upgrades of the attribute-set command: the scale attribute SSCL on route pieces,
// and for straight duct segments the shape flags of KX_LINK, the shape attribute S016 of KX_ATTR
// and the material entry of KX_DUCTPARA. Each addition is guarded by a presence test, so a
// second upgrade changes nothing.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>

namespace tarvo::addin::autoroute {

inline constexpr wchar_t kScaleAttrEntry[] = L"SSCL|/99|1|1|99|0|";
inline constexpr wchar_t kMaterialEntry[] = L"材質:0";

// Rewrites the count field of element 0 with the number of elements; that number.
int RenumberAttrHeader(host::StringList& attr);

// SSCL appended to the attributes of a part named "RT..." that has none; true when it was.
bool AddScaleAttr(const std::wstring& partName, host::StringList& attr);

// The records of a duct segment, each absent when the part has none; the changed flags say which
// to write back.
struct SegmentRecords {
    std::optional<host::StringList> link;
    std::optional<host::StringList> attr;
    std::optional<host::StringList> ductPara;
    bool linkChanged = false, attrChanged = false, ductParaChanged = false;
};
void UpgradeSegmentRecords(const std::wstring& partName, SegmentRecords& records);

}  // namespace tarvo::addin::autoroute
