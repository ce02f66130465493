// The pattern projects of the project folder as the project list shows them: name, creation and
// update dates, and the order a column click gives them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wiremark {

struct ProjectEntry {
    std::wstring name;     // the file name cut at its last "."
    std::wstring created;  // CREATEDATE of section PROJECT, as written
    std::wstring updated;  // UPDATEDATE, empty when missing
};

// Every "*.prj" file of "<systemFolder>\配線特記プロジェクト" in the order the folder lists them;
// none when the folder is missing.
std::vector<ProjectEntry> ListProjects(const std::wstring& systemFolder);

// Whether a name can be a project of the folder: not empty, one file-name component (no "\", "/"
// or ".."), and not "PrjTemp", the name of the file a save writes first.
bool IsProjectName(std::wstring_view name);

// Texts compared by their 16-bit code values, a prefix first: <0, 0 or >0.
int CompareCodeUnits(std::wstring_view a, std::wstring_view b);

}  // namespace wiremark
