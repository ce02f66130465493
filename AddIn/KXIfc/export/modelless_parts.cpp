#include "AddIn/KXIfc/export/modelless_parts.h"

#include "AddIn/KXIfc/export/element_typing.h"
#include "AddIn/KXIfc/export/property_sets.h"
#include "AddIn/KXIfc/ifctext/ifc_text.h"
#include "AddIn/KXIfc/ifctext/step_text.h"
#include "AddIn/KXIfc/routines/entity_records.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_lookups.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <vector>

namespace kxifc {

namespace {

// The records of the host's file every new element refers to.
struct FileFrame {
    std::wstring owner;
    std::wstring context;
    std::wstring elementPlacement;
};

std::optional<FileFrame> FindFileFrame(const CIfcText& model)
{
    std::vector<std::size_t> owners, contexts, placements;
    model.CollectLines(L"IFCOWNERHISTORY(", owners);
    model.CollectLines(L"IFCGEOMETRICREPRESENTATIONCONTEXT(", contexts);
    model.CollectLines(L"IFCLOCALPLACEMENT(", placements);
    if (owners.empty() || contexts.empty() || placements.size() < 2)
        return std::nullopt;
    return FileFrame{EntityIdOf(model.LineAt(owners.front())),
                     EntityIdOf(model.LineAt(contexts.front())),
                     EntityIdOf(model.LineAt(placements[1]))};
}

// An IFC real: at most three decimals, always with its decimal point.
std::wstring Real(double value)
{
    std::wstring text = FormatFixedNumber(value, 3);
    if (text == L"-0")
        text = L"0";
    if (text.find(L'.') == std::wstring::npos)
        text += L".";
    return text;
}

std::wstring Append(CIfcText& model, const std::wstring& body)
{
    const std::wstring id = L"#" + std::to_wstring(model.TakeEntityNumber());
    model.AppendNewLine(id + L"= " + body);
    return id;
}

// The size of the part across its run (mm): the pipe's outer diameter, else the duct's height,
// else the leading number of its size ("50x40" gives 50).
double CrossSizeOf(const host::StringList& attributes)
{
    for (const wchar_t* id : {L"$P40", L"S122", L"S120"}) {
        const double size = host::WtoF(AttrValueFromArray(attributes, id));
        if (size > 0)
            return size;
    }
    return 0;
}

std::optional<PartBox> BoxOfPart(host::ObjectId part, const host::StringList& attributes)
{
    auto entity = host::OpenForRead<host::Entity>(part);
    if (!entity)
        return std::nullopt;
    const auto extents = entity->GeomExtents();
    if (!extents || !extents->IsValid())
        return std::nullopt;
    return ModellessBox(extents->Min().x, extents->Min().y, extents->Max().x, extents->Max().y,
                        host::WtoF(AttrValueFromArray(attributes, L"S401")),
                        CrossSizeOf(attributes));
}

// The placement and body records of the box; the product shape's id.
std::pair<std::wstring, std::wstring> WriteBox(CIfcText& model, const FileFrame& frame,
                                               const PartBox& box)
{
    const std::wstring corner = Append(model, host::Format(L"IFCCARTESIANPOINT((%s,%s,%s));",
                                                           Real(box.x), Real(box.y), Real(box.z)));
    const std::wstring axes = Append(model, host::Format(L"IFCAXIS2PLACEMENT3D(%s,$,$);", corner));
    const std::wstring placement =
        Append(model, host::Format(L"IFCLOCALPLACEMENT(%s,%s);", frame.elementPlacement, axes));
    const std::wstring centre = Append(
        model, host::Format(L"IFCCARTESIANPOINT((%s,%s));", Real(box.dx / 2), Real(box.dy / 2)));
    const std::wstring profilePlace =
        Append(model, host::Format(L"IFCAXIS2PLACEMENT2D(%s,$);", centre));
    const std::wstring profile =
        Append(model, host::Format(L"IFCRECTANGLEPROFILEDEF(.AREA.,$,%s,%s,%s);", profilePlace,
                                   Real(box.dx), Real(box.dy)));
    const std::wstring origin = Append(model, L"IFCCARTESIANPOINT((0.,0.,0.));");
    const std::wstring world = Append(model, host::Format(L"IFCAXIS2PLACEMENT3D(%s,$,$);", origin));
    const std::wstring up = Append(model, L"IFCDIRECTION((0.,0.,1.));");
    const std::wstring solid = Append(model, host::Format(L"IFCEXTRUDEDAREASOLID(%s,%s,%s,%s);",
                                                          profile, world, up, Real(box.dz)));
    const std::wstring shape =
        Append(model, host::Format(L"IFCSHAPEREPRESENTATION(%s,'Body','SweptSolid',(%s));",
                                   frame.context, solid));
    const std::wstring product =
        Append(model, host::Format(L"IFCPRODUCTDEFINITIONSHAPE($,$,(%s));", shape));
    return {placement, product};
}

bool IsExportedRouteKind(host::ObjectId part)
{
    int kind = -1;
    return RootComn_GetBlockRootKind(part, kind) == 0 && kind >= 0 && kind <= 2;
}

}  // namespace

std::optional<PartBox> ModellessBox(double minX, double minY, double maxX, double maxY,
                                    double heightMm, double sizeMm)
{
    PartBox box{minX, minY, 0, maxX - minX, maxY - minY, sizeMm};
    if (box.dz <= 0)
        box.dz = std::min(box.dx, box.dy);
    if (box.dz <= 0)
        box.dz = std::max(box.dx, box.dy);
    if (box.dz <= 0)
        return std::nullopt;
    // A plan drawn as a line (a riser's symbol seen end on) still gets a body as wide as high.
    if (box.dx <= 0) {
        box.x -= box.dz / 2;
        box.dx = box.dz;
    }
    if (box.dy <= 0) {
        box.y -= box.dz / 2;
        box.dy = box.dz;
    }
    box.z = heightMm - box.dz / 2;
    return box;
}

host::ObjectIdList ModellessPartsOf(const std::set<std::wstring>& exported)
{
    host::ObjectIdList parts;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return parts;
    host::ObjectIdList candidates;
    {
        auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
        if (!space)
            return parts;
        candidates = space->EntityIds();
    }
    for (const host::ObjectId id : candidates) {
        if (!hostutil::HasXData(id, L"KX_ATTR") || !hostutil::HasXData(id, L"KX_LINK"))
            continue;
        if (exported.count(id.GetHandle().ToText()) != 0)
            continue;
        if (KxComn_GetRootType(id, nullptr) < 0 || !IsExportedRouteKind(id))
            continue;
        parts.push_back(id);
    }
    return parts;
}

host::StringList WriteModellessParts(CIfcText& model, const host::ObjectIdList& parts,
                                     PropertyRecordIndex* index)
{
    host::StringList written;
    const auto frame = FindFileFrame(model);
    if (!frame)
        return written;
    for (const host::ObjectId part : parts) {
        const host::StringList attributes =
            hostutil::XDataStrings(part, L"KX_ATTR").value_or(host::StringList{});
        const auto box = BoxOfPart(part, attributes);
        if (!box)
            continue;
        const auto [placement, product] = WriteBox(model, *frame, *box);
        const std::wstring id = L"#" + std::to_wstring(model.TakeEntityNumber());
        const host::StringList element = {
            L"", frame->owner, placement, product, id, CIfcText::NewGlobalId(), L""};
        if (TypePart(model, element, part, index) < 0) {
            // Sets may already refer to the element: it is written all the same, as a proxy.
            model.AppendNewLine(host::Format(
                L"%s= IFCBUILDINGELEMENTPROXY('%s', %s, '%s', '', $, %s, %s, $, $);", id,
                element[element_desc::kGlobalId], frame->owner,
                EncodeStepText(AttrValueFromArray(attributes, L"SNAM")), placement, product));
        }
        written.push_back(id);
    }
    return written;
}

}  // namespace kxifc
