// Windows paths of linked files made relative to the folder of the drawing that holds the link,
// and made whole again against it, by path arithmetic alone (the process's current folder is
// never touched); and the rule that a linked file lies on the drawing's drive.
#pragma once

#include <optional>
#include <string>

namespace kxlinkfile {

// The path of file relative to folder ("C:\P\" to "C:\P\doc\a.pdf" gives ".\doc\a.pdf", to
// "C:\Q\b.txt" gives "..\Q\b.txt"); both are full Windows paths, folder with or without its
// last backslash, compared ignoring case. A result that would begin with "\" gets "." in front.
// None when the two have different roots (another drive or share).
std::optional<std::wstring> MakeRelativePath(const std::wstring& folder, const std::wstring& file);

// The full path of relative taken from folder (the drawing's path without its last backslash;
// a bare drive "C:" is its root): "." and ".." are resolved, and a relative path that is
// itself full, or begins with "\", is taken from its own root. Empty when folder is empty or
// ".." climbs above the root.
std::wstring MakeAbsolutePath(const std::wstring& folder, const std::wstring& relative);

// The Windows form of a path as the host hands it over: a drive or share path as it is; another
// path made full and given its drive path when it lies below a drive folder of the host root,
// else its real path with "\" for "/" (rooted at "\", this machine's own drive).
std::wstring WindowsFormOf(const std::wstring& path);

// Whether file lies on the drive of drawing: their texts up to and including the first
// backslash are equal (case counts).
bool IsOnDrawingDrive(const std::wstring& file, const std::wstring& drawing);

}  // namespace kxlinkfile
