#include "AddIn/KXGenTaniDlg/app/section_check.h"

#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"

#include "hostutil/commands_core.h"

#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/ui/dialogs.h"

namespace gentani {

std::optional<host::ObjectId> CheckCurrentSection(unsigned& message)
{
    SectionState& section = Section();
    message = res::kNoSection;
    if (section.areaM2 == 0.0 || section.sectionHandle.empty())
        return std::nullopt;
    const host::Database* db = host::WorkingDatabase();
    const auto handle = host::Handle::FromText(section.sectionHandle);
    const auto id = db != nullptr && handle ? db->IdFromHandle(*handle)
                                            : host::Result<host::ObjectId>(host::Status::NullId);
    if (!id) {
        section.sectionHandle.clear();
        message = res::kSectionLost;
        return std::nullopt;
    }
    if (!host::OpenForRead<host::Entity>(*id)) {
        section.sectionHandle.clear();
        return std::nullopt;
    }
    return *id;
}

void PlaceCurrentSection()
{
    unsigned message = 0;
    if (!CheckCurrentSection(message)) {
        (void)host::ShowMessageBox({}, LoadText(message), L"");
        (void)hostutil::SendCommandLine(L"KX_CAL_GENTANI_AREAPARTS", true, false, true);
        return;
    }
    // The placement by unit rate comes with the placement code.
    host::Print(L"KX_CAL_GENTANIHAITI is not available yet");
}

}  // namespace gentani
