/*
 * Joins several image files into one PNG in two passes. The first pass reads every source and adds
 * up the size of the joined picture, so a source that cannot be read ends the work before anything
 * is written. The second pass copies the pixels at a running offset, blended over white, and the
 * gap rule of both passes must agree for the pictures to fit.
 */
#include "host/app/pictures_beside.h"

#include "host/base/paths.h"
#include "host/ui/image.h"

#include <algorithm>

namespace host {
namespace {

std::uint8_t OverWhite(std::uint8_t channel, std::uint8_t alpha)
{
    // Adding 127 rounds to the nearest value: channel 1 at alpha 254 gives 509 / 255, which
    // becomes 2 where plain division would give 1.
    return static_cast<std::uint8_t>((channel * alpha + 255 * (255 - alpha) + 127) / 255);
}

}  // namespace

Result<std::size_t> WritePicturesBeside(const std::vector<std::filesystem::path>& sources,
                                        PictureArrangement arrangement,
                                        const std::filesystem::path& file)
{
    const bool beside = arrangement == PictureArrangement::Beside;
    std::vector<Bitmap> pictures;
    int width = 0, height = 0;
    for (const std::filesystem::path& source : sources) {
        auto picture = ReadImageFile(PathToText(source));
        if (!picture)
            return picture.error();
        // The first picture has no gap before it: widths 100 and 50 side by side make 174.
        const int gap = pictures.empty() ? 0 : kPicturesBesideGapPx;
        width = beside ? width + gap + picture->Width() : std::max(width, picture->Width());
        height = beside ? std::max(height, picture->Height()) : height + gap + picture->Height();
        pictures.push_back(std::move(*picture));
    }
    Bitmap joined(width, height, Rgba{255, 255, 255, 255});
    int at = 0;  // the next picture's left edge (beside) or top edge (stacked)
    for (const Bitmap& picture : pictures) {
        const int left = beside ? at : 0, top = beside ? 0 : at;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                const Rgba p = picture.At(x, y);
                joined.Set(left + x, top + y,
                           Rgba{OverWhite(p.r, p.a), OverWhite(p.g, p.a), OverWhite(p.b, p.a), 255});
            }
        at += (beside ? picture.Width() : picture.Height()) + kPicturesBesideGapPx;
    }
    return WritePngFile(joined, PathToText(file));
}

}  // namespace host
