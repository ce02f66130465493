// The folder browser of the rack commands: the shell's folder dialog titled "フォルダを選択して
// ください", starting at a folder. Main thread only.
#pragma once

#include <cstddef>
#include <string>

namespace tarvo::rack {

inline constexpr int kFolderChosen = 1;
inline constexpr int kFolderCancelled = 2;

// kFolderCancelled on cancel. kFolderChosen on a choice; the chosen path goes into folder only
// when it is shorter than capacity characters, else folder keeps what it held.
int BrowseForFolder(const std::wstring& start, std::wstring& folder, std::size_t capacity);

}  // namespace tarvo::rack
