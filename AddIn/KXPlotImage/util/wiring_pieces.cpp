#include "AddIn/KXPlotImage/util/wiring_pieces.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"

#include <string>

namespace kxplot {

int PartRouteKind(host::ObjectId part)
{
    int kind = -1;
    (void)RootComn_GetBlockRootKind(part, kind);
    return kind;
}

bool SbnmHasAny(host::ObjectId part, std::initializer_list<const wchar_t*> words)
{
    const std::wstring sbnm = CAttributeData().GetValueAttID(part, L"SBNM");
    for (const wchar_t* word : words)
        if (sbnm.find(word) != std::wstring::npos)
            return true;
    return false;
}

bool IsWiringRiserPart(host::ObjectId part)
{
    return SbnmHasAny(part, {L"突き出し配管", L"立上り引下げ"});
}

bool IsWiringPiece(host::ObjectId part, int kind)
{
    return kind == 3 ||
           (kind == 1 && SbnmHasAny(part, {L"レースウエイ", L"レースウェイ", L"フロアダクト"}));
}

}  // namespace kxplot
