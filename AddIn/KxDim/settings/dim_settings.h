// The look of the route dimensions: thirteen keys of section "寸法線" in KxConfig.ini, read in one
// order and written in another, with the defaults of the command that reads them.
#pragma once

namespace kxdim {

struct DimSettings {
    double stackGap = 7.0;  // "重ね寸法はなれ量": stacked row to its line, times the scale
    double textHeight = 2.0;        // "文字高さ" (DIMTXT)
    double arrowSize = 1.5;         // "黒丸サイズ" (DIMASZ)
    double textGap = 1.0;           // "文字はなれ量" (DIMGAP)
    double extensionGap = 2.0;      // "補助線はなれ量" (DIMEXO)
    int lineColor = 256;            // "寸法線色" (DIMCLRD), 256 by layer
    int extensionColor = 256;       // "寸法補助線色" (DIMCLRE)
    int textColor = 256;            // "寸法文字色" (DIMCLRT)
    double widthFactor = 0.8;       // "文字縦横比": the text style's width factor
    int arrowType = 1;              // "矢印タイプ": index 0-19 of the arrow table
    int textPlacement = 0;          // "文字方向" (DIMTAD) 0-4
    int fixedExtension = 0;         // "補助線固定": 1 fixes the extension-line length
    double extensionLength = 10.0;  // "補助線長さ", times the scale
};

// The defaults of KX_DIM_CONFIG and of KX_DIM_MAKE; the two differ in text height, arrow type
// and text placement, and both are kept so.
DimSettings ConfigDefaults();
DimSettings MakeDefaults();

// Reads the keys over settings (which holds the caller's defaults) in the reading order, stopping
// at the first missing key; the keys from there keep their defaults. True when all were present.
bool ReadDimSettings(DimSettings& settings);

// Writes all thirteen keys in the writing order and formats; false when a write failed (no system
// folder, say).
bool WriteDimSettings(const DimSettings& settings);

// Reads over defaults and writes the whole record back when a key was missing, so that the file
// then holds all thirteen.
DimSettings LoadDimSettings(const DimSettings& defaults);

}  // namespace kxdim
