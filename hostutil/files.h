// Settings look-up in INI files, export look-up in loaded modules and text to number, for every
// module of the suite. The text file class is in code_page_text_file.h.
//
// These exports are the firewall for other modules; code inside the suite calls the C++
// functions of hostutil/files_core.h and the host's own (host::FindExportAs, host::WtoF).
#pragma once

#include "hostutil/export.h"
#include "hostutil/files_core.h"

#include "host/base/modules.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace hostutil {
// The type codes of ApiComn_GetEnv.
inline constexpr int kGetEnvInt = 4;     // value is an int32_t (the integer value of the text)
inline constexpr int kGetEnvLong = 5;    // value is an int32_t (long on the platform)
inline constexpr int kGetEnvDouble = 6;  // value is a double
}  // namespace hostutil

// Reads key of section from the INI file (host profile rules: a bare name is a file in the
// Windows folder; names compare caselessly). type hostutil::kGetEnvInt, kGetEnvLong or
// kGetEnvDouble stores the number the text starts with (0 when none); any other type copies the
// text, cut to valueChars - 1 characters, with its terminating zero into value, a wchar_t buffer of
// valueChars characters. Values longer than 511 characters are cut to 511 first, as the profile
// call does. Returns 0, or -1 when the file, section or key is missing (value untouched) or an
// argument is null (or valueChars is 0 for text; numbers ignore valueChars). A key whose value
// is "error" is present, not missing.
extern "C" HOSTUTIL_API int ApiComn_GetEnv(void* value, int type, const wchar_t* file,
                                           const wchar_t* section, const wchar_t* key,
                                           std::size_t valueChars);

// The address of the export name in module (a handle the caller takes by file name with
// host::FindLoadedModule, e.g. of "Tarvo.arx"); null when the module or name is null or the module
// has no such export.
extern "C" HOSTUTIL_API void* ApiComn_GetProcAdrs(host::ModuleHandle module, const wchar_t* name);

// The number text starts with: leading blanks skipped, '.' as the decimal point whatever the
// locale, 0 when no number (or text is null).
extern "C" HOSTUTIL_API double ApiComn_atof(const wchar_t* text);
