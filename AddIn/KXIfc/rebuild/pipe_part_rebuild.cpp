/*
 * Turns the property sets of an exported pipe fitting back into a placed part in two stages.
 * ReadExportedPipePart gathers the texts into an ExportedPipePart, or gives none so that the
 * caller can try another way of building the pipe. MakeExportedPipePart then has the main plug-in
 * place the part and corrects what was placed: first the drawing scale, then the size and length
 * in the attribute record, and last the material in the link record. The corrections need an
 * existing object, so they run only after the maker has given an id, and a correction that fails
 * does not undo the part.
 */
#include "AddIn/KXIfc/rebuild/pipe_part_rebuild.h"

#include "AddIn/KXIfc/import/exported_part_sets.h"
#include "AddIn/KXIfc/rebuild/pipe_bindings.h"
#include "AddIn/KXIfc/rebuild/record_entries.h"
#include "AddIn/KXIfc/values/pipe_part_values.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cwchar>

namespace kxifc {

namespace pipe_part_rebuild_steps {

// "x,y,z[,...]"; none with fewer than three numbers.
std::optional<host::Point3d> PointOfText(const std::wstring& text)
{
    double xyz[3] = {};
    const wchar_t* at = text.c_str();
    for (int i = 0; i < 3; ++i) {
        wchar_t* end = nullptr;
        xyz[i] = std::wcstod(at, &end);
        // Each number must be read and the first two must be followed by a comma: "100,200" fails
        // at the second number, while "100,200,0,5" passes and the rest is ignored.
        if (end == at || (i < 2 && *end != L','))
            return std::nullopt;
        at = end + 1;
    }
    return host::Point3d(xyz[0], xyz[1], xyz[2]);
}

// Missing or unreadable text parses as 0, which would flatten the drawing, so it becomes 1 like an
// exported 0.
double ScaleOfText(const std::wstring& text)
{
    const double scale = std::wcstod(text.c_str(), nullptr);
    return scale != 0.0 ? scale : 1.0;
}

// "S120||..." of the part's attribute record given the size.
void FillEmptySize(host::ObjectId made, const std::wstring& size)
{
    auto items = hostutil::XDataStrings(made, kxcomn::kAttributeApp);
    if (!items)
        return;
    for (std::wstring& item : *items)
        if (host::StartsWithCaseless(item, L"S120||")) {
            // Cutting at index 5 keeps the second bar and what follows: with size "50x50",
            // "S120||6|1" becomes "S120|50x50|6|1". A size already filled in does not match the
            // test and stays as the table gave it.
            item = L"S120|" + size + item.substr(5);
            (void)hostutil::WriteXDataStrings(made, kxcomn::kAttributeApp, *items);
            return;
        }
}

// "S304|length|..." in the part's attribute record, added when the table gave none.
void WriteLength(host::ObjectId made, const std::wstring& length)
{
    auto items = hostutil::XDataStrings(made, kxcomn::kAttributeApp);
    if (!items)
        return;
    for (std::wstring& item : *items)
        if (host::StartsWithCaseless(item, L"S304|")) {
            // The search starts behind the first bar, so only the value is exchanged: with length
            // 750, "S304|500|6|1" becomes "S304|750|6|1". An entry that ends after its value gets
            // a closing bar.
            const std::size_t end = item.find(L'|', 5);
            item = L"S304|" + length + (end == std::wstring::npos ? L"|" : item.substr(end));
            (void)hostutil::WriteXDataStrings(made, kxcomn::kAttributeApp, *items);
            return;
        }
    items->push_back(L"S304|" + length + L"|6|1|99|1|");
    (void)hostutil::WriteXDataStrings(made, kxcomn::kAttributeApp, *items);
}

}  // namespace pipe_part_rebuild_steps

std::optional<ExportedPipePart> ReadExportedPipePart(const host::StringList& list)
{
    using namespace pipe_part_rebuild_steps;
    ExportedPipePart part;
    part.table = PropertySetText(list, kPipePartSet, L"PartTable");
    part.view = PropertySetText(list, kPipePartSet, L"ViewNumber");
    part.size = PropertySetText(list, kPipePartSet, L"PartSize");
    const auto basis = PointOfText(PropertySetText(list, kCommonSet, L"setting_basis_point"));
    // Without any one of these four the part cannot be placed again, so the list is left to the
    // caller's other makers.
    if (part.table.empty() || part.view.empty() || part.size.empty() || !basis)
        return std::nullopt;
    part.basisPoint = *basis;
    const std::wstring height = PropertySetText(list, kPipePartSet, L"Height");
    wchar_t* end = nullptr;
    const double z = std::wcstod(height.c_str(), &end);
    // The whole text must be a number: "2500" replaces the z of the base point, while "2500mm" or
    // an empty text leaves that z alone.
    if (!height.empty() && end != height.c_str() && *end == L'\0')
        part.basisPoint.z = z;
    part.length = PropertySetText(list, kPipePartSet, L"Length");
    part.doubleLine = PropertySetText(list, kPipePartSet, L"DoubleLine") == L"1";
    part.rotationDeg = std::wcstod(PropertySetText(list, kPipePartSet, L"Rotation").c_str(), nullptr);
    part.scaleX = ScaleOfText(PropertySetText(list, kPipePartSet, L"ScaleX"));
    part.scaleY = ScaleOfText(PropertySetText(list, kPipePartSet, L"ScaleY"));
    part.material = PropertySetText(list, kPipeCommonSet, L"Material");
    return part;
}

host::ObjectId MakeExportedPipePart(const ExportedPipePart& part)
{
    using namespace pipe_part_rebuild_steps;
    const host::ObjectId made = MakePipePart(part.table, part.view, part.size, part.basisPoint,
                                             host::DegToRad(part.rotationDeg), part.doubleLine);
    if (made.IsNull())
        return made;
    // The maker takes no scale, so it is set on the placed block, and only when it differs from 1.
    // The reference opened for writing is gone at the end of this statement, before the records
    // are written.
    if (part.scaleX != 1.0 || part.scaleY != 1.0)
        if (auto reference = host::OpenForWrite<host::BlockReference>(made))
            (void)reference->SetScaleFactors(host::Scale3d(part.scaleX, part.scaleY, 1.0));
    FillEmptySize(made, part.size);
    if (!part.length.empty())
        WriteLength(made, part.length);
    // the maker writes no material of its own into a part placed from its table alone
    if (const auto link = hostutil::XDataStrings(made, kxcomn::kLinkApp);
        link && TakesExportedMaterial(*link, part.material))
        (void)ReplaceLinkField(made, kLinkMaterialField, part.material);
    return made;
}

bool TakesExportedMaterial(const host::StringList& link, const std::wstring& material)
{
    // The bars are counted so that the field is known to exist before it is judged empty: field 4
    // needs at least four bars, so "a|b|c|d|" qualifies and "a|b|c" does not.
    return !material.empty() && !link.empty() &&
           std::count(link.front().begin(), link.front().end(), L'|') >=
               static_cast<std::ptrdiff_t>(kLinkMaterialField) &&
           LinkField(link, kLinkMaterialField).empty();
}

}  // namespace kxifc
