// Paths of parts-library files built from palette texts and drawing data (KX_LINK fields, STYP,
// SZAI). Such texts must never make the plug-in read outside the standard-parts folder, so every
// component is checked before a path is formed, and a path that fails the check is not formed at
// all: the caller takes its failure answer and reads nothing.
#pragma once

#include "tarvo/common/routines/path_components.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo::duct {

// The check every name of a library path goes through; LibraryFilePath refuses empty names where
// a name is needed.
using tarvo::IsSafePathComponent;

// Whether a route folder such as "\経路\ダクト" names folders below the standard-parts folder:
// every "\"- or "/"-separated part free of ":" and none "..".
bool IsSafeRouteFolder(std::wstring_view routeFolder);

// partsFolder + routeFolder, then "\" and each name in turn, then extension ("%s%s\%s\...%s.csv"
// with the last name as the file's base name). nullopt when a name is empty or unsafe or the
// route folder is unsafe; partsFolder is the user's own setting and is taken as it is.
std::optional<std::wstring> LibraryFilePath(std::wstring_view partsFolder,
                                            std::wstring_view routeFolder,
                                            std::initializer_list<std::wstring_view> names,
                                            std::wstring_view extension);

}  // namespace tarvo::duct
