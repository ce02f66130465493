/*
 * Turns symbol drawings into the image sets that the palettes' symbol buttons use. Each builder
 * first empties its shared set, then gathers a list of drawing paths and hands it to FillImages,
 * which renders the drawings and records their file names. The two builders differ only in the set
 * they fill and in how they gather the paths. The first button must already have its window, since
 * its client area gives the image size.
 */
#include "AddIn/WireMark/palette/palette_symbol_images.h"

#include "AddIn/WireMark/symbols/symbol_button.h"
#include "AddIn/WireMark/symbols/symbol_library.h"
#include "kxcomn/data/part_previews.h"
#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/ui/dib.h"
#include "host/ui/image_list.h"

#include <algorithm>
#include <filesystem>

namespace wiremark {

namespace {

// The drawings the sort-order file names, in its order: "<name>.dxf", or its ".kxf" twin.
host::StringList SortedSymbolPaths(const std::wstring& folder)
{
    host::StringList lines, paths;
    if (!ReadSortOrderLines(SortOrderFilePath(), lines))
        return paths;
    for (const std::wstring& line : lines) {
        // The name is the text before the first bar: "A1|2" gives "A1". A line without a bar is
        // taken whole, because substr accepts npos as a length.
        const std::wstring name = line.substr(0, line.find(L'|'));
        if (name.empty())
            continue;
        // The DXF file wins when both exist, and the break keeps it to one image per line. A name
        // with neither file is left out.
        for (const wchar_t* extension : {L".dxf", L".kxf"})
            if (const auto found = host::FindCaseless(folder + L"\\" + name + extension)) {
                paths.push_back(host::PathToText(*found));
                break;
            }
    }
    return paths;
}

host::StringList EverySymbolDrawing(const std::wstring& folder)
{
    host::StringList paths;
    // With an error code passed, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(host::NormalizePath(folder), error)) {
        const std::wstring extension = host::ToUpperWide(entry.path().extension().wstring());
        if (entry.is_regular_file(error) && (extension == L".DXF" || extension == L".KXF"))
            paths.push_back(host::PathToText(entry.path()));
    }
    return paths;
}

// The drawings at the size of the first button's client area, white transparent, into the set.
int FillImages(PaletteSymbolImages& symbols, const host::StringList& paths,
               host::WindowHandle firstButton)
{
    const host::RectPx client = firstButton.ClientRect();
    // At least one pixel each way, so that a button without any area yet does not ask for an image
    // list of size 0.
    const host::RectPx area{0, 0, std::max(1, client.Width()), std::max(1, client.Height())};
    if (!symbols.images.Create(area.Width(), area.Height(), 0))
        return 0;
    for (const std::wstring& path : paths) {
        host::DeviceBitmap bitmap;
        KxComn_CreateImageBitMap(bitmap, path.c_str(), firstButton, area, 0);
        // A drawing that cannot be added gets no name either, so names and images keep the same
        // index.
        if (symbols.images.Add(bitmap.image, host::Rgb{255, 255, 255}) < 0)
            continue;
        symbols.names.push_back(host::PathToText(host::NormalizePath(path).filename()));
    }
    return static_cast<int>(symbols.names.size());
}

}  // namespace

int BuildPatternPaletteImages(host::WindowHandle firstButton)
{
    PaletteSymbolImages& symbols = SymbolImagesOf(false);
    // Reset before the first return, so that no old images remain when the system folder is
    // missing.
    symbols = PaletteSymbolImages{};
    if (kxcomn::ReadSystemFolder().empty())
        return 0;
    const std::wstring folder = SymbolFolder();
    host::StringList paths = SortedSymbolPaths(folder);
    // The fallback applies only when the sort order gives no path at all; a single drawing found
    // there keeps the others out.
    if (paths.empty())
        paths = EverySymbolDrawing(folder);
    return FillImages(symbols, paths, firstButton);
}

int BuildStampPaletteImages(host::WindowHandle firstButton)
{
    PaletteSymbolImages& symbols = SymbolImagesOf(true);
    symbols = PaletteSymbolImages{};
    if (kxcomn::ReadSystemFolder().empty())
        return 0;
    // The sort-order file plays no part here, so the images follow the order in which the folder
    // is read.
    return FillImages(symbols, EverySymbolDrawing(SymbolFolder()), firstButton);
}

}  // namespace wiremark
