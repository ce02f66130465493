// KXDuctCalc.arx's record on the add-in frame: it loads with or without Tarvo.arx (each call
// looks the main plug-in up by name) and registers its one command, KX_CAL_DUCT, transparent, in
// group KXDuctCalc.
#include "AddIn/KXDuctCalc/app/cal_duct_command.h"
#include "AddIn/KXDuctCalc/app/duct_calc_texts.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparent = 1;
constexpr char kFile[] = "AddIn/KXDuctCalc/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KXDuctCalc", L"KX_CAL_DUCT", kTransparent, &kxductcalc::CalDuct_Command, "", 0},
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"KXDuctCalc.arx",
        .binding = MainBinding::None,
        .lookUp = MainLookUp::ByName,
        .keepsSettingsPath = false,
        .languageModule = false,
        .commands = kCommands,
        .menu = nullptr,
        .commandFile = kFile,
        .texts = kxductcalc::DuctCalcTexts(),
    };
    return policy;
}

}  // namespace kxaddin
