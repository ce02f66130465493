// Equipment placement, exploded-entity records and the 3D view's reports.
#include "AddIn/KXIfc/rebuild/equipment_rebuild.h"

#include "AddIn/KXIfc/app/strings.h"
#include "AddIn/KXIfc/rebuild/fitting_placement.h"
#include "AddIn/KXIfc/rebuild/main_plugin_bindings.h"
#include "AddIn/KXIfc/ui/progress_window.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/change_report_3d.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>

namespace kxifc {

namespace {

// Places imported equipment as parts, attaches attribute records to exploded equipment, and
// reports finished entities to the 3D view module. PlaceEquipment and RegisterExplodedEquipment
// work on a code table owned by the caller: a call that finds it empty loads it, and later calls
// given the same table use its rows. Both look up the part list by code but part ways when there
// is none: the first makes nothing, the second falls back on a general list. TellModelView stands
// apart and needs only the ids of entities that already exist.
constexpr wchar_t kModelViewModule[] = L"Kx3dView.arx";
constexpr wchar_t kCreatingModels[] = L"Tarvo 3D オブジェクトを作成中.....";  // string 118
using AddModDelFn = void (*)(std::vector<KX3DParam>*);

// None holds until the first known set name is met; strings before it are passed over.
enum class EquipmentSet { None, Common, Data };

EquipmentSet EquipmentSetOf(const std::wstring& name)
{
    if (host::EqualCaseless(name, L"Pset_BE-Bridge_Common"))
        return EquipmentSet::Common;
    if (host::EqualCaseless(name, L"Pset_BE-Bridge_EquipmentData"))
        return EquipmentSet::Data;
    return EquipmentSet::None;
}

void ReadEquipmentPoint(const std::wstring& text, host::Point3d& point)
{
    double v[3] = {};
    int fields = 1;
    for (const wchar_t c : text)
        fields += c == L',' ? 1 : 0;
    // A text with fewer than two commas leaves the point as it was, so the caller's default
    // remains.
    if (fields < 3)
        return;
    const wchar_t* at = text.c_str();
    // A field without a number counts as 0 and keeps its place: "1200,,300" gives 1200, 0, 300.
    // Fields after the third are ignored.
    for (double& value : v) {
        wchar_t* end = nullptr;
        value = std::wcstod(at, &end);
        at = end;
        while (*at != L'\0' && *at != L',')
            ++at;
        if (*at == L',')
            ++at;
    }
    point = {v[0], v[1], v[2]};
}

// Whether the code table named a part list that is a file. One it names that is missing, a
// folder or unreadable is said once with what is done instead (left), as the rebuild would
// otherwise make the equipment differently without a word.
bool EquipmentListExists(const std::wstring& path, const wchar_t* left)
{
    // An empty path means the table has no part list for the code, which ends here without a
    // message. Only a path that is named and not usable is reported.
    if (path.empty())
        return false;
    std::error_code error;
    if (std::filesystem::is_regular_file(host::NormalizePath(path), error))
        return true;
    kxcomn::WarnDataOnce(path +
                         L": the part list of the equipment code is not a file that can "
                         L"be read; " +
                         left);
    return false;
}

std::wstring UpperText(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    return text;
}

// The folder of the part list below the standard-parts folder, in upper case.
std::wstring PartListFolder(const std::wstring& partList)
{
    // With the parts folder C:\PARTS, the list c:\parts\eq\fan\f1.csv gives \EQ\FAN: the separator
    // behind the removed folder stays, and the last one goes with the file name.
    std::wstring path = UpperText(partList);
    const std::wstring parts = UpperText(IfcSetting(res::kStandardPartsKey));
    if (!parts.empty())
        if (const std::size_t at = path.find(parts); at != std::wstring::npos)
            path.erase(at, parts.size());
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

}  // namespace

EquipmentObject ReadEquipmentObject(const host::StringList& list)
{
    EquipmentObject object;
    EquipmentSet set = EquipmentSet::None;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Set names are recognised only where a property name can stand, because the step below
        // jumps over each value. A value that happens to read like a set name therefore does not
        // switch the set.
        const EquipmentSet named = EquipmentSetOf(list[i]);
        if (named != EquipmentSet::None) {
            set = named;
            continue;
        }
        if (set == EquipmentSet::None)
            continue;
        const std::wstring& name = list[i];
        // A name at the very end of the list gets an empty value. When a property comes twice, the
        // later text replaces the earlier one.
        const std::wstring value = i + 1 < list.size() ? list[i + 1] : std::wstring();
        ++i;  // name then value
        if (set == EquipmentSet::Common) {
            if (host::EqualCaseless(name, L"data_class"))
                object.dataClass = value;
            else if (host::EqualCaseless(name, L"setting_basis_point"))
                ReadEquipmentPoint(value, object.basisPoint);
            else if (host::EqualCaseless(name, L"main_vecter"))
                ReadEquipmentPoint(value, object.mainVector);
            else if (host::EqualCaseless(name, L"sub_vecter"))
                ReadEquipmentPoint(value, object.subVector);
        } else if (host::EqualCaseless(name, L"CGRYCODE")) {
            object.code = value;
        }
    }
    return object;
}

host::ObjectId PlaceEquipment(const host::StringList& list, EquipmentCodeTable& table)
{
    const EquipmentObject object = ReadEquipmentObject(list);
    // Only data class K with a code is placed, and the test comes before the table is loaded, so
    // other objects cost no file reading.
    if (object.dataClass != L"K" || object.code.empty())
        return {};
    // An empty table counts as not loaded yet. The caller has to pass the same table for each
    // object to profit from the first load.
    if (table.rows.empty())
        table = LoadEquipmentCodeTable();
    const std::wstring partList = EquipmentPartListOf(table, object.code);
    if (!EquipmentListExists(partList, L"the equipment is not placed as a part"))
        return {};
    host::Point3d main = object.mainVector, sub = object.subVector;
    const FittingPlacement placed = GetFittingPlacement(kPlaceEquipment, {}, main, sub);
    // View 0 means no view was found; it becomes 1 and goes to the maker as "01".
    const int view = placed.view == 0 ? 1 : placed.view;
    // The part stands on the basis point of the object itself; the placement gives only view and
    // angle. The size list is empty here, unlike in the chamber rebuild, which passes three sizes.
    return MakeEquipmentPart(partList, host::Format(L"%02d", view), object.basisPoint,
                             placed.angle, {});
}

bool RegisterExplodedEquipment(host::ObjectId entity, const std::wstring& code,
                               EquipmentCodeTable& table)
{
    if (table.rows.empty())
        table = LoadEquipmentCodeTable();
    // The general list is the starting choice and gives way only to a part list of the code that
    // exists as a file.
    std::wstring partList = IfcSetting(res::kSystemFolderKey) + L"\\IFC\\Equipment.csv";
    bool writeCode = true;
    if (const std::wstring own = EquipmentPartListOf(table, code);
        EquipmentListExists(own, L"its records are taken from Equipment.csv")) {
        partList = own;
        writeCode = false;
    }
    double height = 0.0;
    // An entity that is not a block reference keeps height 0. The read handle goes out of scope
    // here, before the records are appended to the same entity.
    if (auto reference = host::OpenForRead<host::BlockReference>(entity))
        height = reference->Position().z;
    CAttributeData attributes;
    attributes.m_dScale = 1.0;
    attributes.m_dHeight = height;
    // A list that cannot be read or is empty ends the work before anything is written to the
    // entity.
    if (attributes.ReadData2(partList, 0) != 0 || attributes.m_attTable.empty())
        return false;
    kxcomn::StringListArray lists;
    (void)attributes.WriteData(attributes.m_attTable, lists);
    // WriteData fills pointers that WriteDataFree has to release, so this early way out frees them
    // as well.
    if (lists.empty() || lists.front() == nullptr) {
        attributes.WriteDataFree(lists);
        return false;
    }
    // Copied before the lists are freed, because the record is still changed and appended below.
    // Only the first list is used.
    host::StringList record = *lists.front();
    attributes.WriteDataFree(lists);
    (void)attributes.SetAtAtt(&record, L"S401|", host::Format(L"%g", height));
    // The code is written into SNET only for the general list; a record from the code's own part
    // list keeps the SNET it has.
    if (writeCode)
        (void)attributes.SetAtAtt(&record, L"SNET|", code);
    // For the folder \EQ\FAN the link text is 0|||01|\EQ\FAN|1|.
    const host::StringList link{
        host::Format(L"0|||01|%s|1|", PartListFolder(partList).c_str())};
    // The link goes first, and when it fails the attributes are not tried. When only the
    // attributes fail, the link has already been appended although the answer is false.
    return ApiComn_appendAttributesArray(entity, kxcomn::kLinkApp, &link, false) == 0 &&
           ApiComn_appendAttributesArray(entity, kxcomn::kAttributeApp, &record, true) == 0;
}

void TellModelView(const host::ObjectIdList& ids, CProgressWnd* progress)
{
    // Looked up on each call, as the 3D module may or may not be loaded. Without it nothing is
    // reported and the progress window stays untouched.
    const auto report = host::FindLoadedExportAs<AddModDelFn>(kModelViewModule, "KX3D_AddModDel");
    if (ids.empty() || !report)
        return;
    if (progress) {
        progress->SetText(kCreatingModels);
        // A step before each report: a range up to the count ends the bar at 100 percent (up to
        // one less, the caption would end past it).
        progress->SetRange(0, static_cast<int>(ids.size()));
    }
    // Each entity gets a report of its own, so that the bar can move between them.
    for (const host::ObjectId id : ids) {
        if (progress)
            (void)progress->StepIt();
        KX3DParam change;
        change.id = id;
        // The block name is filled for block references only; other entities are reported with the
        // name left at its default.
        if (auto reference = host::OpenForRead<host::BlockReference>(id))
            change.blockName = reference->BlockName();
        change.mode = 0;
        // The vector lives for this pass alone, so the pointer handed over is good only during the
        // call.
        std::vector<KX3DParam> one{change};
        report(&one);
    }
}

}  // namespace kxifc
