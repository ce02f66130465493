// The three files of a use folder, made from the templates "KX.mtl", "KX.pro" and "KX.csv":
// the material file "材質定義.mtl", the line settings "<use>.pro" (its last row: line symbol,
// line weight, linetype) and the attribute table "<use>.csv" (code SBNM: the use name, S011:
// the line symbol). Failures come back as the message the dialog shows.
#pragma once

#include "host/base/text.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kxpipetool {

// A template's rows, each cut at every "|" (fields keep their blanks, a final "|" gives an
// empty last field); empty lines, trailing blanks and "#" lines are dropped. nullopt when the
// file cannot be read or holds no row.
std::optional<std::vector<host::StringList>> ReadTemplateRows(const std::filesystem::path& path);

// What a writer failed with, nullopt on success.
using WriteFailure = std::optional<std::wstring>;

// A copy of the template, or the one line "SUS" when the template is missing.
WriteFailure WriteMaterialFile(const std::filesystem::path& templatePath,
                               const std::filesystem::path& target);

// The template's rows (or the default header when it is missing) with the line symbol, line
// weight and linetype in the first three fields of the last row, each padded to the width of
// the field it replaces. The template may be the target itself.
WriteFailure WriteProFile(const std::filesystem::path& templatePath,
                          const std::filesystem::path& target, std::wstring_view lineSymbol,
                          std::wstring_view linetype, std::wstring_view lineWeight);

// The template's rows with the use name in the SBNM row and the line symbol in the S011 row.
// A missing template fails with an empty message (nothing is shown).
WriteFailure WriteAttributeCsv(const std::filesystem::path& templatePath,
                               const std::filesystem::path& target, std::wstring_view useName,
                               std::wstring_view lineSymbol);

// Removes folder and everything below it, only after every file below it could be taken for
// writing; false, with nothing removed by the check, when one cannot, or when folder is missing.
bool RemoveTree(const std::filesystem::path& folder);

// Whether file exists and can be opened for reading and writing by this process alone.
bool CanTakeFile(const std::filesystem::path& file);

// Lets a test say which files another program holds open; null restores the real check.
using HeldFileCheck = bool (*)(const std::filesystem::path& file);
void SetHeldFileCheckForTest(HeldFileCheck check);

// The check before the dialog opens: the 3D pipe table can be updated in place and the three
// templates at templateBase + ".mtl", ".pro", ".csv" exist. The message of the first failure.
WriteFailure CheckStart(const std::filesystem::path& pipeTable,
                        const std::filesystem::path& templateBase);

}  // namespace kxpipetool
