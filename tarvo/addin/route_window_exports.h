// The add-in interface's hiding of the route palettes, so that an add-in's own window can take
// their place.
#pragma once

extern "C" {
// Hides each route palette whose bit is set and that exists: 0x01 pipe, 0x02 duct, 0x04 wiring,
// 0x08 cable rack, 0x10 flexible pipe, 0x20 conduit, 0x40 box route, 0x80 flexible duct. Other
// bits and palettes that were never opened are passed over; nothing else changes.
[[gnu::visibility("default")]] void KXAddinHideDialogView(int flags) noexcept;
}
