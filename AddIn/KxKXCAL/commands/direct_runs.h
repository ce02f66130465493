// The direct-run commands: each starts its calculation on the one route piece already selected,
// whose route pick then takes that piece and whose dialog runs at once.
#pragma once

namespace kxcal {

// With exactly one pick-first entity: sends the calculation command and sets the direct-run
// switch with that entity as the pre-picked object. Otherwise prints refusal and does nothing
// else. False when nothing was sent.
bool StartDirectRun(const wchar_t* command, const wchar_t* refusal);

void RunWaterSupplyDirect();
void RunDrainageDirect();
void RunBuildingMultiDirect();
void RunDuctCalculatorDirect();
void RunPipeCalculatorDirect();

}  // namespace kxcal
