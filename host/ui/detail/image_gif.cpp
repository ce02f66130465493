// GIF decoding with giflib from memory: the first frame drawn onto the logical screen.
#include "host/ui/detail/image_jpeg_gif.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include <gif_lib.h>

namespace host::detail {

namespace {

// Turns a GIF held in memory into a bitmap the size of the logical screen. DecodeGif passes a
// MemorySource to giflib as user data, and ReadFromMemory moves its offset forward as the library
// asks for bytes. The whole stream is parsed before the first image is copied pixel by pixel
// through its colour table. The source is declared before the file handle, so it is still alive
// when GifCloser runs.
struct MemorySource {
    std::span<const std::byte> bytes;
    std::size_t offset = 0;
};

// Near the end of the data the count is short, which giflib sees as a truncated read: asked for 16
// bytes with 10 left, it copies and returns 10. offset never passes the size, so the subtraction
// cannot wrap.
int ReadFromMemory(GifFileType* file, GifByteType* into, int count)
{
    auto* source = static_cast<MemorySource*>(file->UserData);
    const std::size_t left = source->bytes.size() - source->offset;
    const std::size_t n = std::min(left, static_cast<std::size_t>(std::max(count, 0)));
    std::memcpy(into, source->bytes.data() + source->offset, n);
    source->offset += n;
    return static_cast<int>(n);
}

struct GifCloser {
    void operator()(GifFileType* file) const
    {
        int error = 0;
        DGifCloseFile(file, &error);
    }
};

std::wstring GifError(int code)
{
    std::wstring out = L"image: bad GIF data";
    if (const char* text = GifErrorString(code)) {
        out += L" (";
        for (const char* c = text; *c; ++c)
            out += static_cast<wchar_t>(static_cast<unsigned char>(*c));
        out += L")";
    }
    return out;
}

// The first graphics control block that parses decides. NO_TRANSPARENT_COLOR is -1, which no
// raster byte can equal, so without a block no pixel is skipped as transparent.
int TransparentIndex(const SavedImage& frame)
{
    GraphicsControlBlock control{};
    for (int i = 0; i < frame.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = frame.ExtensionBlocks[i];
        if (block.Function == GRAPHICS_EXT_FUNC_CODE &&
            DGifExtensionToGCB(block.ByteCount, block.Bytes, &control) == GIF_OK)
            return control.TransparentColor;
    }
    return NO_TRANSPARENT_COLOR;
}

}  // namespace

bool LooksLikeGif(std::span<const std::byte> bytes)
{
    return bytes.size() >= 6 && std::memcmp(bytes.data(), "GIF8", 4) == 0;
}

Result<Bitmap> DecodeGif(std::span<const std::byte> bytes)
{
    MemorySource source{bytes};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> file(DGifOpen(&source, ReadFromMemory, &error));
    if (!file)
        return Error{Status::InvalidInput, GifError(error)};
    if (DGifSlurp(file.get()) != GIF_OK)
        return Error{Status::InvalidInput, GifError(file->Error)};
    if (file->ImageCount < 1 || file->SWidth <= 0 || file->SHeight <= 0)
        return Error{Status::InvalidInput, L"image: GIF without a picture"};
    const SavedImage& frame = file->SavedImages[0];
    // A frame's own colour table takes precedence over the one shared by the file.
    const ColorMapObject* colors =
        frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : file->SColorMap;
    if (!colors || !frame.RasterBits)
        return Error{Status::InvalidInput, L"image: GIF without a colour table"};
    const int transparent = TransparentIndex(frame);
    Bitmap out(file->SWidth, file->SHeight);
    const GifImageDesc& box = frame.ImageDesc;
    for (int y = 0; y < box.Height; ++y)
        for (int x = 0; x < box.Width; ++x) {
            const int index = frame.RasterBits[static_cast<std::size_t>(y) * box.Width + x];
            // Skipped pixels keep the new bitmap's initial value. The second test keeps the lookup
            // inside the table: index 5 with 4 colours is skipped.
            if (index == transparent || index >= colors->ColorCount)
                continue;
            const GifColorType c = colors->Colors[index];
            // A frame at left 10, top 5 puts its pixel (0, 0) at (10, 5).
            out.Set(box.Left + x, box.Top + y, {c.Red, c.Green, c.Blue, 255});
        }
    return out;
}

}  // namespace host::detail
