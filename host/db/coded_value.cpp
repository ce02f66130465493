// Coded values: comparison, typed reading and the DXF group-code ranges.
#include "host/db/coded_value.h"

#include <array>

namespace host {

namespace {
struct SameValue {
    template <class A, class B>
    bool operator()(const A&, const B&) const
    {
        return false;
    }
    bool operator()(const Point3d& a, const Point3d& b) const
    {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    template <class A>
    bool operator()(const A& a, const A& b) const
    {
        return a == b;
    }
};
}  // namespace

bool operator==(const CodedValue& a, const CodedValue& b)
{
    return a.code == b.code && std::visit(SameValue{}, a.value, b.value);
}

std::optional<std::wstring> TextOf(const Value& v)
{
    if (const auto* s = std::get_if<std::wstring>(&v))
        return *s;
    return std::nullopt;
}

std::optional<std::int32_t> IntOf(const Value& v)
{
    if (const auto* i = std::get_if<std::int16_t>(&v))
        return *i;
    if (const auto* i = std::get_if<std::int32_t>(&v))
        return *i;
    if (const auto* i = std::get_if<std::int64_t>(&v)) {
        if (*i >= INT32_MIN && *i <= INT32_MAX)
            return static_cast<std::int32_t>(*i);
    }
    return std::nullopt;
}

std::optional<std::int64_t> Int64Of(const Value& v)
{
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return *i;
    if (auto i = IntOf(v))
        return *i;
    return std::nullopt;
}

std::optional<double> RealOf(const Value& v)
{
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (auto i = Int64Of(v))
        return static_cast<double>(*i);
    return std::nullopt;
}

std::optional<Point3d> PointOf(const Value& v)
{
    if (const auto* p = std::get_if<Point3d>(&v))
        return *p;
    return std::nullopt;
}

std::optional<ObjectId> IdOf(const Value& v)
{
    if (const auto* id = std::get_if<ObjectId>(&v))
        return *id;
    return std::nullopt;
}

const CodedValue* FindCode(const CodedList& list, int code)
{
    for (const auto& cv : list) {
        if (cv.code == code)
            return &cv;
    }
    return nullptr;
}

namespace {

// The group-code ranges of the DXF reference.
constexpr GroupKind KindByRange(int code)
{
    auto in = [code](int first, int last) { return code >= first && code <= last; };
    if (code == 5 || code == 105 || in(320, 329) || code == 1005)
        return GroupKind::HandleText;
    if (in(0, 9) || in(100, 102) || in(300, 309) || in(410, 419) || in(430, 439) ||
        in(470, 479) || code == 999 || in(1000, 1003))
        return GroupKind::Text;
    if (in(10, 18) || in(110, 112) || code == 210 || in(1010, 1013))
        return GroupKind::Point;
    if (in(19, 59) || in(113, 149) || in(211, 239) || in(460, 469) || in(1014, 1059))
        return GroupKind::Real;
    if (in(160, 169))
        return GroupKind::Int64;
    if (in(60, 79) || in(170, 179) || in(270, 299) || in(370, 389) || in(400, 409) ||
        in(1060, 1070))
        return GroupKind::Int16;
    if (in(90, 99) || in(420, 429) || in(440, 459) || code == 1071)
        return GroupKind::Int32;
    if (in(330, 369) || in(390, 399) || in(480, 481))
        return GroupKind::Id;
    if (in(310, 319) || code == 1004)
        return GroupKind::Binary;
    return GroupKind::Unknown;
}

// Reading a drawing asks the kind of every group twice; a table of the ranges answers in one
// load instead of a chain of comparisons.
constexpr int kTabledCodes = 1072;

constexpr std::array<GroupKind, kTabledCodes> MakeKindTable()
{
    std::array<GroupKind, kTabledCodes> table{};
    for (int code = 0; code < kTabledCodes; ++code)
        table[static_cast<std::size_t>(code)] = KindByRange(code);
    return table;
}

constexpr std::array<GroupKind, kTabledCodes> kKindTable = MakeKindTable();

}  // namespace

GroupKind KindOfGroupCode(int code)
{
    if (code >= 0 && code < kTabledCodes)
        return kKindTable[static_cast<std::size_t>(code)];
    return KindByRange(code);
}

}  // namespace host
