// The bodies of the wizard's commands. The continuation commands act on the wizard that
// KX_USERPARTS made and do nothing while there is none. Main thread only.
#pragma once

namespace kxup {

// KX_USERPARTS: a new wizard in place of any earlier one (a waiting job's data goes with it).
void OpenWizardCommand();
// KX_JOBUSER: the individual job from step 0.
void StartIndividualJobCommand();
// KX_USERPARTSE: the palette hidden, PDMODE 3 and PDSIZE 1, the job on at step 8, the wizard
// shown.
void AttributesConfirmedCommand();
// KX_USERPARTSR: the palette hidden, PDMODE 3 and PDSIZE 50, then REGEN and KX_USERPARTSR2.
void AttributesBackCommand();
// KX_USERPARTSR2: the job on at step 6, the wizard shown.
void PointsAgainCommand();
// KX_JOBMAKER (step 0) and KX_JOBMAKER03 to KX_JOBMAKER07: the batch job from that step.
template <int Step>
void MakerJobCommand();

}  // namespace kxup
