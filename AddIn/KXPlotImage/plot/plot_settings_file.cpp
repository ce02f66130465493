/*
 * Reads the plot lists and defaults from the settings file into the plot-image state.
 * ReadPlotListSettings fetches most keys through ListKey, which puts a built-in value in place of
 * an empty one, and cuts the list values at "|" with Pieces. The lists are replaced on each call,
 * so nothing of an earlier file remains.
 */
#include "AddIn/KXPlotImage/plot/plot_settings_file.h"

#include "AddIn/KXPlotImage/util/pickup_utilities.h"

#include "host/base/numbers.h"
#include "host/base/profile.h"

namespace kxplot {

// Name and file extension in turn, which ReadPlotListSettings takes apart as pairs.
const wchar_t kDefaultPlotters[] =
    L"TIFF Version 6 (CCITT G4 2D 圧縮) カスタム|TIF|Independent JPEG Group JFIF (JPEG 圧縮) "
    L"カスタム|JPG|MS-Windows BMP (非圧縮 DIB) カスタム|BMP";
const wchar_t kDefaultPaperSizes[] =
    L"A1 300dpi (9933.07 X 7015.75 ピクセル)|A1 10dpi (331.10 X 233.86 ピクセル)|A1 50dpi "
    L"(1655.51 X 1169.29 ピクセル)|A1 100dpi (3311.02 X 2338.58 ピクセル)|A1 200dpi (6622.05 X "
    L"4677.16 ピクセル)|A1 600dpi (19866.14 X 14031.50 ピクセル)|Super XGA (1280.00 x 1024.00 "
    L"ピクセル)|XGA (1024.00 x 768.00 ピクセル)";
const wchar_t kDefaultPlotStyles[] = L"default|monochrome.ctb|acad.ctb|monochrome.stb|acad.stb";

namespace plot_settings_file_local {

// A missing key and an empty value are not told apart: both give the fallback.
std::wstring ListKey(const std::wstring& file, const wchar_t* key, const wchar_t* fallback)
{
    const std::wstring text = host::ReadProfileString(file, L"環境設定", key, L"", 1024);
    return text.empty() ? std::wstring(fallback) : text;
}

host::StringList Pieces(const std::wstring& text)
{
    host::StringList pieces;
    (void)SplitCsvText(text, pieces, L'|');
    return pieces;
}

}  // namespace plot_settings_file_local
using namespace plot_settings_file_local;

void ReadPlotListSettings(const std::wstring& file, PlotImageState& state)
{
    state.formatNames.clear();
    state.formatExtensions.clear();
    const host::StringList formats = Pieces(ListKey(file, L"プロッタ名", kDefaultPlotters));
    // An odd number of pieces cannot be paired, so both lists then stay empty rather than out of
    // step.
    if (formats.size() % 2 == 0)
        for (std::size_t i = 0; i + 1 < formats.size(); i += 2) {
            state.formatNames.push_back(formats[i]);
            state.formatExtensions.push_back(formats[i + 1]);
        }
    state.paperSizes = Pieces(ListKey(file, L"用紙サイズ", kDefaultPaperSizes));
    state.plotStyles = Pieces(ListKey(file, L"印刷スタイルテーブル", kDefaultPlotStyles));
    const std::wstring scaling =
        host::ReadProfileString(file, L"環境設定", L"印刷時の線太さの尺度有効", L"", 1024);
    // Only the first two letters count, in either case: "ON" and "on" switch it on, a lone "O"
    // does not.
    state.scaleLineweights = scaling.size() >= 2 && (scaling[0] == L'O' || scaling[0] == L'o') &&
                             (scaling[1] == L'N' || scaling[1] == L'n');
    state.defaultPlotter = ListKey(file, L"デフォルトプロッタ名",
                                   L"TIFF Version 6 (CCITT G4 2D 圧縮) カスタム");
    state.defaultPaperSize =
        ListKey(file, L"デフォルト用紙サイズ", L"A4 400dpi (4677.17 X 3307.09 ピクセル)");
    const int area = host::WtoI(ListKey(file, L"印刷領域", L"2"));
    // A number outside 1 to 3 becomes 2, the extents: 5 gives 2.
    state.plotArea = area >= 1 && area <= 3 ? area : 2;
}

}  // namespace kxplot
