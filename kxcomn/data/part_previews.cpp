// Part preview images: the folder scan, the off-screen canvas each drawing is drawn on and the
// packing of the result.
#include "kxcomn/data/part_previews.h"

#include "kxcomn/data/dxf/part_drawing.h"

#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/ui/canvas.h"
#include "host/ui/dib.h"
#include "host/ui/image_list.h"
#include "host/ui/window_handle.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>

namespace {

bool IsPartDrawing(const std::filesystem::path& file)
{
    // Through UTF-8: the path's own wide conversion follows the locale, and throws on a name
    // it does not know.
    const std::wstring ext = host::PathToText(file.extension());
    return host::EqualCaseless(ext, L".dxf") || host::EqualCaseless(ext, L".kxf");
}

// The folder as given with a separator at its end: "\" unless it already ends with one of "\" or
// "/", or is written with "/" only.
std::wstring FolderWithSeparator(const std::wstring& folder)
{
    if (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/'))
        return folder;
    const bool slashes =
        folder.find(L'/') != std::wstring::npos && folder.find(L'\\') == std::wstring::npos;
    return folder + (slashes ? L'/' : L'\\');
}

// The part drawings of the folder, as full paths in the listing's order.
host::StringList PartDrawingsIn(const std::wstring& folder)
{
    host::StringList found;
    const std::wstring prefix = FolderWithSeparator(folder);
    std::error_code error;
    const std::filesystem::path dir = host::NormalizePath(prefix);
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_directory(error) || !IsPartDrawing(it->path()))
            continue;
        found.push_back(prefix + host::PathToText(it->path().filename()));
    }
    return found;
}

}  // namespace

extern "C" {

int KxComn_CreateDxfImage(host::WindowHandle /*window*/, const wchar_t* folder,
                          host::ImageList& images, host::StringList* paths, unsigned flags,
                          std::uint32_t maskColour, host::RectPx rect, int displayMode) noexcept
{
    if (folder == nullptr)
        return 0;
    return host::Guarded(0, [&] {
        const host::StringList drawings = PartDrawingsIn(folder);
        if (drawings.empty())
            return 0;
        if (!images.Create(rect.Width(), rect.Height(), flags))
            return 0;
        for (const std::wstring& path : drawings) {
            const host::DeviceBitmap bitmap = kxcomn::PartPreview(path, rect, displayMode);
            images.Add(bitmap.image, host::RgbFromValue(maskColour));
        }
        if (paths != nullptr)
            *paths = drawings;
        return 1;
    });
}

void KxComn_CreateImageBitMap(host::DeviceBitmap& bitmap, const wchar_t* path,
                              host::WindowHandle /*window*/, host::RectPx rect,
                              int displayMode) noexcept
{
    host::Guarded(0, [&] {
        bitmap = kxcomn::PartPreview(path != nullptr ? path : L"", rect, displayMode);
        return 0;
    });
}

int KxComn_toDIB(host::DeviceBitmap& bitmap, host::Canvas* canvas, host::RectPx rect) noexcept
{
    if (canvas == nullptr)
        return 0;
    return host::Guarded(0, [&] {
        bitmap = kxcomn::CanvasBitmap(*canvas, rect);
        return kxcomn::PackedDib(bitmap, host::dib_compression::kRgb, nullptr) ? 1 : 0;
    });
}

void* KxComn_DDBToDIB(const host::DeviceBitmap& bitmap, unsigned compression,
                      const std::vector<host::Rgb>* palette) noexcept
{
    return host::Guarded(static_cast<void*>(nullptr), [&]() -> void* {
        const auto packed = kxcomn::PackedDib(bitmap, compression, palette);
        if (!packed)
            return nullptr;
        void* block = host::AllocateMemoryBlock(packed->size());
        if (block != nullptr)
            std::memcpy(block, packed->data(), packed->size());
        return block;
    });
}

}  // extern "C"

host::DeviceBitmap kxcomn::PartPreview(std::wstring_view path, host::RectPx rect, int displayMode)
{
    host::Canvas memory(rect.Width(), rect.Height(), host::classic_color::kWindow);
    memory.FillSolid(rect, host::classic_color::kWindow);
    if (!path.empty()) {
        CAcadDxf drawing(std::wstring(path).c_str(), 0, 0, 0);
        drawing.Draw(rect, &memory, displayMode, 0);
    }
    return CanvasBitmap(memory, rect);
}

host::DeviceBitmap kxcomn::CanvasBitmap(host::Canvas& canvas, host::RectPx rect)
{
    // Our canvases are true-colour devices, never palette devices, so no palette is made.
    host::DeviceBitmap bitmap;
    bitmap.image = canvas.RenderToBitmap().Crop({0, 0, rect.Width(), rect.Height()});
    bitmap.bitsPerPixel = canvas.DeviceCap(host::device_cap::kBitsPerPixel);
    return bitmap;
}

std::optional<std::vector<std::byte>> kxcomn::PackedDib(const host::DeviceBitmap& bitmap,
                                                        unsigned compression,
                                                        const std::vector<host::Rgb>* palette)
{
    if (compression == host::dib_compression::kBitFields)
        return std::nullopt;
    const std::vector<host::Rgb> colours = palette != nullptr ? *palette : host::DefaultPalette();
    auto packed = host::PackDib(bitmap, compression, colours);
    if (!packed)
        return std::nullopt;
    return std::move(*packed);
}
