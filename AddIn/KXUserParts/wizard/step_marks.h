// The wizard frame's step marks: a small colour button before each step's label, red while the
// step is not done, yellow while it is under way, blue when it is done. Slots 1 to 7 are the
// individual job's steps 1 to 7 (controls 20015 to 20021) and slot 10 the batch job's
// catalogue-file step (20026, never painted here); slots 0, 8 and 9 have no button.
#pragma once

#include "AddIn/KXUserParts/wizard/wizard_state.h"
#include "kxcomn/ui/kiki_color_button.h"

#include <array>
#include <optional>
#include <string>

namespace host {
class DataExchange;
}

namespace kxup {

inline constexpr int kStepMarkSlots = 11;

// The colour index of a step state: 0 → 1 (red), 1 → 2 (yellow), 2 → 5 (blue); nullopt for any
// other state.
std::optional<int> StepColourIndex(int state);
// The RGB colour of an index given as text.
host::Rgb ColourFromIndex(const std::wstring& indexText);
// The control id of a slot's button; 0 for the slots without one.
int StepMarkControlId(int slot);

class StepMarks {
public:
    // Binds the eight buttons to their controls (the frame's data exchange).
    void Bind(host::DataExchange& exchange);
    // Gives the slot's button the index's colour when the button exists as a window.
    void SetStepColour(int colourIndex, int slot);
    // Individual job: slot k by step k's state. Batch job: by the folder step's state, then by
    // the catalogue-file step's, then by the completion; later rules overwrite earlier ones.
    void Paint(const UserPartsWizardState& state);

    kxcomn::CKikiColorButton* Button(int slot);

private:
    void PaintState(int state, int slot);

    std::array<kxcomn::CKikiColorButton, 8> m_buttons;  // slots 1 to 7 and 10
};

}  // namespace kxup
