// Removing a folder tree, as the parts and project commands do with their work folders.
#pragma once

#include <filesystem>

// 1 when the path does not exist. Otherwise deletes every file below it and removes every
// sub-folder the same way, stopping with 0 at the first sub-folder that cannot be removed; then
// removes the folder itself: non-zero on success, 0 when it stays. A symbolic link is removed
// as a link and never followed, so nothing outside the tree is touched.
int KxceComn_DeleteFolder(const std::filesystem::path& folder);
