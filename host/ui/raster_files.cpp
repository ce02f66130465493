#include "host/ui/raster_files.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/dib.h"

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <tiffio.h>

namespace host {

namespace raster_files_local {

void PutLittleEndian(std::vector<std::byte>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
}

std::vector<unsigned char> RgbRow(const Bitmap& image, int y)
{
    std::vector<unsigned char> row(static_cast<std::size_t>(image.Width()) * 3);
    const Rgba* pixels = image.Pixels().data() + static_cast<std::size_t>(y) * image.Width();
    for (int x = 0; x < image.Width(); ++x) {
        row[3 * x] = pixels[x].r;
        row[3 * x + 1] = pixels[x].g;
        row[3 * x + 2] = pixels[x].b;
    }
    return row;
}

bool WriteTiff(const Bitmap& image, const std::filesystem::path& path, double dpi)
{
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    if (tiff == nullptr)
        return false;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(image.Width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(image.Height()));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 64);
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<float>(dpi));
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<float>(dpi));
    bool ok = true;
    for (int y = 0; y < image.Height() && ok; ++y) {
        std::vector<unsigned char> row = RgbRow(image, y);
        ok = TIFFWriteScanline(tiff, row.data(), static_cast<std::uint32_t>(y), 0) == 1;
    }
    TIFFClose(tiff);
    return ok;
}

struct JpegErrors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void OnJpegWriteError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// Kept apart so that no object with a destructor lives in the frame setjmp marks.
bool CompressJpeg(jpeg_compress_struct& info, JpegErrors& errors, const Bitmap& image,
                  std::vector<unsigned char>& row, double dpi)
{
    if (setjmp(errors.jump) != 0)
        return false;
    info.image_width = static_cast<JDIMENSION>(image.Width());
    info.image_height = static_cast<JDIMENSION>(image.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    info.density_unit = 1;
    info.X_density = info.Y_density = static_cast<UINT16>(dpi);
    jpeg_start_compress(&info, TRUE);
    const Rgba* pixels = image.Pixels().data();
    while (info.next_scanline < info.image_height) {
        const Rgba* line = pixels + static_cast<std::size_t>(info.next_scanline) * image.Width();
        for (int x = 0; x < image.Width(); ++x) {
            row[3 * x] = line[x].r;
            row[3 * x + 1] = line[x].g;
            row[3 * x + 2] = line[x].b;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

bool WriteJpeg(const Bitmap& image, const std::filesystem::path& path, double dpi)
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
    std::vector<unsigned char> row(static_cast<std::size_t>(image.Width()) * 3);
    const bool ok = CompressJpeg(info, errors, image, row, dpi);
    jpeg_destroy_compress(&info);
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
    PutLittleEndian(file, static_cast<std::uint32_t>(packed->size() + 14), 4);
    PutLittleEndian(file, 0, 4);
    PutLittleEndian(file, 14 + kDibHeaderBytes, 4);
    file.insert(file.end(), packed->begin(), packed->end());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace raster_files_local
using namespace raster_files_local;

Status WriteRasterFile(const Bitmap& image, RasterFileKind kind, const std::filesystem::path& path,
                       double dotsPerInch)
{
    if (image.IsEmpty())
        return Status::InvalidInput;
    std::filesystem::path temporary = path;
    temporary += ".part";
    bool written = false;
    switch (kind) {
    case RasterFileKind::Tiff: written = WriteTiff(image, temporary, dotsPerInch); break;
    case RasterFileKind::Jpeg: written = WriteJpeg(image, temporary, dotsPerInch); break;
    case RasterFileKind::Bmp: written = WriteBmp(image, temporary); break;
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

}  // namespace host
