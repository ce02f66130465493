// The shell namespace stand-in: item-id lists as paths below the host root's drive folders,
// folder binding, enumeration, attributes, names, ordering and the small system icons.
#include "host/ui/shell_folders.h"

#include "host/base/current_folder.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/canvas.h"
#include "host/ui/image_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr std::wstring_view kDriveFolderPrefix = L"drive-";

bool IsDriveId(std::wstring_view id)
{
    return id.size() == 2 && id[1] == L':' &&
           ((id[0] >= L'A' && id[0] <= L'Z') || (id[0] >= L'a' && id[0] <= L'z'));
}

// The drive id of a folder of the host root ("drive-d" gives "D:"); empty for other names.
std::wstring DriveIdOfFolder(const std::wstring& name)
{
    if (name.size() != kDriveFolderPrefix.size() + 1 || !name.starts_with(kDriveFolderPrefix))
        return {};
    std::wstring id = ToUpperAscii(name.substr(kDriveFolderPrefix.size())) + L":";
    return IsDriveId(id) ? id : std::wstring();
}

// The real path an absolute list names: from a drive, or from the current folder for a list
// that starts with another id (a relative path's folders; from the start folder when only that
// holds its first id, RelativePathBase); empty for the desktop.
fs::path RealPathOf(const ShellIdList& absolute)
{
    const auto& ids = absolute.Ids();
    if (ids.empty())
        return {};
    const bool drive = IsDriveId(ids.front());
    fs::path path = drive ? HostRoot() / ToPath(std::wstring(kDriveFolderPrefix) +
                                                ToLowerAscii(ids.front().substr(0, 1)))
                          : RelativePathBase(ToPath(ids.front()));
    if (path.empty())
        return {};
    for (std::size_t i = drive ? 1 : 0; i < ids.size(); ++i)
        path /= ToPath(ids[i]);
    return path;
}

bool IsHiddenName(std::wstring_view name)
{
    return !name.empty() && name.front() == L'.';
}

struct Entry {
    std::wstring id;
    bool folder = false;
};

// The entries of the folder an absolute list names, in caseless name order; nullopt when it is
// no folder.
std::optional<std::vector<Entry>> EntriesOf(const ShellIdList& folder)
{
    std::vector<Entry> entries;
    std::error_code ec;
    // An entry whose kind cannot be told (a link that leads nowhere) is a file: it must not
    // take the folder's other entries with it.
    std::error_code kindError;
    if (folder.IsEmpty()) {
        for (const auto& e : fs::directory_iterator(HostRoot(), ec)) {
            const std::wstring id = DriveIdOfFolder(PathToText(e.path().filename()));
            if (!id.empty() && e.is_directory(kindError))
                entries.push_back({id, true});
        }
    } else {
        const fs::path real = RealPathOf(folder);
        if (real.empty() || !fs::is_directory(real, ec))
            return std::nullopt;
        for (const auto& e : fs::directory_iterator(real, ec))
            entries.push_back({PathToText(e.path().filename()), e.is_directory(kindError)});
    }
    if (ec)
        return std::nullopt;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int caseless = CompareCaseless(a.id, b.id);
        return caseless != 0 ? caseless < 0 : a.id < b.id;
    });
    return entries;
}

// The entry of folder whose id matches id ignoring case; nullopt when none.
std::optional<Entry> FindEntry(const ShellIdList& folder, std::wstring_view id)
{
    const auto entries = EntriesOf(folder);
    if (!entries)
        return std::nullopt;
    for (const Entry& e : *entries) {
        if (e.id == id)
            return e;
    }
    for (const Entry& e : *entries) {
        if (EqualCaseless(e.id, id))
            return e;
    }
    return std::nullopt;
}

// The folder of the current folder (or of the start folder, RelativePathBase) whose name
// matches id ignoring case; nullopt when none.
std::optional<Entry> RelativeStart(std::wstring_view id)
{
    const fs::path current = RelativePathBase(ToPath(id));
    std::error_code ec;
    if (current.empty())
        return std::nullopt;
    std::optional<Entry> caseless;
    for (const auto& e : fs::directory_iterator(current, ec)) {
        const std::wstring name = PathToText(e.path().filename());
        if (!e.is_directory(ec) || !EqualCaseless(name, id))
            continue;
        if (name == id)
            return Entry{name, true};
        if (!caseless)
            caseless = Entry{name, true};
    }
    return caseless;
}

enum class ItemKind { None, Folder, File };

ItemKind KindOf(const ShellIdList& absolute)
{
    if (absolute.IsEmpty())
        return ItemKind::Folder;  // the desktop
    const fs::path real = RealPathOf(absolute);
    std::error_code ec;
    if (real.empty() || !fs::exists(real, ec))
        return ItemKind::None;
    return fs::is_directory(real, ec) ? ItemKind::Folder : ItemKind::File;
}

// The small icons, drawn once: a closed folder, an open folder and a sheet of paper.
ImageList MakeSmallIcons()
{
    constexpr Rgb kMask{255, 0, 255};
    constexpr Rgb kOutline{128, 96, 0};
    constexpr Rgb kFolderFace{248, 208, 96};
    constexpr Rgb kFolderInside{224, 176, 64};
    constexpr Rgb kPaperEdge{96, 96, 96};
    Canvas strip(48, 16, kMask);
    strip.Use(Pen{kPenSolid, 1, kOutline});
    // Closed folder: a tab above a box.
    strip.Use(SolidBrush(kFolderFace));
    const PointPx closed[] = {{1, 4}, {6, 4}, {7, 3}, {1, 3}};
    strip.DrawPolygon(closed);
    strip.DrawRect({1, 4, 15, 14});
    // Open folder: the back of the box, and its front tipped forward.
    const int open = 16;
    strip.Use(SolidBrush(kFolderInside));
    strip.DrawRect({open + 1, 3, open + 13, 14});
    strip.Use(SolidBrush(kFolderFace));
    const PointPx front[] = {{open + 1, 13}, {open + 4, 7}, {open + 15, 7}, {open + 12, 13}};
    strip.DrawPolygon(front);
    // File: a white sheet with a folded corner.
    const int file = 32;
    strip.Use(Pen{kPenSolid, 1, kPaperEdge});
    strip.Use(SolidBrush(Rgb{255, 255, 255}));
    const PointPx sheet[] = {
        {file + 3, 1}, {file + 10, 1}, {file + 13, 4}, {file + 13, 15}, {file + 3, 15}};
    strip.DrawPolygon(sheet);
    strip.DrawLine({file + 10, 1}, {file + 10, 4});
    strip.DrawLine({file + 10, 4}, {file + 13, 4});
    ImageList icons;
    icons.Create(16, 16, image_list::kMask | image_list::kColor32);
    icons.Add(strip.RenderToBitmap(), kMask);
    return icons;
}

}  // namespace

ShellIdList ShellIdList::Last() const
{
    if (m_ids.empty())
        return {};
    return ShellIdList({m_ids.back()});
}

ShellIdList JoinIdLists(const ShellIdList& first, const ShellIdList& second)
{
    std::vector<std::wstring> ids = first.Ids();
    ids.insert(ids.end(), second.Ids().begin(), second.Ids().end());
    return ShellIdList(std::move(ids));
}

std::shared_ptr<ShellFolder> ShellFolder::Desktop()
{
    return std::make_shared<ShellFolder>(ShellIdList());
}

std::optional<ShellIdList> ShellFolder::ParseDisplayName(std::wstring_view name) const
{
    std::wstring text(name);
    std::replace(text.begin(), text.end(), L'/', L'\\');
    const StringList parts = Split(text, L"\\", /*keepEmpty=*/false);
    ShellIdList reached = m_absolute;
    ShellIdList relative;
    for (const std::wstring& part : parts) {
        if (part == L"." || part == L"..")
            return std::nullopt;
        auto entry = FindEntry(reached, part);
        // A relative path starts at a folder of the current folder, which the desktop does not
        // list.
        if (!entry && reached.IsEmpty() && !IsDriveId(part))
            entry = RelativeStart(part);
        if (!entry)
            return std::nullopt;
        const ShellIdList step({entry->id});
        reached = JoinIdLists(reached, step);
        relative = JoinIdLists(relative, step);
    }
    return relative;
}

std::shared_ptr<ShellFolder> ShellFolder::BindToFolder(const ShellIdList& relative) const
{
    ShellIdList absolute = JoinIdLists(m_absolute, relative);
    if (KindOf(absolute) != ItemKind::Folder)
        return nullptr;
    return std::make_shared<ShellFolder>(std::move(absolute));
}

std::optional<std::vector<ShellIdList>> ShellFolder::Enumerate(unsigned flags) const
{
    const auto entries = EntriesOf(m_absolute);
    if (!entries)
        return std::nullopt;
    std::vector<ShellIdList> items;
    for (const Entry& e : *entries) {
        if (IsHiddenName(e.id) && (flags & shell_enum::kIncludeHidden) == 0)
            continue;
        if ((flags & (e.folder ? shell_enum::kFolders : shell_enum::kNonFolders)) != 0)
            items.push_back(ShellIdList({e.id}));
    }
    return items;
}

unsigned ShellFolder::Attributes(const ShellIdList& relative, unsigned asked) const
{
    const ShellIdList absolute = JoinIdLists(m_absolute, relative);
    const ItemKind kind = KindOf(absolute);
    if (kind == ItemKind::None)
        return 0;
    unsigned has = 0;
    if (!absolute.IsEmpty())
        has |= shell_attr::kFileSystem;
    if (!absolute.IsEmpty() && IsHiddenName(absolute.Ids().back()))
        has |= shell_attr::kHidden;
    if (kind == ItemKind::Folder) {
        has |= shell_attr::kFolder;
        if ((asked & shell_attr::kHasSubfolder) != 0) {
            const auto entries = EntriesOf(absolute);
            if (entries && std::any_of(entries->begin(), entries->end(),
                                       [](const Entry& e) { return e.folder; }))
                has |= shell_attr::kHasSubfolder;
        }
    }
    return has & asked;
}

std::optional<std::wstring> ShellFolder::DisplayName(const ShellIdList& relative,
                                                     unsigned kind) const
{
    const ShellIdList absolute = JoinIdLists(m_absolute, relative);
    if (KindOf(absolute) == ItemKind::None)
        return std::nullopt;
    if (absolute.IsEmpty())
        return (kind & shell_name::kForParsing) != 0 ? std::wstring() : std::wstring(L"Desktop");
    if ((kind & shell_name::kForParsing) == 0)
        return absolute.Ids().back();
    std::wstring path = absolute.Ids().front() + L"\\";
    for (int i = 1; i < absolute.Count(); ++i)
        path += (i > 1 ? L"\\" : L"") + absolute.Ids()[static_cast<std::size_t>(i)];
    return path;
}

std::optional<int> ShellFolder::CompareIds(int column, const ShellIdList& first,
                                           const ShellIdList& second) const
{
    if (column != 0)
        return std::nullopt;
    const ItemKind firstKind = KindOf(JoinIdLists(m_absolute, first));
    const ItemKind secondKind = KindOf(JoinIdLists(m_absolute, second));
    if (firstKind == ItemKind::None || secondKind == ItemKind::None)
        return std::nullopt;
    if (first.Count() == 1 && second.Count() == 1 && firstKind != secondKind)
        return firstKind == ItemKind::Folder ? -1 : 1;
    const std::size_t common = std::min(first.Ids().size(), second.Ids().size());
    for (std::size_t i = 0; i < common; ++i) {
        if (const int order = CompareCaseless(first.Ids()[i], second.Ids()[i]); order != 0)
            return order < 0 ? -1 : 1;
    }
    if (first.Count() != second.Count())
        return first.Count() < second.Count() ? -1 : 1;
    return 0;
}

int ShellSmallIconIndex(const ShellIdList& absolute, bool open)
{
    switch (KindOf(absolute)) {
        case ItemKind::Folder:
            return open ? shell_icon::kOpenFolder : shell_icon::kFolder;
        case ItemKind::File:
            return shell_icon::kFile;
        default:
            return -1;
    }
}

const ImageList* ShellSmallIconList(std::wstring_view path)
{
    if (!FindCaseless(path))
        return nullptr;
    static const ImageList icons = MakeSmallIcons();  // drawn on first use, never changed
    return &icons;
}

}  // namespace host
