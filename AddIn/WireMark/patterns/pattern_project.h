// Pattern projects: INI files "<system>\配線特記プロジェクト\<name>.prj" holding the project's
// name, dates and patterns, read into and written from the process-wide pattern list, and the
// memory of the last project in section 配線条数 of KxConfig.ini. Main thread only.
#pragma once

#include "kxcomn/data/wire_linetypes.h"

#include <string>

namespace wiremark {

// "<systemFolder>\配線特記プロジェクト\<name>.prj".
std::wstring ProjectFilePath(const std::wstring& systemFolder, const std::wstring& name);

// The first entry whose title equals text ignoring case, else the first whose name does; -1 when
// neither.
int LinetypeByTitle(const kxcomn::WireLinetypes& table, const std::wstring& text);

// Reads the project of the system folder into a fresh pattern list (rows' linetypes looked up in
// the add-in's linetype table): -1 when its file does not exist (nothing changes), else the
// number of patterns read; -1 also for a name that is no project name (IsProjectName). Pattern keys end at the first missing number, rows at the first
// missing size key, at most 100; the last pattern read is current.
int LoadProject(const std::wstring& name);

// Writes the pattern list as project name: into "PrjTemp.prj" of the project folder first, then
// one rename over the target. Saving as new writes an empty UPDATEDATE and asks before it replaces
// a project of that name. 1 saved; 0 the user declined (the temporary file is removed); -1 failed,
// with the system's error code shown, the temporary file kept when only the replacement failed.
// Callers compact and validate first.
int SaveProject(const std::wstring& name, bool asNew);

// The last project and its current pattern in section 配線条数 of KxConfig.ini (keys PROJECT and
// PATTERN); a null pattern leaves its key as it is. False when the file cannot be written.
bool RememberProject(const std::wstring& project, const std::wstring* pattern);
// Key PATTERN alone (a pattern chosen in the palette's list or created there).
bool RememberPattern(const std::wstring& pattern);
std::wstring RememberedProject();
std::wstring RememberedPattern();

}  // namespace wiremark
