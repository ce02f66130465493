// Where projects live: the customer variant (read afresh from the main settings file at each
// call), the system folder, KxConfig.ini, the project store and each project's file, by the same
// rules as the main plug-in's project readers. A typed name becomes a file or folder name only
// when it is one plain path component.
#pragma once

#include <string>
#include <string_view>

namespace kxproject {

// The customer variants that change where projects live and what their sections hold.
enum class Variant { Standard, Rvm, Mv };

// [CUSTOM] CUSTOMNAME of the main settings file: "RVM", "モルヴァン", anything else standard.
Variant CurrentVariant();

// [環境設定] ｼｽﾃﾑ of the main settings file as written; empty without a settings file or key.
std::wstring SystemFolder();

// [環境設定] 標準部品 of the main settings file as written, the standard-parts folder; empty
// without a settings file or key.
std::wstring PartsFolder();

// folder and name joined by one "\" (none added when folder ends in "\" or "/").
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);

// "<system>\KxConfig.ini"; empty without a system folder.
std::wstring ConfigFile();

// The project store: "<system>\Custom" for RVM, else [ﾌﾟﾛｼﾞｪｸﾄ管理] 保管場所 of KxConfig.ini;
// empty when unknown.
std::wstring StoreFolder(Variant variant);

// Whether name may stand as a project's file or folder name: one non-empty component without
// "\", "/" or ":" that is not "." or "..".
bool IsPlainName(std::wstring_view name);

// The project file of name in store: "<store>\<name>\RVM.prj" for RVM, else "<store>\<name>.prj";
// empty when store is empty or name is not plain.
std::wstring ProjectFilePath(std::wstring_view store, std::wstring_view name, Variant variant);

// ProjectFilePath with the current variant's store.
std::wstring ProjectFileOf(std::wstring_view name);

// The project's name as its file records it: the file name without extension, or for RVM the
// name of the folder that holds the file.
std::wstring ProjectNameOfFile(std::wstring_view file, Variant variant);

}  // namespace kxproject
