// One drawing's second half of the registration run: the stored copy read as a side database, its
// equipment registered, marked with its numbers and linked to the drawing in one transaction, the
// drawing number and facility code set as its properties, and the copy saved with a backup.
#pragma once

#include "AddIn/KXPlant/commands/drawing_file_step.h"

#include <string>

namespace kxplant {

class RegistrationProgress;

enum class EquipmentStepEnd {
    Committed,      // saved and committed
    RolledBack,     // nothing to save: rolled back, the run goes on
    Failed,         // the error text is shown and the run stops
    NoTransaction,  // the command-line text is printed and the run stops
};

struct EquipmentStepOutcome {
    EquipmentStepEnd end = EquipmentStepEnd::Committed;
    std::wstring error{};
};

EquipmentStepOutcome RegisterDrawingEquipment(CAdoDatabase* db, const StoredDrawing& stored,
                                              unsigned facilityCode,
                                              RegistrationProgress& progress);

}  // namespace kxplant
