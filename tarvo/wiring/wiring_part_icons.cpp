#include "tarvo/wiring/wiring_part_icons.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/flex_part_list.h"
#include "tarvo/common/routines/listed_order.h"

#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/part_previews.h"
#include "kxcomn/ui/foo_button.h"
#include "kxcomn/ui/icon_combo_box.h"

#include "host/base/paths.h"
#include "host/ui/dib.h"
#include "host/ui/image_list.h"

namespace tarvo::wiring {
namespace {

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
    std::vector<PartEntry> ordered;
    for (const std::size_t i : IndexesInListedOrder(ReadAllFields(order), drawings,
                                                    [](const PartEntry& e) { return e.name; })) {
        const PartEntry& drawing = drawings[i];
        ordered.push_back({drawing.name, drawing.drawing, folder + drawing.name + L".dxf"});
    }
    return ordered;
}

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
    if (!path.empty() && path.back() != L'\\')
        path += L'\\';
    const std::vector<PartEntry> entries = ListPartEntries(path);
    if (entries.empty())
        return false;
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
    const std::wstring drawing = parts.drive + parts.folder + parts.baseName + L"-01.dxf";
    host::DeviceBitmap picture;
    KxComn_CreateImageBitMap(picture, drawing.c_str(), owner, {0, 0, kPicturePx, kPicturePx}, 0);
    button.setBitmap(picture.image, host::Rgb{255, 255, 255});
}

}  // namespace tarvo::wiring
