/*
 * Turns objects of an IFC text whose shape is an extruded solid into text records in the import
 * lists' boxList. CollectBoxRecords adds the objects named by BoxObject.csv to the candidates it
 * is given, then walks each one's shape and placement with a GeometryWalk, one solid per pass, the
 * last solid first. The walk appends fields in a fixed order that the later steps address by
 * index, so the order of its calls matters. Nested placements and the storey elevation are then
 * worked into the placement field, the fields are rearranged, and colour and layer are looked up.
 * An object's line is deleted from the text once its last pass is done.
 */
#include "AddIn/KXIfc/import/box_records.h"

#include "AddIn/KXIfc/ifctext/ifc_text.h"
#include "AddIn/KXIfc/ifctext/step_text.h"
#include "AddIn/KXIfc/import/import_options.h"
#include "AddIn/KXIfc/import/import_state.h"
#include "AddIn/KXIfc/import/placement_system.h"
#include "AddIn/KXIfc/import/storey_elevation.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/string_utils.h"
#include "kxcomn/data/tables.h"

#include "host/base/paths.h"
#include "host/editor/command_line.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <optional>
#include <set>

namespace kxifc {

namespace box_record_steps {

// Works character by character, so the length stays the same; used where spellings may differ in
// case.
std::wstring Upper(std::wstring_view text)
{
    std::wstring out(text);
    for (wchar_t& c : out)
        c = static_cast<wchar_t>(std::towupper(c));
    return out;
}

// A case-sensitive search of the whole line, quoted text included. A longer entity name that
// contains the word matches too.
bool Has(std::wstring_view line, std::wstring_view word)
{
    return line.find(word) != std::wstring_view::npos;
}

// Splits at every comma, also inside quotes and parentheses: "(1,2),3" gives "(1", "2)" and "3".
// Empty fields are kept and empty text gives one empty field, so back() on the result is valid.
host::StringList CommaFields(std::wstring_view text)
{
    host::StringList fields;
    std::size_t from = 0;
    for (std::size_t at = text.find(L','); at != std::wstring_view::npos;
         at = text.find(L',', from)) {
        fields.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
    fields.emplace_back(text.substr(from));
    return fields;
}

// Only the view is narrowed until the return, so the caller's text stays as it is; text of blanks
// alone gives an empty string.
std::wstring Trim(std::wstring_view text)
{
    while (!text.empty() && std::iswspace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && std::iswspace(text.back()))
        text.remove_suffix(1);
    return std::wstring(text);
}

// The parameter text without blanks and parentheses: "(0.,0.,1.)" -> "0.,0.,1.".
std::wstring BareParameters(std::wstring_view line)
{
    std::wstring out;
    for (const wchar_t c : ParameterText(line))
        if (c != L' ' && c != L'(' && c != L')')
            out += c;
    return out;
}

// One walk over the representation and the placement of an object.
class GeometryWalk {
public:
    // Text and points are held by reference and must outlive the walk; the points are appended to,
    // never cleared.
    GeometryWalk(const CIfcText& text, bool arbitraryProfiles, std::vector<host::Point3d>& points)
        : m_text(text), m_arbitrary(arbitraryProfiles), m_points(points)
    {
    }

    // After both walks of an object: [0] depth and extrusion direction, [1] position of the solid,
    // [2] and [3] profile sizes, [4] placement of the object. The order comes from the order of
    // the calls alone.
    host::StringList record;
    // References a styled item may point to, mixed with representation ids that carry a leading
    // "L" for the layer search.
    host::StringList hints;
    // Solids of the 'Body' list that stand before the one taken; above 0, the caller makes another
    // pass for the same object.
    std::size_t itemsBefore = 0;

    // Follows one reference to its record and picks the next step by the entity name, the first
    // match winning. b is handed down unchanged until a shape representation uses it to choose a
    // solid. False from any step ends the whole walk, though fields already pushed stay in record.
    bool Walk(const std::wstring& ref, std::size_t b)
    {
        const std::wstring line = LineOf(ref);
        if (line.empty())
            return false;
        host::StringList refs;
        ReferencesOf(line, refs);
        // With several representations, as in (#40,#41), the last one is followed.
        if (Has(line, L"IFCPRODUCTDEFINITIONSHAPE"))
            return !refs.empty() && Walk(refs.back(), b);
        if (Has(line, L"IFCSHAPEREPRESENTATION"))
            return ShapeRepresentation(line, refs, b);
        // The last reference of a mapped item is its target; the one before it is the mapped
        // source, which leads to the shared shape. The target is not read here.
        if (Has(line, L"IFCMAPPEDITEM"))
            return refs.size() >= 2 && Walk(refs[refs.size() - 2], b);
        if (Has(line, L"IFCREPRESENTATIONMAP"))
            return refs.size() >= 2 && Walk(refs.back(), b);
        if (Has(line, L"IFCEXTRUDEDAREASOLID"))
            return ExtrudedSolid(line, refs, b);
        if (Has(line, L"IFCRECTANGLEPROFILEDEF"))
            return Rectangle(line);
        if (Has(line, L"IFCCIRCLEPROFILEDEF"))
            return Circle(line);
        if (Has(line, L"IFCARBITRARYCLOSEDPROFILEDEF"))
            return Arbitrary(line, refs);
        // The last reference is the relative placement. A placement with fewer than two references
        // ends the walk.
        if (Has(line, L"IFCLOCALPLACEMENT"))
            return refs.size() >= 2 && Walk(refs.back(), b);
        if (Has(line, L"IFCAXIS2PLACEMENT3D"))
            return Placement(refs);
        // Geometry not handled above, such as a boundary representation, makes no box.
        return false;
    }

private:
    std::wstring LineOf(const std::wstring& ref) const
    {
        // A reference that is not found gives an empty line, so callers need only one test.
        const long long index = m_text.FindEntityLine(ref);
        return index < 0 ? std::wstring{} : m_text.LineAt(static_cast<std::size_t>(index));
    }

    // b counts from the end of the item list, 1 being the last. With the context and three solids
    // there are 4 references: b = 1 takes refs[3] and leaves itemsBefore at 2; b = 3 takes refs[1]
    // and leaves 0.
    bool ShapeRepresentation(const std::wstring& line, const host::StringList& refs, std::size_t b)
    {
        if (refs.size() < 2)
            return false;
        const std::size_t items = refs.size() - 1;  // the context first
        const bool swept = Has(line, L"'SweptSolid'");
        if (swept && (b == 0 || b > items))
            return false;  // no such item: never read before the list
        // Only a 'Body' representation leaves hints, and the caller drops a walk without any. For
        // a mapped shape the outer representation adds its hints before the inner one, so the
        // layer search meets the outer id first.
        if (Has(line, L"'Body'")) {
            if (swept) {
                itemsBefore = items - b;
                hints.push_back(refs[refs.size() - b]);
            } else if (Has(line, L"'MappedRepresentation'")) {
                hints.push_back(refs.back());
            }
            // Stored as "L#45" for representation #45, so that the layer search can tell it from
            // the plain references.
            hints.push_back(L"L" + EntityIdOf(line));
        }
        return Walk(swept ? refs[refs.size() - b] : refs.back(), b);
    }

    // The references are read as profile, position, then direction last; the depth is the last
    // parameter.
    bool ExtrudedSolid(const std::wstring& line, const host::StringList& refs, std::size_t b)
    {
        if (refs.size() < 3)
            return false;  // profile, position and direction
        const host::StringList params = CommaFields(ParameterText(line));
        const std::wstring directionLine = LineOf(refs.back());
        std::wstring direction = directionLine.empty() ? L"" : BareParameters(directionLine);
        // A missing direction record means extrusion along the z axis.
        if (direction.empty())
            direction = L"0,0,1";
        // Depth "3000." with direction "(0.,0.,1.)" gives the single field "3000.,0.,0.,1.".
        record.push_back(Trim(params.back()) + L"," + direction);
        // The position goes before the profile so that it lands in record[1] and the two profile
        // fields in [2] and [3].
        return Walk(refs[1], b) && Walk(refs[0], b);
    }

    bool Rectangle(const std::wstring& line)
    {
        const host::StringList params = CommaFields(ParameterText(line));
        if (!Has(line, L".AREA.") || params.size() < 2)
            return false;
        // Both sizes are counted from the end, so a comma in a profile name ahead of them does no
        // harm.
        const std::wstring x = Trim(params[params.size() - 2]);
        const std::wstring y = Trim(params.back());
        // wcstod also gives 0 for text that is no number, so this refuses unreadable sizes as well
        // as zero ones.
        if (std::wcstod(x.c_str(), nullptr) == 0 || std::wcstod(y.c_str(), nullptr) == 0)
            return false;
        record.push_back(x);
        record.push_back(y);
        return true;
    }

    bool Circle(const std::wstring& line)
    {
        const host::StringList params = CommaFields(ParameterText(line));
        const std::wstring radius = Trim(params.back());
        if (!Has(line, L".AREA.") || std::wcstod(radius.c_str(), nullptr) == 0)
            return false;
        // The first size "0" marks a circle, with the radius second; Rectangle refuses zero sizes,
        // so the two cannot be confused.
        record.push_back(L"0");
        record.push_back(radius);
        return true;
    }

    // Taken only when the import option allows it. The corner points go to the shared list and the
    // record keeps just their range.
    bool Arbitrary(const std::wstring& line, const host::StringList& refs)
    {
        if (!Has(line, L".AREA.") || !m_arbitrary || refs.empty())
            return false;
        const std::wstring curve = LineOf(refs.front());
        if (curve.empty())
            return false;
        host::StringList pointRefs;
        ReferencesOf(curve, pointRefs);
        const std::size_t first = m_points.size();
        for (const std::wstring& ref : pointRefs) {
            const std::wstring point = LineOf(ref);
            const host::StringList xyz = CommaFields(BareParameters(point));
            // Only points with exactly three coordinates are accepted; one with two ends the walk.
            if (point.empty() || xyz.size() != 3)
                return false;
            m_points.push_back({std::wcstod(xyz[0].c_str(), nullptr),
                                std::wcstod(xyz[1].c_str(), nullptr),
                                std::wcstod(xyz[2].c_str(), nullptr)});
        }
        // First index and one past the last, after a leading 0: with 12 points already in the list
        // and 4 added, the text is "0,12,16".
        const std::wstring range =
            L"0," + std::to_wstring(first) + L"," + std::to_wstring(m_points.size());
        // Pushed twice to fill both profile fields, which keeps the object's placement at
        // record[4].
        record.push_back(range);
        record.push_back(range);
        return true;
    }

    // Makes one field of location, axis and reference direction. A direction whose record is not
    // found becomes z for the axis and x for the reference direction; a location is required.
    bool Placement(const host::StringList& refs)
    {
        if (refs.size() < 2)
            return false;
        const std::wstring location = LineOf(refs[0]);
        if (location.empty())
            return false;
        const std::wstring axisLine = LineOf(refs[1]);
        const std::wstring axis = axisLine.empty() ? L"0,0,1" : BareParameters(axisLine);
        const std::wstring refLine = refs.size() >= 3 ? LineOf(refs[2]) : std::wstring{};
        const std::wstring refDir = refLine.empty() ? L"1,0,0" : BareParameters(refLine);
        record.push_back(BareParameters(location) + L"," + axis + L"," + refDir);
        return true;
    }

    const CIfcText& m_text;
    bool m_arbitrary;
    std::vector<host::Point3d>& m_points;
};

// Red, green and blue of the first colour found from a styled item's style reference.
bool ColourFrom(const CIfcText& text, const std::wstring& ref, host::StringList& rgb, int depth = 0)
{
    const long long index = text.FindEntityLine(ref);
    // The depth limit ends a chain of styles that leads back to itself.
    if (index < 0 || depth > 8)
        return false;
    const std::wstring line = text.LineAt(static_cast<std::size_t>(index));
    host::StringList refs;
    ReferencesOf(line, refs);
    // The substring test also matches longer names such as IFCSURFACESTYLERENDERING, so those
    // records are followed through their first reference as well.
    if (Has(line, L"IFCPRESENTATIONSTYLEASSIGNMENT") || Has(line, L"IFCSURFACESTYLE"))
        return !refs.empty() && ColourFrom(text, refs.front(), rgb, depth + 1);
    if (Has(line, L"IFCCOLOURRGB")) {
        const host::StringList params = CommaFields(ParameterText(line));
        // Name, red, green and blue; any other number of fields gives no colour.
        if (params.size() != 4)
            return false;
        rgb = {Trim(params[1]), Trim(params[2]), Trim(params[3])};
        return true;
    }
    return false;
}

bool HoldsNoCase(const host::StringList& refs, const std::wstring& hint)
{
    const std::wstring wanted = Upper(hint);
    return std::any_of(refs.begin(), refs.end(),
                       [&](const std::wstring& r) { return Upper(r) == wanted; });
}

// Fills colour and layer independently of each other. Whatever is not found keeps the value the
// record came with.
void LookUpStyle(const CIfcText& text, const std::vector<std::size_t>& styled,
                 const std::vector<std::size_t>& layers, const host::StringList& hints,
                 host::StringList& record)
{
    for (const std::size_t s : styled) {
        host::StringList refs;
        ReferencesOf(text.LineAt(s), refs);
        // A styled item must reference exactly an item and a style, and one of the two must be
        // among the hints.
        if (refs.size() != 2 ||
            std::none_of(hints.begin(), hints.end(),
                         [&](const std::wstring& h) { return HoldsNoCase(refs, h); }))
            continue;
        host::StringList rgb;
        if (ColourFrom(text, refs[1], rgb))
            std::copy(rgb.begin(), rgb.end(), record.begin() + box_field::kRed);
        // The first styled item that matches decides, even when no colour came out of it.
        break;
    }
    const auto layerHint = std::find_if(hints.begin(), hints.end(), [](const std::wstring& h) {
        return h.find(L"L#") != std::wstring::npos;
    });
    if (layerHint == hints.end())
        return;
    // Drops the "L" again: "L#45" becomes "#45", the form in which a layer assignment lists the
    // representation.
    const std::wstring representation = layerHint->substr(layerHint->find(L"L#") + 1);
    for (const std::size_t l : layers) {
        const std::wstring line = text.LineAt(l);
        host::StringList refs;
        ReferencesOf(line, refs);
        if (std::find(refs.begin(), refs.end(), representation) == refs.end())
            continue;
        // The name is still in STEP form here; decoding turns "\X\83A" into "ア", for example.
        record[box_field::kLayer] = DecodeImportedStepText(QuotedTextAt(line, 1));
        return;
    }
}

// The class words of BoxObject.csv, upper-case, up to its END line; nullopt when the file is
// there but cannot be read (said by the reader). A missing, empty or cut-short file is said once
// and gives the words it holds.
std::optional<host::StringList> BoxObjectWords()
{
    const std::wstring path = ImportSystemFolder() + L"\\IFC\\BoxObject.csv";
    const std::wstring left = L"; no object is taken as a box by its class word";
    host::StringList words;
    if (!std::filesystem::exists(host::NormalizePath(path))) {
        kxcomn::WarnDataOnce(path + L": not found" + left);
        return words;
    }
    // The reader is told not to handle the END line itself, so that the loop below can notice when
    // it is missing.
    const auto rows = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), L'|',
                                        kxcomn::TableRules{.endLine = false, .comments = true});
    if (!rows)
        return std::nullopt;
    bool ended = false;
    for (const host::StringList& row : *rows) {
        // Rows after END are ignored; before it, each non-empty field of a row counts as a word.
        if (!row.empty() && Upper(row.front()) == L"END") {
            ended = true;
            break;
        }
        for (const std::wstring& field : row)
            if (!field.empty())
                words.push_back(Upper(field));
    }
    if (words.empty())
        kxcomn::WarnDataOnce(path + L": holds no class word" + left);
    else if (!ended)
        kxcomn::WarnDataOnce(path + L": has no END line; the file looks cut short; only the " +
                             std::to_wstring(words.size()) +
                             L" class words read take objects as boxes");
    return words;
}

// Objects whose record holds a word of BoxObject.csv and references a shape; one per shape.
// False when the file is there but cannot be read.
bool AddListedObjects(const CIfcText& text, host::StringList& candidates)
{
    // Null stops the import step, while an empty list goes on: with no words, no line matches and
    // the candidates stay as given.
    const std::optional<host::StringList> read = BoxObjectWords();
    if (!read)
        return false;
    const host::StringList& words = *read;
    host::StringList shapesTaken;
    for (std::size_t n = 0; n < text.LineCount(); ++n) {
        const std::wstring line = text.LineAt(n);
        // The words are upper-case and Has minds case, so a record matches only where it holds the
        // word in capitals, at any place in the line.
        if (line.empty() || line.front() == L'*' ||
            std::none_of(words.begin(), words.end(),
                         [&](const std::wstring& w) { return Has(line, w); }))
            continue;
        host::StringList refs;
        ReferencesOf(line, refs);
        for (const std::wstring& ref : refs) {
            const long long shape = text.FindEntityLine(ref);
            if (shape < 0 ||
                !Has(text.LineAt(static_cast<std::size_t>(shape)), L"IFCPRODUCTDEFINITIONSHAPE"))
                continue;
            // A second object with the same shape is passed over, and an id already among the
            // candidates is not added again.
            if (std::find(shapesTaken.begin(), shapesTaken.end(), ref) == shapesTaken.end()) {
                shapesTaken.push_back(ref);
                const std::wstring id = EntityIdOf(line);
                if (std::find(candidates.begin(), candidates.end(), id) == candidates.end())
                    candidates.push_back(id);
            }
            // Only the first reference to a shape counts; the rest of the record is not searched.
            break;
        }
    }
    return true;
}

// The numbers of a point's or a direction's record, as a vector; fallback without the record.
host::Vector3d VectorOf(const CIfcText& text, const std::wstring& ref,
                        const host::Vector3d& fallback)
{
    const long long index = text.FindEntityLine(ref);
    if (index < 0)
        return fallback;
    const host::StringList fields =
        CommaFields(BareParameters(text.LineAt(static_cast<std::size_t>(index))));
    // Two numbers are enough, the third then being 0: "(3.,4.)" gives (3, 4, 0).
    if (fields.size() < 2)
        return fallback;
    const auto at = [&](std::size_t n) {
        return n < fields.size() ? std::wcstod(fields[n].c_str(), nullptr) : 0.0;
    };
    return {at(0), at(1), at(2)};
}

// The system of an IFCAXIS2PLACEMENT3D record (location, axis, reference direction); the
// identity for anything else.
host::Matrix3d AxisSystemOf(const CIfcText& text, const std::wstring& ref)
{
    const long long index = text.FindEntityLine(ref);
    if (index < 0)
        return {};
    const std::wstring line = text.LineAt(static_cast<std::size_t>(index));
    if (!Has(line, L"IFCAXIS2PLACEMENT3D"))
        return {};
    // "$" leaves a reference out: the axis and the reference direction are told by their records
    host::StringList fields = CommaFields(ParameterText(line));
    auto refAt = [&](std::size_t n) {
        return n < fields.size() ? Trim(fields[n]) : std::wstring();
    };
    const host::Vector3d at = VectorOf(text, refAt(0), {});
    // The defaults are z for the axis and x for the reference direction, the same as in
    // GeometryWalk::Placement.
    return PlacementSystem(host::Point3d::kOrigin + at, VectorOf(text, refAt(1), {0, 0, 1}),
                           VectorOf(text, refAt(2), {1, 0, 0}));
}

// The local placements of the spatial structure (site, building, storey, space): the storey's
// elevation stands for them.
std::set<std::wstring> SpatialPlacements(const CIfcText& text)
{
    std::set<std::wstring> placements;
    for (std::size_t n = 0; n < text.LineCount(); ++n) {
        const std::wstring line = text.LineAt(n);
        const std::size_t open = line.find(L'(');
        const std::size_t equals = line.find(L'=');
        // Only lines with "=" before the first "(" are entity records; header lines are skipped
        // here.
        if (open == std::wstring::npos || equals == std::wstring::npos || equals > open)
            continue;
        // The name between "=" and "(" is compared whole. A substring test would also take
        // IFCBUILDINGELEMENTPROXY for a building and cut off the placements of ordinary objects.
        const std::wstring entity =
            Upper(Trim(std::wstring_view(line).substr(equals + 1, open - equals - 1)));
        if (entity != L"IFCSITE" && entity != L"IFCBUILDING" && entity != L"IFCBUILDINGSTOREY" &&
            entity != L"IFCSPACE")
            continue;
        host::StringList refs;
        ReferencesOf(line, refs);
        for (const std::wstring& ref : refs) {
            const long long index = text.FindEntityLine(ref);
            if (index >= 0 &&
                Has(text.LineAt(static_cast<std::size_t>(index)), L"IFCLOCALPLACEMENT"))
                placements.insert(ref);
        }
    }
    return placements;
}

// The placement of an object placed inside other objects' placements below the spatial
// structure, as "x,y,z,axis,reference direction": its own placement turned and moved by each of
// theirs, up to the first placement of the spatial structure. None when the object is placed
// straight in the spatial structure: its own placement's text is kept as it is.
std::optional<std::wstring> NestedPlacement(const CIfcText& text, const std::wstring& placement,
                                            const std::set<std::wstring>& spatial)
{
    host::Matrix3d system;
    int depth = 0;
    // Climbs from the object's placement to its parents. A spatial placement ends the climb
    // without being applied, and the limit of 64 ends a chain that runs in a circle.
    for (std::wstring ref = placement; !ref.empty() && !spatial.contains(ref) && depth < 64;
         ++depth) {
        const long long index = text.FindEntityLine(ref);
        if (index < 0)
            break;
        const std::wstring line = text.LineAt(static_cast<std::size_t>(index));
        if (!Has(line, L"IFCLOCALPLACEMENT"))
            break;
        const host::StringList fields = CommaFields(ParameterText(line));
        if (fields.size() < 2)
            break;
        // The parent goes on the left, so that a point is first moved by the inner placement and
        // then by the outer one.
        system = AxisSystemOf(text, Trim(fields[1])) * system;
        ref = Trim(fields[0]) == L"$" ? std::wstring() : Trim(fields[0]);
    }
    // Depth 1 means only the object's own placement was read. With #50 inside #40 inside the
    // storey's #30 it is 2, and the combined system is written out.
    if (depth < 2)
        return std::nullopt;
    host::Point3d origin;
    host::Vector3d x, y, z;
    system.CoordSystem(origin, x, y, z);
    wchar_t out[320];
    // Origin, z, then x: the field order location, axis, reference direction that Placement writes
    // too.
    std::swprintf(out, 320, L"%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf", origin.x, origin.y, origin.z,
                  z.x, z.y, z.z, x.x, x.y, x.z);
    return std::wstring(out);
}

// x, y and z + elevation, then the remaining fields.
std::wstring RaisedPlacement(const std::wstring& placement, double elevation)
{
    host::StringList fields = CommaFields(placement);
    // Text without three coordinates comes back unchanged.
    if (fields.size() < 3)
        return placement;
    wchar_t xyz[160];
    // Raising "1,2,3,0,0,1,1,0,0" by 3000 gives "1.000000,2.000000,3003.000000,0,0,1,1,0,0"; the
    // directions keep their text.
    std::swprintf(xyz, 160, L"%lf,%lf,%lf", std::wcstod(fields[0].c_str(), nullptr),
                  std::wcstod(fields[1].c_str(), nullptr),
                  std::wcstod(fields[2].c_str(), nullptr) + elevation);
    std::wstring out = xyz;
    for (std::size_t n = 3; n < fields.size(); ++n)
        out += L"," + fields[n];
    return out;
}

}  // namespace box_record_steps

// Returns true when at least one object line was deleted. The candidates are a copy, as the loop
// inserts into them. False also comes back when the word file cannot be read, before any line is
// deleted or record added.
bool CollectBoxRecords(CIfcText& text, const StoreyElevations& elevations,
                       host::StringList candidates)
{
    using namespace box_record_steps;
    // These line numbers are taken before the loop deletes lines and are used after it has, so the
    // code depends on DeleteLine leaving the numbers of other lines unchanged.
    std::vector<std::size_t> styled, layers;
    text.CollectLines(L"IFCSTYLEDITEM", styled);
    text.CollectLines(L"IFCPRESENTATIONLAYERASSIGNMENT", layers);
    if (!AddListedObjects(text, candidates))
        return false;
    // When the IFCBOX option is set, only objects whose shape reference is listed there are boxed,
    // and their records are printed.
    host::StringList boxFilter;
    if (const std::wstring listed = ImportOption(L"IFCBOX"); !listed.empty())
        boxFilter = CommaFields(listed);
    const std::wstring option = IfcOptionText();
    const bool layerOther = option.find(L"LayerOther") != std::wstring::npos;
    // Both option words are searched with exact case, including the capital F in "ProFile".
    const bool arbitrary = option.find(L"ArbitraryClosedProFileDef") != std::wstring::npos;
    ImportState& lists = ImportLists();
    const std::set<std::wstring> spatial = SpatialPlacements(text);

    bool removed = false;
    // group numbers the boxed objects and stays the same over all solids of one; item is the solid
    // of the current pass, counted from the end.
    int group = 1;
    std::size_t item = 1;
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        // A copy, because the insert below can move the elements and would leave a reference
        // dangling.
        const std::wstring object = candidates[c];
        const long long index = text.FindEntityLine(object);
        if (index < 0)
            continue;
        const auto line = static_cast<std::size_t>(index);
        host::StringList refs;
        ReferencesOf(text.LineAt(line), refs);
        if (refs.size() < 2)
            continue;
        const std::wstring representation = refs.back();
        // A fresh walk for each pass starts with an empty record, while the profile points gather
        // in one list, so the ranges in earlier records stay valid.
        GeometryWalk walk(text, arbitrary, lists.profilePoints);
        // The shape, the object's last reference, must be walked first: it fills record[0] to [3],
        // and the placement before it then becomes [4].
        const bool walked =
            walk.Walk(representation, item) && walk.Walk(refs[refs.size() - 2], item);
        if (!walked || walk.record.size() < 5 || walk.hints.empty()) {
            // The earlier solids already gave records, so the object is closed as if finished. A
            // failure on the first solid leaves the line in the text and the group number unused.
            if (item > 1) {  // a later item of an object already boxed
                ++group;
                item = 1;
                text.DeleteLine(line);
                removed = true;
            }
            continue;
        }
        if (!boxFilter.empty() &&
            std::find(boxFilter.begin(), boxFilter.end(), representation) == boxFilter.end())
            continue;
        // Built before group moves on, so the solids of one object share a key such as "G1,#120".
        const std::wstring key = L"G" + std::to_wstring(group) + L"," + representation;
        if (walk.itemsBefore > 0) {
            ++item;
            // Put right behind the current entry, so the next pass takes the same object with the
            // next item before any other object can change the counters.
            candidates.insert(candidates.begin() + static_cast<std::ptrdiff_t>(c + 1), object);
        } else {
            ++group;
            item = 1;
            text.DeleteLine(line);
            removed = true;
        }
        host::StringList record = walk.record;
        // Comes before the elevation: the nested placement stops below the spatial structure, and
        // the storey's height is added on top of it.
        if (const auto nested = NestedPlacement(text, refs[refs.size() - 2], spatial))
            record[4] = *nested;
        if (const auto elevation = elevations.Of(object))
            record[4] = RaisedPlacement(record[4], *elevation);
        const std::wstring solidPlacement = record[1];
        // Moves the object's placement from [4] to [3], so the changes to record[4] have to be
        // finished by now.
        record.erase(record.begin() + 1);
        // The order is now depth and direction, two profile sizes, object placement, key, solid
        // position, three "-1" and "_IFC_OTHER". The lookup below may replace colour and layer.
        record.insert(record.end(), {key, solidPlacement, L"-1", L"-1", L"-1", L"_IFC_OTHER"});
        // Brings the record to its fixed length before LookUpStyle writes to it by index.
        record.resize(box_field::kCount);
        // With LayerOther set, neither colour nor layer is looked up.
        if (!layerOther)
            LookUpStyle(text, styled, layers, walk.hints, record);
        if (!boxFilter.empty()) {
            host::Print(L"\n");
            for (std::size_t f = 0; f < record.size(); ++f)
                host::Print(L"[" + std::to_wstring(f) + L"][" + record[f] + L"]\n");
        }
        lists.boxList.push_back(std::move(record));
    }
    return removed;
}

}  // namespace kxifc
