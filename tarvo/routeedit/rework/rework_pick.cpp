// The rework target pick over the route-part pick.
#include "tarvo/routeedit/rework/rework_pick.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/common/routines/route_size_texts.h"
#include "tarvo/duct/core/flex_duct_part.h"
#include "tarvo/duct/core/route_part_pick.h"
#include "tarvo/routeedit/rework/part_size_text.h"

#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/size_check_layer.h"

#include "host/base/text.h"
#include "host/editor/command_line.h"

#include <array>
#include <string>

namespace {

constexpr int kPickedPipe = 1;
constexpr int kPickedDuct = 2;
constexpr int kPickedWiring = 3;

std::wstring PickedPartName(host::ObjectId part)
{
    std::array<wchar_t, 260> name{};
    if (KxComn_GetIDByBlockName(part, name.data()) != 0)
        return {};
    return name.data();
}

int PickedRouteKind(host::ObjectId part)
{
    int kind = 0;
    (void)RootComn_GetBlockRootKind(part, kind);
    return kind;
}

bool StartsWithAny(const std::wstring& name, std::initializer_list<std::wstring_view> prefixes)
{
    for (const std::wstring_view prefix : prefixes) {
        if (host::StartsWithCaseless(name, prefix))
            return true;
    }
    return false;
}

void PrintPickMessage(unsigned id)
{
    host::Print(tarvo::LoadText(id));
}

int PickRoutePiece(host::ObjectId& picked, host::ObjectId& part, host::Point3d& point,
                   int& routeKind, int& shapeFlag, bool flexibleAllowed, int* flexibleMark,
                   bool standSymbols)
{
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kReworkPickRoute);
    for (;;) {
        std::wstring typed;
        const int result = RouteEdit_PickEntity(picked, part, point, prompt, L"D", typed);
        if (result == kPickCancel)
            return kPickCancel;
        if (result == kPickKeyword) {
            if (host::StartsWithCaseless(typed, L"D"))
                tarvo::equipment::tools::EraseLayerAndEntities(kxcomn::kSizeCheckLayer);
            continue;
        }
        if (result != kPickNormal)
            continue;
        const std::wstring name = PickedPartName(part);
        const bool accepted = standSymbols ? StartsWithAny(name, {L"RT", L"RBS-"})
                                           : host::StartsWithCaseless(name, L"RT");
        if (!accepted) {
            PrintPickMessage(tarvo::res::kReworkPickRouteAgain);
            continue;
        }
        routeKind = PickedRouteKind(part);
        const bool flexible = IsFlexibleDuctPart(part) == 1;
        if (flexible && !flexibleAllowed) {
            PrintPickMessage(tarvo::res::kReworkPipeOrDuct);
            continue;
        }
        if (routeKind == kPickedPipe)
            return 0;
        if (routeKind == kPickedDuct) {
            if (flexible) {
                if (flexibleMark != nullptr)
                    *flexibleMark = 1;
                shapeFlag = 0;
            } else {
                shapeFlag = DuctCore_IsRoundShape(part) == 0 ? 1 : 0;
            }
            return 0;
        }
        PrintPickMessage(flexibleAllowed ? tarvo::res::kReworkPipeDuctOrFlex
                                  : tarvo::res::kReworkPipeOrDuct);
    }
}

bool IsBendCandidate(const std::wstring& name, int kind)
{
    if (kind == kPickedPipe)
        return StartsWithAny(name, {L"RBL", L"RB90L-", L"RB45L-", L"RBSLU-", L"RBSLD-",
                                    L"RB90LU-", L"RB90LD-"});
    return kind == kPickedWiring && host::StartsWithCaseless(name, L"RB-");
}

int PickBend(host::ObjectId& picked, host::ObjectId& part, host::Point3d& point, int& routeKind)
{
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kReworkPickBend);
    for (;;) {
        std::wstring typed;
        const int result = RouteEdit_PickEntity(picked, part, point, prompt, L"", typed);
        if (result == kPickCancel)
            return kPickCancel;
        if (result != kPickNormal)
            continue;
        const std::wstring name = PickedPartName(part);
        const int kind = PickedRouteKind(part);
        if (!IsBendCandidate(name, kind))
            continue;
        host::StringList record;
        if (kind == kPickedWiring || ReadProgPartsRecord(part, record) == 0) {
            routeKind = kind;
            return 0;
        }
        PrintPickMessage(tarvo::res::kReworkBendRefused);
    }
}

}  // namespace

int RouteEdit_PickReworkTarget(int mode, host::ObjectId& picked, host::ObjectId& part,
                               host::Point3d& point, int& routeKind, int& shapeFlag,
                               bool flexibleAllowed, int* flexibleMark, const int* standSymbols)
{
    if (mode != kReworkPickRoute && mode != kReworkPickBend)
        return -1;
    host::Print(L"\n");
    if (mode == kReworkPickBend)
        return PickBend(picked, part, point, routeKind);
    return PickRoutePiece(picked, part, point, routeKind, shapeFlag, flexibleAllowed,
                          flexibleMark, standSymbols != nullptr && *standSymbols == 1);
}
