// The debug call-backs the duct-fitting shape library finds by name, and the pipe-system export
// of the nozzle add-in, as exported C functions: thin firewalls over the pipe commands' coupling
// marks and project read.
#pragma once

#include "host/base/text.h"

extern "C" {
// CoupleDebugCircle, CoupleDebugLine, CoupleDebugPoint and CoupleDebugValue; nothing for a null
// label, nothing escapes.
[[gnu::visibility("default")]] void _KXC2(double x, double y, double radius,
                                          const wchar_t* label) noexcept;
[[gnu::visibility("default")]] void _KXCL(double x1, double y1, double x2, double y2,
                                          const wchar_t* label) noexcept;
[[gnu::visibility("default")]] void _KXCP(double x, double y, const wchar_t* label) noexcept;
[[gnu::visibility("default")]] void _KXCV(double value, const wchar_t* label) noexcept;
// PipeComn_GetPipeProject into systems; -1 when it throws.
[[gnu::visibility("default")]] int KxGetPipeProject(host::StringList& systems) noexcept;
}
