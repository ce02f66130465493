// The library's own texts and the language they are shown in. The Japanese texts are compiled
// in; for another user-interface language the library takes the texts of its language module
// "<id>/HostUtil.dll" beside the library file, and only from there.
//
// The library starts on first use of its texts (or by StartModule) and keeps its language for
// the life of the process; nothing happens in a global constructor.
#pragma once

#include "hostutil/export.h"

#include "host/base/modules.h"

#include <string>

namespace hostutil {

// Ids of the library's string table.
namespace res {
inline constexpr unsigned kModuleName = 100;
inline constexpr unsigned kDuplicateBlock = 101;
inline constexpr unsigned kDragOptionsWithCorrectionAngle = 102;
inline constexpr unsigned kDragOptions = 103;
inline constexpr unsigned kDragKeywords = 104;
inline constexpr unsigned kDragUndoOption = 105;
inline constexpr unsigned kDragPromptOrOptions = 106;
inline constexpr unsigned kPolylineLineSegmentsOnly = 107;
inline constexpr unsigned kDragAnglePrompt = 108;
inline constexpr unsigned kDragBasePointPrompt = 109;
inline constexpr unsigned kDragSelectLinePrompt = 110;
inline constexpr unsigned kDragObjectNotSupported = 111;
inline constexpr unsigned kDragLockRelative = 112;
inline constexpr unsigned kDragLockDistanceAngle = 113;
inline constexpr unsigned kDragDistanceCorrectionPrompt = 114;
inline constexpr unsigned kDragCoordinateCorrectionPrompt = 115;
inline constexpr unsigned kDragSelectAngleLinePrompt = 116;
inline constexpr unsigned kDragCorrectionAnglePrompt = 117;
inline constexpr unsigned kDragSelectObjects = 118;
inline constexpr unsigned kSystemFailure = 119;
inline constexpr unsigned kPaletteSize = 120;
inline constexpr unsigned kPaletteMove = 121;
}  // namespace res

// Registers the Japanese texts and chooses the language: the user-interface language
// (host::UiLanguageId; 0 counts as Japanese). For Japanese (1041) the library's own texts are
// used and no file is looked for. For any other language the language module beside the library
// is loaded; when it cannot be, the command line gets
// "\nERROR:Resource dll load failed.\n path = <path>\n" and the Japanese texts stay.
// Does nothing when the library has started already.
HOSTUTIL_API void StartModule() noexcept;

// Frees the language module and forgets the choice, as when the library is unloaded; the next
// use starts it again.
HOSTUTIL_API void EndModule() noexcept;

// The user-interface language decided at start (0 from the host counts as 1041), also when its
// language module could not be loaded. Starts the library when needed.
HOSTUTIL_API int LanguageId() noexcept;

// Where the library's texts come from: its language module, else the library itself. Starts
// the library when needed.
HOSTUTIL_API host::ModuleHandle ResourceModule() noexcept;

// The library's text with this id, loaded with ResourceModule current for the call (the
// previous current resource module is restored, also when loading fails). Empty when no table
// has the id.
HOSTUTIL_API std::wstring LoadText(unsigned id) noexcept;

}  // namespace hostutil
