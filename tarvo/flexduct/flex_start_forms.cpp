// The flexible-duct route core's reads at a route start.
#include "tarvo/flexduct/flex_start_forms.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/folder_lists.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "hostutil/drag/drag_data.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/para_list_services.h"
#include "tarvo/flexduct/kduct/kduct_paths.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/library/table_memo.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/text.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvo::flexduct {
namespace {

// Collects what a route needs to know about the object it starts on and brings the palette in line
// with it. Connection points give the arms and the free point, and an equipment port record gives
// type, material and size. The two reload routines then rebuild the material and diameter lists
// from the parts library, building the new list aside and replacing the old one only when it has
// entries. The partner routines look up the linked document first and hold its lock while they
// read there.
constexpr int kStartRouteGroupKind = 2;

// Empty or beginning "-": the record leaves the palette's value.
bool PortFieldGiven(const std::wstring& field)
{
    return !field.empty() && field.front() != L'-';
}

// A text the box does not hold leaves the selection as it was.
void ChooseInBox(KDuctChoiceBox& box, const std::wstring& text)
{
    const auto found = std::find(box.items.begin(), box.items.end(), text);
    if (found != box.items.end())
        box.selection = static_cast<int>(found - box.items.begin());
}

}  // namespace
}  // namespace tarvo::flexduct

wchar_t KDuctCore_PlaneLetterOf(host::ObjectId id)
{
    host::StringList plane;
    if (hostutil::ReadXDataStrings(id, L"KX_PLANE", plane) != hostutil::XDataRead::Found ||
        plane.size() < 2 || plane[1].empty())
        return L'A';
    return plane[1].front();
}

host::Document* KDuctCore_LinkedDocumentOfCurrent()
{
    host::Document* linked = nullptr;
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), linked))
        return nullptr;
    return linked;
}

int KDuctCore_GetSymbolArms(host::ObjectId id, const host::Point3d& point,
                            std::vector<host::Point3d>& arms, bool& joined,
                            host::Point3d& freePoint)
{
    // Filled before anything else because both the joined test and the nearest-point fallback work
    // on this list.
    arms = ::KDuctCore_ConnectPointsOf(id);
    joined = false;
    freePoint = point;
    if (arms.empty())
        return -1;
    host::Point3d nearestFree = point;
    host::Point3d reference = point;
    const int freeCount = RuleComn_isRootParts(id, 0, &nearestFree, nullptr,
                                               tarvo::flexduct::kStartRouteGroupKind, nullptr,
                                               &reference, nullptr);
    // With 3 arms, 2 free points mean one is taken, so joined is true; 3 free points mean it is
    // not. A negative count leaves joined false and still goes on to the fallback below.
    joined = freeCount >= 0 && freeCount < static_cast<int>(arms.size());
    if (freeCount > 0) {
        freePoint = nearestFree;
        return 0;
    }
    // The list cannot be empty here because of the early return, so the iterator can be
    // dereferenced. Of equally near points the first wins.
    freePoint = *std::min_element(arms.begin(), arms.end(), [&](const auto& a, const auto& b) {
        return a.DistanceTo(point) < b.DistanceTo(point);
    });
    return 0;
}

void KDuctCore_FillPaletteFromSymbol(host::ObjectId id, CKDuctView& palette,
                                     const host::Point3d& point)
{
    KDuctCore_FillPaletteFromPart(id, palette, 0, point);
}

int KDuctCore_FillPaletteFromEquipment(host::ObjectId id, CKDuctView& palette,
                                       const dragdata& drag)
{
    const host::StringList attributes = tarvo::AttributesOf(id);
    const auto port = tarvo::NearestConnection(id, drag.point);
    // The record of the port's own number comes first: port 2 reads SPP2. Without a nearest
    // connection the number is 0, and an empty result falls through to the shared SPPX record.
    std::wstring text =
        tarvo::AttributeValue(attributes, L"SPP" + std::to_wstring(port ? port->number : 0))
            .value_or(L"");
    if (text.empty())
        text = tarvo::AttributeValue(attributes, L"SPPX").value_or(L"");
    if (text.empty() || text.front() != L'D' || text.find(L',') == std::wstring::npos)
        return -1;
    host::StringList fields;
    (void)DuctCore_SplitCommaList(text, fields);
    // The last check before the first write, so every -1 leaves the palette as it was.
    if (fields.size() != 6 && fields.size() != 7)
        return -1;
    // Only the longer form carries type and material, at indexes 2 and 3; in the shorter form
    // those positions hold other fields.
    if (fields.size() == 7) {
        if (tarvo::flexduct::PortFieldGiven(fields[2]))
            tarvo::flexduct::ChooseInBox(palette.m_type, fields[2]);
        if (tarvo::flexduct::PortFieldGiven(fields[3]))
            tarvo::flexduct::ChooseInBox(palette.m_material, fields[3]);
    }
    // Counted from the end so that one expression serves both forms: index 4 of 7 fields, index 3
    // of 6.
    const std::wstring& size = fields[fields.size() - 3];
    // Only plain digits are taken: 150 is copied, while 12.5 leaves the D text alone. The given
    // test must stay, since all_of is true for an empty text and would clear the size.
    if (tarvo::flexduct::PortFieldGiven(size) &&
        std::all_of(size.begin(), size.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        palette.m_strSizeD = size;
    return 0;
}

int KDuctCore_ReloadPaletteLists(CKDuctView& palette)
{
    using namespace tarvo::duct;
    const std::wstring route = flex::ReloadFlexRouteFolder();
    const std::wstring category = palette.m_category.SelectedText();
    const std::wstring use = palette.UseFolder();
    const std::wstring type = palette.m_type.SelectedText();
    // These names become parts of a folder path, so they are checked before they are joined. An
    // empty category or use folder also ends here, with the lists unchanged.
    if (category.empty() || use.empty() || !IsSafeRouteFolder(route) ||
        !IsSafePathComponent(category) || !IsSafePathComponent(use) || !IsSafePathComponent(type))
        return -1;
    std::wstring folder = MemoStandardPartsFolder() + route + L"\\" + category + L"\\" + use;
    if (!type.empty())
        folder += L"\\" + type;
    host::StringList names;
    host::StringList paths;
    int count = 0;
    RootComn_DirectoryFind((folder + L"\\*").c_str(), names, paths, count);
    host::StringList materials;
    // names and paths run in parallel, so the shorter one bounds the loop. A folder counts as a
    // material only when the table of the same name inside it yields rows.
    for (std::size_t i = 0; i < names.size() && i < paths.size(); ++i) {
        if (!ReadRowTable(paths[i] + L"\\" + names[i] + L".csv").empty())
            materials.push_back(names[i]);
    }
    if (materials.empty())
        return -1;
    // Taken before the items are replaced, because the selection is an index into the old list and
    // would point at another name in the new one.
    const std::wstring chosen = palette.m_material.SelectedText();
    palette.m_material.items = std::move(materials);
    const auto& items = palette.m_material.items;
    const auto found = std::find(items.begin(), items.end(), chosen);
    palette.m_material.selection =
        found != items.end() ? static_cast<int>(found - items.begin()) : 0;
    return 0;
}

int KDuctCore_ReloadPaletteSizeLists(CKDuctView& palette, int /*flags*/)
{
    // Has to come first, since the loop below reads the table path from the palette.
    if (KDuctCore_BuildSizeTablePath(palette) != 0)
        return -1;
    host::StringList sizes;
    for (const host::StringList& row : tarvo::duct::ReadRowTable(palette.m_sizeTablePath)) {
        // The order of the tests matters: the first character can be looked at only once the row
        // and its first cell are known not to be empty.
        if (row.empty() || row.front().empty() || row.front().front() == L'#')
            continue;
        sizes.push_back(row.front());
    }
    if (sizes.empty())
        return -1;
    KDuctChoiceBox& list = palette.m_diameterList;
    list.items = std::move(sizes);
    // Compared as text, not as numbers, so 100 does not match an entry written 100.0.
    const auto found = std::find(list.items.begin(), list.items.end(), palette.m_strSizeD);
    list.selection = found != list.items.end() ? static_cast<int>(found - list.items.begin()) : -1;
    return 0;
}

int KDuctCore_GetPartner(host::ObjectId id, host::ObjectId& partner)
{
    partner = {};
    host::Document* linked = KDuctCore_LinkedDocumentOfCurrent();
    if (linked == nullptr)
        return -1;
    // Held until the return, so it covers the link read. That call's result is dropped, so a
    // caller must test partner as well as the 0.
    const host::DocumentLock lock(*linked);
    (void)KxceComn_GetPlaneLink(id, *linked, nullptr, &partner);
    return 0;
}

host::Point3d KDuctCore_PreparePartnerConnection(host::ObjectId id, const host::Point3d& point)
{
    host::Document* linked = KDuctCore_LinkedDocumentOfCurrent();
    if (linked == nullptr)
        return {};
    const host::DocumentLock lock(*linked);
    const wchar_t letter = KDuctCore_PlaneLetterOf(id);
    // Turns the point into the single coordinate to look for. For letter C and the point (300, 50)
    // it is -300, so of connection points at x -280 and x 100 the first is chosen. Letters other
    // than B, C and D are treated as A.
    const double wanted = letter == L'B'   ? point.y
                          : letter == L'C' ? -point.x
                          : letter == L'D' ? -point.y
                                           : point.x;
    const std::vector<host::Point3d> points = ::KDuctCore_ConnectPointsOf(id);
    if (points.empty())
        return {};
    // Only x is compared, so points above one another tie and the first in the list is returned.
    return *std::min_element(points.begin(), points.end(), [&](const auto& a, const auto& b) {
        return std::abs(a.x - wanted) < std::abs(b.x - wanted);
    });
}
