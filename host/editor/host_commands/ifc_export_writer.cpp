/*
 * Turns model space into the text of an IFC file and writes that text to disk. A first pass over
 * the drawing reduces each block reference worth exporting to a layer name, a block name and a
 * world box, and the rest of the export works from that list, going back to the drawing only for
 * layer colours. Records are then appended one by one to a numbered list, and each can name only
 * records added before it, so the order of the calls is the order of dependence. The header is put
 * in front once all records exist, and the finished text goes to the file in one write.
 */
#include "host/editor/host_commands/ifc_export_writer.h"

#include "host/base/atomic_file.h"
#include "host/base/guid.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyface_mesh.h"
#include "host/db/entities/polygon_mesh.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/aci_colors.h"

#include <cstdio>
#include <map>
#include <unordered_map>
#include <vector>

namespace host::commands {

namespace {

// One exported reference: its layer and its box in world coordinates.
struct IfcProxyItem {
    std::wstring layer;
    std::wstring blockName;
    Extents3d box;
};

// Texts of the file are ASCII: everything else as the STEP escape \X2\hhhh\X0\, quotes and
// backslashes doubled.
std::string IfcQuoted(std::wstring_view text)
{
    // Neighbouring characters outside printable ASCII gather in wide, so a run of them shares one
    // escape: two é in a row give \X2\00E900E9\X0\.
    std::string out;
    std::string wide;
    auto flushWide = [&] {
        if (!wide.empty()) {
            out += "\\X2\\" + wide + "\\X0\\";
            wide.clear();
        }
    };
    for (const wchar_t c : text) {
        if (c >= 0x20 && c < 0x7f) {
            flushWide();
            if (c == L'\'' || c == L'\\')
                out += static_cast<char>(c);
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(c) & 0xffffu);
            wide += hex;
        }
    }
    // A text that ends in such a run has no ASCII character after it to flush it; without this
    // call its last characters would be lost.
    flushWide();
    return out;
}

// A GlobalId: the 128 bits of a new GUID in the 22 characters of the IFC base-64 alphabet.
std::string IfcGlobalId()
{
    static constexpr char kDigits[] =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
    // The fields are laid out high byte first, so the 128-bit number reads in the same order as
    // the GUID's usual hexadecimal form.
    const Guid guid = NewGuid();
    unsigned char bytes[16];
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(guid.data1 >> (24 - 8 * i));
    bytes[4] = static_cast<unsigned char>(guid.data2 >> 8);
    bytes[5] = static_cast<unsigned char>(guid.data2);
    bytes[6] = static_cast<unsigned char>(guid.data3 >> 8);
    bytes[7] = static_cast<unsigned char>(guid.data3);
    for (int i = 0; i < 8; ++i)
        bytes[8 + i] = guid.data4[static_cast<std::size_t>(i)];
    std::string id(22, '0');
    // The first character carries the top 2 bits, every further one 6 bits.
    unsigned __int128 value = 0;
    for (const unsigned char b : bytes)
        value = (value << 8) | b;
    // Filled from the last character back, because the low six bits come off first. After 21
    // characters (126 bits) two bits are left, so the first character is always one of 0 to 3.
    for (int i = 21; i >= 0; --i) {
        id[static_cast<std::size_t>(i)] = kDigits[static_cast<unsigned>(value & 63u)];
        value >>= 6;
    }
    return id;
}

// A STEP real must keep its decimal point, so only the zeros after it are stripped: 2.5 gives
// "2.5", 100 gives "100." and 0 gives "0.". Six decimals are kept, and a tiny negative value that
// rounds to "-0." is written as "0.".
std::string IfcReal(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string s = text;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (s == "-0.")
        s = "0.";
    return s;
}

// A block with a 3D body: a solid, or a mesh (some 3D models are faceted meshes, not solids).
bool HoldsBody(const BlockRecord& block)
{
    // Only the block's direct entities are looked at; a body inside a nested reference does not
    // count.
    for (const ObjectId id : block.EntityIds())
        if (OpenForRead<Solid3d>(id) || OpenForRead<PolygonMesh>(id) ||
            OpenForRead<PolyfaceMesh>(id))
            return true;
    return false;
}

// Keeps model space order, which later decides the order of layers and of the proxies within them.
// When model space cannot be opened the list is empty, and the export still holds its project and
// building. A reference without a valid box is left out silently.
std::vector<IfcProxyItem> CollectProxyItems(const Database& db)
{
    std::vector<IfcProxyItem> items;
    auto space = OpenForRead<BlockRecord>(db.ModelSpaceId());
    if (!space)
        return items;
    for (const ObjectId id : space->EntityIds()) {
        auto reference = OpenForRead<BlockReference>(id);
        if (!reference)
            continue;
        auto block = OpenForRead<BlockRecord>(reference->BlockRecordId());
        if (!block || !HoldsBody(*block))
            continue;
        const auto box = reference->GeomExtents();
        if (!box || !box->IsValid())
            continue;
        items.push_back({reference->Layer(), block->Name(), *box});
    }
    return items;
}

// The layer's own colour, each component 0-1.
std::string LayerColour(const Database& db, const std::wstring& layer)
{
    // Colour 7 stands in when the layer table or the layer cannot be opened or found, and when the
    // layer's colour is not an index colour.
    int index = 7;
    if (auto table = OpenForRead<SymbolTable>(db.LayerTableId())) {
        if (const auto id = table->GetId(layer))
            if (auto record = OpenForRead<LayerRecord>(*id))
                if (record->GetColor().IsByIndex())
                    index = record->GetColor().Index();
    }
    const Rgb rgb = AciToRgb(index);
    return IfcReal(rgb.r / 255.0) + "," + IfcReal(rgb.g / 255.0) + "," + IfcReal(rgb.b / 255.0);
}

// Collects the DATA section. Numbers start at 1 and rise by one per record, and the number
// returned is the only way to refer to a record later.
class IfcRecords {
public:
    int Add(const std::string& body)
    {
        const int id = m_next++;
        m_text += "#" + std::to_string(id) + "= " + body + "\n";
        return id;
    }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
    int m_next = 1;
};

std::string Ref(int id)
{
    std::string ref(1, '#');
    ref += std::to_string(id);
    return ref;
}

}  // namespace

// The shared records come first and take #1 to #16, so the first reference's records start at #17.
// The GlobalIds are new on every call, so two exports of the same drawing differ in text.
std::string IfcExportText(const Database& db, const IfcExportNames& names)
{
    const std::vector<IfcProxyItem> items = CollectProxyItems(db);
    IfcRecords r;
    const std::string organization = IfcQuoted(names.organization);
    const int person = r.Add("IFCPERSON($,$,'',$,$,$,$,$);");
    const int organisation = r.Add("IFCORGANIZATION($,'" + organization + "',$,$,$);");
    const int personOrg = r.Add("IFCPERSONANDORGANIZATION(" + Ref(person) + "," +
                                Ref(organisation) + ",$);");
    const int application = r.Add("IFCAPPLICATION(" + Ref(organisation) +
                                  ",'1.0','hostcad','hostcad');");
    const int owner = r.Add("IFCOWNERHISTORY(" + Ref(personOrg) + "," + Ref(application) +
                            ",$,.ADDED.,$,$,$,0);");
    // Box coordinates are written as the drawing's own numbers, unscaled, and this unit declares
    // them to be millimetres.
    const int length = r.Add("IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);");
    const int units = r.Add("IFCUNITASSIGNMENT((" + Ref(length) + "));");
    const int origin = r.Add("IFCCARTESIANPOINT((0.,0.,0.));");
    const int world = r.Add("IFCAXIS2PLACEMENT3D(" + Ref(origin) + ",$,$);");
    const int context = r.Add("IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05," +
                              Ref(world) + ",$);");
    // The time stamp serves as the project's name here and appears again in the FILE_NAME header.
    const int project = r.Add("IFCPROJECT('" + IfcGlobalId() + "'," + Ref(owner) + ",'" +
                              IfcQuoted(names.timeStamp) + "',$,$,$,$,(" + Ref(context) + ")," +
                              Ref(units) + ");");
    const int buildingPlace = r.Add("IFCLOCALPLACEMENT($," + Ref(world) + ");");
    const int building = r.Add("IFCBUILDING('" + IfcGlobalId() + "'," + Ref(owner) +
                               ",'Default Building',$,$," + Ref(buildingPlace) +
                               ",$,$,.ELEMENT.,$,$,$);");
    const int elementPlace = r.Add("IFCLOCALPLACEMENT(" + Ref(buildingPlace) + "," + Ref(world) +
                                   ");");
    r.Add("IFCRELAGGREGATES('" + IfcGlobalId() + "'," + Ref(owner) + ",$,$," + Ref(project) +
          ",(" + Ref(building) + "));");
    const int up = r.Add("IFCDIRECTION((0.,0.,1.));");

    // Layers in the order their first reference comes; each layer's elements, then its colour,
    // style and layer record, so that a layer's colour is numbered after its first shape.
    // Grouped in one pass: a drawing of parts has a layer per part.
    std::vector<std::wstring> layerOrder;
    // Points into items, which must not grow or be reordered from here on.
    std::vector<std::vector<const IfcProxyItem*>> layerItems;
    std::unordered_map<std::wstring, std::size_t> layerAt;
    for (const IfcProxyItem& item : items) {
        // The index offered is the next free place in layerOrder and is used only if the layer is
        // new; both vectors grow together to match it. References on layers A, B, A get 0, 1, 0,
        // which gives A two items and B one.
        const auto [at, added] = layerAt.try_emplace(item.layer, layerOrder.size());
        if (added) {
            layerOrder.push_back(item.layer);
            layerItems.emplace_back();
        }
        layerItems[at->second].push_back(&item);
    }
    for (std::size_t l = 0; l < layerOrder.size(); ++l) {
        const std::wstring& layer = layerOrder[l];
        std::vector<int> shapes;
        for (const IfcProxyItem* proxy : layerItems[l]) {
            const IfcProxyItem& item = *proxy;
            const Point3d& lo = item.box.Min();
            const Point3d& hi = item.box.Max();
            // The proxy is placed at the box's low corner, so its shape is described from a local
            // origin. A box from (10,20,0) to (14,26,3) has its corner at (10,20,0), a 4 by 6
            // profile centred at (2,3) and a depth of 3.
            const int corner = r.Add("IFCCARTESIANPOINT((" + IfcReal(lo.x) + "," + IfcReal(lo.y) +
                                     "," + IfcReal(lo.z) + "));");
            const int axes = r.Add("IFCAXIS2PLACEMENT3D(" + Ref(corner) + ",$,$);");
            const int place = r.Add("IFCLOCALPLACEMENT(" + Ref(elementPlace) + "," + Ref(axes) +
                                    ");");
            const double dx = hi.x - lo.x, dy = hi.y - lo.y;
            // A box flat in some direction gets a size of 1 there, since a profile side or an
            // extrusion depth must be greater than zero. Width and depth in plan get the same
            // treatment where the profile is written.
            const double dz = hi.z - lo.z > 0 ? hi.z - lo.z : 1.0;
            const int centre = r.Add("IFCCARTESIANPOINT((" + IfcReal(dx / 2) + "," +
                                     IfcReal(dy / 2) + "));");
            const int profilePlace = r.Add("IFCAXIS2PLACEMENT2D(" + Ref(centre) + ",$);");
            const int profile = r.Add("IFCRECTANGLEPROFILEDEF(.AREA.,$," + Ref(profilePlace) +
                                      "," + IfcReal(dx > 0 ? dx : 1.0) + "," +
                                      IfcReal(dy > 0 ? dy : 1.0) + ");");
            const int solid = r.Add("IFCEXTRUDEDAREASOLID(" + Ref(profile) + "," + Ref(world) +
                                    "," + Ref(up) + "," + IfcReal(dz) + ");");
            const int shape = r.Add("IFCSHAPEREPRESENTATION(" + Ref(context) +
                                    ",'Body','SweptSolid',(" + Ref(solid) + "));");
            const int product = r.Add("IFCPRODUCTDEFINITIONSHAPE($,$,(" + Ref(shape) + "));");
            r.Add("IFCBUILDINGELEMENTPROXY('" + IfcGlobalId() + "'," + Ref(owner) + ",'" +
                  IfcQuoted(item.blockName) + "',$,$," + Ref(place) + "," + Ref(product) +
                  ",$,$);");
            // The layer record lists shape representations, not the proxies themselves, so this is
            // the number to keep.
            shapes.push_back(shape);
        }
        const int colour = r.Add("IFCCOLOURRGB($," + LayerColour(db, layer) + ");");
        const int shading = r.Add("IFCSURFACESTYLESHADING(" + Ref(colour) + ");");
        const int style = r.Add("IFCSURFACESTYLE('" + IfcQuoted(layer) + "',.BOTH.,(" +
                                Ref(shading) + "));");
        std::string assigned;
        // The list cannot come out empty: a layer is entered only together with its first item,
        // and each item adds one shape.
        for (const int shape : shapes) {
            if (!assigned.empty())
                assigned += ',';
            assigned += Ref(shape);
        }
        std::string record = "IFCPRESENTATIONLAYERWITHSTYLE('";
        record += IfcQuoted(layer);
        record += "',$,(";
        record += assigned;
        // The flags say on, not frozen and not blocked for every layer; the drawing's own layer
        // state is not read.
        record += "),$,.T.,.F.,.F.,(";
        record += Ref(style);
        record += "));";
        r.Add(record);
    }

    std::string text = "ISO-10303-21;\nHEADER;\n";
    text += "FILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\n";
    text += "FILE_NAME('','" + IfcQuoted(names.timeStamp) + "',(''),('" + organization +
            "'),'hostcad','hostcad','');\n";
    text += "FILE_SCHEMA(('IFC2X3'));\nENDSEC;\n\nDATA;\n";
    text += r.Text();
    text += "ENDSEC;\n\nEND-ISO-10303-21;\n";
    return text;
}

Status WriteIfcExport(const Database& db, const IfcExportNames& names,
                      const std::filesystem::path& path)
{
    // The whole text is built before the file is begun. An early return below leaves without
    // Commit, the step that puts the new file in place.
    const std::string text = IfcExportText(db, names);
    AtomicFile file;
    if (const Status s = file.Begin(path); s != Status::Ok)
        return s;
    if (const Status s = file.Write(text); s != Status::Ok)
        return s;
    return file.Commit();
}

}  // namespace host::commands
