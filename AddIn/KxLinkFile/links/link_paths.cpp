/*
 * Splits Windows paths into a root and folder names and does its arithmetic on those parts.
 * MakeRelativePath drops the folders two paths share and climbs from the rest with "..";
 * MakeAbsolutePath reverses this by joining the parts and resolving the dots. WindowsFormOf brings
 * a host path into the form the others expect, and IsOnDrawingDrive compares the leading text
 * alone. Apart from WindowsFormOf, the functions work on text without asking the file system.
 */
#include "AddIn/KxLinkFile/links/link_paths.h"

#include "host/base/current_folder.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <filesystem>
#include <vector>

namespace kxlinkfile {

namespace {

// "C:\P\doc" splits into the root "C:" and the folders P and doc. The root carries no trailing
// backslash, so the joining code puts one before each part.
struct SplitPath {
    std::wstring root;                  // "C:" or "\\server\share"; empty for a relative path
    std::vector<std::wstring> folders;  // the components after the root, empty ones dropped
};

std::vector<std::wstring> Components(std::wstring_view text)
{
    std::vector<std::wstring> parts;
    // Dropping empty parts makes doubled and trailing backslashes harmless: "P\\doc\" gives P and
    // doc.
    for (std::wstring& part : host::Split(text, L"\\"))
        if (!part.empty())
            parts.push_back(std::move(part));
    return parts;
}

SplitPath Split(std::wstring path)
{
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    SplitPath split;
    if (path.size() >= 2 && path[1] == L':') {
        split.root = path.substr(0, 2);
        split.folders = Components(std::wstring_view(path).substr(2));
    } else if (path.rfind(L"\\\\", 0) == 0) {
        std::vector<std::wstring> parts = Components(path);
        // Server and share together form the root: "\\server\share\a\b" gives "\\server\share"
        // with the folders a and b. A path that names just a server has that server alone as its
        // root.
        const std::size_t shareParts = parts.size() < 2 ? parts.size() : 2;
        split.root = L"\\";
        for (std::size_t i = 0; i < shareParts; ++i)
            split.root += L"\\" + parts[i];
        split.folders.assign(parts.begin() + static_cast<std::ptrdiff_t>(shareParts), parts.end());
    } else {
        if (!path.empty() && path.front() == L'\\')
            split.root = L"\\";  // rooted without a drive: a real path of this machine
        split.folders = Components(path);
    }
    return split;
}

std::wstring Join(const std::vector<std::wstring>& parts, std::size_t from)
{
    std::wstring joined;
    for (std::size_t i = from; i < parts.size(); ++i)
        joined += (joined.empty() ? L"" : L"\\") + parts[i];
    return joined;
}

// The components with "." dropped and ".." taking back the one before; none when ".." climbs
// above the root.
std::optional<std::vector<std::wstring>> Resolved(const std::vector<std::wstring>& parts)
{
    // Works as a stack: P, "..", Q, b.txt leaves Q, b.txt. A leading ".." finds the stack empty
    // and fails the whole path.
    std::vector<std::wstring> out;
    for (const std::wstring& part : parts) {
        if (part == L".")
            continue;
        if (part == L"..") {
            if (out.empty())
                return std::nullopt;
            out.pop_back();
            continue;
        }
        out.push_back(part);
    }
    return out;
}

}  // namespace

std::optional<std::wstring> MakeRelativePath(const std::wstring& folder, const std::wstring& file)
{
    const SplitPath from = Split(folder);
    const SplitPath to = Split(file);
    // A folder without a root gives no fixed point to measure from, so it is refused like a
    // different drive.
    if (from.root.empty() || !host::EqualCaseless(from.root, to.root))
        return std::nullopt;
    // Counts the leading folders both paths share. From "C:\P\Q" to "C:\P\R\b.txt" that is 1, so
    // one ".." is needed for Q and "R\b.txt" remains.
    std::size_t common = 0;
    while (common < from.folders.size() && common < to.folders.size() &&
           host::EqualCaseless(from.folders[common], to.folders[common]))
        ++common;
    std::wstring relative;
    for (std::size_t i = common; i < from.folders.size(); ++i)
        relative += relative.empty() ? L".." : L"\\..";
    const std::wstring rest = Join(to.folders, common);
    if (relative.empty())
        relative = L"\\" + rest;  // beside or below the folder: the shell's form
    else if (!rest.empty())
        relative += L"\\" + rest;
    // Applies when no ".." was needed; "\doc\a.pdf" would otherwise be read back by
    // MakeAbsolutePath as starting at the root instead of the folder.
    if (relative.rfind(L'\\', 0) == 0)
        relative = L"." + relative;
    return relative;
}

std::wstring MakeAbsolutePath(const std::wstring& folder, const std::wstring& relative)
{
    if (folder.empty())
        return {};
    const SplitPath base = Split(folder.back() == L':' ? folder + L"\\" : folder);
    const SplitPath link = Split(relative);
    std::wstring root = base.root;
    std::vector<std::wstring> parts;
    // Three cases: a link with its own drive or share ignores the folder, one that begins with a
    // single backslash keeps the folder's root alone, and any other is appended to the folder's
    // parts.
    if (!link.root.empty() && link.root != L"\\") {
        root = link.root;  // a full path of its own
        parts = link.folders;
    } else if (!link.root.empty() || (!relative.empty() && relative.front() == L'/')) {
        parts = link.folders;  // from the folder's root
    } else {
        // Folder "C:\P" with "..\Q\b.txt" gives P, "..", Q, b.txt, which resolves to "C:\Q\b.txt".
        parts = base.folders;
        parts.insert(parts.end(), link.folders.begin(), link.folders.end());
    }
    const auto resolved = Resolved(parts);
    if (!resolved)
        return {};
    // Each part brings its own backslash, so a root of "\" is emptied first; kept, it would make
    // the result begin with two and read as a share.
    std::wstring full = root == L"\\" ? std::wstring() : root;
    for (const std::wstring& part : *resolved)
        full += L"\\" + part;
    // With no parts left the bare root needs its backslash: "C:" becomes "C:\".
    return resolved->empty() ? full + L"\\" : full;
}

std::wstring WindowsFormOf(const std::wstring& path)
{
    if (path.empty() || (path.size() >= 2 && path[1] == L':') || path.rfind(L"\\\\", 0) == 0)
        return path;
    const std::filesystem::path real = std::filesystem::absolute(host::PathArg(path).Resolve());
    if (const auto drive = host::WindowsPathOf(real))
        return *drive;
    std::wstring text = host::PathToText(real.lexically_normal());
    for (wchar_t& c : text)
        if (c == L'/')
            c = L'\\';
    return text;
}

bool IsOnDrawingDrive(const std::wstring& file, const std::wstring& drawing)
{
    // "C:\P\a.dwg" and "C:\Q\b.pdf" agree in "C:\", while "c:\" would not match. A text without a
    // backslash has no drive to compare and gives false.
    const std::size_t fileSlash = file.find(L'\\');
    const std::size_t drawingSlash = drawing.find(L'\\');
    if (fileSlash == std::wstring::npos || drawingSlash == std::wstring::npos)
        return false;
    return file.compare(0, fileSlash + 1, drawing, 0, drawingSlash + 1) == 0;
}

}  // namespace kxlinkfile
