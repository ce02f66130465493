// CJosuButton: a palette's symbol button. It remembers the file name of the wire-count symbol
// assigned to it, shows that symbol's picture from its palette's symbol images, and asks the
// palette for the symbol menu on a right-click.
#pragma once

#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/image_list.h"

#include <string>

namespace wiremark {

// Sent to the parent when the right button is let go over the button; wParam: the mouse key flags.
inline constexpr host::MessageId kSymbolButtonRightClicked = 0x7F0;

// A palette's symbol images: entry k of names (file names with extension) names image k. Built
// and refilled by the palette; one set per palette (pattern false, stamp true). Main thread only.
struct PaletteSymbolImages {
    host::ImageList images;
    host::StringList names;
};
PaletteSymbolImages& SymbolImagesOf(bool stampPalette);
// Both sets emptied (unload and the tests).
void ResetPaletteSymbolImages();

}  // namespace wiremark

class CJosuButton : public host::Button {
public:
    CJosuButton();
    ~CJosuButton() override;

    // false: the pattern palette's images; true: the stamp palette's.
    void SetMode(bool stampPalette) { m_mode = stampPalette; }
    // "<system>\配線条数", kept for the palette; the button itself does not use it.
    void SetSymbolFolder(std::wstring folder) { m_symbolFolder = std::move(folder); }
    const std::wstring& SymbolFolder() const { return m_symbolFolder; }
    // File name with extension, no folder; empty for none.
    void SetSymbolFile(std::wstring file) { m_symbolFile = std::move(file); }
    const std::wstring& SymbolFile() const { return m_symbolFile; }

    // Shows the picture of the symbol file from the mode's images (names compared ignoring
    // case); none when the file is empty or not among them, the name staying assigned. The
    // picture shown before is destroyed either way.
    void UpdateImage();

    host::LResult OnMessage(host::Message& m) override;

private:
    bool IsOverButton(host::LParam clientPoint) const;

    bool m_mode = false;
    std::wstring m_symbolFolder;
    std::wstring m_symbolFile;
};
