// Fitting-choice prompts and preview texts of the flexible-duct drag, on the duct engine's.
#include "tarvo/flexduct/core/flex_drag_prompts.h"

#include "tarvo/duct/core/riser_prompt.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/core/duct_palette_readouts.h"

void KDuctCore_PrintFittingPrompt(CKDuctView& palette, int index, int firstFlag, int secondFlag)
{
    // The duct engine's riser prompt: its round cycle is the plain one, the rectangular cycles
    // with and without the drag mode the single-branch and offset ones.
    tarvo::duct::PrintRiserPrompt(tarvo::duct::flex::KDuctEngine().startConnected != 0, index,
                                  firstFlag, secondFlag, palette.m_fittingChoiceCounter,
                                  palette.m_fittingChoicePrinted);
}

int KDuctCore_SetDragEntityText(CDrag* drag, int index, const std::wstring& label,
                                const std::wstring& path)
{
    return DuctCore_SetDragText(drag, index, label, path);
}

int KDuctCore_SetDragAttribute(CDrag* drag, int index, const std::wstring& name)
{
    return DuctCore_SetDragAttribute(drag, index, name);
}
