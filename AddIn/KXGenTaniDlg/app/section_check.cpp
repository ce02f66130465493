#include "AddIn/KXGenTaniDlg/app/section_check.h"

#include "AddIn/KXGenTaniDlg/app/main_plugin.h"
#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/bar/room_tables.h"
#include "AddIn/KXGenTaniDlg/parts/part_file_path.h"
#include "AddIn/KXGenTaniDlg/placement/part_handover.h"
#include "AddIn/KXGenTaniDlg/placement/run_placement.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"
#include "AddIn/KXGenTaniDlg/ui/dock_part_wnd.h"

#include "hostutil/commands_core.h"

#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/redraw.h"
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
    // The preview's write lock is given back whatever happens here.
    struct ReleaseOnExit {
        ~ReleaseOnExit() { ReleaseHandOver(); }
    } release;
    unsigned message = 0;
    const auto section = CheckCurrentSection(message);
    if (!section) {
        (void)host::ShowMessageBox({}, LoadText(message), L"");
        (void)hostutil::SendCommandLine(L"KX_CAL_GENTANI_AREAPARTS", true, false, true);
        return;
    }
    HideMainDialogViews(-1);
    (void)ShowPaneFrame(false);
    (void)host::Redraw(*section, static_cast<int>(host::RedrawMode::Unhighlight));
    struct ShowPaneOnExit {
        ~ShowPaneOnExit() { (void)ShowPaneFrame(true); }
    } showAgain;
    const CGentaniJob01& bar = GentaniBar();
    PlacementRequest request;
    (void)ReadUnitRateRows(bar.m_buildingUse, bar.m_roomUse, request.rows);
    request.selectedRow = FindUnitRateRow(request.rows, PendingHandOver().tablePath);
    if (request.selectedRow < 0)
        return;  // the part is none of the room use's rows
    request.selectedRate = bar.m_unitRateText;
    std::wstring table, folder, relativeFolder;
    SplitPartFilePath(PendingHandOver().symbolPath, table, request.viewSuffix, folder,
                      relativeFolder);
    (void)RunPlacement(*section, request);
}

}  // namespace gentani
