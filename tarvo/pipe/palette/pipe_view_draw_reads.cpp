// The pipe palette's answers to what the route drawing engine reads and sets while a route is
// drawn (part of PipeViewReads, tarvo/pipe/engine/pipe_palette_reads.h).
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/drawing_scale.h"
#include "tarvo/common/settings_access.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/routines/palette_routines.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/pipe/palette/pipe_view_reads.h"
#include "tarvo/pipe/engine/route_drawing_calls.h"

#include "host/base/text.h"

namespace tarvo::pipe {
namespace {

namespace ctl = tarvo::duct::controls;
namespace ids = tarvo::pipe::pipe_view;

}  // namespace

// Answers the drawing engine's questions about a pipe palette and carries out its changes, keeping
// all results in the palette itself. Many methods simply read or store one member; the others work
// on list and check boxes, and do so only while the palette window exists. A typical change stores
// the member, finds the row, selects it and then announces the selection for that control. Some
// methods leave out the announcement or skip it when the row does not change, so the choice of
// method decides whether the palette is told.
std::wstring PipeViewReads::HeightText(const CPipeView& palette) const
{
    return palette.m_strHeight;
}

void PipeViewReads::SetHeightText(CPipeView& palette, const std::wstring& text) const
{
    // Stored ahead of the window check, so HeightText returns the new value even if no list could
    // be updated.
    palette.m_strHeight = text;
    if (!palette.Handle().Exists())
        return;
    const host::WindowHandle list = palette.Item(ids::kHeightList);
    int row = ctl::FindExact(list, text);
    if (row < 0)
        row = ctl::AddNumber(list, text, 99);
    // By now row is either the exact match or the newly added one. The selection must precede the
    // announcement, which passes on the list as it then stands.
    ctl::Select(list, row);
    ctl::AnnounceSelection(palette.Handle(), ids::kHeightList, list);
}

void PipeViewReads::LockHeightControls(CPipeView& palette) const
{
    if (!palette.Handle().Exists())
        return;
    ctl::Enable(palette.Item(ids::kHeightList), false);
    const host::WindowHandle riser = palette.Item(ids::kRiserList);
    // The second riser row is chosen only when there is one. This happens before the list is
    // disabled, and no announcement follows.
    if (ctl::Count(riser) > 1)
        ctl::Select(riser, 1);
    ctl::Enable(riser, false);
    ctl::Enable(palette.Item(ids::kSizeList), true);
}

std::wstring PipeViewReads::RouteTable(const CPipeView& palette) const
{
    return palette.m_strRouteTable;
}

std::wstring PipeViewReads::SystemText(const CPipeView& palette) const
{
    return palette.m_strPipeCode;
}

std::wstring PipeViewReads::SingleLineType(const CPipeView& palette) const
{
    return palette.m_strSingleLineType;
}

std::wstring PipeViewReads::SingleLineWeight(const CPipeView& palette) const
{
    return palette.m_strSingleLineWeight;
}

std::wstring PipeViewReads::DoubleLineType(const CPipeView& palette) const
{
    return palette.m_strDoubleLineType;
}

std::wstring PipeViewReads::DoubleLineWeight(const CPipeView& palette) const
{
    return palette.m_strDoubleLineWeight;
}

double PipeViewReads::SetHeightOffsetByReference(CPipeView& palette) const
{
    const int reference = palette.GetTcbMode();
    const double size = palette.m_dSizeValue1;
    // The offset is measured from the size: with size 60, reference 0 gives -30, 1 gives 0 and
    // anything else gives 30. It overwrites whatever SetHeightOffset stored before.
    palette.m_dHeightOffset = reference == 0 ? -size / 2.0 : reference == 1 ? 0.0 : size / 2.0;
    return palette.m_dHeightOffset;
}

// Returns the live list, not a copy, so edits by the engine are seen at once by every other reader
// of the palette's list.
host::ObjectIdList& PipeViewReads::PlacedParts(CPipeView& palette) const
{
    return palette.m_routeParts;
}

host::ObjectIdList& PipeViewReads::RouteGroups(CPipeView& palette) const
{
    return palette.m_routeGroups;
}

bool PipeViewReads::SmallSizeSingleLine(const CPipeView& palette) const
{
    return palette.m_bSmallSizeSingle;
}

std::wstring PipeViewReads::SingleLineSizeLimit(const CPipeView& palette) const
{
    return palette.m_strSingleLineSize;
}

void PipeViewReads::ToggleJointDirection(CPipeView& palette) const
{
    if (!palette.Handle().Exists())
        return;
    const host::WindowHandle box = palette.Item(ids::kJointDirectionCheck);
    ctl::SetCheck(box, !ctl::IsChecked(box));
}

void PipeViewReads::SetHeights3D(CPipeView& palette, double next, double last) const
{
    palette.m_dNextHeight3D = next;
    palette.m_dLastHeight3D = last;
}

int PipeViewReads::LevelChangeKind(const CPipeView& palette) const
{
    return palette.m_nLevelChange;
}

int PipeViewReads::HeightLock(const CPipeView& palette) const
{
    return palette.m_nHeightLock;
}

bool PipeViewReads::AutomaticInput(const CPipeView& palette) const
{
    // Any nonzero connection kind counts as automatic input, negative values included.
    return palette.m_nConnectionKind != 0;
}

bool PipeViewReads::FlangedSlopeEnd(CPipeView& palette, host::ObjectId part) const
{
    return CPipeView_IsFlangedSlopeEnd(palette, part);
}

bool PipeViewReads::ReadPartAsEquipment(CPipeView& palette, host::ObjectId part) const
{
    return CPipeView_TreatPartAsEquipment(palette, part);
}

// Selects an existing entry by its text and never adds one. True means the text was found, even if
// its row was already selected; false means no window or no match, with the box unchanged.
bool PipeViewReads::SelectBoxEntry(CPipeView& palette, int control, const std::wstring& text,
                                   bool caseless) const
{
    if (!palette.Handle().Exists())
        return false;
    const host::WindowHandle box = palette.Item(control);
    int row = -1;
    // The search ends as soon as row is set, so the lowest of several equal entries wins.
    for (int i = 0; i < ctl::Count(box) && row < 0; ++i) {
        const std::wstring item = ctl::ItemText(box, i);
        if (caseless ? host::CompareCaseless(item, text) == 0 : item == text)
            row = i;
    }
    if (row < 0)
        return false;
    // Selecting and announcing are skipped when the row is already current, so repeating a request
    // does not make the palette handle the same choice again.
    if (ctl::Selection(box) != row) {
        ctl::Select(box, row);
        ctl::AnnounceSelection(palette.Handle(), control, box);
    }
    return true;
}

void PipeViewReads::SelectBoxIndex(CPipeView& palette, int control, int index) const
{
    if (!palette.Handle().Exists())
        return;
    const host::WindowHandle box = palette.Item(control);
    // Out-of-range values are ignored: with three rows only 0 to 2 are accepted. An index of -1
    // therefore cannot clear the selection, and the current row causes no announcement.
    if (index < 0 || index >= ctl::Count(box) || ctl::Selection(box) == index)
        return;
    ctl::Select(box, index);
    ctl::AnnounceSelection(palette.Handle(), control, box);
}

void PipeViewReads::EnableBox(CPipeView& palette, int control, bool enable) const
{
    if (palette.Handle().Exists())
        ctl::Enable(palette.Item(control), enable);
}

void PipeViewReads::SetHeightOffset(CPipeView& palette, double offset) const
{
    palette.m_dHeightOffset = offset;
}

}  // namespace tarvo::pipe

namespace tarvo::pipe {

// Works on the live palette rather than on one passed in. On false, name and level keep the values
// the caller gave them.
bool PipeViewReads::OpenPaletteFloor(std::wstring& name, double& level) const
{
    const CPipeView* palette = LivePipePalette();
    if (palette == nullptr || !palette->Handle().Exists())
        return false;
    const host::WindowHandle floors = palette->Item(ids::kFloorList);
    if (floors.IsNull())
        return false;
    name = ctl::SelectedText(floors);
    // GetFloorLevel answers 0.0 when the floors are not loaded, so true with level 0 does not
    // prove that a floor was chosen.
    level = palette->GetFloorLevel();
    return true;
}

// Collects the values in two stages: first those held in members and settings, then those read
// from controls. Without a window the second stage is skipped and its fields keep the defaults of
// PaletteRecordValues.
PaletteRecordValues PipeViewReads::RecordValues(CPipeView& palette) const
{
    PaletteRecordValues values;
    // Elevation rows need the EL option, a current project and loaded floor names together;
    // floorName below is read only if all three hold.
    values.elevationRows = palette.m_bElRouting && !tarvo::CurrentProjectName().empty() &&
                           !palette.m_floorNames.empty();
    values.floorOffset = palette.GetFloorLevel();
    values.category = palette.m_strKind;
    // The display factor of the scale the use was applied at (1 at 1:100), not that scale.
    const double scale =
        palette.m_dAppliedScale > 0.0 ? palette.m_dAppliedScale : KxComn_GetGlobalScale();
    // Dividing by 100 turns a display factor of 50 into 0.5.
    values.displayFactor = tarvo::DisplayFactor(scale) / 100.0;
    values.partsStandard = palette.m_strVariant;
    values.spnoText = palette.m_strSpnoText;
    values.si02Text = palette.m_strSi02Text;
    values.specNumber = palette.m_strSpecNumber;
    values.slopeClass = palette.m_strSlopeClass;
    values.specFile = palette.m_bSpecActive ? tarvo::CurrentSpecName() : std::wstring();
    values.plusMinus = palette.m_bPlusMinusOption;
    // The lambda holds the palette by reference and builds the rows when it is called, not now. It
    // must not be called after the palette is gone, even though values is returned by copy or
    // move.
    values.mergeAttrList = [&palette](int list, host::StringList& rows) {
        CPipeView_BuildAttrRecords(palette, list, rows);
    };
    if (!palette.Handle().Exists())
        return values;
    if (values.elevationRows)
        values.floorName = palette.Item(ids::kFloorList).Text();
    const host::WindowHandle displayed = palette.Item(ids::kBSizeList);
    // A list that exists but is hidden counts as having no displayed size, so callers should test
    // hasDisplayedSize before using the text.
    values.hasDisplayedSize = !displayed.IsNull() && displayed.IsVisible();
    if (values.hasDisplayedSize)
        values.displayedSize = displayed.Text();
    // The option must be exactly ON in capitals. The check box is consulted only when it is.
    values.detailSwitch = tarvo::ReadOption(L"PIPE_SDETAIL") == L"ON" &&
                          ctl::IsChecked(palette.Item(ids::kRealSizeCheck));
    const host::WindowHandle lines = palette.Item(ids::kLineNumberList);
    if (!lines.IsNull())
        values.lineNumber = lines.Text();
    return values;
}

// Makes sure a line number is in the list. An empty number, a missing window or a missing list
// leaves everything as it was.
void PipeViewReads::UseLineNumber(CPipeView& palette, const std::wstring& number) const
{
    if (number.empty() || !palette.Handle().Exists())
        return;
    const host::WindowHandle lines = palette.Item(ids::kLineNumberList);
    if (lines.IsNull())
        return;
    int row = ctl::FindExact(lines, number);
    // A number already listed ends the call with the current selection untouched; only a new one
    // is selected and reported.
    if (row >= 0)
        return;
    row = ctl::Add(lines, number);
    ctl::Select(lines, row);
    // Leads to FillLineNumbers on the palette, so it comes after the number has been added and
    // selected.
    CPipeView_LineNumberAdded(palette);
}

PaletteBendCover PipeViewReads::BendCover(const CPipeView& palette) const
{
    // The values fill PaletteBendCover by position. All four are strings, so swapping two would
    // still compile and mix up the limit and the folders.
    return {palette.m_strBendCoverOption, palette.m_strCoverSizeLimit,
            palette.m_strCoverFolderLarge, palette.m_strCoverFolderSmall};
}

host::StringList& PipeViewReads::RouteAttrRows(CPipeView& palette) const
{
    return palette.m_routeAttrRows;
}

int PipeViewReads::RiserSelection(const CPipeView& palette) const
{
    // Without a window the answer is -1, which SelectRiser rejects if it is passed back.
    return palette.Handle().Exists() ? ctl::Selection(palette.Item(ids::kRiserList)) : -1;
}

void PipeViewReads::SelectRiser(CPipeView& palette, int index) const
{
    if (!palette.Handle().Exists())
        return;
    const host::WindowHandle riser = palette.Item(ids::kRiserList);
    // Only existing rows pass. Unlike SelectBoxIndex, a row that is already selected is selected
    // and announced again.
    if (index < 0 || index >= ctl::Count(riser))
        return;
    ctl::Select(riser, index);
    ctl::AnnounceSelection(palette.Handle(), ids::kRiserList, riser);
}

void PipeViewReads::EnableHeightReference(CPipeView& palette, bool enable) const
{
    if (palette.Handle().Exists())
        ctl::Enable(palette.Item(ids::kHeightReferenceList), enable);
}

void PipeViewReads::ResetHeightReference(CPipeView& palette) const
{
    palette.m_dHeightOffset = 0.0;
    // Reference 1 and offset 0.0 belong together, as in SetHeightOffsetByReference. Both members
    // are reset even without a window, and the list row follows without an announcement.
    palette.m_nHeightReference = 1;
    if (palette.Handle().Exists())
        ctl::Select(palette.Item(ids::kHeightReferenceList), 1);
}

void PipeViewReads::EnableShapeButtons(CPipeView& palette, bool enable) const
{
    if (palette.Handle().Exists())
        palette.EnablePartButtons(enable);
}

void PipeViewReads::EnableAttributeButton(CPipeView& palette) const
{
    if (palette.Handle().Exists())
        ctl::Enable(palette.Item(ids::kAttributeButton), true);
}

bool PipeViewReads::SelectSize(CPipeView& palette, const std::wstring& size) const
{
    if (!palette.Handle().Exists())
        return false;
    const host::WindowHandle list = palette.Item(ids::kSizeList);
    const int row = ctl::FindExact(list, size);
    // An unlisted size is refused rather than added, which the caller learns from the result.
    if (row < 0)
        return false;
    ctl::Select(list, row);
    ctl::AnnounceSelection(palette.Handle(), ids::kSizeList, list);
    return true;
}

const std::vector<host::StringList*>& PipeViewReads::GasRows(const CPipeView& palette) const
{
    return palette.m_gasRows;
}

bool PipeViewReads::InsertEndJoint(CPipeView& palette, host::ObjectIdList& placed,
                                   host::ObjectId part, const host::Point3d& start,
                                   const host::Point3d& /*end*/, int lineFlag) const
{
    // A flanged port takes its gasket and mating flange at the port itself.
    const auto insert = DrawingCalls().insertPortFlanges;
    // The inserter is a function pointer that may be unset, in which case nothing is inserted and
    // the result is false. The start point is passed for both positions, and a lineFlag of 0
    // becomes true for the last argument.
    return insert != nullptr && insert(palette, placed, part, start, start, lineFlag == 0);
}

}  // namespace tarvo::pipe

namespace tarvo::pipe {

std::wstring PipeViewReads::StartHeight(const CPipeView& palette) const
{
    return palette.m_strStartHeight;
}

void PipeViewReads::SetStartHeight(CPipeView& palette, const std::wstring& text) const
{
    palette.m_strStartHeight = text;
}

int PipeViewReads::SlopeDirection(const CPipeView& palette) const
{
    return palette.m_nSlopeDirection;
}

void PipeViewReads::SetSlopeDirection(CPipeView& palette, int direction) const
{
    palette.m_nSlopeDirection = direction;
}

int PipeViewReads::SlopePieceState(const CPipeView& palette) const
{
    return palette.m_nSlopePieceState;
}

void PipeViewReads::SetSlopePieceState(CPipeView& palette, int state) const
{
    palette.m_nSlopePieceState = state;
}

void PipeViewReads::EnableHeightControls(CPipeView& palette, bool enable) const
{
    if (palette.Handle().Exists())
        palette.EnableTextControls(enable);
}

std::pair<int, double> PipeViewReads::TakeKeyedHeight(CPipeView& palette) const
{
    // Copied before the members are cleared, so each keyed height is handed out once: after {1,
    // 2500.0} the next call returns {0, 0.0} unless something was keyed in between.
    const std::pair<int, double> keyed{palette.m_nKeyedKind, palette.m_dKeyedValue};
    palette.m_nKeyedKind = 0;
    palette.m_dKeyedValue = 0.0;
    return keyed;
}

bool PipeViewReads::FinishRequested(const CPipeView& palette) const
{
    return palette.m_bFinishRequested;
}

host::ObjectIdList& PipeViewReads::DrawnPieces(CPipeView& palette) const
{
    return palette.m_drawnPieces;
}

int PipeViewReads::RouteStartState(const CPipeView& palette) const
{
    return palette.m_nRouteStart;
}

void PipeViewReads::SetRouteStartState(CPipeView& palette, int state) const
{
    palette.m_nRouteStart = state;
}

void PipeViewReads::SetLevelChangeKind(CPipeView& palette, int kind) const
{
    palette.m_nLevelChange = kind;
}

bool PipeViewReads::SectionDrawingAngle(const CPipeView& palette) const
{
    return palette.m_bSectionDrawingAngle;
}

int PipeViewReads::CornerSnap(const CPipeView& palette) const
{
    return palette.m_nCornerSnap;
}

void PipeViewReads::SetCornerSnap(CPipeView& palette, int value) const
{
    palette.m_nCornerSnap = value;
}

int PipeViewReads::ContextMode(const CPipeView& palette) const
{
    return palette.m_nContextMode;
}

// Translates the arrow shown in the list into its letter code; without a window the result is
// empty.
std::wstring PipeViewReads::SectionDirection(const CPipeView& palette) const
{
    if (!palette.Handle().Exists())
        return {};
    const std::wstring text = ctl::SelectedText(palette.Item(ids::kSectionDirectionList));
    // The two arrays are paired by index and must keep the same order: the left arrow at index 1
    // gives B. Text that is none of the arrows is returned unchanged.
    constexpr const wchar_t* kArrows[] = {L"↑", L"←", L"↓", L"→"};
    constexpr const wchar_t* kCodes[] = {L"A", L"B", L"C", L"D"};
    for (int i = 0; i < 4; ++i)
        if (text == kArrows[i])
            return kCodes[i];
    return text;
}

void PipeViewReads::SelectSectionDirection(CPipeView& palette, const std::wstring& code) const
{
    if (!palette.Handle().Exists())
        return;
    const host::WindowHandle box = palette.Item(ids::kSectionDirectionList);
    // Remembered so that the announcement is made only if the selection succeeded and really moved
    // to another row.
    const int before = ctl::Selection(box);
    if (KxceComn_SelectDirectionItem(palette.Handle(), ids::kSectionDirectionList, code) &&
        ctl::Selection(box) != before)
        ctl::AnnounceSelection(palette.Handle(), ids::kSectionDirectionList, box);
}

int PipeViewReads::SectionSlope(const CPipeView& palette) const
{
    return palette.m_nSectionSlope;
}

void PipeViewReads::SetSectionSlope(CPipeView& palette, int orientation) const
{
    palette.m_nSectionSlope = orientation;
}

void PipeViewReads::SetSectionBasePoint(CPipeView& palette, const host::Point3d& point) const
{
    palette.m_sectionBasePoint = point;
}

// Brings the two lists into line with a size and height without announcing anything or writing the
// palette's members, so HeightText is unaffected.
void PipeViewReads::ShowCommittedSize(CPipeView& palette, const std::wstring& size,
                                      const std::wstring& height) const
{
    if (!palette.Handle().Exists())
        return;
    const auto show = [](host::WindowHandle list, const std::wstring& text, int mode) {
        // Each list is judged on its own, so an empty size still lets the height be shown, and the
        // other way round.
        if (list.IsNull() || text.empty())
            return;
        int row = ctl::FindExact(list, text);
        if (row < 0)
            row = ctl::AddNumber(list, text, mode);
        // Guards against a negative row from AddNumber, which would otherwise be passed on as a
        // selection.
        if (row >= 0)
            ctl::Select(list, row);
    };
    show(palette.Item(ids::kSizeList), size, 0);
    show(palette.Item(ids::kHeightList), height, 99);
}

int PipeViewReads::RiserEndRequest(const CPipeView& palette) const
{
    return palette.m_nRiserEndRequest;
}

void PipeViewReads::SetRiserEndRequest(CPipeView& palette, int request) const
{
    palette.m_nRiserEndRequest = request;
}

int PipeViewReads::RiserConnection(const CPipeView& palette) const
{
    return palette.m_nRiserConnection;
}

void PipeViewReads::SetRiserConnection(CPipeView& palette, int mode) const
{
    palette.m_nRiserConnection = mode;
}

std::wstring PipeViewReads::RiserDestination(const CPipeView& palette) const
{
    return palette.m_strRiserDestination;
}

void PipeViewReads::SetDrainPart(CPipeView& palette, const std::wstring& name,
                                 const std::wstring& folder) const
{
    palette.m_strDrainName = name;
    palette.m_strDrainFolder = folder;
}

}  // namespace tarvo::pipe
