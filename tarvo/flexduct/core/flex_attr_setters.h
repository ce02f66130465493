// Setters of single items of a flexible-duct part's attribute record in memory (element 0 the
// header): each replaces the value field of the item with its ID, keeping the item's other
// fields, or appends the whole item in the flexible-duct engine's form when there is none. The
// rows shared with the duct engine run through its setters. Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>

// Values are trimmed as number texts (DuctCore_TrimDecimalText without keepWhole: "100.000000"
// gives "100.0"); texts without a decimal point stay as given.
void KDuctCore_SetAttrP0K(const std::wstring& value, host::StringList& record);   // "$P0K|%s|1|0|99|0|"
void KDuctCore_SetAttrP01(const std::wstring& value, host::StringList& record);   // "$P01|%s|6|0|99|0|"
void KDuctCore_SetAttrSTYP(const std::wstring& value, host::StringList& record);  // "STYP|%s|1|1|99|1|"
void KDuctCore_SetAttrSZAI(const std::wstring& value, host::StringList& record);  // "SZAI|%s|1|1|99|1|"
// The value formatted "%f", then trimmed (1500 gives "1500.0"): "S402|%s|6|1|99|1|".
void KDuctCore_SetAttrS402(double value, host::StringList& record);
// The text as given, not trimmed: "SVNO|%s|1|1|99|0|".
void KDuctCore_SetAttrSVNO(const std::wstring& value, host::StringList& record);
// The code the attribute-ID parameter table (属性IDパラメータ.csv) gives S458 for name, trimmed:
// "S458|%s|9|1|99|1|"; name becomes the code. Without a table, a row or a code the item gets
// name itself and name stays as it is.
void KDuctCore_SetAttrS458(std::wstring& name, host::StringList& record);
