// The contents of a duct piece's use, size and height texts, shared by the size texts written on
// single-line pieces and the texts of the double-line piece drawing: the three texts, their primed
// forms that make up the one-line measuring text, and the character counts the fit tests use.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct DuctNoteSettings;

namespace tarvo::duct {

// What a piece gives for its texts; a text that is absent is empty.
struct SizeTextSource {
    bool rectangular = true;
    std::wstring_view diameter;  // S120
    std::wstring_view width;     // S121
    std::wstring_view height;    // S122
    std::wstring_view level;     // the height text (S401 as formatted by the caller)
    std::wstring_view use;       // S303
};

struct SizeTextContents {
    // The texts themselves; each empty when its switch is off.
    std::wstring use;
    std::wstring size;
    std::wstring height;
    // The parts of the one-line measuring text: the size with two leading blanks when the use
    // text is on, the height with two leading blanks when the size or use text is on.
    std::wstring primedUse;
    std::wstring primedSize;
    std::wstring primedHeight;
    // Character counts of the primed parts (SizeTextCharacterCount).
    std::size_t useCount = 0;
    std::size_t sizeCount = 0;
    std::size_t heightCount = 0;

    std::wstring OneLine() const { return primedUse + primedSize + primedHeight; }
    std::size_t OneLineCount() const { return useCount + sizeCount + heightCount; }
};

// The level with its sign: "+" in front when its whole-number value is above 0, "±" (string 1512)
// when that value is 0, unchanged when it is below 0.
std::wstring SignedLevelText(std::wstring_view level);

// The texts by the settings' switches, suffix and prefix.
SizeTextContents MakeSizeTextContents(const DuctNoteSettings& settings,
                                      const SizeTextSource& source);

// Characters of a text as its width is measured: half-width characters count 1 and full-width
// ones 2, as the text takes bytes in the drawing's code page.
std::size_t SizeTextCharacterCount(std::wstring_view text);

}  // namespace tarvo::duct
