// The ordered number lists the main plug-in's fitting builder takes, read from an imported
// fitting's BE-Bridge parameter pairs ("wa", "ha", "la" ...). One reader per pattern code knows
// the list's length, which key fills which position and the defaults and derived values.
#pragma once

#include "AddIn/KXIfc/rebuild/main_plugin_bindings.h"
#include "host/base/text.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kxifc {

// The connection-point length of a fitting code's end; the main plug-in's by default.
using ConnectLengthSource =
    std::function<double(const std::wstring& code, int end, const ConnectLengthValues& values)>;

// Fills values for the pattern code from the parameter text list (element 0 the code text,
// then names and values in turn; keys ignore case). A code without a reader leaves values
// untouched; a missing or short list gives the reader's defaults. length: the distance the
// caller measured between the connection points, when it gives one.
void ReadFittingParameters(int code, const host::StringList& list, std::vector<double>& values,
                           std::optional<double> length = std::nullopt,
                           const ConnectLengthSource& connectLength = ConnectPointFromOriginLength);

// Whether a reader exists for the code.
bool HasFittingParameterReader(int code);

// count zeros.
void ResetValueList(std::vector<double>& values, std::size_t count);

// value rounded to one decimal by way of its one-decimal number text.
double RoundedToOneDecimal(double value);

}  // namespace kxifc
