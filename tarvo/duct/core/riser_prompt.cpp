// The riser connection prompt of the duct drag.
#include "tarvo/duct/core/riser_prompt.h"

#include "tarvo/common/resources.h"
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
    tarvo::duct::PrintRiserPrompt(tarvo::duct::DuctEngine().routeJoin, mode, rectangular,
                                  dragMode, palette.m_nRiserConnect,
                                  palette.m_nRiserConnectShown);
}

namespace tarvo::duct {

void PrintRiserPrompt(bool joined, int mode, int rectangular, int dragMode, int counter,
                      int& shown)
{
    const std::span<const unsigned> prompts = PromptsFor(rectangular, dragMode);
    const int count = static_cast<int>(prompts.size());
    if (joined) {
        if (mode >= 0 && mode < count)
            host::Print(tarvo::LoadText(prompts[static_cast<std::size_t>(mode)]));
        return;
    }
    if (counter == shown)
        return;
    host::Print(tarvo::LoadText(kDuctRoutePlacePrompt));
    const int at = ((counter % count) + count) % count;
    host::Print(tarvo::LoadText(prompts[static_cast<std::size_t>(at)]));
    shown = counter;
}

}  // namespace tarvo::duct
