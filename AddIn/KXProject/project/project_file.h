// The project file: a PROJECT section, then the numbered sections of floors (KIKI), pipes (PIPE),
// wiring (WIRE) and ducts (DUCT), read into rows of texts in the columns of the dialogs' lists and
// saved by rebuilding the whole file: the saved kind from its rows, every other kind copied from
// the file as it was. A save is one atomic replacement (a temporary file beside the project file,
// renamed over it), so the file holds the old or the new content after any failure, and keeps
// its encoding (a new file is CP932, as the platform's profile writer makes it).
#pragma once

#include "AddIn/KXProject/project/project_paths.h"

#include "host/base/status.h"
#include "host/base/text.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class AtomicFile;
}

namespace kxproject {

// The section kinds, numbered as the dialogs pass them.
enum class SectionKind { Floors = 1, Pipes = 2, Wiring = 3, Ducts = 4 };

using ProjectRow = host::StringList;  // one text per list column
using ProjectRows = std::vector<ProjectRow>;

// The number of WIRE sections a wiring save always writes.
inline constexpr int kWiringSections = 10;

// "KIKI", "PIPE", "WIRE", "DUCT".
std::wstring_view SectionPrefix(SectionKind kind);
// The key whose empty or missing value ends a kind's sections.
std::wstring_view LeadKey(SectionKind kind);
// The keys of a kind's rows, in list column and write order, under the variant.
std::vector<std::wstring_view> RowKeys(SectionKind kind, Variant variant);
// The keys a save copies of a kind it does not save, in order (a key missing in the file is
// copied empty).
std::vector<std::wstring_view> CopiedKeys(SectionKind kind, Variant variant);

// The kind's rows of the file, one per section from 001 until the lead key is missing or empty,
// each in the columns of RowKeys with the list's defaults (pipe and duct heights "0" when empty,
// CARDINAL "自階" and COLORNUMBER "255" when missing). A missing or unreadable file gives none.
ProjectRows LoadRows(const std::wstring& file, SectionKind kind, Variant variant);

// The step that puts a finished temporary file in place; the default commits it. Tests give
// another to see a failed replacement.
using ReplaceStep = std::function<host::Status(host::AtomicFile&)>;

// The complete text of the file after a save of kind with rows over the file's present sections.
std::wstring BuildProjectText(const std::wstring& file, SectionKind kind, const ProjectRows& rows,
                              Variant variant);

// Saves the rows of kind into the project file (wiring rows padded with empty sections to
// WIRE-010). For RVM a missing project folder is made first. True when the new file is in
// place; false after showing text 106 with the system's error code, the file as it was.
bool SaveRows(const std::wstring& file, SectionKind kind, const ProjectRows& rows, Variant variant,
              const ReplaceStep& replace = {});

}  // namespace kxproject
