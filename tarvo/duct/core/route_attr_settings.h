// The route attribute settings of the duct and pipe palettes: per palette an INI file of the
// system folder's 経路属性 folder ("DuctRootAttr.Ini", "PipeRootAttr.Ini") that lists, for eight
// situations, the attribute IDs of a route's KX_ATTR list that take part (sections RTCLICK,
// RTKUBUN, RTYOUTO, RTTYPE, RTZAISITU, RTKEITOU, RTPARTS, RTINTERRUPT; key ATTRID, the IDs
// "|"-separated). The lists live in the duct engine's state; both palettes fill the same eight,
// so the palette that loaded last wins. Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>

// kind 1 "<system>\経路属性\PipeRootAttr.Ini", 2 "<system>\経路属性\DuctRootAttr.Ini": replaces
// the eight lists with the file's (a missing file, section or key gives an empty list). Any other
// kind changes nothing.
void DuctCore_LoadRouteAttrIni(int kind);

// Replaces list with the "|"-separated fields (trailing blanks trimmed) of key in section of the
// INI file at path, read with a buffer of 1024 characters; defaultText when the key is missing.
// An empty value gives an empty list.
void DuctCore_ReadIniList(const std::wstring& section, const std::wstring& key,
                          const std::wstring& defaultText, host::StringList& list,
                          const std::wstring& path);
