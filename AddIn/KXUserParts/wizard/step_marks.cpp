/*
 * Turns step states into button colours. Paint picks a colour index per slot, SetStepColour
 * resolves the slot to one of eight buttons, and Bind ties those buttons to dialog controls by the
 * same slot numbers.
 */
#include "AddIn/KXUserParts/wizard/step_marks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/aci_colors.h"
#include "host/ui/data_exchange.h"

namespace kxup {

namespace {

constexpr int kRed = 1, kYellow = 2, kBlue = 5;
constexpr int kFirstMarkId = 20015;  // slots 1 to 7
constexpr int kCatalogueMarkId = 20026;
constexpr int kCatalogueSlot = 10;

// The index of the slot's button in the array; -1 for the slots without one.
int ButtonIndex(int slot)
{
    // Packs the slots without gaps: slot 7 gives index 6 and slot 10 gives index 7, the last of
    // the eight.
    if (slot >= 1 && slot <= 7)
        return slot - 1;
    return slot == kCatalogueSlot ? 7 : -1;
}

}  // namespace

std::optional<int> StepColourIndex(int state)
{
    switch (state) {
        case kStepNotDone:
            return kRed;
        case kStepUnderWay:
            return kYellow;
        case kStepDone:
            return kBlue;
        default:
            return std::nullopt;
    }
}

host::Rgb ColourFromIndex(const std::wstring& indexText)
{
    return host::AciToRgb(host::WtoI(indexText));
}

int StepMarkControlId(int slot)
{
    if (slot >= 1 && slot <= 7)
        return kFirstMarkId + slot - 1;
    return slot == kCatalogueSlot ? kCatalogueMarkId : 0;
}

void StepMarks::Bind(host::DataExchange& exchange)
{
    for (int slot = 0; slot < kStepMarkSlots; ++slot)
        if (kxcomn::CKikiColorButton* button = Button(slot))
            exchange.Control(StepMarkControlId(slot), *button);
}

kxcomn::CKikiColorButton* StepMarks::Button(int slot)
{
    const int index = ButtonIndex(slot);
    return index < 0 ? nullptr : &m_buttons[static_cast<std::size_t>(index)];
}

void StepMarks::SetStepColour(int colourIndex, int slot)
{
    kxcomn::CKikiColorButton* button = Button(slot);
    // Slots without a button and buttons without a window are passed over. The colour is not
    // stored for later, so Paint has to run again once the window exists.
    if (button == nullptr || !button->Handle().Exists())
        return;
    button->SetColor(ColourFromIndex(host::Format(L"%d", colourIndex)));
}

void StepMarks::PaintState(int state, int slot)
{
    if (const std::optional<int> colour = StepColourIndex(state))
        SetStepColour(*colour, slot);
}

void StepMarks::Paint(const UserPartsWizardState& state)
{
    if (state.jobKind == kJobIndividual) {
        // Steps 0, 8 and 9 go through the loop too, but Button returns null for them, so only
        // slots 1 to 7 change.
        for (int step = 0; step < static_cast<int>(state.stepStates.size()); ++step)
            PaintState(state.stepStates[static_cast<std::size_t>(step)], step);
        return;
    }
    const auto paintMiddle = [this](int colour) {
        for (const int slot : {3, 4, 5})
            SetStepColour(colour, slot);
    };
    // The order of these three blocks decides the result. With stepStates[1] at 1, catalogueStep
    // at 2 and batchCompletion at 2, slots 3 to 5 go red, then yellow, and end blue.
    switch (state.stepStates[1]) {
        case kStepNotDone:
            SetStepColour(kRed, 1);
            break;
        case kStepUnderWay:
            SetStepColour(kYellow, 1);
            paintMiddle(kRed);
            break;
        case kStepDone:
            SetStepColour(kBlue, 1);
            break;
        default:
            break;
    }
    switch (state.catalogueStep) {
        case kStepNotDone:
            SetStepColour(kRed, 2);
            break;
        case kStepUnderWay:
            SetStepColour(kYellow, 2);
            break;
        case kStepDone:
            SetStepColour(kBlue, 2);
            paintMiddle(kYellow);
            break;
        default:
            break;
    }
    if (state.batchCompletion == kStepDone)
        paintMiddle(kBlue);
}

}  // namespace kxup
