// The route height pick in its two forms and the walk over the proxy list's height hooks.
#include "tarvo/routeedit/edit/height_pick.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/support_heights.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/common/routines/route_height_pick.h"

#include "hostutil/files.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/tables.h"

#include "host/base/modules.h"
#include "host/base/status.h"
#include "host/editor/prompts.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// The port item the height pick asks of an equipment's support list.
constexpr int kPortField = 5;
// PipeComn_PgetPartsType of an "RBS" symbol other than SL and ST: measured at half its length.
constexpr int kStandSymbolType = 7;

double Attribute(host::ObjectId part, const wchar_t* id)
{
    return ApiComn_atof(CAttributeData().GetValueAttID(part, id).c_str());
}

// S401, or for equipment (symbol code 0, a "KK" block) its port height at the pick point on z 0.
double PartHeight(host::ObjectId part, const host::Point3d& pick)
{
    if (GetPartSymbolCode(part) == 0)
        return KxceComn_GetPortHeightAtPoint(part, {pick.x, pick.y, 0.0}, kPortField);
    return Attribute(part, L"S401");
}

// The 2D part a "_KX_3D" block shows, when it still exists.
std::optional<host::ObjectId> PartShownBy3dBlock(host::ObjectId block)
{
    host::ObjectId shown;
    if (KXComn_isKX3DID(block, &shown, nullptr) != 0 || shown.IsNull() ||
        KxComn_ExistenceIdCheck(shown) != 0)
        return std::nullopt;
    return shown;
}

bool PickWithoutProxyList(double& height, host::ObjectId* picked)
{
    const host::Answer<host::Pick> answer = host::PickEntity({});
    if (answer.status != host::Status::Normal || answer.value.entity.IsNull())
        return false;
    host::ObjectId part = answer.value.entity;
    if (!hostutil::HasXData(part, L"KX_LINK") || !hostutil::HasXData(part, L"KX_ATTR"))
        if (const auto shown = PartShownBy3dBlock(part))
            part = *shown;
    double result = PartHeight(part, answer.value.point);
    const std::wstring reference = CAttributeData().GetValueAttID(part, L"$TCB");
    if (reference == L"BOP" || reference == L"TOP")
        result -= Attribute(part, L"$P04");
    height = result;
    if (picked != nullptr)
        *picked = part;
    return true;
}

// The height of the outermost block holding the pick, when it answers for itself: a program part
// with KX_LINK data, or under the 3D option a "_KX_3D" block whose 2D part still exists.
std::optional<double> OutermostBlockHeight(host::ObjectId outermost, const host::Point3d& pick,
                                           host::ObjectId& part)
{
    if (hostutil::HasXData(outermost, L"KX_LINK")) {
        part = outermost;
        return PartHeight(outermost, pick);
    }
    if (!tarvo::ReadOption(L"ROUTE3D").starts_with(L"ON"))
        return std::nullopt;
    const auto shown = PartShownBy3dBlock(outermost);
    if (!shown)
        return std::nullopt;
    part = *shown;
    if (PipeComn_PgetPartsType(part) == kStandSymbolType)
        return Attribute(part, L"S401") + Attribute(part, L"S304") / 2;
    return PartHeight(part, pick);
}

// The first hook of the list's "GHO" rows that answers for the entity. Only modules already
// loaded are asked; the hook writes into a local slot that is kept only when it answers 0.
std::optional<double> HookHeight(const std::wstring& proxyList, host::ObjectId entity)
{
    std::vector<host::StringList*> rows;
    if (KxComn_ReadConfigFile(proxyList.c_str(), rows, 0, nullptr, L"|", 0) != 0) {
        KxComn_RemoveAllFree(rows);
        return std::nullopt;
    }
    std::optional<double> answered;
    for (const host::StringList* row : rows) {
        if (row == nullptr || row->size() < 3 || (*row)[0] != L"GHO")
            continue;
        const host::ModuleHandle module = host::FindLoadedModule((*row)[1]);
        if (!module)
            continue;
        const auto hook =
            reinterpret_cast<RouteHeightHook>(ApiComn_GetProcAdrs(module, (*row)[2].c_str()));
        if (hook == nullptr)
            continue;
        double slot = 0.0;
        if (hook(entity, &slot, 0) == 0) {
            answered = slot;
            break;
        }
    }
    KxComn_RemoveAllFree(rows);
    return answered;
}

bool PickWithProxyList(const std::wstring& proxyList, double& height, host::ObjectId* picked)
{
    for (;;) {
        const host::Answer<host::NestedPick> answer = host::PickNested({});
        if (answer.status == host::Status::Cancel)
            return false;
        if (answer.status != host::Status::Normal)
            continue;
        const host::NestedPick& pick = answer.value;
        if (pick.entity.IsNull())
            return false;
        if (!pick.containers.empty()) {
            host::ObjectId part;
            if (const auto own = OutermostBlockHeight(pick.containers.back(), pick.point, part)) {
                height = *own;
                if (picked != nullptr)
                    *picked = part;
                return true;
            }
        }
        if (const auto hooked = HookHeight(proxyList, pick.entity)) {
            height = *hooked;
            return true;
        }
    }
}

}  // namespace

bool PickRouteHeight(double& height, host::ObjectId* picked)
{
    const std::wstring& proxyList = tarvo::Settings().customObjectFile;
    return proxyList.empty() ? PickWithoutProxyList(height, picked)
                             : PickWithProxyList(proxyList, height, picked);
}

namespace tarvo::routeedit {

void InstallRouteHeightPick()
{
    RegisterRouteHeightPick(&PickRouteHeight);
}

}  // namespace tarvo::routeedit
