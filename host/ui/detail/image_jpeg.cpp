// JPEG decoding with libjpeg: errors jump back out of the library instead of ending the process.
#include "host/ui/detail/image_jpeg_gif.h"

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace host::detail {

namespace {

// Decodes a JPEG held in memory into an opaque bitmap, one scanline at a time. DecodeJpeg owns the
// bitmap and the error manager, and DecodeJpegInto drives libjpeg with both. On a fatal error
// OnJpegError stores the text in the manager and jumps back to the setjmp point, so DecodeJpegInto
// returns false and DecodeJpeg reports that text.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info)
{
    // The cast holds only while base is the first member of JpegErrorManager: libjpeg knows just
    // the address of base.
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Dropping these messages keeps libjpeg's warnings off stderr; data it merely warns about still
// yields a picture.
void IgnoreJpegMessage(j_common_ptr, int) {}

std::wstring Widen(const char* text)
{
    std::wstring out;
    for (const char* c = text; *c; ++c)
        out += static_cast<wchar_t>(static_cast<unsigned char>(*c));
    return out;
}

// Kept apart from DecodeJpeg so no object with a destructor lives in the frame that setjmp marks.
bool DecodeJpegInto(std::span<const std::byte> bytes, Bitmap& out, JpegErrorManager& errors)
{
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnJpegError;
    errors.base.emit_message = IgnoreJpegMessage;
    JSAMPLE* row = nullptr;
    // Gives 0 when set and 1 after a jump. It has to precede the libjpeg calls below, since an
    // error in them jumps here.
    if (setjmp(errors.jump)) {
        delete[] row;
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Set between the two calls: reading the header chooses a default colour space, and starting
    // fixes the one used. The row buffer and the loop rely on three samples per pixel.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out = Bitmap(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    row = new JSAMPLE[static_cast<std::size_t>(info.output_width) * 3];
    while (info.output_scanline < info.output_height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {row};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < out.Width(); ++x)
            out.Set(x, y, {row[x * 3], row[x * 3 + 1], row[x * 3 + 2], 255});
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    delete[] row;
    return true;
}

}  // namespace

bool LooksLikeJpeg(std::span<const std::byte> bytes)
{
    return bytes.size() >= 3 && bytes[0] == std::byte{0xFF} && bytes[1] == std::byte{0xD8} &&
           bytes[2] == std::byte{0xFF};
}

Result<Bitmap> DecodeJpeg(std::span<const std::byte> bytes)
{
    Bitmap out;
    JpegErrorManager errors{};
    if (!DecodeJpegInto(bytes, out, errors))
        return Error{Status::InvalidInput, L"image: bad JPEG data (" + Widen(errors.message) + L")"};
    return out;
}

}  // namespace host::detail
