// The NF export's drawing, settings and attribute queries.
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"

#include "AddIn/KXRVMNFFILE/services/nf_file_names.h"
#include "AddIn/KXRVMNFFILE/services/nf_main_module.h"
#include "AddIn/KXRVMNFFILE/services/nf_strings.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/frame_reference.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"

#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/redraw.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/geom/extents.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <optional>
#include <utility>

namespace {

// Answers questions put by the NF export from the settings and project files, the working drawing,
// the extended data on its entities and the main plug-in. The longest path is the floor code:
// NfQry_FloorCode needs the floor list, which comes from RVM.prj under the system folder, for the
// project written on the frame that NfQry_FrameBlock finds. Failures come back as empty texts,
// null ids, false, negative codes or a default, so callers test the result. Two function-local
// statics keep state between calls: the last answer for a drawing with several frames, and the
// floor list of a running export.
constexpr wchar_t kLinkApp[] = L"KX_LINK";
constexpr wchar_t kDuctParaApp[] = L"KX_DUCTPARA";
constexpr wchar_t kProgPartsApp[] = L"KX_PROG_PARTS";
constexpr wchar_t kProjectApp[] = L"KX_PROJECT";
constexpr wchar_t kFloorApp[] = L"KX_FLOOR";
// Limits both the record items read and the numbers stored. The array passed to NfQry_DuctParaList
// must hold this many doubles, as all of them are zeroed first.
constexpr std::size_t kDuctParaItems = 50;
// Ten keeps positions within 0 to 9, so a mode 2 floor code stays one character wide.
constexpr std::size_t kMaxCountedFloors = 10;

// Mode 1 of the floor code: the fixed floor names.
constexpr std::pair<const wchar_t*, const wchar_t*> kFixedFloorCodes[] = {
    {L"B3F", L"0"}, {L"B2F", L"1"}, {L"B1F", L"2"}, {L"1F", L"3"},
    {L"2F", L"4"},  {L"3F", L"5"},  {L"4F", L"6"},
};

// "ABC|12" gives "ABC". Without a bar, find returns npos and substr takes the whole text, so a
// bare name passes unchanged.
std::wstring ProjectName(std::wstring_view project)
{
    const std::size_t bar = project.find(L'|');
    return std::wstring(project.substr(0, bar));
}

std::wstring WithTrailingSeparator(std::wstring folder)
{
    // An empty folder stays empty instead of turning into the root "\".
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/')
        folder += L'\\';
    return folder;
}

}  // namespace

std::wstring NfQry_SettingsFileName()
{
    // A missing export and an export that returns null both end as an empty text here.
    return kxrvmnf::MainSettingsFileName().value_or(std::wstring());
}

std::wstring NfQry_SystemFolder()
{
    const std::wstring settings = NfQry_SettingsFileName();
    if (settings.empty())
        return {};
    return KxComn_GetEnv(settings.c_str(), kxrvmnf::Text(kxrvmnf::text_id::kSettingsSection).c_str(),
                         kxrvmnf::Text(kxrvmnf::text_id::kSystemFolderKey).c_str());
}

double NfQry_FloorOffset()
{
    // The export turns a datum height into a height above the floor, so for a floor 4500 above the
    // datum, height 0 gives -4500 and the sign change returns 4500.
    const auto floorHeight = kxrvmnf::FloorHeightFromDatumHeight(0.0);
    return floorHeight ? -*floorHeight : 1.0;
}

void NfQry_ProjectFloors(std::wstring_view project, host::StringList& floorNames,
                         host::StringList& elevations)
{
    // Cleared before any return, so a reused list never shows the floors of an earlier project.
    // The project text must not be a view into either list, as it is read only afterwards.
    floorNames.clear();
    elevations.clear();
    const std::wstring name = ProjectName(project);
    // A project text that names no plain folder would read a file outside the customer folder.
    if (name.empty() || !kxrvmnf::IsPlainNamePart(name))
        return;
    // System folder "D:\KX" and project "ABC|1" give "D:\KX\Custom\ABC\RVM.prj".
    const std::wstring file =
        WithTrailingSeparator(NfQry_SystemFolder()) + L"Custom\\" + name + L"\\RVM.prj";
    // NAME only shows that the project file is there and filled in; its value is not used.
    if (host::ReadProfileString(file, L"PROJECT", L"NAME", L"").empty())
        return;
    for (int n = 1;; ++n) {
        const std::wstring section = host::Format(L"KIKI-%03d", n);
        std::wstring floor = host::ReadProfileString(file, section, L"FLOOR", L"");
        std::wstring elevation = host::ReadProfileString(file, section, L"ELEV", L"");
        // Both texts must be present before either is stored, so the two lists keep equal length
        // and one index means one floor. Sections after a gap in the numbering are not read.
        if (floor.empty() || elevation.empty())
            return;
        floorNames.push_back(std::move(floor));
        elevations.push_back(std::move(elevation));
    }
}

host::ObjectId NfQry_FrameBlock()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    // The frame block's own references answer without a walk over model space (asked for each
    // element an export writes): none, or one in model space, is the answer; several are ordered
    // by the walk.
    if (auto table = host::OpenForRead<host::BlockTable>(db->BlockTableId())) {
        const auto block = table->GetId(kxcomn::kFrameBlockName);
        // Without a definition of the frame block there can be no reference to it, so the walk is
        // skipped.
        if (!block)
            return {};
        auto record = host::OpenForRead<host::BlockRecord>(*block);
        if (!record)
            return {};
        host::ObjectIdList inModelSpace;
        for (const host::ObjectId id : record->BlockReferenceIds(true))
            if (auto reference = host::OpenForRead<host::BlockReference>(id);
                reference && reference->OwnerId() == db->ModelSpaceId())
                inModelSpace.push_back(id);
        if (inModelSpace.empty())
            return {};
        if (inModelSpace.size() == 1)
            return inModelSpace.front();
        // Several frames are ordered by a walk of model space: its answer is kept while the
        // drawing and its frames stay the same, as a drawing of many frames asks at every
        // element and would walk model space each time.
        struct Kept {
            // The database, its change count and the list of frames together form the key; a
            // difference in one of them makes the walk run again.
            const host::Database* db = nullptr;
            std::uint64_t changeCount = 0;
            host::ObjectIdList frames;
            host::ObjectId answer;
        };
        static Kept kept;
        if (kept.db == db && kept.changeCount == db->ChangeCount() && kept.frames == inModelSpace)
            return kept.answer;
        // A null answer is kept like any other. The frame list is moved away here and must not be
        // used below.
        kept = {db, db->ChangeCount(), std::move(inModelSpace), kxcomn::FindFrameReference(*db)};
        return kept.answer;
    }
    // Reached only when the block table cannot be opened.
    return kxcomn::FindFrameReference(*db);
}

std::wstring NfQry_FrameProject()
{
    const host::ObjectId frame = NfQry_FrameBlock();
    if (frame.IsNull())
        return {};
    const auto record = hostutil::XDataStrings(frame, kProjectApp);
    if (!record || record->empty())
        return {};
    return ProjectName(record->front());
}

std::wstring NfQry_DrawingFloorName()
{
    const host::ObjectId frame = NfQry_FrameBlock();
    // A floor record counts only on a frame that also has a project text.
    if (frame.IsNull() || NfQry_FrameProject().empty())
        return {};
    const auto record = hostutil::XDataStrings(frame, kFloorApp);
    if (!record || record->empty())
        return {};
    return record->front();
}

namespace {

// The frame project's floors that have a code, in order: "EL" entries left out, at most ten.
host::StringList CountedFrameFloors()
{
    host::StringList counted;
    const std::wstring project = NfQry_FrameProject();
    if (project.empty())
        return counted;
    host::StringList floors, elevations;
    NfQry_ProjectFloors(project, floors, elevations);
    for (std::wstring& floor : floors) {
        // Skipped before counting, so "EL" takes no position: 1F, EL, 2F puts 2F at position 1.
        if (floor == L"EL")
            continue;
        if (counted.size() >= kMaxCountedFloors)
            break;
        counted.push_back(std::move(floor));
    }
    return counted;
}

// The number of living NfQry_RunFloorsScope objects and the list they share. The optional tells
// "not read yet" from "read, but no floors", so an empty list is not read again.
struct RunFloors {
    int scopes = 0;
    std::optional<host::StringList> counted;
};

RunFloors& KeptRunFloors()
{
    static RunFloors kept;
    return kept;
}

}  // namespace

// Only counts; the floors are read at the first mode 2 request.
NfQry_RunFloorsScope::NfQry_RunFloorsScope() { ++KeptRunFloors().scopes; }

NfQry_RunFloorsScope::~NfQry_RunFloorsScope()
{
    // Scopes may nest: only the last one to end drops the list, so the next run reads the project
    // file afresh.
    if (--KeptRunFloors().scopes == 0)
        KeptRunFloors().counted.reset();
}

std::wstring NfQry_FloorCode(std::wstring_view floorName, int mode)
{
    if (mode == 1) {
        // Names must match exactly, case included: "2F" gives "4", "2f" a blank.
        for (const auto& [name, code] : kFixedFloorCodes)
            if (floorName == name)
                return code;
        return L" ";
    }
    if (mode != 2)
        return L" ";
    // Within a run, a changed frame or project file is not noticed until the last scope ends.
    RunFloors& kept = KeptRunFloors();
    host::StringList fresh;
    if (kept.scopes > 0 && !kept.counted)
        kept.counted = CountedFrameFloors();
    else if (kept.scopes == 0)
        fresh = CountedFrameFloors();
    // The optional is certain to be filled here when a scope lives. Both choices are existing
    // objects, so the reference binds without copying the list.
    const host::StringList& counted = kept.scopes > 0 ? *kept.counted : fresh;
    // With floors B1F, 1F, 2F the name "2F" gives "2"; of equal names the first position wins.
    for (std::size_t n = 0; n < counted.size(); ++n)
        if (counted[n] == floorName)
            return host::Format(L"%d", static_cast<int>(n));
    return L" ";
}

int NfQry_LinkNumber(bool flag, host::ObjectId id, int& number)
{
    if (id.IsNull())
        return -1;
    const auto record = hostutil::XDataStrings(id, kLinkApp);
    if (!record || record->empty())
        return -2;
    const host::StringList fields = host::Split(record->front(), L"|");
    const std::size_t field = flag ? 3 : 5;
    // Fields count from 0, so field 5 needs at least six: "a|b|c|12|d|34" gives 12 with the flag
    // and 34 without. Up to this return, number is left unchanged.
    if (fields.size() <= field)
        return -3;
    number = host::WtoI(fields[field]);
    return number > 0 ? 0 : -4;
}

int NfQry_ProgPartsData(host::ObjectId id, host::StringList& strings)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return -1;
    // The record is read from the block's definition, so all references to one definition give the
    // same strings.
    const auto record = hostutil::XDataStrings(reference->BlockRecordId(), kProgPartsApp);
    if (!record)
        return -1;
    strings = *record;
    return 0;
}

int NfQry_ValueAfterKey(const host::StringList& strings, std::wstring_view key, std::wstring& value)
{
    for (const std::wstring& text : strings) {
        // A plain prefix test that respects case: key "W:" on "W:300" gives "300". Key "W" would
        // also match "W1:200", so a key should include its separator.
        if (text.starts_with(key)) {
            value = text.substr(key.size());
            return 0;
        }
    }
    return -1;
}

bool NfQry_FindKeyValue(const host::StringList& strings, std::wstring_view key, std::wstring& value)
{
    value.clear();
    return NfQry_ValueAfterKey(strings, key, value) == 0;
}

int NfQry_DuctParaValue(host::ObjectId id, std::wstring_view key, std::wstring& value)
{
    const auto record = hostutil::XDataStrings(id, kDuctParaApp);
    // A missing record and a missing key both give -1.
    if (!record)
        return -1;
    return NfQry_ValueAfterKey(*record, key, value);
}

int NfQry_DuctParaList(host::ObjectId id, std::wstring& fittingCode, int& variant,
                       host::StringList& parameterNames, double* numbers)
{
    if (numbers == nullptr)
        return -1;
    // Reset before the record is looked for, so an entity without one returns 0 with empty
    // results. A null array returns earlier and leaves the outputs as they were.
    fittingCode.clear();
    variant = 0;
    parameterNames.clear();
    std::fill(numbers, numbers + kDuctParaItems, 0.0);
    const auto record = hostutil::XDataStrings(id, kDuctParaApp);
    if (!record)
        return 0;
    const std::wstring codeKey = kxrvmnf::Text(kxrvmnf::text_id::kFittingCodeKey);
    const std::wstring parameterKey = kxrvmnf::Text(kxrvmnf::text_id::kParameterStartKey);
    bool inParameters = false;
    std::size_t next = 0;
    const std::size_t items = std::min(record->size(), kDuctParaItems);
    for (std::size_t i = 0; i < items; ++i) {
        const std::wstring& text = (*record)[i];
        if (text.empty())
            continue;
        // The keyed strings are tested before the parameter branch, so they are never taken for
        // parameters, even after the start string.
        if (text.starts_with(codeKey)) {
            fittingCode = text.substr(text.find(L':') + 1);
        } else if (text.starts_with(L"VsNo:")) {
            variant = host::WtoI(std::wstring_view(text).substr(5));
        } else if (text.starts_with(parameterKey)) {
            inParameters = true;
        } else if (inParameters && next < kDuctParaItems) {
            // Strings without a colon use up no slot, so parameterNames[i] always belongs to
            // numbers[i]: "W:300" adds "W" and 300.
            const std::size_t colon = text.find(L':');
            if (colon == std::wstring::npos)
                continue;
            parameterNames.push_back(text.substr(0, colon));
            numbers[next++] = host::WtoF(std::wstring_view(text).substr(colon + 1));
        }
    }
    return 0;
}

bool NfQry_RotationDegrees(host::ObjectId id, int& degrees)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return false;
    // The nearest whole degree, 360 given as 0.
    const int whole = static_cast<int>(std::lround(NfRec_RadToDeg(reference->RotationRad())));
    // The remainder keeps the sign in C++, hence the added turn: -90 becomes 270, and 360 becomes
    // 0.
    degrees = ((whole % 360) + 360) % 360;
    return true;
}

int NfQry_BlockRotation(host::ObjectId id, double& degrees)
{
    degrees = 0.0;
    if (id.IsNull())
        return -1;
    // Opened as a plain entity first, so that an id that cannot be opened (-2) differs from an
    // entity of another type (-3).
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return -2;
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return -3;
    degrees = reference->RotationRad() * 180.0 / std::numbers::pi;
    return 0;
}

int NfQry_Shape(host::ObjectId id)
{
    CAttributeData attributes;
    std::wstring shape = attributes.GetValueAttID(id, L"S016");
    // S041 is asked only when S016 is empty; an S016 with some other text gives -1.
    if (shape.empty())
        shape = attributes.GetValueAttID(id, L"S041");
    if (host::EqualCaseless(shape, L"KAKU"))
        return 1;
    if (host::EqualCaseless(shape, L"MARU"))
        return 0;
    return -1;
}

int NfQry_PartKind(host::ObjectId id)
{
    // Zero-filled, so a look-up that writes nothing leaves an empty name and the answer 0.
    std::array<wchar_t, 512> buffer{};
    KxComn_GetIDByBlockName(id, buffer.data());
    const std::wstring name(buffer.data());
    if (name.empty())
        return 0;
    // Tested before the length, so a short name such as "RT1" is still classed by its shape. Round
    // changes from 0 to 2, as 0 here means no kind.
    if (name.starts_with(L"RT")) {
        const int shape = NfQry_Shape(id);
        return shape == 1 ? 1 : shape == 0 ? 2 : 0;
    }
    // Also guarantees that name[3] below exists: "RBS1" gives -1, "RBS12" gives 3, "RBSL5" gives
    // -1.
    if (name.size() <= 4)
        return -1;
    if (name.starts_with(L"RBS") && name[3] != L'L' && name[3] != L'T')
        return 3;
    return -1;
}

host::ObjectId NfQry_IdFromHandle(std::wstring_view handle)
{
    host::Database* db = host::WorkingDatabase();
    const auto parsed = host::Handle::FromText(handle);
    if (db == nullptr || !parsed)
        return {};
    auto id = db->IdFromHandle(*parsed);
    return id ? *id : host::ObjectId{};
}

bool NfQry_IsDirectory(std::wstring_view path)
{
    const auto found = host::FindCaseless(path);
    std::error_code ignored;
    // The overload with an error code does not throw; a failed check counts as no directory.
    return found && std::filesystem::is_directory(*found, ignored);
}

bool NfQry_ZoomToEntity(host::ObjectId id, double factor)
{
    host::Point3d low, high;
    {
        // The inner block releases the entity before it is highlighted.
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            return false;
        // An entity without extents is taken as a point at the origin.
        if (auto box = entity->GeomExtents(); box && box->IsValid()) {
            low = box->Min();
            high = box->Max();
        }
    }
    (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Highlight));
    (void)host::CentreCurrentViewOn(host::Point3d((low.x + high.x) / 2, (low.y + high.y) / 2, 0.0));
    // Read after the centring, so the view set below carries the new centre.
    host::ViewParams view = host::CurrentView();
    if (factor >= 0.1) {
        // Factor 2 on extents of 3000 by 1000 gives a view of 6000 by 2000. The lower limit keeps
        // the size positive for a point or a level line, whose extent is 0.
        view.width = std::max(factor * (high.x - low.x), 1e-6);
        view.height = std::max(factor * (high.y - low.y), 1e-6);
    } else {
        view.height = host::GetVarReal(L"VIEWSIZE");
    }
    (void)host::SetCurrentView(view);
    return true;
}
