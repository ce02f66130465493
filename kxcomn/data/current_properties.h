// The current layer, colour, linetype and line weight that new routes and parts take, kept equal
// in every open drawing (each changed under its own document lock), and two layer helpers of the
// working drawing.
#pragma once

#include "kxcomn/export.h"

#include "host/db/ids.h"
#include "host/ui/geometry_px.h"

#include <string>

namespace kxcomn {

// Whether a line-weight value (hundredths of a millimetre, or -1 by layer, -2 by block, -3
// default) is one a drawing takes.
KXCOMN_API bool IsValidLineWeight(int value);

// Queues the toolbar refresh command at the current document (no activation, no echo) when the
// main settings file's key WINDOW of the options section is "SINGLE" (any case), dragging is false,
// and there is a current, quiescent document. True when it was queued.
KXCOMN_API bool QueueToolbarRefresh(bool dragging);

// In every open document: colour index 0-256 becomes the current colour (others change nothing).
KXCOMN_API void SetCurrentColour(int colourIndex);

}  // namespace kxcomn

// The flag argument of the setters is accepted and ignored.
// In every open document: the layer becomes current, created with default properties where
// missing.
extern "C" KXCOMN_API void KxComn_SetCurLayer(const wchar_t* layerName, int flag) noexcept;
// In every open document: colour index 0-256 becomes the current colour (others change nothing).
KXCOMN_API void KxComn_SetCurColor(int colorIndex, int flag) noexcept;
// The same with the index nearest to an RGB colour; true colours are reduced to an index.
KXCOMN_API void KxComn_SetCurColor(host::Rgb color, int flag) noexcept;
extern "C" {
// In every open document: the linetype becomes current, loaded from acad.lin where missing (left
// unchanged when the file lacks it); then the toolbar refresh (QueueToolbarRefresh) unless a drag
// runs.
KXCOMN_API void KxComn_SetCurCeltype(const wchar_t* linetypeName, int flag) noexcept;
// In every open document: a valid line weight (decimal text) becomes current; others change
// nothing.
KXCOMN_API void KxComn_SetCurLineWeight(const wchar_t* lineWeight, int flag) noexcept;
// 0 when the working drawing's layer was created (default properties), 1 when it existed; *id
// (may be null) gets its id either way. -1 when the layer table cannot be changed.
KXCOMN_API int KxComn_createLayer(const wchar_t* layerName, host::ObjectId* id) noexcept;
// Freezes (true) or thaws the working drawing's layer; 1 when the layer is off, else 0 (also for
// a missing layer, which is not created).
KXCOMN_API int KxComn_layerFreez(const wchar_t* layerName, bool freeze) noexcept;
}  // extern "C"

// The working drawing's current linetype name; empty without a drawing.
KXCOMN_API std::wstring KxComn_GetCurCeltype() noexcept;
// The working drawing's current line weight as decimal text ("-1" by layer).
KXCOMN_API std::wstring KxComn_GetCurLineWeight() noexcept;
