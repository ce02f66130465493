// What the tests' Tarvo.arx (main_plugin_stub.cpp) keeps of the menu the add-in hands over, read
// through its export MainStubMenu.
#pragma once

#include "AddIn/kx3dview/app/main_plugin.h"

#include <string>
#include <vector>

struct MainStubMenuCalls {
    int calls = 0;
    std::wstring group;               // of the last call
    std::vector<KXMenuParam> items;   // a copy of the last call's array
};

using MainStubUseSettingsFn = void (*)(const wchar_t* settingsFile);
using MainStubMenuFn = const MainStubMenuCalls* (*)();
using MainStubSetLinksFn = void (*)(host::ObjectId part, const host::ObjectIdList* linked);
using MainStubClearLinksFn = void (*)();
using MainStubSetProjectFn = void (*)(const wchar_t* project, const wchar_t* level);
