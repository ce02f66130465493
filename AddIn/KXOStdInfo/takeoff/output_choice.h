// The choices of a take-off file (kind, separator, output class), the output class list of
// 出力区分.txt and the last choice kept in ファイル出力前回値.dat, both in the standard-drawing
// folder of the add-in. Main thread only.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>

namespace kxostd {

enum OutputKind { kKindTakeoff = 0, kKindSummary = 1 };
enum SeparatorKind { kSeparatorComma = 0, kSeparatorBar = 1, kSeparatorTab = 2 };

struct OutputChoice {
    int kind = kKindTakeoff;        // 0 拾い, 1 集計; other values are kept as read
    int separator = kSeparatorTab;  // 0 ",", 1 "|", 2 tab
    std::wstring outputClass;       // "A材", "B材" or any other text (both)
};

// The files below the add-in's standard-drawing folder; "" when the folder is not known.
std::wstring OutputClassFile(const std::wstring& stdFolder);
std::wstring LastValuesFile(const std::wstring& stdFolder);

// Every line of the file, an empty one included, without CR and LF; none when it is missing.
host::StringList ReadOutputClasses(const std::wstring& path);

// The kept choice; nullopt when the file cannot be read. Lines 1 and 2 are read as whole numbers
// (0 without digits); a line that is missing keeps the first-use value (kind 0, tab).
std::optional<OutputChoice> LoadLastValues(const std::wstring& path);
// Replaces the file with the three lines; false when it cannot be written (not reported).
bool SaveLastValues(const std::wstring& path, const OutputChoice& choice);

}  // namespace kxostd
