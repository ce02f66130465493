// The pipe annotation of isometric pipes: section "配管注記" of KxConfig.ini in the system folder,
// shared with the main plug-in's automatic annotation, read here only, at each conversion. The
// switches are on only for the text "ON", case and all.
#pragma once

#include <string>

namespace kxisopipe {

struct PipeNoteSettings {
    bool sizeText = true;            // "ｻｲｽﾞ記入"
    bool heightText = true;          // "高さ記入"
    std::wstring sizeSuffix = L"A";  // "ｻｲｽﾞ付加文字"
    std::wstring heightWord = L"FL"; // "高さ付加文字"
    double textHeight = 250.0;       // "文字高さ-100" times 100
    double widthFactor = 0.8;        // "文字縦横比"
    bool copPrefix = false;          // "高さCOP記入": "COP " before centre heights
    bool nominalSize = false;        // "Bｻｲｽﾞ記入"
    bool elevations = false;         // "EL"
};

// The values of the last read; before the first, the defaults above.
PipeNoteSettings& PipeNotes();

// Reads the section into PipeNotes(); false without a system folder (the values stay).
bool ReadPipeNoteSettings();

}  // namespace kxisopipe
