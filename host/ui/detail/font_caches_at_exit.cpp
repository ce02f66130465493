// cairo and fontconfig keep what they have found of the fonts (the configuration, the matched
// patterns, the faces) in static caches for the whole run, and fontconfig holds some of it only
// through offsets the leak checker cannot follow. Released at the program's exit, before the leak
// checker of the sanitizer build runs: it then finds none of it to look up against its
// suppressions, which otherwise starts a symbolizer in every process that drew a text.
#include "host/ui/detail/cairo_font.h"

#include <cairo.h>

#include <cstdlib>
#include <fontconfig/fontconfig.h>

namespace host::detail {
namespace {

void ReleaseFontCaches()
{
    // Both are meant for the end of a run: cairo's first, since its caches hold fontconfig's
    // patterns.
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace

void ReleaseFontCachesAtExit()
{
    // Registered at the first use of a font, while the program runs: the exit handlers run in the
    // reverse order of their registration, and the leak checker's, with the objects of the
    // libraries loaded before the program started, comes after those registered by then. Whatever
    // the host makes with cairo is made and destroyed within one call, so nothing of cairo is left
    // to be destroyed after the caches are gone.
    static const bool registered = std::atexit(ReleaseFontCaches) == 0;
    (void)registered;
}

}  // namespace host::detail
