// Opening the project picked in the project list: the pattern list emptied, the project read, its
// first pattern made current and remembered in KxConfig.ini.
#pragma once

#include <string>

namespace wiremark {

// False, after "プロジェクトの読込みに失敗しました。" (error icon) and with the pattern list left
// empty, when the project's file is gone or holds no pattern.
bool OpenChosenProject(const std::wstring& name);

}  // namespace wiremark
