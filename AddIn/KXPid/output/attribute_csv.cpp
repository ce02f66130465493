/*
 * Turns the P&ID elements of the drawing into lines of text. PidWriteAttributeCsv selects
 * candidates by entity type and layer, opens each one and passes it to PidElementLine, which hands
 * it to PolylineLine or ReferenceLine by its class. Those check the layer and the attached data
 * again, so PidElementLine also works on an entity that no filter has seen. An empty string means
 * "no element" all the way up, and the writer skips it.
 */
#include "AddIn/KXPid/output/attribute_csv.h"

#include "AddIn/KXPid/output/csv_field.h"
#include "AddIn/KXPid/symbols/pid_layers.h"
#include "hostutil/code_page_text_file.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/selection.h"

#include <cwchar>
#include <iterator>
#include <numbers>
#include <vector>

namespace kxpid {

namespace {

// A symbol whose attribute list has fewer items than this gets no line.
constexpr int kMinimumAttributeItems = 4;

// Closing is kept as a flag and not as a repeated vertex, so each line writer decides whether the
// first point comes again.
struct Outline {
    std::vector<host::Point3d> vertices{};  // world coordinates
    bool closed = false;
};

Outline OutlineOf(const host::Polyline& polyline, const host::Matrix3d* transform = nullptr)
{
    Outline outline{.closed = polyline.Closed()};
    outline.vertices.reserve(static_cast<std::size_t>(polyline.NumVerts()));
    for (int i = 0; i < polyline.NumVerts(); ++i) {
        // The index stays below NumVerts, which is what allows the point to be dereferenced
        // unchecked.
        const host::Point3d p = *polyline.PointAt(i);
        outline.vertices.push_back(transform != nullptr ? transform->Apply(p) : p);
    }
    return outline;
}

// The first polyline of the reference's block, carried by the reference's whole transform (its
// position, rotation and scale); no vertices when the block holds none.
Outline LineSymbolOutline(const host::BlockReference& reference)
{
    // The block's entities are in block coordinates; the reference's transform takes them to world
    // coordinates.
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return {};
    const host::Matrix3d transform = reference.BlockTransform();
    for (const host::ObjectId id : block->EntityIds())
        if (auto polyline = host::OpenForRead<host::Polyline>(id))
            return OutlineOf(*polyline, &transform);
    return {};
}

bool IsLayer(const host::Entity& entity, const wchar_t* layer)
{
    return host::EqualCaseless(entity.Layer(), layer);
}

// Serves as a presence test too: false means the entity gave no data for this application name.
bool Extract(const host::Entity& entity, const wchar_t* app, host::StringList& list)
{
    return ApiComn_extractAttributesArray(&entity, app, &list) == 0;
}

// The value of an attribute of the list (field 1 of its item); empty when missing.
std::wstring ValueOf(const host::StringList& attributes, const wchar_t* id)
{
    static const CAttributeData finder;
    std::wstring item;
    if (finder.GetAtAtt(&attributes, id, item) != 0)
        return {};
    // An item "a|b|c" gives "b"; an item with fewer than two fields gives an empty value, like a
    // missing one.
    const host::StringList fields = host::Split(item, L"|");
    return fields.size() < 2 ? std::wstring() : fields[1];
}

// The values pass through CsvField, so a comma inside one cannot shift the coordinates that
// follow.
std::wstring SymbolHead(const host::StringList& attributes)
{
    return L"S," + CsvField(ValueOf(attributes, L"S002")) + L"," +
           CsvField(ValueOf(attributes, L"SBNM")) + L"," + CsvField(ValueOf(attributes, L"S001"));
}

// One ",x,y" pair; the C formatter into a buffer, as a file of many thousand pairs asks.
void AppendPair(std::wstring& line, const host::Point3d& p)
{
    wchar_t pair[96];
    // (1.5, -2) becomes ",1.50,-2.00". swprintf returns a negative number when the buffer is too
    // small, as for a coordinate of a hundred digits, and the slower formatter then takes over.
    const int length = std::swprintf(pair, std::size(pair), L",%.2f,%.2f", p.x, p.y);
    if (length > 0)
        line.append(pair, static_cast<std::size_t>(length));
    else
        line += host::Format(L",%.2lf,%.2lf", p.x, p.y);  // too long for the buffer
}

// Vertices (0,0) and (10,5) give "L,2,0.00,0.00,10.00,5.00". The closed flag plays no part here: a
// closed route lists each vertex once.
std::wstring RouteLine(const Outline& outline)
{
    std::wstring line = host::Format(L"L,%d", static_cast<int>(outline.vertices.size()));
    for (const host::Point3d& p : outline.vertices)
        AppendPair(line, p);
    return line + L"\n";
}

// The symbol's reference point is its first vertex, which also opens the pairs; a closed
// outline repeats it at the end, and the count says how many pairs follow.
std::wstring OutlineSymbolLine(const host::StringList& attributes, const Outline& outline)
{
    // Needs at least one vertex; PolylineLine and ReferenceLine both return before calling this
    // with none.
    const host::Point3d& first = outline.vertices.front();
    // A closed triangle from (0,0) has 3 vertices and a count of 4, its last pair being 0.00,0.00
    // again; an open one has a count of 3.
    const int pairs = static_cast<int>(outline.vertices.size()) + (outline.closed ? 1 : 0);
    std::wstring line =
        SymbolHead(attributes) + host::Format(L",%.2lf,%.2lf,%d", first.x, first.y, pairs);
    for (const host::Point3d& p : outline.vertices)
        AppendPair(line, p);
    if (outline.closed)
        AppendPair(line, first);
    return line + L",0.0\n";
}

std::wstring PointSymbolLine(const host::StringList& attributes,
                             const host::BlockReference& reference)
{
    const host::Point3d& at = reference.Position();
    // The rotation is turned from radians to degrees with one decimal, so pi/2 is written as 90.0.
    return SymbolHead(attributes) +
           host::Format(L",%.2lf,%.2lf,1,0.00,0.00,%.1lf\n", at.x, at.y,
                        reference.RotationRad() * 180.0 / std::numbers::pi);
}

// Attribute data decides the form: without it the polyline can only be a route on the line layer,
// with it only a symbol on the symbol layer. A polyline with data on the line layer therefore
// gives no line.
std::wstring PolylineLine(const host::Polyline& polyline)
{
    if (polyline.NumVerts() < 1)
        return {};
    host::StringList attributes;
    if (!Extract(polyline, kxcomn::kAttributeApp, attributes))
        return IsLayer(polyline, kLineLayer) ? RouteLine(OutlineOf(polyline)) : std::wstring();
    if (!IsLayer(polyline, kSymbolLayer) ||
        attributes.size() < static_cast<std::size_t>(kMinimumAttributeItems))
        return {};
    return OutlineSymbolLine(attributes, OutlineOf(polyline));
}

// The symbol form of KX_LINK's first element (field 1); a record too short to tell is taken as
// a point symbol.
int LinkKind(const host::StringList& link)
{
    if (link.empty())
        return 0;
    const host::StringList fields = host::Split(link.front(), L"|");
    return fields.size() < 2 ? 0 : host::WtoI(fields[1]);
}

// Both kinds of data, the symbol layer and enough attribute items are all required. A line symbol
// whose block holds no polyline gives no line; it does not fall back to the point form.
std::wstring ReferenceLine(const host::BlockReference& reference)
{
    host::StringList link;
    host::StringList attributes;
    if (!Extract(reference, kxcomn::kLinkApp, link) ||
        !Extract(reference, kxcomn::kAttributeApp, attributes) ||
        !IsLayer(reference, kSymbolLayer) ||
        attributes.size() < static_cast<std::size_t>(kMinimumAttributeItems))
        return {};
    if (LinkKind(link) != 1)
        return PointSymbolLine(attributes, reference);
    const Outline outline = LineSymbolOutline(reference);
    return outline.vertices.empty() ? std::wstring() : OutlineSymbolLine(attributes, outline);
}

}  // namespace

std::wstring PidElementLine(const host::Entity& entity)
{
    if (const auto* polyline = host::Cast<host::Polyline>(&entity))
        return PolylineLine(*polyline);
    if (const auto* reference = host::Cast<host::BlockReference>(&entity))
        return ReferenceLine(*reference);
    return {};
}

int PidWriteAttributeCsv(const std::wstring& path)
{
    CArxFile file;
    if (!file.fopen(path.c_str(), L"w"))
        return -1;
    // Group code 0 tests the entity type and 8 the layer name, with commas between alternatives.
    // Only lightweight polylines pass, not the older POLYLINE entities.
    const host::CodedList filter = {{0, std::wstring(L"INSERT,LWPOLYLINE")},
                                    {8, host::Format(L"%s,%s", kLineLayer, kSymbolLayer)}};
    auto selected = host::SelectionSet::Select(L"A", &filter);
    if (!selected) {
        file.fclose();
        return 1;
    }
    const host::ObjectIdList ids = selected->Ids();
    // A selection that succeeds without ids leaves one line of notice in the file and still
    // returns 1; only a failed write turns that into -1.
    if (ids.empty()) {
        const int written = file.fputs(L"ＰＩＤ要素がありません。\n");
        file.fclose();
        return written == 0 ? 1 : -1;
    }
    for (const host::ObjectId id : ids) {
        auto entity = host::OpenForRead<host::Entity>(id);
        // An entity that cannot be opened is passed over, and the rest are still written.
        if (!entity)
            continue;
        const std::wstring line = PidElementLine(*entity);
        // fputs gives 0 on success. A failure ends the export at once, with the lines written so
        // far left to the file.
        if (!line.empty() && file.fputs(line.c_str()) != 0) {
            file.fclose();
            return -1;
        }
    }
    file.fclose();
    return 0;
}

}  // namespace kxpid
