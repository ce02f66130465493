// Dimension: common properties, the measured text, DIM* overrides kept as extended data,
// transformation, extents and the common DIMENSION groups.
#include "host/db/entities/dimension.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/detail/database_impl.h"
#include "host/db/dim_style_record.h"
#include "host/db/dxf_fields.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dim_var_overrides.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/record_names.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace host {

namespace {

// Implements what the dimension kinds have in common: references to style and block, text
// placement, the displayed text and the DXF groups. The kinds supply the measurement, their
// defining points and their drawn parts, which the code here calls on. Variables are looked up
// through dimvars, so an override on the entity wins over its style. Style and block are each held
// as an id or, while the record is not found, as a name that ResolveNames can try again. Setters
// call PrepareToModify before they change a member and return its refusal.
constexpr int kBlockReferencedFlag = 32;
// Both flags share group 70 with the kind, which takes the three lowest bits.
constexpr int kUserTextPositionFlag = 128;
// Decimals outside 0 to 8 are clamped. The sign is dropped only when no digit but zero remains:
// -0.004 with two decimals prints as -0.00 and becomes 0.00, while -0.01 keeps its minus.
std::wstring FormatFixed(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 8), value);
    std::wstring out;
    for (const char* c = buffer; *c != '\0'; ++c)
        out.push_back(static_cast<wchar_t>(*c));
    if (out == L"-0" ||
        (out.rfind(L"-0.", 0) == 0 && out.find_first_not_of(L"-0.") == std::wstring::npos))
        out.erase(0, 1);  // no "-0.00" for a value that rounds to zero
    return out;
}

}  // namespace

Dimension::Dimension(const Point3d& definitionPoint, std::wstring_view text, ObjectId dimStyle)
    : m_definitionPoint(definitionPoint)
{
    (void)SetDimensionText(text);
    (void)SetDimStyleId(dimStyle);
}

Dimension::~Dimension() = default;

const ClassInfo& Dimension::Type()
{
    // The static makes registration happen once, at the first call, and Entity::Type() is called
    // on the way to supply the parent class.
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbDimension", L"DIMENSION", &Entity::Type(), nullptr});
    return info;
}

std::unique_ptr<Dimension> Dimension::CreateForDxf(const DxfRecord& record)
{
    // The kind decides the class before any other field is read. The mask removes the flags: 161
    // is 128 + 32 + 1 and gives an AlignedDimension. A missing group and the kind 7 both give
    // null, so callers must check the result.
    auto kind = record.Section(L"AcDbDimension").Int(70);
    if (!kind)
        return nullptr;
    switch (*kind & 7) {
        case 0:
            return std::make_unique<RotatedDimension>();
        case 1:
            return std::make_unique<AlignedDimension>();
        case 2:
            return std::make_unique<Angular2LineDimension>();
        case 3:
            return std::make_unique<DiametricDimension>();
        case 4:
            return std::make_unique<RadialDimension>();
        case 5:
            return std::make_unique<Angular3PointDimension>();
        case 6:
            return std::make_unique<OrdinateDimension>();
        default:
            return nullptr;
    }
}

// Clearing the name keeps id and name from both being set. A null id therefore leaves the
// dimension with no style reference at all.
Status Dimension::SetDimStyleId(ObjectId style)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_dimStyleId = style;
    m_dimStyleName.clear();
    return Status::Ok;
}

std::wstring Dimension::DimStyleName() const
{
    // With an id the name is asked from the record at each call, and the stored name serves only
    // while the id is null.
    return m_dimStyleId.IsNull() ? m_dimStyleName : records::NameOf(m_dimStyleId);
}

Status Dimension::SetTextPosition(const Point3d& p)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_textPosition = p;
    // Giving a position also marks the text as placed by the user, which DXF output records as
    // flag 128.
    m_defaultTextPosition = false;
    return Status::Ok;
}

Status Dimension::UseDefaultTextPosition()
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // The stored point stays as it is, so UseSetTextPosition can return to it later.
    m_defaultTextPosition = true;
    return Status::Ok;
}

Status Dimension::UseSetTextPosition()
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Adopts whatever point is stored now, without moving it.
    m_defaultTextPosition = false;
    return Status::Ok;
}

Status Dimension::SetDimensionText(std::wstring_view text)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // The text is kept raw, with any <> in it. DisplayedText puts the measurement in each time it
    // is asked, so the text follows later changes of the geometry. Empty text stands for the
    // measurement alone.
    m_dimensionText = text;
    return Status::Ok;
}

Status Dimension::SetTextRotationRad(double angleRad)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_textRotationRad = angleRad;
    return Status::Ok;
}

Status Dimension::SetHorizontalRotationRad(double angleRad)
{
    return Change(m_horizontalRotationRad, angleRad);
}

Status Dimension::SetNormal(const Vector3d& normal)
{
    // Tested before PrepareToModify, so a refused normal does not touch the object. A zero vector
    // has no direction to normalise, and the other code takes m_normal to have unit length.
    if (normal.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_normal = normal.Normal();
    return Status::Ok;
}

Status Dimension::SetDefinitionPoint(const Point3d& p)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_definitionPoint = p;
    return Status::Ok;
}

std::wstring Dimension::FormattedMeasurement() const
{
    std::wstring number;
    // Angular kinds measure in radians and show degrees, with %%d as the text code for the degree
    // sign. The linear scale and the rounding step below do not apply to them.
    if (IsAngular()) {
        number = FormatFixed(RadToDeg(Measurement()), DimVarInt(L"DIMADEC")) + L"%%d";
    } else {
        double value = Measurement() * DimVarReal(L"DIMLFAC");
        // Scaling comes before rounding, so the step applies to the number shown. A scaled value
        // of 3.4 with a step of 0.25 gives 13.6 steps, rounded to 14, hence 3.5. A step of zero
        // turns rounding off and also avoids a division by zero.
        if (const double step = DimVarReal(L"DIMRND"); step > 0.0)
            value = std::round(value / step) * step;
        number = FormatFixed(value, DimVarInt(L"DIMDEC"));
    }
    // The prefix is joined before DIMPOST is applied, so <> stands for prefix and number together.
    number = MeasurementPrefix() + number;
    const std::wstring post = TextOf(DimVar(L"DIMPOST").value_or(Value())).value_or(L"");
    if (post.empty())
        return number;
    // Without a placeholder the whole of DIMPOST is a suffix: 12.50 with " mm" gives "12.50 mm".
    // With "~<> mm" the number replaces the placeholder and gives "~12.50 mm".
    if (post.find(L"<>") == std::wstring::npos)
        return number + post;
    std::wstring shown = post;
    ReplaceAll(shown, L"<>", number);
    return shown;
}

std::wstring Dimension::DisplayedText() const
{
    const std::wstring measured = FormattedMeasurement();
    if (m_dimensionText.empty())
        return measured;
    std::wstring shown = m_dimensionText;
    // The placeholder takes the fully formatted measurement, including its prefix and DIMPOST. A
    // text without <> hides the measurement completely.
    ReplaceAll(shown, L"<>", measured);
    return shown;
}

std::optional<Value> Dimension::DimVar(std::wstring_view name) const
{
    return dimvars::Lookup(*this, m_dimStyleId, name);
}

Status Dimension::SetDimVar(std::wstring_view name, const Value& value)
{
    return dimvars::Set(*this, name, value);
}

Status Dimension::SetDimVars(std::span<const std::pair<std::wstring_view, Value>> values)
{
    return dimvars::SetMany(*this, values);
}

Status Dimension::RemoveDimVar(std::wstring_view name)
{
    return dimvars::Remove(*this, name);
}

std::vector<std::pair<std::wstring, Value>> Dimension::DimVarOverrides() const
{
    std::vector<std::pair<std::wstring, Value>> out;
    // Only what the entity itself overrides is listed, not values from the style. A reference that
    // could not be resolved appears as its handle text.
    for (const auto& [spec, value] : dimvars::Read(*this))
        out.push_back({spec->name, value});
    return out;
}

double Dimension::DimVarReal(std::wstring_view name) const
{
    // An unknown variable or a value that is no number reads as 0, which callers cannot tell from
    // a real 0.
    return RealOf(DimVar(name).value_or(Value())).value_or(0.0);
}

int Dimension::DimVarInt(std::wstring_view name) const
{
    // Falls back to 0 in the same way, so an unreadable DIMDEC shows no decimals.
    return IntOf(DimVar(name).value_or(Value())).value_or(0);
}

Status Dimension::SetDimBlockId(ObjectId block)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_dimBlockId = block;
    // Follows the rule of SetDimStyleId: once an id is set, the name from a file no longer counts.
    m_dimBlockName.clear();
    return Status::Ok;
}

std::wstring Dimension::DimBlockName() const
{
    return m_dimBlockId.IsNull() ? m_dimBlockName : records::NameOf(m_dimBlockId);
}

Status Dimension::ResolveNames()
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    Status result = Status::Ok;
    // Only a reference that has a name but no id is looked up, so an id already set is left alone.
    if (m_dimStyleId.IsNull() && !m_dimStyleName.empty()) {
        m_dimStyleId = records::IdOf(GetDatabase(), DatabaseRoot::DimStyleTable, m_dimStyleName);
        // A style that is not found does not stop the search for the block, and KeyNotFound then
        // reports that at least one of them is missing.
        result = m_dimStyleId.IsNull() ? Status::KeyNotFound : result;
    }
    if (m_dimBlockId.IsNull() && !m_dimBlockName.empty()) {
        m_dimBlockId = records::IdOf(GetDatabase(), DatabaseRoot::BlockTable, m_dimBlockName);
        result = m_dimBlockId.IsNull() ? Status::KeyNotFound : result;
    }
    // A name is dropped only once its id is known. One that was not found stays, so a later call
    // can succeed after the record has been added.
    if (!m_dimStyleId.IsNull())
        m_dimStyleName.clear();
    if (!m_dimBlockId.IsNull())
        m_dimBlockName.clear();
    return result;
}

Result<Extents3d> Dimension::GeomExtents() const
{
    Extents3d box;
    // The block shows what is really drawn, with arrows and text, so its box is preferred. If it
    // is absent or adds nothing to the box, the defining points and the text position stand in,
    // which leaves out the size of the text.
    if (detail::PeekObject(m_dimBlockId) != nullptr) {
        ObjectIdList path;
        detail::AddBlockExtents(m_dimBlockId, Matrix3d(), path, box);
    }
    if (box.IsValid())
        return box;
    for (const Point3d& p : DefiningPoints())
        box.AddPoint(p);
    box.AddPoint(m_textPosition);
    return box;
}

Status Dimension::TransformBy(const Matrix3d& m)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // The kind's own points are moved while m_normal still describes the old plane.
    TransformPoints(m);
    m_definitionPoint = m * m_definitionPoint;
    m_textPosition = m * m_textPosition;
    // The helper transforms a thickness together with the normal. A dimension passes zero and
    // ignores the result.
    double thickness = 0.0;
    geometry::TransformNormalAndThickness(m, m_normal, thickness);
    // The block no longer shows the dimension; it is built again on request. The text goes
    // with the rest, where it was carried, even when it sits where the host would not place it
    // (another program's drawing); it stays default for later edits.
    if (detail::PeekObject(m_dimBlockId) != nullptr && IsDatabaseResident()) {
        const bool placedByDefault = std::exchange(m_defaultTextPosition, false);
        const Status s = RecomputeBlock();
        // Put back before the status is returned, so a failed rebuild does not turn default text
        // into user-placed text.
        m_defaultTextPosition = placedByDefault;
        return s;
    }
    return Status::Ok;
}

Status Dimension::Explode(std::vector<std::unique_ptr<Entity>>& parts) const
{
    BuildParts(parts, nullptr);
    return Status::Ok;
}

template <>
struct DxfFields<Dimension> {
    // One table serves both writing and reading, so each group's two directions stand side by side
    // and must be changed together.
    static constexpr auto kTable = dxf_fields::Table<Dimension>(
        L"AcDbDimension",
        dxf_fields::Text(
            2, [](const Dimension& d) { return d.DimBlockName(); },
            [](Dimension& d, const std::wstring& name) {
                // If the block cannot be found yet, its name is kept for ResolveNames. Otherwise
                // the name is emptied, which keeps the rule that only one of the two is set.
                d.m_dimBlockId = records::IdOf(d.GetDatabase(), DatabaseRoot::BlockTable, name);
                d.m_dimBlockName = d.m_dimBlockId.IsNull() ? name : std::wstring();
                return true;
            }),
        dxf_fields::Point(10, &Dimension::m_definitionPoint),
        // In the plane's coordinates.
        dxf_fields::Point(
            11,
            [](const Dimension& d) {
                return Matrix3d::WorldToPlane(d.m_normal) * d.m_textPosition;
            },
            [](Dimension& d, const Point3d& p) {
                // The inverse of the mapping used for writing, so the member itself holds world
                // coordinates.
                d.m_textPosition = Matrix3d::PlaneToWorld(d.m_normal) * p;
                return true;
            }),
        // The kind in the low bits, which must be this class's; a kind of another class fails
        // the read with WrongKind.
        dxf_fields::Groups(
            [](const Dimension& d, CodedList& out) {
                // An aligned dimension with a named block and user-placed text writes 1 + 32 + 128
                // = 161. The block flag also counts a name that is still unresolved.
                int kind = d.DxfKind();
                if (!d.DimBlockName().empty())
                    kind |= kBlockReferencedFlag;
                if (!d.m_defaultTextPosition)
                    kind |= kUserTextPositionFlag;
                out.push_back({70, static_cast<std::int16_t>(kind)});
            },
            [](Dimension& d, const DxfSection& section) {
                auto kind = section.Int(70);
                // A record without the group is accepted and keeps the text placement the object
                // already has.
                if (!kind)
                    return Status::Ok;
                if ((*kind & 7) != d.DxfKind())
                    return Status::WrongKind;
                // The flag has the opposite sense of the member: 161 marks the text as
                // user-placed, 33 leaves it at its default place.
                d.m_defaultTextPosition = (*kind & kUserTextPositionFlag) == 0;
                return Status::Ok;
            }),
        dxf_fields::Text(1, &Dimension::m_dimensionText).WrittenUnless(L""),
        dxf_fields::AngleDeg(53, &Dimension::m_textRotationRad).WrittenUnless(0.0),
        dxf_fields::AngleDeg(51, &Dimension::m_horizontalRotationRad).WrittenUnless(0.0),
        dxf_fields::Text(
            3,
            [](const Dimension& d) {
                const std::wstring name = d.DimStyleName();
                // A dimension without a style still writes a style name, so it refers to Standard
                // when it is read back.
                return name.empty() ? std::wstring(L"Standard") : name;
            },
            [](Dimension& d, const std::wstring& name) {
                // Handled like the block name in group 2: an id if the style table has the name,
                // otherwise the name for later.
                d.m_dimStyleId = records::IdOf(d.GetDatabase(), DatabaseRoot::DimStyleTable, name);
                d.m_dimStyleName = d.m_dimStyleId.IsNull() ? name : std::wstring();
                return true;
            }),
        dxf_fields::Normal(210, &Dimension::m_normal));
};

void Dimension::AppendDxfFields(CodedList& out) const
{
    // The entity's common groups come first, followed by the AcDbDimension section.
    Entity::AppendDxfFields(out);
    DxfFields<Dimension>::kTable.Append(*this, out);
}

Status Dimension::ReadDxfFields(const DxfRecord& record)
{
    // If the common part fails, the dimension's own fields are left unread.
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    return DxfFields<Dimension>::kTable.Read(*this, record);
}

}  // namespace host
