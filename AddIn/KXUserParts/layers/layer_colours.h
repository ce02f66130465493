// The colours of a part drawing's code layers 1 to 11, remembered from one run to the next in
// LastTimeColor.col of the user-parts folder: eleven lines, line n the colour of code layer n as
// text ("%02d" when the page set it), each ending CR LF, in CP932.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace kxup {

inline constexpr std::size_t kCodeLayerCount = 11;

struct LayerColours {
    std::array<int, kCodeLayerCount> indexes{};
    std::array<std::wstring, kCodeLayerCount> texts;

    // Layer n (1 to 11) takes the index and its "%02d" text.
    void Set(int layer, int index);
};

// 3, 5, 6, 30, 4, 1, 11, 2, 61, 15, 0 ("03" ... "00").
LayerColours DefaultLayerColours();

// The user-parts folder's LastTimeColor.col: key ﾕｰｻﾞ部品Path, else "<system>\ﾕｰｻﾞ部品";
// nullopt when neither key is set.
std::optional<std::wstring> LayerColourFilePath();

// The fields of the file in order set the layers from 1 (layers past the last field keep their
// defaults); nullopt when the file cannot be read or holds no field.
std::optional<LayerColours> ReadLayerColours(const std::wstring& path);
// Rewrites the file whole; false when it cannot be written (nothing is reported).
bool WriteLayerColours(const std::wstring& path, const LayerColours& colours);

}  // namespace kxup
