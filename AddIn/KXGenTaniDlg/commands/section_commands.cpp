/*
 * Runs the section commands of the unit-rate bar: drawing a section, picking one, refilling it and
 * filling all automatic ones. The commands share two objects, Section() with the current section's
 * handle and numeric measures, and GentaniBar() with its texts, corners and record.
 * MakeSectionCurrent loads both from a section in the drawing, and PlaceAllRows then reads the bar
 * to choose the table rows. A section must therefore be made current before it is filled, and its
 * old parts are erased before new ones are placed.
 */
#include "AddIn/KXGenTaniDlg/commands/section_commands.h"

#include "AddIn/KXGenTaniDlg/app/main_plugin.h"
#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/bar/room_tables.h"
#include "AddIn/KXGenTaniDlg/input/lighting_section_input.h"
#include "AddIn/KXGenTaniDlg/parts/part_blocks.h"
#include "AddIn/KXGenTaniDlg/picks/section_picks.h"
#include "AddIn/KXGenTaniDlg/placement/run_placement.h"
#include "AddIn/KXGenTaniDlg/records/decimal_text.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"
#include "AddIn/KXGenTaniDlg/records/section_frame.h"
#include "AddIn/KXGenTaniDlg/records/section_records.h"
#include "AddIn/KXGenTaniDlg/sections/room_sections.h"
#include "AddIn/KXGenTaniDlg/ui/bar_window.h"
#include "AddIn/KXGenTaniDlg/ui/dock_part_wnd.h"
#include "AddIn/KXGenTaniDlg/ui/part_frame.h"
#include "AddIn/KXGenTaniDlg/ui/preview_items.h"
#include "AddIn/KXGenTaniDlg/ui/preview_view.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"
#include "host/ui/status_progress.h"

#include <cstdio>
#include <optional>

namespace gentani {

namespace {

// The current document's write lock for the length of a command.
class CommandLock {
public:
    // Holds no lock when there is no current document. Commands declare it as a local before they
    // touch the drawing, so it is released last, on early returns too.
    CommandLock()
    {
        if (host::Document* doc = host::DocumentManager::Get().Current())
            m_lock.emplace(*doc);
    }

private:
    std::optional<host::DocumentLock> m_lock;
};

// Turns stored handle text into an id. No working database, unreadable text, an unknown handle and
// an entity that cannot be opened all give the null id, so callers need only test IsNull.
host::ObjectId IdOfHandle(const std::wstring& text)
{
    const host::Database* db = host::WorkingDatabase();
    const auto handle = host::Handle::FromText(text);
    if (db == nullptr || !handle)
        return {};
    const auto id = db->IdFromHandle(*handle);
    return id && host::OpenForRead<host::Entity>(*id) ? *id : host::ObjectId{};
}

// The state keeps handle text rather than an id, so the section is looked up again at each use;
// one that can no longer be opened gives the null id.
host::ObjectId CurrentSectionId()
{
    return IdOfHandle(Section().sectionHandle);
}

void Unhighlight(host::ObjectId id)
{
    if (!id.IsNull())
        (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Unhighlight));
}

// "%f" writes six decimals, so 3.5 is "3.500000" before the trailing zeros are trimmed.
std::wstring MeasureText(double value)
{
    wchar_t text[64];
    std::swprintf(text, 64, L"%f", value);
    std::wstring trimmed = text;
    return TrimDecimalZeros(trimmed);
}

// "-NN" of the preview's checked view; the plan view's without a pane.
std::wstring CurrentViewSuffix()
{
    const CPreView* preview = CurrentPreview();
    const int position = preview != nullptr ? preview->CheckedViewPosition() : 0;
    return ViewSuffix(ViewNameAtPosition(position)).value_or(std::wstring());
}

// Every unit-rate row of the bar's building and room use.
void PlaceAllRows(host::ObjectId section)
{
    if (section.IsNull())
        return;
    // The building and room use come from the bar and not from the section, so the bar must
    // already show the values meant for this section.
    const CGentaniJob01& bar = GentaniBar();
    PlacementRequest request;
    (void)ReadUnitRateRows(bar.m_buildingUse, bar.m_roomUse, request.rows);
    // No single row is selected: all rows read above are to be placed.
    request.selectedRow = -1;
    request.viewSuffix = CurrentViewSuffix();
    (void)RunPlacement(section, request);
}

void ReadRecordOf(host::ObjectId section)
{
    // 0 means the record was read. The illuminance record is tried only when the unit-rate record
    // gives another result.
    if (ReadSectionRecord(section, SectionRecordKind::UnitRate, false) != 0)
        (void)ReadSectionRecord(section, SectionRecordKind::Illuminance, false);
}

}  // namespace

void EraseSectionParts(host::ObjectId section)
{
    const auto handles = hostutil::XDataStrings(section, kPlacedPartsApp);
    if (!handles)
        return;
    for (const std::wstring& handle : *handles) {
        // Resolved one at a time just before erasing, because erasing a part with its route group
        // can also take away a part listed further on.
        const host::ObjectId part = IdOfHandle(handle);
        if (!part.IsNull())
            (void)RuleComn_eraseAll(part);
    }
}

// Works from m_recordRead, so the record must be read first. With keep, the section's texts, its
// measures and the room use selection stay as they are, and only the building use is selected
// again. The shared state is updated even when there is no bar window.
void ShowSectionData(bool keep)
{
    CGentaniJob01& bar = GentaniBar();
    if (!keep) {
        const GentaniSectionRecord& read = bar.m_recordRead;
        bar.m_section.name = read.name;
        bar.m_section.areaCode = read.areaCode;
        bar.m_section.buildingUse = read.buildingUse;
        bar.m_section.width = read.width;
        bar.m_section.depth = read.depth;
        bar.m_section.area = read.area;
        SectionState& state = Section();
        state.widthM = read.widthM;
        state.depthM = read.depthM;
        state.areaM2 = read.areaM2;
    }
    CGentaniBarWnd* window = CurrentBar();
    if (window == nullptr)
        return;
    // The building use goes first because the room uses are listed per building use. An empty use
    // in the record leaves the bar's selection alone.
    if (!bar.m_recordRead.buildingUse.empty())
        (void)window->SelectUse(bar_id::kBuildingUse, bar.m_recordRead.buildingUse);
    if (!keep && !bar.m_recordRead.roomUse.empty())
        (void)window->SelectUse(bar_id::kRoomUse, bar.m_recordRead.roomUse);
}

void MakeSectionCurrent(host::ObjectId section)
{
    Section().sectionHandle = GetHandleText(section);
    CGentaniJob01& bar = GentaniBar();
    int sign = 1;
    host::Point3d c1, c2, c3, c4;
    // The frame call returns the angle and fills four corners. Only the first two are kept, as
    // base and opposite corner; the other two follow from these and the angle.
    Section().angleDeg = GetSectionFrame(section, sign, c1, c2, c3, c4);
    bar.m_baseCorner = c1;
    bar.m_oppositeCorner = c2;
    // The record is read before it is shown, since ShowSectionData copies what this call leaves in
    // m_recordRead.
    ReadRecordOf(section);
    ShowSectionData(false);
}

void CreateInputSection()
{
    const CommandLock lock;
    SectionState& state = Section();
    CGentaniJob01& bar = GentaniBar();
    SectionMeasures measures;
    host::ObjectId section;
    // Any result but kMade leaves no section current, while the earlier measures and texts stay
    // and the pane is not brought up.
    if (InputLightingSection(measures, section) != input_result::kMade) {
        state.sectionHandle.clear();
        return;
    }
    state.widthM = measures.widthM;
    state.depthM = measures.depthM;
    state.areaM2 = measures.areaM2;
    // An input can count as made and still give a null id. The measures are then taken over, but
    // no section is current and no record is written.
    state.sectionHandle = section.IsNull() ? std::wstring() : GetHandleText(section);
    // A new section starts without the unit-rate line of the last placement.
    bar.m_currentRow = {};
    bar.m_count = 0;
    bar.m_countBeforeRounding = 0;
    bar.m_unitRateLines.clear();
    bar.m_section.width = MeasureText(measures.widthM);
    bar.m_section.depth = MeasureText(measures.depthM);
    bar.m_section.area = MeasureText(measures.areaM2);
    (void)ShowPaneFrame(true);
    if (!section.IsNull()) {
        // Written last: WriteSectionRecord is given only the id, and by now the shared state holds
        // the new measures and an emptied unit-rate line.
        Unhighlight(section);
        (void)WriteSectionRecord(section);
    }
}

void TakeSection()
{
    const CommandLock lock;
    host::ObjectId section = CurrentSectionId();
    // The current section goes in as the starting value and the picked one comes back in the same
    // variable.
    const host::Status status = PickLightingSection(section);
    if (status == host::Status::Normal && !section.IsNull())
        MakeSectionCurrent(section);
    // Done for every status, so a cancelled pick leaves no highlight behind. Status None keeps the
    // current section and still shows the pane; statuses other than Normal and None leave the pane
    // alone.
    Unhighlight(section);
    if (status == host::Status::Normal || status == host::Status::None)
        (void)ShowPaneFrame(true);
}

void ReplaceSectionParts()
{
    const CommandLock lock;
    const host::ObjectId section = CurrentSectionId();
    if (!section.IsNull())
        EraseSectionParts(section);
    PlaceAllRows(section);
    (void)ShowPaneFrame(true);
}

void PlaceAllAutoSections()
{
    host::ObjectIdList sections;
    CollectAutoSections(sections);
    // Leaves before the lock is taken and the progress bar started, so an empty drawing shows no
    // progress.
    if (sections.empty())
        return;
    const CommandLock lock;
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(LoadText(res::kPlacingAllProgress), 0, static_cast<int>(sections.size()));
    for (std::size_t i = 0; i < sections.size(); ++i) {
        (void)meter.SetPosition(static_cast<int>(i));
        // The order matters: old parts go while the section's list still names them, then the
        // section's record reaches the bar, then PlaceAllRows reads the uses from there. After the
        // loop the last section stays current.
        EraseSectionParts(sections[i]);
        MakeSectionCurrent(sections[i]);
        PlaceAllRows(sections[i]);
    }
    (void)meter.Restore();
}

void PlaceManySections()
{
    HideMainDialogViews(-1);
    (void)ShowPaneFrame(false);
    // Lets the pending window messages run, so the views and the pane are really gone from the
    // screen before the long loop starts.
    PumpPendingMessages();
    PlaceAllAutoSections();
    (void)ShowPaneFrame(true);
}

}  // namespace gentani
