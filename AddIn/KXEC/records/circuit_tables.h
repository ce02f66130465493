// The capacity add-in's text tables: the circuit figures of the Custom folder, the power kinds
// (the S306 rows of the attribute parameter table) and the two pick lists. Each is read again at
// every use, so an edit of a table shows at once; a table that cannot be read is empty.
#pragma once

#include "host/base/text.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kxec {

// One row of the figure table: figure file, voltage, power-kind label, number text height.
struct CircuitFigure {
    std::wstring file;
    std::wstring voltage;
    std::wstring kind;
    std::wstring textHeight;
};

// One S306 row of the attribute parameter table.
struct PowerKind {
    std::wstring code;
    std::wstring label;
};

// The data lines of a table (comments and empty lines skipped, "\U+XXXX" decoded), each whole;
// nullopt when the file cannot be read.
std::optional<host::StringList> ReadTableLines(const std::filesystem::path& path);

// The rows of at least four fields, in file order; shorter rows are skipped.
std::vector<CircuitFigure> ParseFigureRows(const host::StringList& lines);
// The rows whose first field is S306, with their code and label; other rows are skipped.
std::vector<PowerKind> ParsePowerKindRows(const host::StringList& lines);

// The last row for the file: a later row overrides an earlier one.
std::optional<CircuitFigure> FindFigure(const std::vector<CircuitFigure>& figures,
                                        std::wstring_view file);
// The last row with both the kind label and the voltage.
std::optional<CircuitFigure> FindFigureByKind(const std::vector<CircuitFigure>& figures,
                                              std::wstring_view kind, std::wstring_view voltage);

// The first row's label for a code, or code for a label; empty when none.
std::wstring KindLabelFor(const std::vector<PowerKind>& kinds, std::wstring_view code);
std::wstring KindCodeFor(const std::vector<PowerKind>& kinds, std::wstring_view label);

}  // namespace kxec
