// The names in a folder, for caseless look-ups of paths (paths.cpp): listed once and kept while
// the folder's stamp (device, inode, modification time) stays the same and is old enough to
// tell every later change (FileStampSettleTime), so that a path looked up again and again (a
// part drawing for each fitting of a run) costs one stat of its folder instead of a listing.
// Adding, removing or renaming an entry changes its folder's time. A folder changed within the
// settle time (one being written into) is watched where the system reports its changes
// (detail/folder_watches.h) and its listing kept up to date from them, so that a look-up per new
// file costs no listing either; elsewhere it is read on every call. Main thread only, like the
// paths it serves.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace host::detail {

// The entry of folder (the current folder when empty) whose name equals name caselessly; the
// exactly smallest one when several differ only in case. nullopt when none or no listing.
std::optional<std::filesystem::path> FolderEntryCaseless(const std::filesystem::path& folder,
                                                         std::wstring_view name);
// Forgets every listing (the paths' reset).
void ForgetFolderListings();

}  // namespace host::detail
