// The riser connection prompt of the duct drag.
#include "tarvo/duct/core/riser_prompt.h"

#include "tarvo/app/resources.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/editor/command_line.h"

#include <span>

namespace {

using namespace tarvo::res;

constexpr unsigned kRoundPrompts[] = {kRiserDownElbow, kRiserTee, kRiserUpElbow};
constexpr unsigned kSideBranchPrompts[] = {kRiserDownElbow, kRiserSideBranchDown,
                                           kRiserSideBranchUp, kRiserUpElbow};
constexpr unsigned kShoePrompts[] = {kRiserDownElbow, kRiserShoeBottom, kRiserShoeCentre,
                                     kRiserShoeTop, kRiserUpElbow};

std::span<const unsigned> PromptsFor(int rectangular, int dragMode)
{
    if (rectangular == 0)
        return kRoundPrompts;
    return dragMode != 0 ? std::span<const unsigned>(kSideBranchPrompts)
                         : std::span<const unsigned>(kShoePrompts);
}

}  // namespace

void DuctCore_PrintRiserConnectPrompt(tarvo::duct::DuctPaletteModel& palette, int mode,
                                      int rectangular, int dragMode)
{
    const std::span<const unsigned> prompts = PromptsFor(rectangular, dragMode);
    const int count = static_cast<int>(prompts.size());
    if (tarvo::duct::DuctEngine().routeJoin) {
        if (mode >= 0 && mode < count)
            host::Print(tarvo::LoadText(prompts[static_cast<std::size_t>(mode)]));
        return;
    }
    if (palette.m_nRiserConnect == palette.m_nRiserConnectShown)
        return;
    host::Print(tarvo::LoadText(kDuctRoutePlacePrompt));
    const int shown = ((palette.m_nRiserConnect % count) + count) % count;
    host::Print(tarvo::LoadText(prompts[static_cast<std::size_t>(shown)]));
    palette.m_nRiserConnectShown = palette.m_nRiserConnect;
}
