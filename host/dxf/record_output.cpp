// DXF records of database objects.
#include "host/dxf/record_output.h"

#include "host/db/object.h"
#include "host/dxf/group_types.h"

#include <algorithm>
#include <cmath>
#include "host/dxf/opaque_objects.h"

namespace host::dxf {

// Writes database objects as DXF records, one coded value at a time. WriteObjectRecord puts out
// type, handle, reactors, extension dictionary and owner, then the fields and last the extended
// data, an order RecordInput::ReadRecord can take apart again. The fields are the caller's list
// when there is one, else an opaque object's groups or what AppendDxfFields gives. WriteValue lets
// the group code decide between whole and real numbers, so a value kept in the other form is
// converted on the way out.
void WriteValue(GroupWriter& out, const CodedValue& cv)
{
    const int code = cv.code;
    // Numbers take the form the code calls for, whatever width they are kept in.
    const GroupType type = TypeOfGroupCode(code);
    const bool realCode = type == GroupType::Real;
    const bool integerCode = type == GroupType::Int16 || type == GroupType::Int32 ||
                             type == GroupType::Int64 || type == GroupType::Bool;
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The branches are chosen at compile time, since each one compiles only for its own
            // type of value.
            if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t> ||
                          std::is_same_v<T, std::int64_t>) {
                if (realCode)
                    out.Real(code, v);
                else
                    out.Int(code, v);
            } else if constexpr (std::is_same_v<T, double>) {
                // Rounds half away from zero: 2.5 is written as 3 and -2.5 as -3. NaN and the
                // infinities have no whole number to round to and go out as reals.
                if (integerCode && std::isfinite(v))
                    out.Int(code, std::llround(v));
                else
                    out.Real(code, v);
            } else if constexpr (std::is_same_v<T, std::wstring>) {
                out.Text(code, std::wstring_view(v));
            } else if constexpr (std::is_same_v<T, Point3d>) {
                out.Point(code, v.x, v.y, v.z);
            } else if constexpr (std::is_same_v<T, ObjectId>) {
                out.Hex(code, v.IsNull() ? 0 : v.GetHandle().Value());
            } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
                out.Bytes(code, v);
            }
            // Empty values and selection sets have no form in a file.
        },
        cv.value);
}

void WriteValues(GroupWriter& out, const CodedList& values)
{
    for (const CodedValue& cv : values)
        WriteValue(out, cv);
}

void WriteObjectRecord(GroupWriter& out, const DbObject& obj, std::wstring_view type,
                       int handleCode, const CodedList* givenFields, std::size_t groupsAfter,
                       std::string_view groups)
{
    out.Text(0, type);
    out.Hex(handleCode, obj.GetHandle().Value());
    const ObjectIdList& reactors = obj.PersistentReactors();
    bool anyReactor = false;
    for (ObjectId r : reactors) {
        if (r.IsErased())
            continue;  // a pointer to nothing would not survive an audit
        // Opened at the first reactor that is not erased, so an object with none left writes no
        // empty group.
        if (!anyReactor)
            out.Text(102, std::string_view("{ACAD_REACTORS"));
        anyReactor = true;
        out.Hex(330, r.GetHandle().Value());
    }
    if (anyReactor)
        out.Text(102, std::string_view("}"));
    if (ObjectId xdict = obj.ExtensionDictionary(); !xdict.IsNull() && !xdict.IsErased()) {
        out.Text(102, std::string_view("{ACAD_XDICTIONARY"));
        out.Hex(360, xdict.GetHandle().Value());
        out.Text(102, std::string_view("}"));
    }
    // The first 330 outside braces, which is how ReadRecord tells the owner from the reactors
    // above.
    out.Hex(330, obj.OwnerId().IsNull() ? 0 : obj.OwnerId().GetHandle().Value());
    CodedList fields;
    if (givenFields != nullptr) {
        // With five fields and groupsAfter 2, the groups go between the second and the third; a
        // groupsAfter of 9 is cut to 5 and puts them at the end.
        const std::size_t split = std::min(groupsAfter, givenFields->size());
        for (std::size_t n = 0; n < split; ++n)
            WriteValue(out, (*givenFields)[n]);
        if (!groups.empty())
            out.Groups(groups);
        for (std::size_t n = split; n < givenFields->size(); ++n)
            WriteValue(out, (*givenFields)[n]);
    } else {
        if (const auto* opaque = Cast<OpaqueObject>(&obj))
            fields = opaque->Groups();
        else
            obj.AppendDxfFields(fields);
        WriteValues(out, fields);
    }
    // Has to be last: after the first code of 1000 or above, ReadXData refuses a lower code other
    // than 0.
    WriteValues(out, obj.XData());
}

}  // namespace host::dxf
