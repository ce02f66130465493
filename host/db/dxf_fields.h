// The DXF groups of one subclass section declared once, as a table that both writes and reads
// them: each field names its group code, how the value is coded in the group, the member (or a
// getter and a setter) it comes from, and when it is left out of the output.
//
// A kind lists its fields in write order inside a specialisation of host::DxfFields<Kind>, which
// the kind befriends:
//
//   template <>
//   struct DxfFields<Line> {
//       static constexpr auto kTable = dxf_fields::Table<Line>(L"AcDbLine",
//           dxf_fields::Real(39, &Line::m_thickness).WrittenUnless(0.0),
//           dxf_fields::Point(10, &Line::m_start), ...);
//   };
//
// The fields are held in a tuple, so reading and writing expand to straight-line code: no
// indirect call or allocation per field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "host/base/result.h"
#include "host/db/coded_value.h"
#include "host/db/dxf_record.h"
#include "host/geom/angles.h"

namespace host {

namespace dxf_fields {

// How a value sits in a group. Each coding has ToGroup for writing and FromGroup, which gives
// nothing for a group of another kind (such a group is ignored, like a missing one).
struct RealCoding {
    static Value ToGroup(double v) { return v; }
    static std::optional<double> FromGroup(const Value& v) { return RealOf(v); }
};

// Radians in memory, degrees in the file.
struct AngleDegCoding {
    static Value ToGroup(double angleRad) { return RadToDeg(angleRad); }
    static std::optional<double> FromGroup(const Value& v)
    {
        auto angleDeg = RealOf(v);
        if (!angleDeg)
            return std::nullopt;
        return DegToRad(*angleDeg);
    }
};

// Integers and enumerations of any width in memory.
struct Int16Coding {
    template <class V>
    static Value ToGroup(V v)
    {
        return static_cast<std::int16_t>(v);
    }
    static std::optional<std::int32_t> FromGroup(const Value& v) { return IntOf(v); }
};

struct Int32Coding {
    template <class V>
    static Value ToGroup(V v)
    {
        return static_cast<std::int32_t>(v);
    }
    static std::optional<std::int32_t> FromGroup(const Value& v) { return IntOf(v); }
};

// A flag written as 1 or 0; any non-zero value reads as set.
struct BoolCoding {
    static Value ToGroup(bool v) { return static_cast<std::int16_t>(v ? 1 : 0); }
    static std::optional<bool> FromGroup(const Value& v)
    {
        auto i = IntOf(v);
        if (!i)
            return std::nullopt;
        return *i != 0;
    }
};

struct TextCoding {
    static Value ToGroup(const std::wstring& v) { return v; }
    static std::optional<std::wstring> FromGroup(const Value& v) { return TextOf(v); }
};

struct PointCoding {
    static Value ToGroup(const Point3d& v) { return v; }
    static std::optional<Point3d> FromGroup(const Value& v) { return PointOf(v); }
};

// A vector kept in a point group.
struct VectorCoding {
    static Value ToGroup(const Vector3d& v) { return Point3d(v.x, v.y, v.z); }
    static std::optional<Vector3d> FromGroup(const Value& v)
    {
        auto p = PointOf(v);
        if (!p)
            return std::nullopt;
        return p->AsVector();
    }
};

struct IdCoding {
    static Value ToGroup(const ObjectId& v) { return v; }
    static std::optional<ObjectId> FromGroup(const Value& v) { return IdOf(v); }
};

namespace detail {

// Setters answer true when the value was taken, false for a value the kind refuses (the read
// then fails with InvalidInput).
template <class M>
struct MemberAccess {
    M member;
    template <class Owner>
    const auto& Get(const Owner& owner) const
    {
        return owner.*member;
    }
    template <class Owner, class V>
    bool Set(Owner& owner, V&& value) const
    {
        using Target = std::remove_reference_t<decltype(owner.*member)>;
        owner.*member = static_cast<Target>(std::forward<V>(value));
        return true;
    }
};

// A unit normal: a zero vector is refused, others are stored normalised.
template <class M>
struct NormalAccess {
    M member;
    template <class Owner>
    const auto& Get(const Owner& owner) const
    {
        return owner.*member;
    }
    template <class Owner>
    bool Set(Owner& owner, const Vector3d& value) const
    {
        if (value.IsZeroLength())
            return false;
        owner.*member = value.Normal();
        return true;
    }
};

template <class G, class S>
struct FunctionAccess {
    G get;
    S set;
    template <class Owner>
    decltype(auto) Get(const Owner& owner) const
    {
        return get(owner);
    }
    template <class Owner, class V>
    bool Set(Owner& owner, V&& value) const
    {
        return set(owner, std::forward<V>(value));
    }
};

// Writing rules; kUsesValue says whether the rule looks at the field's value, so that a value
// is only worked out when it is going to be written or compared.
struct AlwaysWritten {
    static constexpr bool kUsesValue = true;
    template <class Owner, class V>
    constexpr bool operator()(const Owner&, const V&) const
    {
        return true;
    }
};

template <class D>
struct WrittenUnlessEqual {
    static constexpr bool kUsesValue = true;
    D omitted;
    template <class Owner, class V>
    constexpr bool operator()(const Owner&, const V& value) const
    {
        return !(value == omitted);
    }
};

template <class P>
struct WrittenWhenPredicate {
    static constexpr bool kUsesValue = false;
    P predicate;
    template <class Owner>
    constexpr bool operator()(const Owner& owner) const
    {
        return predicate(owner);
    }
};

struct NothingWhenMissing {
    template <class Owner>
    constexpr void operator()(Owner&) const
    {
    }
};

// A field written like F but not read back: the group repeats a value that another group of
// the record sets.
template <class F>
struct WriteOnlyField {
    static constexpr bool kReadFirst = false;
    F field;
    template <class Owner>
    void Append(const Owner& owner, CodedList& out) const
    {
        field.Append(owner, out);
    }
    template <class Owner>
    Status Read(Owner&, const DxfSection&) const
    {
        return Status::Ok;
    }
};

// One group of the table.
template <class Coding, class Access, class Written, class Missing, bool ReadFirst>
struct Field {
    static constexpr bool kReadFirst = ReadFirst;

    int code;
    Access access;
    Written written;
    Missing missing;

    // Left out of the output while the value equals omitted.
    template <class D>
    constexpr auto WrittenUnless(D omitted) const
    {
        return Field<Coding, Access, WrittenUnlessEqual<D>, Missing, ReadFirst>{
            code, access, {omitted}, missing};
    }
    // Written only while predicate(owner) holds.
    template <class P>
    constexpr auto WrittenWhen(P predicate) const
    {
        return Field<Coding, Access, WrittenWhenPredicate<P>, Missing, ReadFirst>{
            code, access, {predicate}, missing};
    }
    // Written as usual, ignored on read.
    constexpr auto NotRead() const { return WriteOnlyField<Field>{*this}; }
    // handler(owner) runs when the section has no group of the code.
    template <class H>
    constexpr auto IfMissing(H handler) const
    {
        return Field<Coding, Access, Written, H, ReadFirst>{code, access, written, handler};
    }

    template <class Owner>
    void Append(const Owner& owner, CodedList& out) const
    {
        if constexpr (Written::kUsesValue) {
            decltype(auto) value = access.Get(owner);
            if (written(owner, value))
                out.push_back({code, Coding::ToGroup(value)});
        } else if (written(owner)) {
            out.push_back({code, Coding::ToGroup(access.Get(owner))});
        }
    }

    // The first group of the code counts, as for DxfSection's lookups.
    template <class Owner>
    Status Read(Owner& owner, const DxfSection& section) const
    {
        const CodedValue* group = section.Find(code);
        if (group == nullptr) {
            missing(owner);
            return Status::Ok;
        }
        auto value = Coding::FromGroup(group->value);
        if (!value)
            return Status::Ok;
        return access.Set(owner, std::move(*value)) ? Status::Ok : Status::InvalidInput;
    }
};

// A group written with a fixed value and not read back.
template <class V>
struct FixedField {
    static constexpr bool kReadFirst = false;
    int code;
    V value;
    template <class Owner>
    void Append(const Owner&, CodedList& out) const
    {
        out.push_back({code, value});
    }
    template <class Owner>
    Status Read(Owner&, const DxfSection&) const
    {
        return Status::Ok;
    }
};

// Groups that are no single field (repeated or ordered groups), written and read by the kind's
// own functions at their place in the table.
template <class A, class R>
struct GroupsField {
    static constexpr bool kReadFirst = false;
    A append;
    R read;
    template <class Owner>
    void Append(const Owner& owner, CodedList& out) const
    {
        append(owner, out);
    }
    template <class Owner>
    Status Read(Owner& owner, const DxfSection& section) const
    {
        return read(owner, section);
    }
};

template <class Coding, bool ReadFirst = false, class M>
constexpr auto MakeField(int code, M member)
{
    if constexpr (std::is_member_object_pointer_v<M>) {
        return Field<Coding, MemberAccess<M>, AlwaysWritten, NothingWhenMissing, ReadFirst>{
            code, {member}, {}, {}};
    } else {
        static_assert(std::is_member_object_pointer_v<M>, "a member pointer or a getter and setter");
    }
}

template <class Coding, bool ReadFirst = false, class G, class S>
constexpr auto MakeField(int code, G get, S set)
{
    return Field<Coding, FunctionAccess<G, S>, AlwaysWritten, NothingWhenMissing, ReadFirst>{
        code, {get, set}, {}, {}};
}

}  // namespace detail

// Fields: a member pointer, or a getter (owner -> value) and a setter ((owner, value) -> bool).
template <class... A>
constexpr auto Real(int code, A... access)
{
    return detail::MakeField<RealCoding>(code, access...);
}
template <class... A>
constexpr auto AngleDeg(int code, A... access)
{
    return detail::MakeField<AngleDegCoding>(code, access...);
}
template <class... A>
constexpr auto Int16(int code, A... access)
{
    return detail::MakeField<Int16Coding>(code, access...);
}
template <class... A>
constexpr auto Int32(int code, A... access)
{
    return detail::MakeField<Int32Coding>(code, access...);
}
template <class... A>
constexpr auto Bool(int code, A... access)
{
    return detail::MakeField<BoolCoding>(code, access...);
}
template <class... A>
constexpr auto Text(int code, A... access)
{
    return detail::MakeField<TextCoding>(code, access...);
}
template <class... A>
constexpr auto Point(int code, A... access)
{
    return detail::MakeField<PointCoding>(code, access...);
}
template <class... A>
constexpr auto Vector(int code, A... access)
{
    return detail::MakeField<VectorCoding>(code, access...);
}
template <class... A>
constexpr auto Id(int code, A... access)
{
    return detail::MakeField<IdCoding>(code, access...);
}

// The extrusion direction. It is read before the other fields of its table, because points in
// the plane's coordinates are turned into world ones with it.
template <class M>
constexpr auto Normal(int code, M member)
{
    return detail::Field<VectorCoding, detail::NormalAccess<M>, detail::AlwaysWritten,
                         detail::NothingWhenMissing, true>{code, {member}, {}, {}};
}
template <class G, class S>
constexpr auto Normal(int code, G get, S set)
{
    return detail::MakeField<VectorCoding, true>(code, get, set);
}

// A group always written with this value (a 16-bit integer for int codes) and ignored on read.
constexpr auto Fixed16(int code, std::int16_t value)
{
    return detail::FixedField<std::int16_t>{code, value};
}
constexpr auto Fixed32(int code, std::int32_t value)
{
    return detail::FixedField<std::int32_t>{code, value};
}
// A real group always written with this value and ignored on read.
constexpr auto FixedReal(int code, double value)
{
    return detail::FixedField<double>{code, value};
}
constexpr auto FixedPoint(int code, const Point3d& value)
{
    return detail::FixedField<Point3d>{code, value};
}

// append(owner, out) writes the groups; read(owner, section) reads them and returns a Status.
template <class A, class R>
constexpr auto Groups(A append, R read)
{
    return detail::GroupsField<A, R>{append, read};
}

// The fields of one subclass section, in write order.
template <class Owner, class... F>
class FieldTable {
public:
    constexpr FieldTable(const wchar_t* marker, F... fields) : m_marker(marker), m_fields(fields...)
    {
    }

    const wchar_t* Marker() const { return m_marker; }

    // The {100, marker} group, then each field.
    void Append(const Owner& owner, CodedList& out) const
    {
        out.push_back({100, std::wstring(m_marker)});
        AppendFields(owner, out);
    }
    // The fields alone, for kinds that write their marker themselves.
    void AppendFields(const Owner& owner, CodedList& out) const
    {
        std::apply([&](const auto&... field) { (field.Append(owner, out), ...); }, m_fields);
    }

    // Reads the fields of the marker's section: normals first, then the rest in table order.
    // Missing groups leave their members as they are; the first refused value stops the read
    // with its status.
    Status Read(Owner& owner, const DxfRecord& record) const
    {
        return ReadSection(owner, record.Section(m_marker));
    }
    Status ReadSection(Owner& owner, const DxfSection& section) const
    {
        Status status = Status::Ok;
        auto readIf = [&](const auto& field, bool firstPass) {
            if (std::decay_t<decltype(field)>::kReadFirst == firstPass)
                status = field.Read(owner, section);
            return status == Status::Ok;
        };
        std::apply([&](const auto&... field) { (readIf(field, true) && ...); }, m_fields);
        if (status != Status::Ok)
            return status;
        std::apply([&](const auto&... field) { (readIf(field, false) && ...); }, m_fields);
        return status;
    }

private:
    const wchar_t* m_marker;
    std::tuple<F...> m_fields;
};

template <class Owner, class... F>
constexpr FieldTable<Owner, F...> Table(const wchar_t* marker, F... fields)
{
    return FieldTable<Owner, F...>(marker, fields...);
}

}  // namespace dxf_fields

// Specialised by each kind with `static constexpr auto kTable`; the kind befriends it.
template <class T>
struct DxfFields;

}  // namespace host
