// Entity records of the ENTITIES section and of blocks, and the extents the finished records give.
#include "kxcomn/data/dxf/dxf_reader.h"

#include "host/base/text.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace kxcomn {

namespace {

// Largest magnitude a real group may have; a value beyond it fails the load in EntityReal.
constexpr double kMaxMagnitude = 1e15;

// Matches names exactly. VERTEX is missing because LoadEnt adds vertices to their polyline; any
// other name without a record gives null, and LoadEnt then ignores that entity's groups.
std::unique_ptr<CEnt> NewRecord(std::string_view name)
{
    if (name == "LINE")
        return std::make_unique<CLine>();
    if (name == "LWPOLYLINE")
        return std::make_unique<CLwPline>();
    if (name == "CIRCLE")
        return std::make_unique<CCircle>();
    if (name == "ELLIPSE")
        return std::make_unique<CEllipse>();
    if (name == "ARC")
        return std::make_unique<CArc>();
    if (name == "PLINE" || name == "POLYLINE")
        return std::make_unique<CPline>();
    if (name == "INSERT")
        return std::make_unique<CInsert>();
    if (name == "TEXT")
        return std::make_unique<CText>();
    if (name == "MTEXT")
        return std::make_unique<CMtext>();
    if (name == "DIMENSION")
        return std::make_unique<CDim>();
    if (name == "POINT")
        return std::make_unique<CAcPoint>();
    return nullptr;
}

// Whether the counter-clockwise arc from start to end (degrees) passes the direction angle.
bool ArcPasses(double start, double end, double angle)
{
    // Angles are measured from the start, so arcs across 0 need no special case: from 350 to 20
    // the sweep is 30, direction 0 lies 10 past the start and passes, direction 90 lies 100 past
    // it and does not.
    auto norm = [](double a) {
        a = std::fmod(a, 360.0);
        return a < 0 ? a + 360.0 : a;
    };
    const double sweep = norm(end - start);
    return norm(angle - start) <= sweep;
}

// Where the value of one group code of an entity goes. Each field takes its value as the group's
// kind: a real (range-checked first), an integer or a text.
using RealSetter = void (*)(CEnt& record, double value);
using IntSetter = void (*)(CEnt& record, std::int32_t value);
using TextSetter = void (*)(CEnt& record, std::wstring value);

// One row of a field table. The alternative held by set also decides how the group's text is read,
// and IsRealCode takes from it which codes are range-checked.
struct EntityField {
    int code;
    std::variant<RealSetter, IntSetter, TextSetter> set;
};

// Splits a pointer-to-member type into its record and value types, so that a table row needs to
// name just the member and the code.
template <class Member>
struct MemberOf;
template <class Record, class Value>
struct MemberOf<Value Record::*> {
    using RecordType = Record;
    using ValueType = Value;
};

// The field that stores the group's value in a data member of the record.
template <auto member>
constexpr EntityField Field(int code)
{
    using Record = typename MemberOf<decltype(member)>::RecordType;
    using Value = typename MemberOf<decltype(member)>::ValueType;
    // The member's type picks the setter: double a real, int an integer, anything else a text. The
    // cast to Record is unchecked, so a row may stand only in the table of a kind that has the
    // member; KindField keeps to this by looking up the record's type.
    if constexpr (std::is_same_v<Value, double>)
        return {code, RealSetter{[](CEnt& r, double v) { static_cast<Record&>(r).*member = v; }}};
    else if constexpr (std::is_same_v<Value, int>)
        return {code,
                IntSetter{[](CEnt& r, std::int32_t v) { static_cast<Record&>(r).*member = v; }}};
    else
        return {code, TextSetter{[](CEnt& r, std::wstring v) {
                    static_cast<Record&>(r).*member = std::move(v);
                }}};
}

// Every kind: its layer, colour, space and line weight, and the first point of those without
// their own point fields.
constexpr EntityField kCommonFields[] = {
    Field<&CEnt::layer>(8),   Field<&CEnt::x>(10),     Field<&CEnt::y>(20),
    Field<&CEnt::colour>(62), Field<&CEnt::space>(67), Field<&CEnt::lineWeight>(370),
};

constexpr EntityField kLineFields[] = {Field<&CLine::endX>(11), Field<&CLine::endY>(21)};

// Each code 10 starts a vertex; a code 20 fills the latest one.
constexpr EntityField kLwPolylineFields[] = {
    {10, RealSetter{[](CEnt& r, double v) {
         // The groups 10=1, 20=2, 10=5, 20=6 thus give the vertices (1, 2) and (5, 6).
         static_cast<CLwPline&>(r).vertices.Add(std::make_unique<CDblPoint>())->x = v;
     }}},
    {20, RealSetter{[](CEnt& r, double v) {
         // A code 20 before the first code 10 has no vertex to go to and is dropped.
         if (CDblPoint* p = static_cast<CLwPline&>(r).vertices.GetTail())
             p->y = v;
     }}},
    Field<&CLwPline::flags>(70),
};

// The centre arrives through the common codes 10 and 20, as it does for arcs and ellipses.
constexpr EntityField kCircleFields[] = {Field<&CCircle::radius>(40)};

constexpr EntityField kArcFields[] = {Field<&CArc::radius>(40), Field<&CArc::startAngle>(50),
                                      Field<&CArc::endAngle>(51)};

// Codes 11 and 21 are the end of the major axis relative to the centre. Codes 41 and 42 are curve
// parameters here, but scales on an insert, which is why the fields are looked up by kind.
constexpr EntityField kEllipseFields[] = {
    Field<&CEllipse::majorX>(11),     Field<&CEllipse::majorY>(21),   Field<&CEllipse::ratio>(40),
    Field<&CEllipse::startParam>(41), Field<&CEllipse::endParam>(42),
};

constexpr EntityField kPolylineFields[] = {Field<&CPline::flags>(70)};

// Filled on the polyline's latest vertex; the vertex's common fields go to the polyline.
constexpr EntityField kVertexFields[] = {Field<&CVertex::x>(10), Field<&CVertex::y>(20),
                                         Field<&CVertex::bulge>(42), Field<&CVertex::flags>(70)};

constexpr EntityField kInsertFields[] = {Field<&CInsert::blockName>(2), Field<&CInsert::scaleX>(41),
                                         Field<&CInsert::scaleY>(42),
                                         Field<&CInsert::rotation>(50)};

// The block holds the dimension's finished drawing, so its name is the one field needed besides
// the common ones.
constexpr EntityField kDimensionFields[] = {Field<&CDim::blockName>(2)};

constexpr EntityField kTextFields[] = {
    Field<&CText::text>(1),    Field<&CText::alignX>(11),      Field<&CText::alignY>(21),
    Field<&CText::height>(40), Field<&CText::widthFactor>(41), Field<&CText::rotation>(50),
    Field<&CText::hJust>(72),  Field<&CText::vJust>(73),
};

constexpr EntityField kMtextFields[] = {
    Field<&CMtext::text>(1),    Field<&CMtext::dirX>(11),       Field<&CMtext::dirY>(21),
    Field<&CMtext::height>(40), Field<&CMtext::attachment>(71),
};

// Ties a record type to its field table. A kind without an entry, such as a point, still gets the
// common fields.
struct KindFields {
    int type;
    std::span<const EntityField> fields;
};

constexpr KindFields kKindFields[] = {
    {DXF_LINE, kLineFields},           {DXF_LWPOLYLINE, kLwPolylineFields},
    {DXF_CIRCLE, kCircleFields},       {DXF_ARC, kArcFields},
    {DXF_ELLIPSE, kEllipseFields},     {DXF_POLYLINE, kPolylineFields},
    {DXF_VERTEX, kVertexFields},       {DXF_INSERT, kInsertFields},
    {DXF_DIMENSION, kDimensionFields}, {DXF_TEXT, kTextFields},
    {DXF_MTEXT, kMtextFields},
};

// The first match wins; null when the table does not know the code.
constexpr const EntityField* FindField(std::span<const EntityField> fields, int code)
{
    for (const EntityField& field : fields)
        if (field.code == code)
            return &field;
    return nullptr;
}

constexpr const EntityField* KindField(int type, int code)
{
    for (const KindFields& kind : kKindFields)
        if (kind.type == type)
            return FindField(kind.fields, code);
    return nullptr;
}

// Whether some kind takes the code as a real. Such a value is range-checked for every kind, so
// an unreadable number ends the load whichever entity holds it.
constexpr bool IsRealCode(int code)
{
    // Judges by the kind of setter, not the code's number. A code 50 on a LINE is checked because
    // arcs, inserts and texts read it as a real, although the line has no use for it.
    const auto isReal = [code](std::span<const EntityField> fields) {
        const EntityField* field = FindField(fields, code);
        return field != nullptr && std::holds_alternative<RealSetter>(field->set);
    };
    if (isReal(kCommonFields))
        return true;
    for (const KindFields& kind : kKindFields)
        if (isReal(kind.fields))
            return true;
    return false;
}

}  // namespace

// On failure out keeps its value and Fail records the message with the group code and the text as
// read.
bool DxfFileReader::EntityReal(double& out)
{
    const double v = RealValue();
    if (!std::isfinite(v) || std::fabs(v) > kMaxMagnitude) {
        Fail(L"group code " + std::to_wstring(m_code) + L": number out of range \"" + TextValue() +
             L"\"");
        return false;
    }
    out = v;
    return true;
}

// Whether a layer counts towards the extents. The two switches work in opposite directions: layer
// 13 counts only when m_layer13 is set, layer 15 only when m_layer15 is zero. All other layers
// count.
bool DxfFileReader::CheckEntities(std::wstring_view layer) const
{
    if (m_layer13 == 0 && host::EqualCaseless(layer, L"13"))
        return false;
    if (m_layer15 != 0 && host::EqualCaseless(layer, L"15"))
        return false;
    return true;
}

// State 0 turns the extents off. Bit 2 records that an X was seen and bit 4 a Y, so a state of 1
// becomes 3 after the first X and 7 after the first Y.
void DxfFileReader::UpDateObjExtX(double x)
{
    if (m_extentsState == 0 || !std::isfinite(x))
        return;
    // The first value sets both ends, so no starting bounds are needed: 5, 2, 9 give 5..5, 2..5,
    // 2..9. With min never above max, a later value can move one end at most.
    if ((m_extentsState & 2) == 0) {
        m_minX = m_maxX = x;
        m_extentsState |= 2;
    } else if (x < m_minX) {
        m_minX = x;
    } else if (x > m_maxX) {
        m_maxX = x;
    }
}

void DxfFileReader::UpDateObjExtY(double y)
{
    if (m_extentsState == 0 || !std::isfinite(y))
        return;
    if ((m_extentsState & 4) == 0) {
        m_minY = m_maxY = y;
        m_extentsState |= 4;
    } else if (y < m_minY) {
        m_minY = y;
    } else if (y > m_maxY) {
        m_maxY = y;
    }
}

// Adds the record just completed to the extents. LoadEnt calls it when the next code 0 arrives, as
// the fields may come in any order and are complete only then. For a vertex, type is DXF_VERTEX
// while the list's last record is the polyline, whose layer and space decide.
void DxfFileReader::FinishRecord(CTable<CEnt>* list, int type)
{
    CEnt* record = list->GetTail();
    if (m_extentsState == 0 || type == DXF_NONE || record == nullptr || record->space != 0 ||
        !CheckEntities(record->layer))
        return;
    switch (type) {
        case DXF_LINE: {
            const auto* line = static_cast<const CLine*>(record);
            UpDateObjExtX(line->x);
            UpDateObjExtY(line->y);
            UpDateObjExtX(line->endX);
            UpDateObjExtY(line->endY);
            break;
        }
        case DXF_LWPOLYLINE:
            for (const auto& p : static_cast<const CLwPline*>(record)->vertices) {
                UpDateObjExtX(p->x);
                UpDateObjExtY(p->y);
            }
            break;
        case DXF_CIRCLE: {
            const auto* c = static_cast<const CCircle*>(record);
            UpDateObjExtX(c->x - c->radius);
            UpDateObjExtX(c->x + c->radius);
            UpDateObjExtY(c->y - c->radius);
            UpDateObjExtY(c->y + c->radius);
            break;
        }
        // The end points alone miss the bulge of an arc, so each axis direction it passes adds its
        // extreme. With radius 10 about the origin, 45 to 135 ends at y 7.07 but passes 90, which
        // raises the maximum to 10.
        case DXF_ARC: {
            const auto* a = static_cast<const CArc*>(record);
            const double k = std::numbers::pi / 180.0;
            UpDateObjExtX(a->x + a->radius * std::cos(a->startAngle * k));
            UpDateObjExtY(a->y + a->radius * std::sin(a->startAngle * k));
            UpDateObjExtX(a->x + a->radius * std::cos(a->endAngle * k));
            UpDateObjExtY(a->y + a->radius * std::sin(a->endAngle * k));
            if (ArcPasses(a->startAngle, a->endAngle, 0))
                UpDateObjExtX(a->x + a->radius);
            if (ArcPasses(a->startAngle, a->endAngle, 180))
                UpDateObjExtX(a->x - a->radius);
            if (ArcPasses(a->startAngle, a->endAngle, 90))
                UpDateObjExtY(a->y + a->radius);
            if (ArcPasses(a->startAngle, a->endAngle, 270))
                UpDateObjExtY(a->y - a->radius);
            break;
        }
        // Vertices are added one at a time as they finish; the polyline record itself adds
        // nothing.
        case DXF_VERTEX: {
            const CVertex* v = static_cast<const CPline*>(record)->vertices.GetTail();
            if (v != nullptr) {
                UpDateObjExtX(v->x);
                UpDateObjExtY(v->y);
            }
            break;
        }
        // A text counts as one point, its position moved right by width factor times height: x 10,
        // factor 0.8 and height 5 give 14.
        case DXF_TEXT: {
            const auto* t = static_cast<const CText*>(record);
            UpDateObjExtX(t->x + t->widthFactor * t->height);
            UpDateObjExtY(t->y);
            break;
        }
        default:
            break;
    }
}

// Starts with the group the reader already holds, so the caller must have read one. It returns at
// ENDBLK or ENDSEC with that group still current, or when GetRecord has no more to give.
void DxfFileReader::LoadEnt(CTable<CEnt>* list)
{
    int type = DXF_NONE;
    do {
        if (m_code == 0) {
            // Runs before type changes, since it still describes the previous entity.
            FinishRecord(list, type);
            if (IsValue("ENDBLK") || IsValue("ENDSEC"))
                return;
            if (IsValue("VERTEX")) {
                // A vertex belongs to the polyline just before it; without one it is skipped.
                CEnt* last = list->GetTail();
                if (last != nullptr && last->type == DXF_POLYLINE) {
                    static_cast<CPline*>(last)->vertices.Add(std::make_unique<CVertex>());
                    type = DXF_VERTEX;
                } else {
                    type = DXF_NONE;
                }
                continue;
            }
            auto record = NewRecord(m_text);
            // With DXF_NONE the groups of an unknown entity are ignored; otherwise they would
            // overwrite the record before it, which is still the last in the list.
            type = record ? record->type : DXF_NONE;
            if (record)
                list->Add(std::move(record));
        } else if (type != DXF_NONE) {
            FillField(list, type);
        }
    } while (GetRecord());
}

// Stores the current group in the list's last record, which exists because LoadEnt calls this only
// for a known type. The kind's own table goes before the common one, so a code 10 on a lightweight
// polyline starts a vertex instead of setting x.
void DxfFileReader::FillField(CTable<CEnt>* list, int type)
{
    CEnt* record = list->GetTail();
    CEnt* target = record;
    const EntityField* field = KindField(type, m_code);
    // Only a field from the vertex table goes to the vertex; a common one, such as its layer, is
    // stored on the polyline, because target stays the record.
    if (field != nullptr && type == DXF_VERTEX)
        target = static_cast<CPline*>(record)->vertices.GetTail();
    else if (field == nullptr)
        field = FindField(kCommonFields, m_code);

    double real = 0;
    // Checked before the field is known to exist, so a bad number fails the load even under a code
    // this entity ignores. A real setter always finds its value here, since IsRealCode searches
    // the same tables.
    if (IsRealCode(m_code) && !EntityReal(real))
        return;
    if (field == nullptr)
        return;
    if (const auto* set = std::get_if<RealSetter>(&field->set))
        (*set)(*target, real);
    else if (const auto* setInt = std::get_if<IntSetter>(&field->set))
        (*setInt)(*target, IntValue());
    else
        std::get<TextSetter>(field->set)(*target, TextValue());
}

}  // namespace kxcomn
