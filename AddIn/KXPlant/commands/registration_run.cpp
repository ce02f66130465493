// The registration run: its checks before anything is written, then each row's file and
// equipment steps with the progress shown.
#include "AddIn/KXPlant/commands/registration_run.h"

#include "AddIn/KXPlant/commands/drawing_file_step.h"
#include "AddIn/KXPlant/commands/equipment_step.h"
#include "AddIn/KXPlant/drawing/drawing_properties.h"
#include "AddIn/KXPlant/ui/touroku_texts.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/ui/dialogs.h"

#include <algorithm>

namespace kxplant {

namespace {

using namespace kxplant::touroku;

// Shows an OK-only box; the pressed button carries no information here, so the result is dropped.
void ShowBox(const std::wstring& text, const wchar_t* caption, host::MessageBoxIcon icon)
{
    (void)host::ShowMessageBox({}, text, caption, host::MessageBoxButtons::Ok, icon);
}

// The checks before the run writes anything; false when one stopped it (its message shown).
bool MayRun(const RegistrationSetup& setup)
{
    // The sign is tested before the cast, because -1 (nothing selected) would turn into a huge
    // unsigned index. RunRegistration indexes facilityCodes with this item without checking it
    // again.
    if (setup.facilityItem < 0 ||
        static_cast<std::size_t>(setup.facilityItem) >= setup.facilityCodes.size()) {
        ShowBox(kChooseFacility, kErrorCaption, host::MessageBoxIcon::Warning);
        return false;
    }
    // Each open drawing is compared with each row's full path, ignoring case; the first match
    // names the row in the message and stops the run.
    host::StringList open;
    GetOpenDrawingNames(open);
    for (const std::wstring& name : open)
        for (const RegistrationRow& row : setup.rows)
            if (host::EqualCaseless(name, row.path)) {
                ShowBox(host::Format(kDrawingIsOpen, row.path), kErrorCaption,
                        host::MessageBoxIcon::Error);
                return false;
            }
    // One row without a kind stops the whole run, so no earlier row gets registered before the gap
    // is noticed.
    if (std::any_of(setup.rows.begin(), setup.rows.end(),
                    [](const RegistrationRow& row) { return row.kind.empty(); })) {
        ShowBox(kChooseKind, kErrorCaption, host::MessageBoxIcon::Warning);
        return false;
    }
    // Asked last, once the other checks have passed. Any answer but Yes ends the run without a
    // further message.
    return host::ShowMessageBox({}, kAskRegister, kConfirmCaption, host::MessageBoxButtons::YesNo,
                                host::MessageBoxIcon::Question) == host::kIdYes;
}

}  // namespace

RegistrationProgress::~RegistrationProgress() = default;

// Returns an empty list when MayRun refuses. A failure in a later row does not undo the rows
// before it: the list returned still holds them. With no rows the loop is skipped and the
// completion box still appears.
std::vector<RegisteredDrawing> RunRegistration(const RegistrationSetup& setup,
                                               RegistrationProgress& progress)
{
    std::vector<RegisteredDrawing> registered;
    if (!MayRun(setup))
        return registered;
    const unsigned facilityCode = setup.facilityCodes[static_cast<std::size_t>(setup.facilityItem)];
    progress.Show(true);
    const int count = static_cast<int>(setup.rows.size());
    for (int i = 0; i < count; ++i) {
        const RegistrationRow& row = setup.rows[static_cast<std::size_t>(i)];
        // The total is passed before the current number: the first of three rows passes 3, then 1.
        progress.SetText(host::Format(kProgressFormat, count, i + 1));
        const DrawingFileOutcome file = RegisterDrawingFile(setup, row, facilityCode);
        if (!file.stored) {
            ShowBox(file.error, kErrorCaption, host::MessageBoxIcon::Error);
            progress.Show(false);
            return registered;
        }
        // Added before the equipment step, so a drawing whose equipment step then fails is still
        // in the returned list; its file is already stored by then.
        registered.push_back({file.stored->drawingNumber, file.stored->storedPath});
        // A file that is no drawing has no equipment step to move the bar, so the bar is set to
        // full (1 of 0 to 1) and the next row follows.
        if (!file.stored->isDrawing) {
            progress.SetRange(0, 1);
            progress.SetPosition(1);
            continue;
        }
        const EquipmentStepOutcome equipment =
            RegisterDrawingEquipment(setup.db, *file.stored, facilityCode, progress);
        // Without a transaction the error goes to the command line instead of a box; the run ends
        // as it does for other failures.
        if (equipment.end == EquipmentStepEnd::NoTransaction) {
            host::Print(equipment.error);
            progress.Show(false);
            return registered;
        }
        if (equipment.end == EquipmentStepEnd::Failed) {
            ShowBox(equipment.error, kErrorCaption, host::MessageBoxIcon::Error);
            progress.Show(false);
            return registered;
        }
    }
    ShowBox(kRegistrationDone, kInfoCaption, host::MessageBoxIcon::Information);
    progress.Show(false);
    return registered;
}

}  // namespace kxplant
