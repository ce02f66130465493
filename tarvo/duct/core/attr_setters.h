// Setters of single items of a part's attribute list (its KX_ATTR elements in memory, element 0
// the header): each replaces the value field of the first element that begins with the ID, or
// appends a whole new element of the item's own type and flags when there is none. The caller
// writes the list back. Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>
#include <string_view>

// Number texts are trimmed as DuctCore_TrimDecimalText does without keepWhole (2500.000 ->
// 2500.0); texts without a decimal point stay as given.
void DuctCore_SetAttrSELV(host::StringList& list, std::wstring value);  // "SELV|%s|6|1|99|1|"
void DuctCore_SetAttrSELD(host::StringList& list, std::wstring value);  // "SELD|%s|6|1|99|1|"
void DuctCore_SetAttrSTYP(host::StringList& list, std::wstring value);  // "STYP|%s|1|1|99|1|"
void DuctCore_SetAttrS008(host::StringList& list, std::wstring value);  // "S008|%s|9|1|99|1|"
// The floor name unchanged, blanks and zeros kept: "SFLN|%s|2|1|99|1|".
void DuctCore_SetAttrSFLN(host::StringList& list, std::wstring value);
void DuctCore_SetAttrSZAI(host::StringList& list, std::wstring value);  // "SZAI|%s|1|1|99|1|"
void DuctCore_SetAttrP01(host::StringList& list, std::wstring value);   // "$P01|%s|6|0|99|0|"
// The text unchanged: "SVNO|%s|1|1|99|0|".
void DuctCore_SetAttrSVNO(host::StringList& list, std::wstring value);
// "%.*g" with 15 significant digits, then trimmed: "S402|%s|6|1|99|1|".
void DuctCore_SetAttrS402(host::StringList& list, double value);
// "%d" of flag, "$BD1|%s|1|1|99|0|"; a flag of 0 leaves the list as it is.
void DuctCore_SetAttrBD1(host::StringList& list, int flag);
// The code the attribute parameter table gives S458 for the material text, trimmed:
// "S458|%s|9|1|99|1|". No row, or an empty code, leaves the list as it is.
void DuctCore_SetAttrS458(host::StringList& list, std::wstring material);

// The code of the first row of 属性IDパラメータ.csv (standard-parts folder) whose first column is
// attributeId and whose third is text (both ignoring case; shorter rows passed over); false,
// code untouched, without a folder, table or row. The table is kept parsed while its file is
// unchanged, so a call costs a look-up, not a read.
bool DuctCore_LookupAttrParameter(const std::wstring& attributeId, const std::wstring& text,
                                  std::wstring& code);

namespace tarvo::duct {

// Replaces the value of the first element beginning with attributeId, keeping its other fields;
// without one appends appendFormat formed with attributeId and value ("%s|%s|2|1|99|1|") when
// the format has two "%s", with value alone when it has one.
void SetOrAppendAttr(host::StringList& list, const std::wstring& attributeId,
                     const std::wstring& value, std::wstring_view appendFormat);

// The value field of the first element beginning with attributeId ("|" fields, trailing blanks
// trimmed); empty when there is none or it has a single field.
std::wstring AttrItemValue(const host::StringList& list, const std::wstring& attributeId);

}  // namespace tarvo::duct
