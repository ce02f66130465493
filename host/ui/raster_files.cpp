/*
 * Writes a picture to a raster file from a RasterSource, a size plus a callback that yields one
 * row at a time, so the TIFF and JPEG writers work the same from a bitmap in memory or from a
 * canvas drawn in bands. WriteThroughTemporary picks the writer for the kind, which opens its own
 * output and answers only true or false; that answer decides between renaming the finished file
 * into place and removing it. The PNG path instead encodes into memory first and then saves the
 * bytes through the same kind of temporary file.
 */
#include "host/ui/raster_files.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/canvas.h"
#include "host/ui/detail/image_png.h"
#include "host/ui/dib.h"
#include "host/ui/rendered_rows.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <functional>
#include <jpeglib.h>
#include <span>
#include <string>
#include <tiffio.h>
#include <vector>

namespace host {

namespace raster_files_local {

// Copies row y (top-down) of the picture being written into row, one picture width long.
using RowReader = std::function<bool(int y, std::span<Rgba> row)>;

// The picture a file is written from: its size and its rows, read one at a time.
struct RasterSource {
    int width = 0;
    int height = 0;
    // False ends the writing and makes the whole file fail. The callbacks capture their bitmap or
    // row reader by reference, so a source must not outlive the function that builds it.
    RowReader read;
};

// Lowest byte first, whatever the machine's own byte order: 0x1234 in 4 bytes is appended as 34 12
// 00 00.
void PutLittleEndian(std::vector<std::byte>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
}

// Row y of the source as 8-bit RGB in rgb (three bytes a pixel), read through pixels.
bool ReadRgbRow(const RasterSource& source, int y, std::vector<Rgba>& pixels,
                std::vector<unsigned char>& rgb)
{
    // Both buffers must already be sized by the caller, pixels to the width and rgb to three times
    // that; nothing here grows them.
    if (!source.read(y, pixels))
        return false;
    for (int x = 0; x < source.width; ++x) {
        // Pixel 2 fills bytes 6, 7 and 8; alpha is not copied.
        rgb[3 * x] = pixels[x].r;
        rgb[3 * x + 1] = pixels[x].g;
        rgb[3 * x + 2] = pixels[x].b;
    }
    return true;
}

// How a TIFF holds its pixels.
struct TiffLayout {
    // Passed on to TIFFSetField, which is variadic: the compiler converts nothing to the tag's
    // type, so the types here and the casts in OpenTiff have to match what libtiff reads for each
    // tag.
    int samples, bits, photometric, compression;
    std::uint32_t rowsPerStrip;
};

// A TIFF opened for writing with the picture's size, layout and resolution; null when it cannot
// be made.
TIFF* OpenTiff(const RasterSource& source, const std::filesystem::path& path, double dpi,
               const TiffLayout& layout)
{
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    if (tiff == nullptr)
        return nullptr;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(source.width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(source.height));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, layout.samples);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, layout.bits);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, layout.photometric);
    // The highest bit of a byte is the leftmost pixel, which is the order WriteTiffCcittG4 packs
    // its bits in.
    TIFFSetField(tiff, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, layout.compression);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, layout.rowsPerStrip);
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<float>(dpi));
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<float>(dpi));
    return tiff;
}

bool WriteTiff(const RasterSource& source, const std::filesystem::path& path, double dpi)
{
    // LZW loses nothing; strips of 64 rows let the library write the picture out piece by piece.
    TIFF* tiff = OpenTiff(source, path, dpi, {3, 8, PHOTOMETRIC_RGB, COMPRESSION_LZW, 64});
    if (tiff == nullptr)
        return false;
    std::vector<Rgba> pixels(static_cast<std::size_t>(source.width));
    std::vector<unsigned char> row(static_cast<std::size_t>(source.width) * 3);
    bool ok = true;
    // A row that cannot be read or written ends the loop, but the file is still closed below, so
    // the caller can remove it.
    for (int y = 0; y < source.height && ok; ++y) {
        ok = ReadRgbRow(source, y, pixels, row) &&
             TIFFWriteScanline(tiff, row.data(), static_cast<std::uint32_t>(y), 0) == 1;
    }
    TIFFClose(tiff);
    return ok;
}

// Ink for a bilevel picture: a pixel with any channel below this is black, so that light
// colours (yellow lines) stay visible on the white sheet.
constexpr unsigned char kBilevelInkBelow = 224;

// The darkest channel decides: yellow (255, 255, 0) has a minimum of 0 and becomes ink, while a
// light grey (230, 230, 230) stays paper.
bool IsBilevelInk(const Rgba& p)
{
    return std::min({p.r, p.g, p.b}) < kBilevelInkBelow;
}

bool WriteTiffCcittG4(const RasterSource& source, const std::filesystem::path& path, double dpi)
{
    // Group 4 codes each row against the one above: one strip for the whole picture.
    TIFF* tiff = OpenTiff(source, path, dpi,
                          {1, 1, PHOTOMETRIC_MINISWHITE, COMPRESSION_CCITTFAX4,
                           static_cast<std::uint32_t>(source.height)});
    if (tiff == nullptr)
        return false;
    std::vector<Rgba> pixels(static_cast<std::size_t>(source.width));
    // One bit a pixel, rounded up to whole bytes: a width of 10 takes (10 + 7) / 8 = 2 bytes.
    std::vector<unsigned char> row((static_cast<std::size_t>(source.width) + 7) / 8);
    bool ok = true;
    for (int y = 0; y < source.height && ok; ++y) {
        ok = source.read(y, pixels);
        // The buffer is reused and the loop below only sets bits, so ink of the row above would
        // stay without this.
        std::fill(row.begin(), row.end(), 0);
        for (int x = 0; x < source.width && ok; ++x) {
            // Pixel 10 sets bit 0x80 >> 2 = 0x20 of byte 1. A set bit is black, as the layout says
            // that zero is white.
            if (IsBilevelInk(pixels[static_cast<std::size_t>(x)]))
                row[static_cast<std::size_t>(x) / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        }
        ok = ok && TIFFWriteScanline(tiff, row.data(), static_cast<std::uint32_t>(y), 0) == 1;
    }
    TIFFClose(tiff);
    return ok;
}

struct JpegErrors {
    // Must stay the first member: libjpeg hands back a pointer to this part, and OnJpegWriteError
    // casts it to the whole struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// Replaces libjpeg's default handler, which would end the process. The library does not expect
// this to return, so it jumps back to the setjmp in CompressJpeg, which then answers false.
void OnJpegWriteError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// Kept apart so that no object with a destructor lives in the frame setjmp marks.
bool CompressJpeg(jpeg_compress_struct& info, JpegErrors& errors, const RasterSource& source,
                  std::vector<Rgba>& pixels, std::vector<unsigned char>& row, double dpi)
{
    // Zero on the first pass; a libjpeg error in the calls below arrives here again with 1. The
    // compressor is left for WriteJpeg to destroy.
    if (setjmp(errors.jump) != 0)
        return false;
    info.image_width = static_cast<JDIMENSION>(source.width);
    info.image_height = static_cast<JDIMENSION>(source.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs in_color_space set before it, and resets the other parameters, so quality and density
    // have to come after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    // Unit 1 is dots per inch. The density fields are whole numbers, so a fraction in dpi is cut
    // off: 200.7 is stored as 200.
    info.density_unit = 1;
    info.X_density = info.Y_density = static_cast<UINT16>(dpi);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, so the library's own counter also chooses the
    // row to read.
    while (info.next_scanline < info.image_height) {
        if (!ReadRgbRow(source, static_cast<int>(info.next_scanline), pixels, row)) {
            // Finishing with rows still owed would be a libjpeg error, so the compression is
            // dropped instead.
            jpeg_abort_compress(&info);
            return false;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

bool WriteJpeg(const RasterSource& source, const std::filesystem::path& path, double dpi)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    jpeg_compress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnJpegWriteError;
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    // Owned by this frame and not by CompressJpeg, so they are destroyed normally even after an
    // error has jumped out of the library.
    std::vector<Rgba> pixels(static_cast<std::size_t>(source.width));
    std::vector<unsigned char> row(static_cast<std::size_t>(source.width) * 3);
    const bool ok = CompressJpeg(info, errors, source, pixels, row, dpi);
    jpeg_destroy_compress(&info);
    // Closing writes out what stdio still buffers, so a full disk may show only here; the file is
    // closed whether or not compression succeeded, and both must succeed.
    const bool closed = std::fclose(file) == 0;
    return ok && closed;
}

// A bitmap file: the 14-byte file header before the packed 24-bit bitmap.
bool WriteBmp(const Bitmap& image, const std::filesystem::path& path)
{
    auto packed = PackDib({image, 24}, dib_compression::kRgb, {});
    if (!packed)
        return false;
    std::vector<std::byte> file;
    file.reserve(packed->size() + 14);
    file.push_back(std::byte{'B'});
    file.push_back(std::byte{'M'});
    // The size field counts the whole file, this 14-byte header included.
    PutLittleEndian(file, static_cast<std::uint32_t>(packed->size() + 14), 4);
    PutLittleEndian(file, 0, 4);
    // Where the pixels start: straight after both headers, as a 24-bit bitmap here has no colour
    // table between.
    PutLittleEndian(file, 14 + kDibHeaderBytes, 4);
    file.insert(file.end(), packed->begin(), packed->end());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // A failed open or write leaves the stream in a failed state, and flushing brings out buffered
    // errors before the answer is given.
    return static_cast<bool>(out.flush());
}

// The picture written to a temporary file beside path and renamed over it. A BMP is packed whole,
// so its bitmap is asked of whole.
template <class WholeBitmap>
Status WriteThroughTemporary(const RasterSource& source, const WholeBitmap& whole,
                             RasterFileKind kind, const std::filesystem::path& path, double dpi)
{
    if (source.width < 1 || source.height < 1)
        return Status::InvalidInput;
    std::filesystem::path temporary = path;
    // Appends to the name, so plot.tif becomes plot.tif.part in the same folder, which keeps the
    // rename within one directory. Two writers of the same path would share this name.
    temporary += ".part";
    bool written = false;
    switch (kind) {
        case RasterFileKind::Tiff:
            written = WriteTiff(source, temporary, dpi);
            break;
        case RasterFileKind::TiffCcittG4:
            written = WriteTiffCcittG4(source, temporary, dpi);
            break;
        case RasterFileKind::Jpeg:
            written = WriteJpeg(source, temporary, dpi);
            break;
        case RasterFileKind::Bmp:
            // The only kind that calls whole; for the others a canvas is never rendered to a full
            // bitmap.
            written = WriteBmp(whole(), temporary);
            break;
    }
    std::error_code ec;
    if (written)
        std::filesystem::rename(temporary, path, ec);
    // Either failure removes the partial file. The removal reuses ec, so its own outcome is not
    // reported.
    if (!written || ec) {
        std::filesystem::remove(temporary, ec);
        return Status::WriteFailed;
    }
    return Status::Ok;
}

// The bytes written to a temporary file beside path and renamed over it.
Status WriteBytesThroughTemporary(const std::vector<std::byte>& bytes,
                                  const std::filesystem::path& path)
{
    std::filesystem::path temporary = path;
    temporary += ".part";
    bool written = false;
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        written = static_cast<bool>(out.flush());
    }
    std::error_code ec;
    if (written)
        std::filesystem::rename(temporary, path, ec);
    if (!written || ec) {
        std::filesystem::remove(temporary, ec);
        return Status::WriteFailed;
    }
    return Status::Ok;
}

}  // namespace raster_files_local
using namespace raster_files_local;

Status WriteRasterFile(const Bitmap& image, RasterFileKind kind, const std::filesystem::path& path,
                       double dotsPerInch)
{
    if (image.IsEmpty())
        return Status::InvalidInput;
    const RasterSource source{image.Width(), image.Height(), [&](int y, std::span<Rgba> row) {
                                  // Rows lie one after another without padding: with a width of
                                  // 100, row 3 starts at pixel 300.
                                  const Rgba* line = image.Pixels().data() +
                                                     static_cast<std::size_t>(y) * image.Width();
                                  std::copy(line, line + row.size(), row.begin());
                                  return true;
                              }};
    // The lambda's explicit reference type hands on the caller's bitmap; without it the return
    // would copy every pixel.
    return WriteThroughTemporary(
        source, [&]() -> const Bitmap& { return image; }, kind, path, dotsPerInch);
}

Status WriteRasterFile(const Canvas& canvas, RasterFileKind kind, const std::filesystem::path& path,
                       double dotsPerInch)
{
    const SizePx size = canvas.Size();
    // Keeps the current band between calls. The writers ask for rows top-down, so each band is
    // drawn once.
    RenderedRows rows(canvas);
    const RasterSource source{size.cx, size.cy, [&](int y, std::span<Rgba> row) {
                                  return rows.Read(y, row);
                              }};
    return WriteThroughTemporary(
        source, [&] { return canvas.RenderToBitmap(); }, kind, path, dotsPerInch);
}

Status WriteRasterPicture(const Canvas& canvas, RasterFileKind kind, const std::filesystem::path& path)
{
    const SizePx size = canvas.Size();
    if (size.cx < 1 || size.cy < 1)
        return Status::InvalidInput;
    // The row callback returns nothing to the encoder, so a failed read is remembered here. Later
    // rows then skip rendering, and the encoded bytes are discarded at the end.
    bool read = true;
    RenderedRows rows(canvas);
    const auto bytes = detail::EncodePngRows(size.cx, size.cy, false, [&](int y, std::span<Rgba> row) {
        read = read && rows.Read(y, row);
        if (kind != RasterFileKind::TiffCcittG4)
            return;
        // The same test as in WriteTiffCcittG4, so this picture shows exactly the pixels that file
        // would hold.
        for (Rgba& p : row)
            p = IsBilevelInk(p) ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255};
    });
    if (!bytes || !read)
        return Status::WriteFailed;
    return WriteBytesThroughTemporary(*bytes, path);
}

}  // namespace host
