// The direct-run commands.
#include "AddIn/KxKXCAL/commands/direct_runs.h"

#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/toolbox/drawing_queries.h"
#include "hostutil/commands.h"

#include "host/editor/command_line.h"

namespace kxcal {
namespace {

constexpr wchar_t kOnePieceOnly[] = L"\n末端経路を１つだけ選択してください。";
constexpr wchar_t kOneStartOnly[] = L"\nサイズ設定を行う開始図形を１つだけ選択してください。";

}  // namespace

bool StartDirectRun(const wchar_t* command, const wchar_t* refusal)
{
    host::ObjectIdList ids;
    if (CalComn_GetPickFirstOne(ids) != 1 || ids.size() != 1) {
        host::Print(refusal);
        return false;
    }
    // Cancel a running command first, leave the document as it is, and run even when another
    // drawing has become current meanwhile.
    if (!ApiComn_sendCommand(command, true, false, true))
        return false;
    CalModuleState& state = ModuleState();
    state.directRun = true;
    state.prePicked = ids.front();
    return true;
}

void RunWaterSupplyDirect()
{
    (void)StartDirectRun(L"KX_CAL_KYUUSUI", kOnePieceOnly);
}

void RunDrainageDirect()
{
    (void)StartDirectRun(L"KX_CAL_HAISUI", kOnePieceOnly);
}

void RunBuildingMultiDirect()
{
    (void)StartDirectRun(L"KX_CAL_BUILMULTI", kOnePieceOnly);
}

void RunDuctCalculatorDirect()
{
    (void)StartDirectRun(L"KX_CAL_CADDAKUCHURETA", kOnePieceOnly);
}

void RunPipeCalculatorDirect()
{
    (void)StartDirectRun(L"KX_CAL_CADHAIKANCAL", kOneStartOnly);
}

}  // namespace kxcal
