// The common library's texts: its Japanese string table, the language module that can replace it
// and the loading of strings for the library and for its callers.
//
// The user-interface language is chosen once by KxComn_SetResource. For Japanese (1041, or no
// language) the library's own texts are used; for another language the module
// "<id>/KxComn.dll" beside the library file gives them.
#pragma once

#include "kxcomn/export.h"

#include "host/base/modules.h"

#include <cstddef>
#include <optional>
#include <string>

namespace kxcomn {

// Ids of the library's string table.
namespace res {
// Layer names: kLayerFirst (101) to kLayerLast (132), then kRouteSignLayer.
inline constexpr unsigned kLayerFirst = 101;
inline constexpr unsigned kLayerLast = 132;
inline constexpr unsigned kRouteSignLayer = 210;
// Section and keys of the main settings file.
inline constexpr unsigned kEnvironmentSection = 134;      // 環境設定
inline constexpr unsigned kStandardPartsKey = 135;        // 標準部品
inline constexpr unsigned kRouteLineWeightKey = 144;      // 経路線幅
inline constexpr unsigned kEquipmentLineWeightKey = 145;  // 機器線幅
inline constexpr unsigned kFineLineWeightKey = 146;       // 極細線線幅
inline constexpr unsigned kSeparatorKey = 147;            // 区切り記号
inline constexpr unsigned kSystemFolderKey = 178;         // ｼｽﾃﾑ
}  // namespace res

// Where the library's texts come from: the language module chosen by KxComn_SetResource, else the
// library itself.
KXCOMN_API host::ModuleHandle ResourceModule() noexcept;

// The library's text with this id, loaded with ResourceModule current for the call. Empty when no
// table has the id.
KXCOMN_API std::wstring LoadText(unsigned id) noexcept;

// The string id of module (null: the program's own file), with the module's resources current
// for the call; nullopt when absent.
KXCOMN_API std::optional<std::wstring> ModuleString(host::ModuleHandle module, unsigned id);

// The language decided by KxComn_SetResource (1041 before it has run).
KXCOMN_API int LanguageId() noexcept;

// Frees the language module and forgets the choice, as when the host unloads the library.
KXCOMN_API void EndResources() noexcept;

}  // namespace kxcomn

// Chooses the resource module for the user-interface language (host::UiLanguageId) and reloads
// the layer-name constants from it. A language module that cannot be loaded is reported on the
// command line with its path; the built-in texts stay.
extern "C" KXCOMN_API void KxComn_SetResource() noexcept;

// The string id of module (null: the program's own file) into out; empty when absent. Nonzero
// when the string was found. The module's resources are current for the call.
KXCOMN_API int KxComn_LoadString(host::ModuleHandle module, unsigned id,
                                 std::wstring& out) noexcept;

// The same into a buffer of bufferChars characters (cut to bufferChars - 1), set to an empty
// text first. The number of characters copied; 0 when absent or the buffer is null or empty.
KXCOMN_API int KxComn_LoadString(host::ModuleHandle module, unsigned id, wchar_t* buffer,
                                 int bufferChars) noexcept;
