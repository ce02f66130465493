// The picture the quick-find dialog's symbol button shows for a wire-count symbol: the symbol's
// own strokes (layer "1", texts left out), a narrow symbol widened by a frame on layer "15", drawn
// at the button's size.
#pragma once

#include "host/ui/dib.h"
#include "host/ui/fwd.h"
#include "host/ui/geometry_px.h"

#include <filesystem>
#include <optional>

namespace kxtool {

// The preview of the symbol drawing at symbolFile, drawn into a picture of sizePx on the window's
// background colour. The drawing is
// pared down in tmp.dxf of the symbol's folder, which is drawn and then removed. nullopt when
// the symbol cannot be read or tmp.dxf cannot be written; the caller then shows the name.
std::optional<host::DeviceBitmap> WireCountSymbolPreview(const std::filesystem::path& symbolFile,
                                                         host::WindowHandle window,
                                                         host::SizePx sizePx);

}  // namespace kxtool
