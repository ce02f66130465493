// Elevation and rise of the vertical straight pieces of an import, from the pieces their two
// ends meet (the CEQ id of the piece an end's tag names).
#include "AddIn/KXCeq/import/import_dxf_rewrite.h"

#include "AddIn/KXCeq/exchange_state.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>

namespace kxceq {
namespace {

// The elevation text of the piece whose id begins with the tag, else the fallback.
std::wstring HeightOfTag(const ExchangeState& state, const std::wstring& tag,
                         const std::wstring& fallback)
{
    if (tag.empty())
        return fallback;
    for (const ImportElementRecord* e = state.importList.Head(); e != nullptr; e = e->next)
        if (e->elementId.size() >= 6 && tag.size() >= 6 && e->elementId.compare(0, 6, tag, 0, 6) == 0)
            return e->elevationText;
    return fallback;
}

// "%lf" without trailing zeros and point; "-0" becomes "0".
std::wstring RiseText(double value, bool plusSign)
{
    std::wstring text = host::Format(L"%lf", value);
    while (!text.empty() && text.back() == L'0')
        text.pop_back();
    if (!text.empty() && text.back() == L'.')
        text.pop_back();
    if (text == L"-0")
        text = L"0";
    return plusSign ? L"+" + text : text;
}

}  // namespace

void ComputeRiserHeights(ExchangeState& state)
{
    int handled = 0;
    for (ImportElementRecord* e = state.importList.Head();
         e != nullptr && handled < state.verticalStraightCount; e = e->next) {
        if (e->verticalStraight == 0)
            continue;
        ++handled;
        const double h1 = host::WtoF(HeightOfTag(state, e->points[0].fourth, e->points[0].z));
        const double h2 = host::WtoF(HeightOfTag(state, e->points[1].fourth, e->points[1].z));
        double elevation = std::min(h1, h2);
        std::wstring rise;
        if (e->shapeWord == L"角ダクト") {
            rise = RiseText(std::fabs(h2 - h1), false);
        } else if (e->shapeWord == L"丸ダクト") {
            elevation = h1;
            rise = RiseText(h2 - h1, false);
        } else {
            rise = RiseText(std::fabs(h2 - h1), true);
        }
        std::wstring text = host::Format(L"%lf", elevation);
        while (text.find(L'.') != std::wstring::npos && text.back() == L'0')
            text.pop_back();
        if (!text.empty() && text.back() == L'.')
            text.pop_back();
        e->elevationText = text == L"-0" ? L"0" : text;
        e->riseText = rise;
    }
}

}  // namespace kxceq
