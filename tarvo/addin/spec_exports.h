// The add-in interface's piping spec: an add-in names the spec the pipe palette works to.
#pragma once

extern "C" {
// Stores spec (empty for null) as the current piping spec and tells the pipe palette, when it
// is open, with message 0x4404 (lParam: the spec text).
[[gnu::visibility("default")]] void KXAddinSetSpec(const wchar_t* spec) noexcept;
}
