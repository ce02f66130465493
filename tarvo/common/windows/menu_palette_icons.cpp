// Menu palette icons.
#include "tarvo/common/windows/menu_palette_icons.h"

#include "tarvo/common/windows/context_menus.h"
#include "tarvo/common/settings_access.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <optional>

namespace tarvo {

namespace {

// Turns a menu item's image file into an icon of the requested size. LoadMenuItemIcon resolves the
// name against the menu folder, ReadMenuItemImage decodes the file by its extension, and
// ScaledImage brings the pixels to a square before the icon is created. A file that cannot be used
// travels as an empty optional and ends as kNoIcon.
std::optional<host::Bitmap> ReadMenuItemImage(const std::wstring& path, host::Rgb transparent)
{
    const std::wstring extension = host::ToLowerAscii(host::SplitPath(path).extension);
    if (extension == L".ico") {
        const host::IconHandle icon = host::ExtractIconFromFile(path);
        const host::Bitmap* image = host::IconImage(icon);
        if (image == nullptr)
            return std::nullopt;
        // The pixels are copied out first, because image is only a pointer obtained from the icon
        // destroyed next.
        host::Bitmap copy = *image;
        (void)host::DestroyIcon(icon);
        return copy;
    }
    if (extension == L".bmp") {
        auto image = host::ReadImageFile(path);
        if (!image)
            return std::nullopt;
        for (int y = 0; y < image->Height(); ++y)
            for (int x = 0; x < image->Width(); ++x)
                if (image->ColorAt(x, y) == transparent)
                    image->Set(x, y, {0, 0, 0, 0});
        return std::move(*image);
    }
    return std::nullopt;
}

}  // namespace

host::Bitmap ScaledImage(const host::Bitmap& image, int sizePx)
{
    if (image.IsEmpty() || (image.Width() == sizePx && image.Height() == sizePx))
        return image;
    host::Bitmap scaled(sizePx, sizePx);
    // Integer division rounds down, so the source index stays below the image's size: going from
    // 16 to 24 pixels, x = 23 reads column 23 * 16 / 24 = 15.
    for (int y = 0; y < sizePx; ++y)
        for (int x = 0; x < sizePx; ++x)
            scaled.Set(x, y, image.At(x * image.Width() / sizePx, y * image.Height() / sizePx));
    return scaled;
}

host::IconHandle LoadMenuItemIcon(const std::wstring& file, int sizePx, host::Rgb transparent)
{
    if (file.empty())
        return host::kNoIcon;
    const std::wstring path =
        host::PathToText(host::PathArg(JoinPath(MenuFolder(), file)).Resolve());
    const std::optional<host::Bitmap> image = ReadMenuItemImage(path, transparent);
    return image ? host::CreateIconFromImage(ScaledImage(*image, sizePx)) : host::kNoIcon;
}

}  // namespace tarvo
