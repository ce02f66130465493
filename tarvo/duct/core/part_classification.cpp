// Classification of route parts by name, and the record readers beside it.
#include "tarvo/duct/core/part_classification.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_groups.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_record_readers.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace tarvo::duct {
namespace {

constexpr int kOtherFitting = 15;
constexpr int kNoParameters = 999;

// The kind of an "RB" name by its third character; -1 when it names no symbol family.
int SymbolFamilyKind(wchar_t third)
{
    constexpr std::array<std::pair<wchar_t, int>, 11> kFamilies{{
        {L'L', 2},
        {L'T', 3},
        {L'C', 4},
        {L'S', 5},
        {L'R', 6},
        {L'E', 7},
        {L'4', 8},
        {L'9', 9},
        {L'H', 10},
        {L'V', 11},
        {L'M', 12},
    }};
    for (const auto& [letter, kind] : kFamilies) {
        if (letter == third)
            return kind;
    }
    return -1;
}

// The detail kind of an "RBS" name by its fourth character.
int StandDetailKind(const std::wstring& name)
{
    const wchar_t fourth = name.size() > 3 ? name[3] : L'\0';
    if (fourth == L'-' || (fourth >= L'0' && fourth <= L'9'))
        return 5;
    if (fourth == L'L')
        return 51;
    if (fourth == L'T')
        return 52;
    return 53;
}

// 13 end plate or insect screen, 14 connection piece, else otherKind, from element 0 of the
// fitting's KX_DUCTPARA list; 999 without the list.
int FittingKind(host::ObjectId id, int otherKind)
{
    host::StringList items;
    if (!ReadDuctParaRecord(id, items) || items.empty())
        return kNoParameters;
    const std::wstring& partName = items.front();
    for (unsigned text : {res::kSquareEndPlate, res::kRoundEndPlate, res::kSquareInsectScreen,
                          res::kRoundInsectScreen}) {
        if (partName.starts_with(LoadText(text)))
            return 13;
    }
    for (unsigned text : {res::kPartRectRouteJoint, res::kPartRoundRouteJoint}) {
        if (partName.starts_with(LoadText(text)))
            return 14;
    }
    return otherKind;
}

int ClassifyPart(host::ObjectId id, bool detail)
{
    const std::wstring name = PartNameOf(id);
    if (name.starts_with(L"KK"))
        return 0;
    if (name.starts_with(L"RT"))
        return 1;
    if (!name.starts_with(L"RB"))
        return -1;
    const int family = name.size() > 2 ? SymbolFamilyKind(name[2]) : -1;
    if (family == 5 && detail)
        return StandDetailKind(name);
    if (family >= 0)
        return family;
    return FittingKind(id, detail ? kNoParameters : kOtherFitting);
}

}  // namespace

}  // namespace tarvo::duct

int DuctCore_GetPartKind(host::ObjectId id)
{
    return tarvo::duct::ClassifyPart(id, false);
}

int DuctCore_GetPartKindDetail(host::ObjectId id)
{
    return tarvo::duct::ClassifyPart(id, true);
}

int DuctCore_GetLinkKind(host::ObjectId id)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(id, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found)
        return 0;
    return DuctCore_GetLinkRecordFlag(link);
}

int DuctCore_GetVsNo(host::ObjectId id)
{
    return host::WtoI(DuctCore_GetDuctParaByKey(id, L"VsNo:"));
}

double DuctCore_GetS402Value(host::ObjectId id)
{
    CAttributeData attributes;
    return host::WtoF(attributes.GetValueAttID(id, L"S402"));
}

std::wstring DuctCore_GetDuctHeightText(host::ObjectId id)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(id, L"S122");
}

void DuctCore_GetXYVariantView(std::wstring code, int type, int& view)
{
    struct Variant {
        const wchar_t* code;
        std::array<int, 6> views;  // by representation type 1 to 6
    };
    constexpr std::array<Variant, 5> kVariants{{
        {L"LJD440X", {7, 0, 0, 0, 0, 8}},
        {L"LJD420X", {7, 8, 0, 0, 11, 12}},
        {L"LJD421X", {7, 8, 0, 0, 11, 12}},
        {L"LJD420Y", {13, 14, 15, 16, 0, 0}},
        {L"LJD421Y", {13, 14, 15, 16, 0, 0}},
    }};
    view = 0;
    if (type < 1 || type > 6)
        return;
    for (const Variant& variant : kVariants) {
        if (host::EqualCaseless(code, variant.code)) {
            view = variant.views[static_cast<std::size_t>(type - 1)];
            return;
        }
    }
}

int DuctCore_SetAttrInt(host::ObjectId id, double value, const std::wstring& attributeId)
{
    CAttributeData attributes;
    kxcomn::StringListArray lists;
    (void)attributes.ReadData3(id, &lists);
    int result = -1;
    if (!lists.empty() && lists.front() != nullptr && !lists.front()->empty()) {
        host::StringList& record = *lists.front();
        const std::wstring text = std::to_wstring(static_cast<long long>(std::floor(value + 0.5)));
        // With the bar "S30" cannot find S304; the header (a count first) never matches.
        (void)attributes.SetAtAtt(&record, attributeId + L"|", text);
        result =
            ApiComn_appendAttributesArray(id, kxcomn::kAttributeApp, &record, true) == 0 ? 0 : -1;
    }
    attributes.FreeData3(lists);
    return result;
}

host::ObjectId DuctCore_GetRouteGroup(host::ObjectId id)
{
    return tarvo::duct::FirstRouteGroupOfKind(id, 0);
}

namespace tarvo::duct {

host::ObjectId FirstRouteGroupOfKind(host::ObjectId id, int routeKind)
{
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(id, count, groups, names, kinds, routeKind, 0);
    return groups.empty() ? host::ObjectId() : groups.front();
}

}  // namespace tarvo::duct
