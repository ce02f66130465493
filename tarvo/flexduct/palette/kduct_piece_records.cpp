// The records of a flexible-duct part placed by the palette.
#include "tarvo/flexduct/palette/kduct_piece_records.h"

#include "tarvo/duct/flex/kduct_state.h"
#include "tarvo/duct/flex/kduct_view.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"

#include "host/base/format.h"

namespace tarvo::flexduct {
namespace {

constexpr int kFlexLongLinkKind = 2;
constexpr wchar_t kFlexScaleItem[] = L"単線倍率:";

}  // namespace

std::wstring FlexLinkText(const CKDuctView& palette, int routeKind, bool rectangular, bool second,
                          bool doubleLine, const std::wstring& continuationLink,
                          const std::wstring& currentLinetype, const std::wstring& currentWeight)
{
    if ((rectangular || second) && !continuationLink.empty())
        return continuationLink;
    const std::wstring kind = palette.m_category.SelectedText();
    const std::wstring name = palette.UseFolder();
    const int flag = doubleLine ? 1 : 0;
    if (routeKind != kFlexLongLinkKind)
        return host::Format(L"2|%s|%s|%s|%d|", kind, name, palette.m_strUseCode, flag);
    const int mark = rectangular || second || kind == L"角ダクト" ? 1 : 0;
    const std::wstring& singleType = doubleLine ? palette.m_strSingleLinetype : currentLinetype;
    const std::wstring& singleWeight = doubleLine ? palette.m_strSingleLineweight : currentWeight;
    const std::wstring& doubleType = doubleLine ? currentLinetype : palette.m_strDoubleLinetype;
    const std::wstring& doubleWeight = doubleLine ? currentWeight : palette.m_strDoubleLineweight;
    return host::Format(L"2|%s|%s|%s||%d|%s|%s|%s|%s|%d|", kind, name, palette.m_strUseCode, mark,
                        singleType, singleWeight, doubleType, doubleWeight, flag);
}

int WriteFlexLink(host::ObjectId part, const CKDuctView& palette, int routeKind, bool rectangular,
                  bool second, bool doubleLine)
{
    const std::wstring text = FlexLinkText(
        palette, routeKind, rectangular, second, doubleLine,
        tarvo::duct::flex::KDuctEngine().rememberedLink, KxComn_GetCurCeltype(),
        KxComn_GetCurLineWeight());
    return hostutil::WriteXDataStrings(part, kxcomn::kLinkApp, {text}, true) ==
                   hostutil::XDataWrite::Written
               ? 0
               : -1;
}

int SetFlexSingleLineScale(double scale, host::ObjectId part)
{
    host::StringList items;
    if (hostutil::ReadXDataStrings(part, L"KX_DUCTPARA", items) != hostutil::XDataRead::Found)
        return -1;
    std::wstring value = host::Format(L"%f", scale == 0.0 ? 1.0 : scale);
    while (!value.empty() && value.back() == L'0')
        value.pop_back();
    if (!value.empty() && value.back() == L'.')
        value.pop_back();
    for (std::wstring& item : items) {
        if (item.rfind(kFlexScaleItem, 0) != 0)
            continue;
        item = kFlexScaleItem + value;
        return hostutil::WriteXDataStrings(part, L"KX_DUCTPARA", items, true) ==
                       hostutil::XDataWrite::Written
                   ? 0
                   : -1;
    }
    return -1;
}

}  // namespace tarvo::flexduct
