// The projects of a project folder as the project lists show them (a name runs to the file
// name's last "."), and the customer build's copy of a pattern project.
#pragma once

#include "AddIn/WireBundle/common/files/trunk_project.h"

#include "host/base/text.h"

#include <filesystem>
#include <string>

namespace wirebundle {

// The names of the folder's files ending extension (".pr2", ".tpr"), in name order; none for a
// missing folder.
host::StringList ProjectNames(const std::filesystem::path& folder, std::wstring_view extension);

// Copies project from to a new project to in the pattern project folder, never over an existing
// file (one made after the caller's check included), keeping the creation date and emptying the
// update date. The error "プロジェクトのコピーに失敗しました(コード = %d)" on failure.
ProjectOutcome CopyPatternProject(const std::filesystem::path& folder, const std::wstring& from,
                                  const std::wstring& to);

}  // namespace wirebundle
