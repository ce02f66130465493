// The names of an exchange's files: the kind of a chosen file, the partner of a pair, the targets
// of an export and of an import (single and batch) and the free temporary names. Paths are texts
// as the user or a dialog gave them; "exists" looks through the host's path rules.
#pragma once

#include <string>

namespace kxceq {

struct ExchangeState;

enum class ExchangeFileKind { Dxf = 0, Ceq = 1, Other = 2 };

// The text after the last ".", compared without regard to case.
ExchangeFileKind GetFileKind(const std::wstring& path);
// The path up to and including its last "." followed by ext ("dxf", "ceq", "dwg"); the path and
// "." then ext when it has no ".".
std::wstring WithExtension(const std::wstring& path, const wchar_t* ext);

// The single export's targets from the save dialog's name: a trailing ".dxf" or ".ceq" (exactly
// these small letters) taken off, then ".dxf" and ".ceq".
struct ExportTargets {
    std::wstring dxf;
    std::wstring ceq;
};
ExportTargets SingleExportTargets(const std::wstring& chosen);
// A batch export's targets: the source's folder (or the save folder when the batch saves to one),
// a backslash and the base of the source's file name, then ".dxf" and ".ceq".
ExportTargets BatchExportTargets(const ExchangeState& state, const std::wstring& source);
// A batch import's drawing: the folder chosen as above, a backslash and the source's file name up
// to and including its last ".", then "DWG".
std::wstring BatchImportTarget(const ExchangeState& state, const std::wstring& source);

// The drawing file the host writes for a ".dwg" name: the ".dxf" of the same base beside it (our
// host writes no DWG); other names as they are.
std::wstring WrittenDrawingName(const std::wstring& drawing);

// Whether a file of that name exists (the host's path rules, caseless components).
bool ExchangeFileExists(const std::wstring& path);

}  // namespace kxceq
