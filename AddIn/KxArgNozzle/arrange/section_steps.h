// The section figure of nozzle arrangement: made by Tarvo.arx for the current target, the nozzles
// placed in it carried over to the plan by Tarvo.arx, and the figure erased with its links (and,
// after the carry-over, with the nozzles placed in it). Each step holds the document's write lock
// for its run and releases it on every path. The commands SECTION_KIKIFORNOZZLE,
// REFLECT_PLANE_NOZZLE and DELETE_SECTION_FIGURE run the steps on what the latest ARRANGE_NOZZLE
// left in Work().
#pragma once

namespace kxnozzle {

// KXAddinSectionWithForNozzle's answer for the current target (0: a figure made); -1 without it.
int SectionStep();
// KXAddinReflectPlaneNozzle with the current target and the placed nozzles; nothing without it.
void ReflectionStep();
// The figure erased and KX_NZL_PLANE and KX_PLANE taken from the equipment: in section mode the
// figure is the current target's partner, else the current target is the figure and the placed
// nozzles go too. 1 done; 0 when the links do not resolve (nothing changes).
int DeletionStep();

void SectionCommand();
void ReflectPlaneCommand();
void DeleteSectionFigureCommand();

}  // namespace kxnozzle
