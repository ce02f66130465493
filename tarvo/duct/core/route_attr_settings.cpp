// Route attribute settings of the duct and pipe palettes.
#include "tarvo/duct/core/route_attr_settings.h"

#include "tarvo/app/resources.h"
#include "tarvo/app/settings_access.h"
#include "tarvo/duct/core/duct_engine_state.h"

#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/profile.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

constexpr std::size_t kValueChars = 1024;
constexpr wchar_t kAttrIdKey[] = L"ATTRID";

// The value's fields into list; an empty value is an empty list, not one empty field.
void SetListFromValue(const std::wstring& value, host::StringList& list)
{
    list.clear();
    if (!value.empty())
        (void)KxComn_GetSplitString(value.c_str(), list, nullptr, L"|");
}

}  // namespace

void DuctCore_LoadRouteAttrIni(int kind)
{
    const wchar_t* fileFormat = kind == 1   ? L"%s\\%s\\PipeRootAttr.Ini"
                                : kind == 2 ? L"%s\\%s\\DuctRootAttr.Ini"
                                            : nullptr;
    if (fileFormat == nullptr)
        return;
    const std::wstring path =
        host::Format(fileFormat, tarvo::SystemFolder(), tarvo::LoadText(tarvo::res::kRouteAttrFolder));
    tarvo::duct::RouteAttrLists& lists = tarvo::duct::DuctEngine().routeAttrLists;
    const std::array<std::pair<const wchar_t*, host::StringList*>, 8> sections{{
        {L"RTCLICK", &lists.rtClick},
        {L"RTKUBUN", &lists.rtKubun},
        {L"RTYOUTO", &lists.rtYouto},
        {L"RTTYPE", &lists.rtType},
        {L"RTZAISITU", &lists.rtZaisitu},
        {L"RTKEITOU", &lists.rtKeitou},
        {L"RTPARTS", &lists.rtParts},
        {L"RTINTERRUPT", &lists.rtInterrupt},
    }};
    // One look at the file for the eight keys: palettes load the lists at every route kind change.
    const host::ProfileSnapshot profile{host::PathArg(path)};
    for (const auto& [section, list] : sections)
        SetListFromValue(profile.ReadString(section, kAttrIdKey, L"", kValueChars), *list);
}

void DuctCore_ReadIniList(const std::wstring& section, const std::wstring& key,
                          const std::wstring& defaultText, host::StringList& list,
                          const std::wstring& path)
{
    SetListFromValue(
        host::ReadProfileString(host::PathArg(path), section, key, defaultText, kValueChars), list);
}
