// (code, value) pairs: DXF group codes in extended data, filters, entity lists and header
// variables; result-type codes (rt::) in prompts, variables and pick data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

// 64-bit integers (DXF 160-169) come last so that the other alternatives keep their index.
using Value =
    std::variant<std::monostate, std::int16_t, std::int32_t, double, std::wstring, Point3d,
                 ObjectId, SelectionSetName, std::vector<std::uint8_t>, std::int64_t>;

// A point code (10, 1010, ...) holds one Point3d: the x, y and z groups of a file are merged.
struct CodedValue {
    int code = 0;
    Value value;
};
using CodedList = std::vector<CodedValue>;

// Same code, same alternative, same value (points compared exactly).
HOST_API bool operator==(const CodedValue& a, const CodedValue& b);

// Result-type codes; the numbers are the ones callers compare.
namespace rt {
inline constexpr int kNone = 5000;
inline constexpr int kReal = 5001;
inline constexpr int kPoint2d = 5002;
inline constexpr int kShort = 5003;
inline constexpr int kAngle = 5004;
inline constexpr int kString = 5005;
inline constexpr int kEntityName = 5006;
inline constexpr int kSelectionSet = 5007;
inline constexpr int kOrientation = 5008;
inline constexpr int kPoint3d = 5009;
inline constexpr int kLong = 5010;
inline constexpr int kVoid = 5014;
inline constexpr int kListBegin = 5016;
inline constexpr int kListEnd = 5017;
inline constexpr int kDottedPair = 5018;
inline constexpr int kNil = 5019;
inline constexpr int kT = 5021;
}  // namespace rt

// Reading a value; each gives nothing when the value is of another kind.
HOST_API std::optional<std::wstring> TextOf(const Value& v);
// Either integer width, or a 64-bit integer that fits in 32 bits.
HOST_API std::optional<std::int32_t> IntOf(const Value& v);
// Any integer width.
HOST_API std::optional<std::int64_t> Int64Of(const Value& v);
// A real, or an integer widened.
HOST_API std::optional<double> RealOf(const Value& v);
HOST_API std::optional<Point3d> PointOf(const Value& v);
HOST_API std::optional<ObjectId> IdOf(const Value& v);

// The first value with this code in the list, if any.
HOST_API const CodedValue* FindCode(const CodedList& list, int code);

// What a DXF group code carries, by the format's code ranges.
enum class GroupKind {
    Text,        // 0-9, 100-102, 300-309, 410-419, 430-439, 470-479, 999, 1000-1003
    HandleText,  // 5, 105, 320-329, 1005: a handle kept as hex text
    Id,          // 330-369, 390-399, 480-481: a reference, an ObjectId in memory
    Point,       // 10-18, 110-112, 210, 1010-1013: one Point3d
    Real,        // the other codes 10-59, 110-149, 210-239, 460-469, 1010-1059
    Int16,       // 60-79, 170-179, 270-299, 370-389, 400-409, 1060-1070
    Int32,       // 90-99, 420-429, 440-459, 1071
    Int64,       // 160-169
    Binary,      // 310-319, 1004
    Unknown,
};
HOST_API GroupKind KindOfGroupCode(int code);

}  // namespace host
