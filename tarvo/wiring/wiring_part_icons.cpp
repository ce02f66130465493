/*
 * Lists the part drawings of a folder and shows them as pictures in an icon combo box, a list
 * control or on a button. Both fill functions take their entries from ListPartEntries, where an
 * optional sort file in the folder decides which drawings appear and in what order. They draw a
 * preview of each entry and keep the entry's path at the same position as its row, so that a
 * chosen row leads back to its part. Problems in the sort file are reported as warnings and do not
 * stop the filling.
 */
#include "tarvo/wiring/wiring_part_icons.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/flex_part_list.h"
#include "tarvo/common/routines/listed_order.h"
#include "tarvo/common/routines/path_components.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/part_previews.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/ui/foo_button.h"
#include "kxcomn/ui/icon_combo_box.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/ui/dib.h"
#include "host/ui/image_list.h"

#include <filesystem>
#include <system_error>
#include <unordered_set>

namespace tarvo::wiring {
namespace {

// Lies among the drawings and is met by the "*.*" search too; the extension test keeps it out of
// the entries.
constexpr wchar_t kPartOrderFile[] = L"ソート順定義.csv";
constexpr int kPartIconPx = 32;
constexpr int kPartPictureMode = 0;

bool IsWiringPartDrawing(const std::wstring& name)
{
    const host::PathParts parts = host::SplitPath(name);
    return host::EqualCaseless(parts.extension, L".dxf") ||
           host::EqualCaseless(parts.extension, L".kxf");
}

}  // namespace

// The folder must end with a backslash, because file names are appended to it directly.
std::vector<PartEntry> ListPartEntries(const std::wstring& folder)
{
    std::vector<PartEntry> drawings;
    for (const std::wstring& file : host::ListFiles(folder, L"*.*"))
        if (IsWiringPartDrawing(file))
            drawings.push_back({kxcomn::PartDrawingNamesOf(folder + file).name, folder + file,
                                folder + file});
    const std::wstring order = folder + kPartOrderFile;
    if (!host::PathExists(order))
        return drawings;
    // A sort file there that cannot be read its reader has said.
    const auto rows = kxcomn::ReadNumberedTable(order, 0, L'|');
    // With an unreadable sort file the drawings stay in folder order, as they do without one.
    if (!rows)
        return drawings;
    // The line number is kept only for the warnings, so that they point at the row naming the
    // part.
    struct Listed {
        std::wstring name;
        int line = 0;
    };
    std::vector<Listed> listed;
    for (const kxcomn::NumberedRow& row : *rows)
        for (const std::wstring& name : row.fields) {
            if (name.empty())
                continue;
            // A name becomes a drawing's path: one leading out of the folder names no part.
            if (!IsSafePathComponent(name)) {
                kxcomn::WarnDataOnce(host::Format(L"%s:%d: \"%s\" is no part of its folder; the "
                                                  L"name is passed over",
                                                  order, row.line, name));
                continue;
            }
            listed.push_back({name, row.line});
        }
    // A sort file without one usable name would otherwise empty the list.
    if (listed.empty()) {
        kxcomn::WarnDataOnce(order + L": names no part; the folder's drawings are listed in "
                                     L"their folder order");
        return drawings;
    }
    std::vector<std::wstring> names;
    for (const Listed& entry : listed)
        names.push_back(entry.name);
    std::vector<PartEntry> ordered;
    for (const std::size_t i : IndexesInListedOrder(names, drawings,
                                                    [](const PartEntry& e) { return e.name; })) {
        const PartEntry& drawing = drawings[i];
        // With a sort file the path is built from the part name: part A gets folder + "A.dxf",
        // while its picture still comes from the drawing file found. Without a sort file both are
        // the file found.
        ordered.push_back({drawing.name, drawing.drawing, folder + drawing.name + L".dxf"});
    }
    // A listed part whose drawing is missing or no file is said with the line naming it: the
    // list goes without it.
    if (ordered.size() < names.size()) {
        std::unordered_set<std::wstring> found;
        for (const PartEntry& entry : ordered)
            found.insert(entry.name);
        for (const Listed& entry : listed) {
            if (found.contains(entry.name))
                continue;
            const std::wstring drawing = folder + entry.name + L"-01.dxf";
            std::error_code error;
            // The link itself is examined, not its target, so a link leading nowhere counts as
            // there and is reported as unreadable. The error argument keeps a failed query from
            // throwing; it then reads as not found.
            const bool there = std::filesystem::exists(
                std::filesystem::symlink_status(host::PathArg(drawing).Resolve(), error));
            kxcomn::WarnDataOnce(host::Format(L"%s:%d: \"%s\": its drawing %s: %s; the part is "
                                              L"not listed",
                                              order, entry.line, entry.name, drawing,
                                              there ? L"is no readable file" : L"not found"));
        }
    }
    return ordered;
}

// The early returns leave paths and the combo box as they were. Later paths is cleared, but icons
// is only added to, so handles from an earlier fill stay in it.
bool FillPartIconCombo(CIconComboBox& combo, const std::wstring& folderBelowParts,
                       host::StringList& paths, std::vector<std::uintptr_t>& icons)
{
    const std::wstring parts = ReadSetting(L"環境設定", L"標準部品");
    if (parts.empty())
        return false;
    const std::wstring folder = JoinPath(parts, folderBelowParts);
    const std::vector<PartEntry> entries = ListPartEntries(folder);
    if (entries.empty())
        return false;
    host::ImageList images;
    (void)images.Create(kPartIconPx, kPartIconPx, host::image_list::kColor24 | host::image_list::kMask);
    paths.clear();
    for (const PartEntry& entry : entries) {
        host::DeviceBitmap bitmap;
        KxComn_CreateImageBitMap(bitmap, entry.drawing.c_str(), host::WindowHandle{},
                                 {0, 0, kPartIconPx, kPartIconPx}, kPartPictureMode);
        const int index = images.Add(bitmap.image, host::Rgb{255, 255, 255});
        // A picture that cannot be added drops the whole entry, so paths keeps step with the rows
        // added here. If every picture fails, the result is false.
        if (index < 0)
            continue;
        icons.push_back(images.ExtractIcon(index));
        (void)combo.AddIcon(icons.back(), entry.name);
        paths.push_back(entry.path);
    }
    return !paths.empty();
}

bool FillPartIconList(CMyListCtrl& list, const std::wstring& folder, bool belowParts)
{
    std::wstring path = folder;
    if (belowParts) {
        const std::wstring parts = ReadSetting(L"環境設定", L"標準部品");
        if (parts.empty())
            return false;
        path = JoinPath(parts, folder);
    }
    // ListPartEntries needs the ending backslash: "C:\P" would otherwise turn A.dxf into
    // "C:\PA.dxf".
    if (!path.empty() && path.back() != L'\\')
        path += L'\\';
    const std::vector<PartEntry> entries = ListPartEntries(path);
    if (entries.empty())
        return false;
    // The three lists share one index per row. Unlike in the combo box, an entry is kept whatever
    // its picture turned out to be.
    host::StringList names;
    host::StringList paths;
    std::vector<host::DeviceBitmap> pictures;
    for (const PartEntry& entry : entries) {
        host::DeviceBitmap bitmap;
        KxComn_CreateImageBitMap(bitmap, entry.drawing.c_str(), list.Handle(),
                                 {0, 0, kPartIconPx, kPartIconPx}, kPartPictureMode);
        names.push_back(entry.name);
        paths.push_back(entry.path);
        pictures.push_back(std::move(bitmap));
    }
    list.SetRows(std::move(names), std::move(paths), std::move(pictures), {});
    return true;
}

void ShowCastInPicture(CFooButton& button, host::WindowHandle owner, const std::wstring& table)
{
    constexpr int kPicturePx = 16;
    const host::PathParts parts = host::SplitPath(table);
    // For a table "C:\P\A.csv" this is "C:\P\A-01.dxf", beside the table.
    const std::wstring drawing = parts.drive + parts.folder + parts.baseName + L"-01.dxf";
    host::DeviceBitmap picture;
    KxComn_CreateImageBitMap(picture, drawing.c_str(), owner, {0, 0, kPicturePx, kPicturePx}, 0);
    button.setBitmap(picture.image, host::Rgb{255, 255, 255});
}

}  // namespace tarvo::wiring
