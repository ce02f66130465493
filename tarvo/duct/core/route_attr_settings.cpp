// Route attribute settings of the duct and pipe palettes.
#include "tarvo/duct/core/route_attr_settings.h"

#include "kxcomn/data/string_utils.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/library/table_memo.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/format.h"
#include "host/base/profile.h"

#include <array>
#include <cstddef>
#include <vector>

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

// The sections of the lists, in the order they are loaded.
constexpr std::array<const wchar_t*, 8> kRouteAttrSections = {
    L"RTCLICK",   L"RTKUBUN",  L"RTYOUTO", L"RTTYPE",
    L"RTZAISITU", L"RTKEITOU", L"RTPARTS", L"RTINTERRUPT"};

// The eight lists of a route attribute file, in section order; a missing file gives empty ones.
std::vector<host::StringList> ReadRouteAttrLists(const std::wstring& path)
{
    const host::ProfileSnapshot profile{host::PathArg(path)};
    std::vector<host::StringList> lists(kRouteAttrSections.size());
    for (std::size_t i = 0; i < kRouteAttrSections.size(); ++i)
        SetListFromValue(profile.ReadString(kRouteAttrSections[i], kAttrIdKey, L"", kValueChars),
                         lists[i]);
    return lists;
}

}  // namespace

void DuctCore_LoadRouteAttrIni(int kind)
{
    const wchar_t* fileFormat = kind == 1   ? L"%s\\%s\\PipeRootAttr.Ini"
                                : kind == 2 ? L"%s\\%s\\DuctRootAttr.Ini"
                                            : nullptr;
    if (fileFormat == nullptr)
        return;
    const std::wstring path = host::Format(fileFormat, tarvo::duct::MemoSystemFolder(),
                                           tarvo::LoadText(tarvo::res::kRouteAttrFolder));
    // The palettes load the lists at every route kind change: the file is parsed once while it
    // is unchanged.
    const std::vector<host::StringList>& read =
        tarvo::duct::MemoParsedRows(path, L"route attributes", &ReadRouteAttrLists);
    tarvo::duct::RouteAttrLists& lists = tarvo::duct::DuctEngine().routeAttrLists;
    const std::array<host::StringList*, kRouteAttrSections.size()> targets{
        &lists.rtClick,   &lists.rtKubun,  &lists.rtYouto, &lists.rtType,
        &lists.rtZaisitu, &lists.rtKeitou, &lists.rtParts, &lists.rtInterrupt};
    for (std::size_t i = 0; i < targets.size(); ++i)
        *targets[i] = i < read.size() ? read[i] : host::StringList();
}

void DuctCore_ReadIniList(const std::wstring& section, const std::wstring& key,
                          const std::wstring& defaultText, host::StringList& list,
                          const std::wstring& path)
{
    SetListFromValue(
        host::ReadProfileString(host::PathArg(path), section, key, defaultText, kValueChars), list);
}
