/*
 * Runs the batch that turns each record of a maker's catalogue into a registered part. JobMaker
 * loops over RunMakerStep, which does one numbered step and returns the next one or a code that
 * ends the run. Steps 1 to 3 choose folder and catalogue, step 4 takes the next record, steps 5 to
 * 9 handle one view at a time, and step 10 completes the record's table. Steps 6 and 9 end the run
 * after sending commands, and a later JobMaker call enters at a given step, so progress has to
 * live in the wizard state and in the shared drawing entity list.
 */
#include "AddIn/KXUserParts/maker/maker_job.h"

#include "AddIn/KXUserParts/app/main_settings.h"
#include "AddIn/KXUserParts/app/strings.h"
#include "AddIn/KXUserParts/maker/idx_catalogue.h"
#include "AddIn/KXUserParts/pages/solid_page.h"
#include "AddIn/KXUserParts/points/point_step.h"
#include "AddIn/KXUserParts/prep/maker_view_files.h"
#include "AddIn/KXUserParts/prep/part_drawing_preparation.h"
#include "AddIn/KXUserParts/prep/part_dxf_output.h"
#include "AddIn/KXUserParts/table/table_file.h"
#include "AddIn/KXUserParts/table/table_rows.h"
#include "AddIn/KXUserParts/wizard/wizard_drawing.h"

#include "kxcomn/data/tables.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/matrix.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace kxup {

namespace {

// Both codes are negative so that they cannot be mistaken for a step number. They differ in
// JobMaker: a cancel also drops the copied view file, an ended run leaves it.
constexpr int kMakerRunEnds = -100;
constexpr int kMakerCancel = -101;
// The most fields copied from a category line into the record's category row.
constexpr std::size_t kCategoryFields = 8;

// Copies the rows so that the pointers handed out by the reader are freed here and callers own
// plain values. A failed read gives no rows.
std::vector<host::StringList> ReadRows(const std::wstring& path, const wchar_t* separator)
{
    std::vector<host::StringList*> owned;
    std::vector<host::StringList> rows;
    if (KxComn_ReadConfigFile(path.c_str(), owned, 0, nullptr, separator, 0) == 0)
        for (const host::StringList* row : owned)
            if (row != nullptr)
                rows.push_back(*row);
    // Runs whether or not the read succeeded, so rows allocated before a failure are freed too.
    KxComn_RemoveAllFree(owned);
    return rows;
}

void ReadPairs(const std::wstring& path, host::StringList& keys, host::StringList& values)
{
    keys.clear();
    values.clear();
    // A line with fewer than two fields adds to neither list, which keeps keys and values at equal
    // length with partners at the same index. Fields after the second are ignored.
    for (const host::StringList& row : ReadRows(path, L"|"))
        if (row.size() >= 2) {
            keys.push_back(row[0]);
            values.push_back(row[1]);
        }
}

void ShowOk(const std::wstring& text, host::MessageBoxIcon icon = host::MessageBoxIcon::None)
{
    (void)host::ShowMessageBox(host::MainWindow(), text, LoadText(res::kCaption),
                               host::MessageBoxButtons::Ok, icon);
}

void Paint(UserPartsWizardState& state, JobUserFrame* frame)
{
    // The frame is optional; without one the job runs the same steps and paints no marks.
    if (frame != nullptr)
        frame->PaintMarks(state);
}

// A new record: what the previous one gathered of its part is gone.
void ClearRecordPart(UserPartsWizardState& state)
{
    UserPartsWizardState fresh;
    // Only the origin takes its defaults from a new state. The batch and maker data are not
    // touched, since the catalogue rows, the record index and the work folder serve the records
    // still to come.
    state.originId = fresh.originId;
    state.origin = fresh.origin;
    state.currentPoint = 0;
    state.currentColumns = {};
    state.points.clear();
    state.registeredPoints.clear();
    state.pointFlags.clear();
    state.connectionIds.clear();
    state.connectionPositions.clear();
    state.pointsFound = 0;
    state.registeredAtEntry = 0;
    state.partName.clear();
    state.tableFileName.clear();
    state.bareName.clear();
    state.tablePath.clear();
    state.dxfBasePath.clear();
    state.attributeRows.clear();
}

// Returns the next step, 0 to 10, or one of the two end codes. No step leads to 7, so that one is
// reached only as an entry step.
int RunMakerStep(UserPartsWizardState& state, int step, JobUserFrame* frame)
{
    MakerBatchData& batch = state.batch;
    switch (step) {
        case 0:
            return 1;
        case 1:
            state.stepStates[1] = kStepUnderWay;
            Paint(state, frame);
            if (ChooseTargetFolder(state) != 0) {
                state.stepStates[1] = kStepNotDone;
                return kMakerCancel;
            }
            state.stepStates[1] = kStepDone;
            Paint(state, frame);
            return 2;
        case 2:
            return 3;
        case 3: {
            state.catalogueStep = kStepUnderWay;
            Paint(state, frame);
            const std::optional<host::StringList> chosen = host::RunFileDialog(
                {.extension = L"IDX", .filter = L"IDX file (*.IDX)|*.IDX||", .overwritePrompt = true});
            // The order of the tests matters: LoadCatalogue runs only with a chosen file, and
            // takes the first if there are several.
            const bool loaded = chosen && !chosen->empty() && LoadCatalogue(state, (*chosen)[0]);
            state.catalogueStep = kStepDone;
            Paint(state, frame);
            return loaded ? 4 : kMakerCancel;
        }
        case 4:
            // Each pass takes one record; when none is left, the batch is marked done, the user is
            // told and the run ends.
            if (NextRecord(state))
                return 5;
            state.batchCompletion = kStepDone;
            Paint(state, frame);
            ShowOk(LoadText(res::kBatchDone));
            return kMakerRunEnds;
        case 5: {
            // NextRecord sets the view to 0, so the flags are cleared once for a record, before
            // its first view, and keep their values on the later passes through this step.
            if (state.maker.view <= 0)
                batch.viewsImported.fill(false);
            ++state.maker.view;
            // After the sixth view the first one decides: with views 1 and 3 imported the record
            // goes on to its table in step 10, with view 3 alone the job moves to the next record.
            if (state.maker.view > 6)
                return batch.viewsImported[0] ? 10 : 4;
            // A view that cannot be imported is passed over: returning 5 comes back here and moves
            // on to the following one.
            if (!ImportMakerView(state))
                return 5;
            batch.viewsImported[static_cast<std::size_t>(state.maker.view - 1)] = true;
            return 6;
        }
        case 6: {
            // Outside views 1 to 6 there is no drawing to work on, so the job goes straight to the
            // table.
            if (state.maker.view < 1 || state.maker.view > 6)
                return 10;
            PrepareMakerView();
            SetPointDisplay(3, 50.0);
            (void)SendWizardCommand(L"ZOOM _E");
            (void)SendWizardCommand(L"REGEN");
            (void)SendWizardCommand(L"KX_JOBMAKER07");
            // The run ends so that control returns to the host; view, flags and record index stay
            // in the state for the next entry.
            return kMakerRunEnds;
        }
        case 7:
            ConvertMakerView();
            return 8;
        case 8: {
            // Rebuilt at every pass through this step as a copy of the shared list without
            // repeated IDs, in the same order.
            state.entities.clear();
            for (const host::ObjectId id : DrawingEntityList())
                if (std::find(state.entities.begin(), state.entities.end(), id) ==
                    state.entities.end())
                    state.entities.push_back(id);
            // 0 goes on to writing the view, 2 ends the run, -1 cancels, and any other result
            // repeats this step.
            const int result = EditPointElements(state);
            if (result == 0) {
                // The list goes back to the shared one only when editing was completed, so step 9
                // works with what the user settled.
                DrawingEntityList() = state.entities;
                return 9;
            }
            if (result == 2)
                return kMakerRunEnds;
            return result == -1 ? kMakerCancel : 8;
        }
        case 9:
            (void)WriteMakerView(state);
            (void)SendWizardCommand(L"KX_JOBMAKER05");
            return kMakerRunEnds;
        case 10: {
            state.batchCompletion = kStepUnderWay;
            Paint(state, frame);
            // The rows are completed before the solid step because that step works on them, and
            // the table file is written last. Any solid result but 1 cancels, and then no table is
            // written for the record.
            host::StringList rows = CompletionRows(state);
            if (RunSolidStep(state, rows) != 1)
                return kMakerCancel;
            (void)WriteTableFile(state, rows);
            // Set back because further records may follow; step 4 marks the batch done once they
            // run out.
            state.batchCompletion = kStepNotDone;
            return 4;
        }
        default:
            return kMakerRunEnds;
    }
}

}  // namespace

// False stands for every failure alike: no copied file, no database or document, an unreadable
// drawing or a failed insertion. The caller then skips the view.
bool ImportMakerView(UserPartsWizardState& state)
{
    if (CopyMakerViewFile(state) != 0)
        return false;
    host::Database* db = host::WorkingDatabase();
    auto read = host::dxf::Read(host::NormalizePath(state.maker.copiedDrawing));
    host::Document* doc = host::DocumentManager::Get().Current();
    if (db == nullptr || !read || doc == nullptr)
        return false;
    (void)host::SetVarInt(L"SDI", 0);
    // Held until the function returns, so the insertion is done while the document is locked. The
    // identity matrix leaves the drawing's coordinates as they are.
    const host::DocumentLock lock(*doc);
    return db->Insert(host::Matrix3d::Identity(), read->db) == host::Status::Ok;
}

void PrepareMakerView()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    const host::DocumentLock lock(*doc);
    // A reference to the shared list, not a copy: the entities collected first are what the two
    // erasing calls work on, and the later steps go on with the same list.
    host::ObjectIdList& list = DrawingEntityList();
    (void)CollectModelSpaceEntities(list);
    (void)EraseFrameBlock(list);
    (void)EraseBlockReferences(list);
}

void ConvertMakerView()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    const host::DocumentLock lock(*doc);
    // The layer conversion gets a copy, so what it does to its argument does not alter the shared
    // list. The origin mark and the connection crosses are handled on the shared list itself.
    host::ObjectIdList copy = DrawingEntityList();
    ConvertMakerLayers(copy);
    EnsureOriginMark(DrawingEntityList());
    (void)FindConnectionCrosses(DrawingEntityList());
}

int WriteMakerView(UserPartsWizardState& state)
{
    const int view = state.maker.view;
    // Checked first because the view, less 1, is the index into the six registration names. Here
    // nothing is written or deleted.
    if (view < 1 || view > 6)
        return -1;
    state.view = view;
    SetMakerViewNames(state, view, state.maker.registrationNames[static_cast<std::size_t>(view - 1)]);
    // Stays -1 when there is no current document; the copied view file is deleted all the same.
    int written = -1;
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        const host::DocumentLock lock(*doc);
        // Names are set before this and the view is cleared after it, whatever the result, so that
        // the next view starts without the entities of this one.
        written = WritePartDxf(state);
        ClearMakerView(state);
    }
    DeleteCopiedViewFile(state);
    return written;
}

void StartMakerJob(UserPartsWizardState& state)
{
    // Saved and put back around ClearPartData, so the new-point defaults hold for the whole batch
    // whatever the clearing resets.
    const PointColumns defaults = state.newPointDefaults;
    ClearPartData(state);
    state.newPointDefaults = defaults;
    state.jobKind = kJobBatch;
    MakerBatchData& batch = state.batch;
    (void)SetEquipmentClassPaths(state);
    (void)SetMakerNamePaths(state);
    (void)SetIdxConversionPaths(state);
    // The paths have to be set before this, as the three reads below take them from the state.
    for (const host::StringList& row : ReadRows(state.equipmentClasses.path, L","))
        batch.categories.push_back(row);
    // The first line holds headings and would otherwise take part in the category search; an empty
    // file has nothing to remove.
    if (!batch.categories.empty())
        batch.categories.erase(batch.categories.begin());  // the header
    ReadPairs(state.makerNames.path, batch.makerCodes, batch.makerNames);
    ReadPairs(state.idxConversion.path, batch.catalogueIds, batch.systemIds);
    const std::optional<std::wstring> system = MainSetting(res::kSystemKey);
    // Without the system setting the work folder is empty text and no folder is created.
    state.maker.workFolder = system ? host::Format(LoadText(res::kWorkFolder), *system) : L"";
    if (!state.maker.workFolder.empty()) {
        std::error_code error;  // a folder that cannot be made leaves every view uncopied
        (void)std::filesystem::create_directories(host::NormalizePath(state.maker.workFolder), error);
    }
}

bool LoadCatalogue(UserPartsWizardState& state, const std::wstring& path)
{
    MakerBatchData& batch = state.batch;
    batch.idxPath = path;
    const std::size_t slash = path.find_last_of(L"\\/");
    // "D:\cat\a.idx" gives the name "a.idx" and the folder "D:\cat\", with its separator. A path
    // without a separator is all name and leaves the folder empty.
    batch.idxName = slash == std::wstring::npos ? path : path.substr(slash + 1);
    batch.idxFolder = slash == std::wstring::npos ? L"" : path.substr(0, slash + 1);
    // The view files join it with their own separator.
    state.maker.idxFolder = slash == std::wstring::npos ? L"" : path.substr(0, slash);
    const std::optional<std::wstring> system = MainSetting(res::kSystemKey);
    // Without the system setting the table is empty, and the import then gives every catalogue
    // column a placeholder code and reports it as missing.
    batch.idxTable = system ? ReadRows(host::Format(LoadText(res::kIdxTablePath), *system), L"|")
                            : std::vector<host::StringList>{};
    const auto text = host::ReadTextFile(path);
    batch.idxRows = text ? ParseIdxText(text->text) : std::vector<host::StringList>{};
    // Stands on the header. NextRecord counts up before it reads, so the first record is row 1.
    batch.rowIndex = 0;
    // One row is just the header, so a catalogue needs at least two rows to have a part.
    if (batch.idxRows.size() <= 1) {
        ShowOk(LoadText(res::kNoCatalogueData));
        return false;
    }
    return true;
}

bool NextRecord(UserPartsWizardState& state)
{
    MakerBatchData& batch = state.batch;
    // With a header and two records there are three rows: the calls give 1, 2 and then 3, which
    // ends the batch.
    ++batch.rowIndex;
    if (batch.rowIndex >= static_cast<int>(batch.idxRows.size())) {
        // With the rows gone, a further call returns false as well.
        batch.idxRows.clear();
        return false;
    }
    ClearRecordPart(state);
    const CatalogueRecord record =
        ReadRecord(batch.idxRows.front(), batch.idxRows[static_cast<std::size_t>(batch.rowIndex)]);
    batch.values = record.values;
    // Views are counted from 1 in file names and from 0 in the arrays, hence the added 1.
    for (std::size_t view = 0; view < 6; ++view) {
        state.maker.drawingNames[view] = record.views[view];
        state.maker.registrationNames[view] =
            MakeViewFileName(static_cast<int>(view) + 1, record.views[view]);
    }
    // Emptied first, so that a record whose category is unknown does not inherit the class names
    // of the one before.
    batch.categoryRow.clear();
    state.classNames = {};
    // Field 1 of a category line is matched with the record's category code in any case, and the
    // first match ends the search.
    for (const host::StringList& row : batch.categories)
        if (row.size() >= 2 && host::EqualCaseless(row[1], batch.values[1])) {
            batch.categoryRow.assign(row.begin(),
                                     row.begin() + static_cast<std::ptrdiff_t>(
                                                       std::min(row.size(), kCategoryFields)));
            // Class names begin at field 2. From a line x,code,A,B the first two levels become A
            // and B, and levels without a field stay empty.
            for (std::size_t level = 0; level < state.classNames.size(); ++level)
                if (level + 2 < row.size())
                    state.classNames[level] = row[level + 2];
            break;
        }
    // Tells step 5 that a new record begins: it clears the view flags and then counts up to view
    // 1.
    state.maker.view = 0;
    return true;
}

host::StringList CompletionRows(UserPartsWizardState& state)
{
    MakerBatchData& batch = state.batch;
    host::StringList rows;
    (void)BuildTableLines(state, FindMasterCsv(state), rows);
    TidyTableLines(rows);
    NormaliseTableLines(rows, state.partName);
    // Must be empty before the import, which numbers its placeholder codes by the length of this
    // list.
    batch.missingColumns.clear();
    // The file is read again because the import needs the raw text. If it cannot be read, the rows
    // go on without the catalogue's attributes.
    if (const auto text = host::ReadTextFile(batch.idxPath))
        ImportCatalogueAttributes(text->text, batch.rowIndex, batch.idxTable, rows,
                                  batch.missingColumns);
    // The message only informs: the placeholder rows stay in the table and the record is
    // completed.
    if (!batch.missingColumns.empty()) {
        std::wstring names;
        for (const std::wstring& name : batch.missingColumns)
            names += name + L"\n";
        ShowOk(names + LoadText(res::kColumnsMissing), host::MessageBoxIcon::Error);
    }
    // Follows the import because both calls read rows it may have filled, such as 1100. The maker
    // name comes first, so a conversion pair can also draw on SMKR.
    ApplyMakerName(rows, batch.makerCodes, batch.makerNames);
    ApplyAttributeConversion(rows, batch.catalogueIds, batch.systemIds);
    return rows;
}

int JobMaker(UserPartsWizardState& state, int entryStep, JobUserFrame* frame)
{
    // Only entry step 0 resets the state; any other entry goes on with what earlier runs have
    // gathered.
    if (entryStep == 0)
        StartMakerJob(state);
    state.jobKind = kJobBatch;
    int step = entryStep;
    for (;;) {
        // Loops until a step returns an end code. The value returned is the step at which the run
        // stopped, so a cancel and a normal end look alike to the caller.
        const int next = RunMakerStep(state, step, frame);
        if (next == kMakerCancel) {
            DropCopiedViewFile(state);
            return step;
        }
        if (next == kMakerRunEnds)
            return step;
        step = next;
    }
}

}  // namespace kxup
