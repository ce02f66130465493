// The drawing registration run behind the registration dialog's "登録": each listed file gets a
// drawing number, is copied into the drawing-management folder under it, gets its drawing row and
// its references' copies, and a drawing (DXF, or the DXF beside a ".dwg" name) has its equipment
// registered, marked and linked in one transaction and is saved with its drawing number and
// facility code. The sources are never changed.
#pragma once

#include "host/base/text.h"

#include <string>
#include <vector>

class CAdoDatabase;

namespace kxplant {

// One listed file: its full path, the name the list shows and the kind chosen for it.
struct RegistrationRow {
    std::wstring path{};
    std::wstring fileName{};
    std::wstring kind{};
};

// What the run takes from the dialog.
struct RegistrationSetup {
    CAdoDatabase* db = nullptr;
    std::vector<RegistrationRow> rows{};
    int facilityItem = -1;  // the facility box's selection
    std::wstring facilityName{};
    std::vector<unsigned> facilityCodes{};
    host::StringList kindNames{};
    std::vector<unsigned> kindCodes{};
    std::wstring managementFolder{};
};

// The dialog's progress text and bar, as the run drives them.
class RegistrationProgress {
public:
    virtual ~RegistrationProgress();
    virtual void Show(bool shown) = 0;
    virtual void SetText(const std::wstring& text) = 0;
    virtual void SetRange(int low, int high) = 0;
    virtual void SetPosition(int position) = 0;
};

// A file the run registered: its drawing number and the stored copy.
struct RegisteredDrawing {
    int drawingNumber = 0;
    std::wstring storedPath{};
};

// Runs over every row in order; the first failure shows its message and ends the run. The files
// registered before the end, in order. Every message goes through the host's message boxes.
std::vector<RegisteredDrawing> RunRegistration(const RegistrationSetup& setup,
                                               RegistrationProgress& progress);

}  // namespace kxplant
