// Dimension: common properties, the measured text, DIM* overrides kept as extended data,
// transformation, extents and the common DIMENSION groups.
#include "host/db/entities/dimension.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/detail/database_impl.h"
#include "host/db/dim_style_record.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/record_names.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

namespace host {

namespace {

constexpr int kBlockReferencedFlag = 32;
constexpr int kUserTextPositionFlag = 128;
constexpr wchar_t kOverrideApp[] = L"ACAD";
constexpr wchar_t kOverrideMarker[] = L"DSTYLE";

// The extended-data code that carries a value of this kind.
int XDataCodeOf(const Value& v)
{
    if (std::holds_alternative<std::int16_t>(v))
        return 1070;
    if (std::holds_alternative<std::int32_t>(v))
        return 1071;
    if (std::holds_alternative<double>(v))
        return 1040;
    if (std::holds_alternative<ObjectId>(v))
        return 1005;
    return 1000;
}

std::wstring FormatFixed(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 8), value);
    std::wstring out;
    for (const char* c = buffer; *c != '\0'; ++c)
        out.push_back(static_cast<wchar_t>(*c));
    if (out == L"-0" || (out.rfind(L"-0.", 0) == 0 && out.find_first_not_of(L"-0.") == std::wstring::npos))
        out.erase(0, 1);  // no "-0.00" for a value that rounds to zero
    return out;
}

}  // namespace

Dimension::~Dimension() = default;

const ClassInfo& Dimension::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbDimension", L"DIMENSION", &Entity::Type(), nullptr});
    return info;
}

std::unique_ptr<Dimension> Dimension::CreateForDxf(const DxfRecord& record)
{
    auto kind = record.Section(L"AcDbDimension").Int(70);
    if (!kind)
        return nullptr;
    switch (*kind & 7) {
    case 0: return std::make_unique<RotatedDimension>();
    case 1: return std::make_unique<AlignedDimension>();
    case 3: return std::make_unique<DiametricDimension>();
    case 4: return std::make_unique<RadialDimension>();
    case 5: return std::make_unique<Angular3PointDimension>();
    case 6: return std::make_unique<OrdinateDimension>();
    default: return nullptr;
    }
}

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
    return m_dimStyleId.IsNull() ? m_dimStyleName : records::NameOf(m_dimStyleId);
}

Status Dimension::SetTextPosition(const Point3d& p)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_textPosition = p;
    m_defaultTextPosition = false;
    return Status::Ok;
}

Status Dimension::UseDefaultTextPosition()
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_defaultTextPosition = true;
    return Status::Ok;
}

Status Dimension::UseSetTextPosition()
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_defaultTextPosition = false;
    return Status::Ok;
}

Status Dimension::SetDimensionText(std::wstring_view text)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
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

Status Dimension::SetNormal(const Vector3d& normal)
{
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
    if (IsAngular()) {
        number = FormatFixed(RadToDeg(Measurement()), DimVarInt(L"DIMADEC")) + L"%%d";
    } else {
        double value = Measurement() * DimVarReal(L"DIMLFAC");
        if (const double step = DimVarReal(L"DIMRND"); step > 0.0)
            value = std::round(value / step) * step;
        number = FormatFixed(value, DimVarInt(L"DIMDEC"));
    }
    number = MeasurementPrefix() + number;
    const std::wstring post = TextOf(DimVar(L"DIMPOST").value_or(Value())).value_or(L"");
    if (post.empty())
        return number;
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
    ReplaceAll(shown, L"<>", measured);
    return shown;
}

std::vector<std::pair<const DimVarSpec*, Value>> Dimension::ReadOverrides() const
{
    // {1000 DSTYLE} {1002 {} then pairs {1070 code} {value} up to {1002 }}.
    std::vector<std::pair<const DimVarSpec*, Value>> vars;
    const CodedList data = XData(kOverrideApp);
    std::size_t i = 0;
    while (i < data.size() && !(data[i].code == 1000 && TextOf(data[i].value) == kOverrideMarker))
        ++i;
    for (i += 2; i + 1 < data.size() && data[i].code == 1070; i += 2) {
        const int code = IntOf(data[i].value).value_or(-1);
        for (const DimVarSpec& spec : KnownDimVars()) {
            if (spec.code != code)
                continue;
            if (auto v = ConvertToKindOf(data[i + 1].value, spec.defaultValue))
                vars.push_back({&spec, *v});
            else if (std::holds_alternative<std::wstring>(data[i + 1].value))
                vars.push_back({&spec, data[i + 1].value});  // a block given by name
            break;
        }
    }
    return vars;
}

Status Dimension::WriteOverrides(const std::vector<std::pair<const DimVarSpec*, Value>>& vars)
{
    // Other "ACAD" data stays; the DSTYLE part is written anew.
    CodedList data = XData(kOverrideApp);
    if (data.empty())
        data.push_back({1001, std::wstring(kOverrideApp)});
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i].code != 1000 || TextOf(data[i].value) != kOverrideMarker)
            continue;
        std::size_t end = i + 1;
        while (end < data.size() && !(data[end].code == 1002 && TextOf(data[end].value) == L"}"))
            ++end;
        data.erase(data.begin() + static_cast<std::ptrdiff_t>(i),
                   data.begin() + static_cast<std::ptrdiff_t>(std::min(end + 1, data.size())));
        break;
    }
    if (!vars.empty()) {
        data.push_back({1000, std::wstring(kOverrideMarker)});
        data.push_back({1002, std::wstring(L"{")});
        for (const auto& [spec, value] : vars) {
            data.push_back({1070, static_cast<std::int16_t>(spec->code)});
            data.push_back({XDataCodeOf(value), value});
        }
        data.push_back({1002, std::wstring(L"}")});
    }
    return SetXData(data);
}

std::optional<Value> Dimension::DimVar(std::wstring_view name) const
{
    const DimVarSpec* spec = FindDimVar(name);
    if (spec == nullptr)
        return std::nullopt;
    for (const auto& [overridden, value] : ReadOverrides()) {
        if (overridden == spec)
            return value;
    }
    const auto* style = Cast<DimStyleRecord>(static_cast<TypedObject*>(detail::PeekObject(m_dimStyleId)));
    if (style != nullptr) {
        if (auto v = style->Var(spec->name))
            return v->value;
    }
    return spec->defaultValue;
}

Status Dimension::SetDimVar(std::wstring_view name, const Value& value)
{
    const DimVarSpec* spec = FindDimVar(name);
    if (spec == nullptr)
        return Status::KeyNotFound;
    std::optional<Value> converted = ConvertToKindOf(value, spec->defaultValue);
    if (!converted && std::holds_alternative<ObjectId>(spec->defaultValue) &&
        std::holds_alternative<std::wstring>(value)) {
        // Arrow blocks are named; the id is used when the drawing has the block.
        const ObjectId block =
            records::IdOf(GetDatabase(), DatabaseRoot::BlockTable, std::get<std::wstring>(value));
        converted = block.IsNull() ? value : Value(block);
    }
    if (!converted)
        return Status::InvalidInput;
    auto vars = ReadOverrides();
    auto it = std::find_if(vars.begin(), vars.end(), [&](const auto& v) { return v.first == spec; });
    if (it != vars.end())
        it->second = *converted;
    else
        vars.push_back({spec, *converted});
    std::stable_sort(vars.begin(), vars.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return WriteOverrides(vars);
}

Status Dimension::RemoveDimVar(std::wstring_view name)
{
    const DimVarSpec* spec = FindDimVar(name);
    auto vars = ReadOverrides();
    auto it = std::find_if(vars.begin(), vars.end(), [&](const auto& v) { return v.first == spec; });
    if (spec == nullptr || it == vars.end())
        return Status::KeyNotFound;
    vars.erase(it);
    return WriteOverrides(vars);
}

std::vector<std::pair<std::wstring, Value>> Dimension::DimVarOverrides() const
{
    std::vector<std::pair<std::wstring, Value>> out;
    for (const auto& [spec, value] : ReadOverrides())
        out.push_back({spec->name, value});
    return out;
}

double Dimension::DimVarReal(std::wstring_view name) const
{
    return RealOf(DimVar(name).value_or(Value())).value_or(0.0);
}

int Dimension::DimVarInt(std::wstring_view name) const
{
    return IntOf(DimVar(name).value_or(Value())).value_or(0);
}

Status Dimension::SetDimBlockId(ObjectId block)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_dimBlockId = block;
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
    if (m_dimStyleId.IsNull() && !m_dimStyleName.empty()) {
        m_dimStyleId = records::IdOf(GetDatabase(), DatabaseRoot::DimStyleTable, m_dimStyleName);
        result = m_dimStyleId.IsNull() ? Status::KeyNotFound : result;
    }
    if (m_dimBlockId.IsNull() && !m_dimBlockName.empty()) {
        m_dimBlockId = records::IdOf(GetDatabase(), DatabaseRoot::BlockTable, m_dimBlockName);
        result = m_dimBlockId.IsNull() ? Status::KeyNotFound : result;
    }
    if (!m_dimStyleId.IsNull())
        m_dimStyleName.clear();
    if (!m_dimBlockId.IsNull())
        m_dimBlockName.clear();
    return result;
}

Result<Extents3d> Dimension::GeomExtents() const
{
    Extents3d box;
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
    TransformPoints(m);
    m_definitionPoint = m * m_definitionPoint;
    m_textPosition = m * m_textPosition;
    double thickness = 0.0;
    geometry::TransformNormalAndThickness(m, m_normal, thickness);
    // The block no longer shows the dimension; it is built again on request.
    if (detail::PeekObject(m_dimBlockId) != nullptr && IsDatabaseResident())
        return RecomputeBlock();
    return Status::Ok;
}

Status Dimension::Explode(std::vector<std::unique_ptr<Entity>>& parts) const
{
    BuildParts(parts, nullptr);
    return Status::Ok;
}

void Dimension::AppendDxfFields(CodedList& out) const
{
    Entity::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbDimension")});
    out.push_back({2, DimBlockName()});
    out.push_back({10, m_definitionPoint});
    out.push_back({11, Matrix3d::WorldToPlane(m_normal) * m_textPosition});
    int kind = DxfKind();
    if (!DimBlockName().empty())
        kind |= kBlockReferencedFlag;
    if (!m_defaultTextPosition)
        kind |= kUserTextPositionFlag;
    out.push_back({70, static_cast<std::int16_t>(kind)});
    if (!m_dimensionText.empty())
        out.push_back({1, m_dimensionText});
    if (m_textRotationRad != 0.0)
        out.push_back({53, RadToDeg(m_textRotationRad)});
    out.push_back({3, DimStyleName().empty() ? std::wstring(L"Standard") : DimStyleName()});
    out.push_back({210, Point3d(m_normal.x, m_normal.y, m_normal.z)});
}

Status Dimension::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbDimension");
    if (auto n = section.Point(210)) {
        if (!geometry::ReadNormal(*n, m_normal))
            return Status::InvalidInput;
    }
    if (auto kind = section.Int(70)) {
        if ((*kind & 7) != DxfKind())
            return Status::WrongKind;
        m_defaultTextPosition = (*kind & kUserTextPositionFlag) == 0;
    }
    if (auto name = section.Text(2)) {
        m_dimBlockId = records::IdOf(GetDatabase(), DatabaseRoot::BlockTable, *name);
        m_dimBlockName = m_dimBlockId.IsNull() ? *name : std::wstring();
    }
    if (auto name = section.Text(3)) {
        m_dimStyleId = records::IdOf(GetDatabase(), DatabaseRoot::DimStyleTable, *name);
        m_dimStyleName = m_dimStyleId.IsNull() ? *name : std::wstring();
    }
    if (auto p = section.Point(10))
        m_definitionPoint = *p;
    if (auto p = section.Point(11))
        m_textPosition = Matrix3d::PlaneToWorld(m_normal) * *p;
    if (auto text = section.Text(1))
        m_dimensionText = *text;
    if (auto r = section.Real(53))
        m_textRotationRad = DegToRad(*r);
    return Status::Ok;
}

}  // namespace host
