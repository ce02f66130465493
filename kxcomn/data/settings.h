// The suite's settings files as the common library reads them: the main settings file, whose name
// every module reads from KXCE_INIFILE; KxConfig.ini in the installation's system folder with its
// environment keys; and custom drawing variables kept in the drawing's summary information.
//
// Reads use a buffer of 512 characters, so longer values arrive cut to 511. Readers that tell a
// missing key apart read with the default "error" and treat "error" in any letter case as missing.
// Main thread only; every function here never throws.
#pragma once

#include "kxcomn/export.h"

#include "host/db/color.h"

#include <cstddef>
#include <string>

// The main settings file as handed to KxComn_SetIniFile: a full path, or a bare name that the
// profile functions look up in the Windows folder. Empty until set.
KXCOMN_API extern std::wstring KXCE_INIFILE;

// Line weights read by KxComn_SetIniFile from section 環境設定 (0 until then or when missing):
// routes and ducts both from 経路線幅, equipment from 機器線幅, fine lines from 極細線線幅. The
// integer is stored as read, unchecked.
KXCOMN_API extern host::LineWeight gblComn_lineWeight;
KXCOMN_API extern host::LineWeight gblComn_ductLineWeight;
KXCOMN_API extern host::LineWeight gblComn_kikiLineWeight;
KXCOMN_API extern host::LineWeight gblComn_SlenderLineWeight;

// Sets KXCE_INIFILE (null: empty), then reads the four line weights from it.
extern "C" KXCOMN_API void KxComn_SetIniFile(const wchar_t* fileName) noexcept;

// The value of key in section of file; empty when missing (or any argument is null).
KXCOMN_API std::wstring KxComn_GetEnv(const wchar_t* file, const wchar_t* section,
                                      const wchar_t* key) noexcept;
// The same: 0 and out = value, or -1 when missing with out unchanged.
KXCOMN_API int KxComn_GetEnv(std::wstring& out, const wchar_t* file, const wchar_t* section,
                             const wchar_t* key) noexcept;

// out = key ｼｽﾃﾑ of section 環境設定 of the main settings file (empty when missing); true when
// out is not empty.
extern "C" KXCOMN_API bool KxComn_GetSystemPath(std::wstring& out) noexcept;

// KxConfig.ini is the file of that name in the system folder. The file-name arguments below are
// accepted and not used. Without a system folder nothing is read (missing) or written (0).

// The value of key in section of KxConfig.ini; empty when missing.
KXCOMN_API std::wstring KxComn_readConfig(const wchar_t* fileName, const wchar_t* section,
                                          const wchar_t* key) noexcept;
// The same: 0 and out = value, or -1 when missing with out unchanged.
KXCOMN_API int KxComn_readConfig(std::wstring& out, const wchar_t* fileName, const wchar_t* section,
                                 const wchar_t* key) noexcept;
// The same into the caller's buffer of at least 512 characters, which gets the value or, when
// missing, an empty text.
KXCOMN_API int KxComn_readConfig(wchar_t* out, const wchar_t* fileName, const wchar_t* section,
                                 const wchar_t* key) noexcept;

// Writes key = value into section of KxConfig.ini; a null value deletes the key, a null key the
// section. Nonzero on success, 0 on failure (also without a system folder or section).
extern "C" KXCOMN_API int KxComn_writeConfig(const wchar_t* section, const wchar_t* key,
                                             const wchar_t* value,
                                             const wchar_t* fileName) noexcept;

// out = key of section "環境設定" of KxConfig.ini. Ten known keys fall back to section "ｵﾌﾟｼｮﾝ"
// of the main settings file when empty (属性値区切り記号 is composed, "<separator>,<switch>");
// a known key missing in both gives -1 with out empty. Any other key gives 0, even when empty.
extern "C" KXCOMN_API int KxComn_readEnvConfig(std::wstring& out, const wchar_t* key) noexcept;

// Custom drawing variables: entries " <name>:<value>" in the revision-number field of the working
// drawing's summary information. Names match whole entries, exactly.

// out = the first character of the variable's value (empty when the value is). 0 found, -1 not
// present (or a bad name), -2 no working drawing.
extern "C" KXCOMN_API int KxComn_GetCustomVar(const wchar_t* name, std::wstring& out) noexcept;

// Stores value for the variable, replacing its old value or appending an entry, and writes the
// summary information back. 0 written; -1 a bad name (empty, with a blank or colon) or value (with
// a blank) or the drawing refused it; -2 no working drawing.
extern "C" KXCOMN_API int KxComn_SetCustomVar(const wchar_t* name, const wchar_t* value) noexcept;

namespace kxcomn {

// Key ｼｽﾃﾑ of section 環境設定 of the main settings file; empty when missing.
KXCOMN_API std::wstring ReadSystemFolder();

// The full name of KxConfig.ini ("<system folder>\KxConfig.ini"); empty when the main settings
// file names no system folder.
KXCOMN_API std::wstring ConfigFilePath();

}  // namespace kxcomn
