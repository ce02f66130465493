// The registry of the plug-in's palettes.
#include "tarvo/common/windows/palette_registry.h"

#include "host/ui/framework.h"

#include <array>
#include <utility>

namespace tarvo {
namespace {

struct Entry {
    std::unique_ptr<host::Window> palette;
    PaletteCalls calls;
    host::WindowHandle hosted;  // the palette inside the frame of RegisterHostedPalette
};

// One slot per kind; main thread only.
std::array<Entry, kPaletteKindCount>& Entries()
{
    static std::array<Entry, kPaletteKindCount> entries;
    return entries;
}

Entry& EntryOf(PaletteKind kind)
{
    return Entries()[static_cast<std::size_t>(kind)];
}

}  // namespace

void RegisterPalette(PaletteKind kind, std::unique_ptr<host::Window> palette, PaletteCalls calls)
{
    // The old palette goes first, so a window of the same kind is never there twice.
    DestroyPalette(kind);
    if (!palette)
        return;
    EntryOf(kind) = {std::move(palette), std::move(calls), {}};
}

void RegisterHostedPalette(PaletteKind kind, std::unique_ptr<host::Window> frame,
                           host::WindowHandle palette, PaletteCalls calls)
{
    DestroyPalette(kind);
    if (!frame)
        return;
    EntryOf(kind) = {std::move(frame), std::move(calls), palette};
}

host::Window* FindPalette(PaletteKind kind)
{
    return EntryOf(kind).palette.get();
}

host::WindowHandle PaletteWindow(PaletteKind kind)
{
    const host::Window* palette = FindPalette(kind);
    if (palette == nullptr || !palette->Handle().Exists())
        return {};
    if (const host::WindowHandle hosted = EntryOf(kind).hosted; !hosted.IsNull())
        return hosted.Exists() ? hosted : host::WindowHandle{};
    return palette->Handle();
}

const PaletteCalls* FindPaletteCalls(PaletteKind kind)
{
    const Entry& entry = EntryOf(kind);
    return entry.palette ? &entry.calls : nullptr;
}

void DestroyPalette(PaletteKind kind)
{
    Entry& entry = EntryOf(kind);
    // Taken out first: destroying a window may run code that looks the palette up.
    std::unique_ptr<host::Window> palette = std::move(entry.palette);
    entry.calls = {};
    entry.hosted = {};
    if (!palette)
        return;
    if (const host::WindowHandle window = palette->Handle(); window.Exists())
        (void)window.Destroy();
    palette.reset();
}

void DestroyAllPalettes()
{
    // The kinds are declared in the unload order.
    for (int kind = 0; kind < kPaletteKindCount; ++kind)
        DestroyPalette(static_cast<PaletteKind>(kind));
}

int RegisteredPaletteCount()
{
    int count = 0;
    for (const Entry& entry : Entries())
        count += entry.palette ? 1 : 0;
    return count;
}

}  // namespace tarvo
