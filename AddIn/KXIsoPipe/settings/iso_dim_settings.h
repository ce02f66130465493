// The look of isometric dimensions: thirteen keys of section "寸法線" of KxConfig.ini, shared
// with the route-dimension add-in's settings dialog. Lengths are stored unscaled and multiplied
// by the drawing scale when read; a key that is missing or empty takes its default and only that
// key is written back, so the user's other values stay.
#pragma once

namespace kxisopipe {

struct IsoDimSettings {
    double stackGap = 7.0;          // "重ね寸法はなれ量": stacked dimension to the next, length
    double textHeight = 2.0;        // "文字高さ", length
    double dotSize = 1.5;           // "黒丸サイズ": the arrow dot, length
    double textGap = 1.0;           // "文字はなれ量", length
    double extensionGap = 2.0;      // "補助線はなれ量", length
    int lineColor = 256;            // "寸法線色", 256 by layer
    int extensionColor = 256;       // "寸法補助線色"
    int textColor = 256;            // "寸法文字色"
    double widthFactor = 0.8;       // "文字縦横比", not scaled
    int arrowType = 4;              // "矢印タイプ"
    int textDirection = 1;          // "文字方向"
    double extensionLength = 10.0;  // "補助線長さ", length
    int fixedExtension = 0;         // "補助線固定": 1 fixes the extension-line length
};

// The keys' values, each missing one from its default (then written into the file), the lengths
// times scale. present (optional) says whether every key had a value.
IsoDimSettings LoadIsoDimSettings(double scale, bool* present = nullptr);

// The six lengths (text height, dot size, text gap, stacking gap, extension gap and length)
// times scale; the width factor stays.
void ScaleIsoDimLengths(IsoDimSettings& settings, double scale);

// Writes all thirteen keys as they stand (unscaled values are the caller's affair); false when a
// write failed (no system folder, say).
bool WriteIsoDimSettings(const IsoDimSettings& settings);

}  // namespace kxisopipe
