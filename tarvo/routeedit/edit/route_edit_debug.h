// The maintenance commands that label or switch a picked part: KX_KPKP0 writes a part's handle
// beside it, KX_KPKP and KX_KPKP1 its part name, each repeating as KX_KPKP until the pick is
// empty; KX_SEVNONOFF switches a part's SEVN attribute between "1" and "0". Main thread only.
#pragma once

namespace tarvo::routeedit {

enum class PartLabel { Handle, PartName };

// Picks a part ("Catch Element."), prints and places its label and queues KX_KPKP again; an
// empty pick prints "Null OId", an erased part "Erased OId", and neither repeats.
void LabelPickedPart(PartLabel label);
// KX_KPKP0, KX_KPKP1 and KX_KPKP.
void LabelHandleCommand();
void LabelPartNameCommand();
// KX_SEVNONOFF.
void SwitchSevnCommand();

}  // namespace tarvo::routeedit
