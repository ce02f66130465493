/*
 * Supplies a composition's settings and attribute lists from the palette, or rebuilds them from
 * the stored files when there is none.
 */
#include "AddIn/KxAinAnnotation/text/palette_values.h"

#include "AddIn/KxAinAnnotation/palette/annotation_palette.h"
#include "kxcomn/data/settings.h"

#include "host/base/paths.h"

namespace kxannotation {

namespace fs = std::filesystem;

PaletteValues CurrentPaletteValues()
{
    PaletteValues values;
    if (const CAinAnnotation* palette = AnnotationPalette()) {
        values.settings = palette->ShownSettings();
        values.choices = palette->Choices();
        return values;
    }
    std::wstring folder;
    (void)KxComn_GetSystemPath(folder);
    // An empty folder leaves an empty path, so the file names below become relative.
    const fs::path system = folder.empty() ? fs::path() : host::NormalizePath(folder);
    const bool fifth = FifthItemOn();
    values.choices = ReadAttributeChoices(system / fs::u8path("経路属性表記.csv"), fifth);
    // Defaults go in before the stored settings are loaded over them. Each is the first entry of
    // its list, which must not be empty; the fourth item starts blank.
    for (int i = 0; i < kItemCount; ++i)
        values.settings.items[i] = i == 3 ? std::wstring(kBlankEntry) : values.choices.texts[i].front();
    LoadAnnotationSettings(system / "KxConfig.ini", SettingsPart::All, fifth, values.settings);
    // The palette would show an empty stored suffix as its blank entry.
    if (values.settings.sizeSuffix.empty())
        values.settings.sizeSuffix = kBlankEntry;
    return values;
}

}  // namespace kxannotation
