// Structural members: axis, section and justification, the exploded box, and DXF fields with the
// CLASS record their files need.
#include "host/db/entities/aec_member.h"

#include <array>
#include <cmath>
#include <deque>

#include "host/db/class_info.h"
#include "host/base/text.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/curve_support.h"
#include "host/db/entities/line.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

namespace host {

namespace {

constexpr wchar_t kMemberMarker[] = L"AecDbMember";

// The section's directions at a point of the axis.
struct MemberFrame {
    Vector3d side;  // to the left of the axis, level
    Vector3d up;    // square to the axis and the side
};

MemberFrame FrameOfAxis(const Vector3d& along)
{
    // A level axis keeps its up exactly vertical, so the section's side edges are vertical lines.
    if (std::abs(along.z) < 1e-12)
        return {Vector3d(-along.y, along.x, 0.0).Normal(), Vector3d::kZAxis};
    const Vector3d level(-along.y, along.x, 0.0);
    const Vector3d side = level.IsZeroLength() ? Vector3d::kXAxis : level.Normal();
    return {side, along.CrossProduct(side).Normal()};
}

// The frame turned by the roll about the axis (side towards up for a positive roll).
MemberFrame RolledFrame(const MemberFrame& frame, double rollRad)
{
    if (rollRad == 0.0)
        return frame;
    const double c = std::cos(rollRad);
    const double s = std::sin(rollRad);
    return {frame.side * c + frame.up * s, frame.up * c - frame.side * s};
}

// The four corners of a section placed on the axis at base, in the order lower-left,
// lower-right, upper-right, upper-left (left and right seen along the axis).
std::array<Point3d, 4> SectionCorners(const Point3d& base, const MemberFrame& frame, int justification,
                                      double width, double depth)
{
    if (justification == AecMember::kStyleDefault)
        justification = AecMember::kMiddleCentre;
    const int column = (justification - 1) % 3;  // 0 axis on the left edge, 1 middle, 2 right
    const int row = (justification - 1) / 3;     // 0 axis on the top edge, 1 middle, 2 bottom
    const double sideLow = column == 0 ? -width : column == 1 ? -width / 2.0 : 0.0;
    const double upLow = row == 0 ? -depth : row == 1 ? -depth / 2.0 : 0.0;
    const double sideHigh = sideLow + width;
    const double upHigh = upLow + depth;
    auto at = [&](double s, double u) { return base + frame.side * s + frame.up * u; };
    // Right of the axis is the negative side.
    return {at(sideHigh, upLow), at(sideLow, upLow), at(sideLow, upHigh), at(sideHigh, upHigh)};
}

const CodedList& ClassRecordOf(std::wstring_view dxfName, std::wstring_view className)
{
    // One record per class, made once; a deque keeps the records handed out where they are.
    static std::deque<std::pair<std::wstring, CodedList>> records;
    for (const auto& [name, fields] : records)
        if (name == dxfName)
            return fields;
    CodedList fields = {{1, std::wstring(dxfName)},
                        {2, std::wstring(className)},
                        {3, std::wstring(L"KxAecMembers")},
                        {90, std::int32_t{0}},
                        {91, std::int32_t{0}},
                        {280, std::int16_t{0}},
                        {281, std::int16_t{1}}};
    records.emplace_back(std::wstring(dxfName), std::move(fields));
    return records.back().second;
}

}  // namespace

AecMember::~AecMember() = default;

const ClassInfo& AecMember::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AecMember", L"", &Entity::Type(), nullptr});
    return info;
}

Status AecMember::SetAxis(const Point3d& start, const Point3d& end)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_start = start;
    m_end = end;
    return Status::Ok;
}

Status AecMember::SetJustification(int code)
{
    if (!IsJustification(code))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_justification = code;
    return Status::Ok;
}

Status AecMember::SetSection(double width, double depth)
{
    if (!(width >= 0.0) || !(depth >= 0.0))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_width = width;
    m_depth = depth;
    return Status::Ok;
}

Status AecMember::SetTypeCode(int code)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_typeCode = code;
    return Status::Ok;
}

Status AecMember::SetStyleName(std::wstring_view name)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_styleName = name;
    return Status::Ok;
}

Status AecMember::SetRoll(double rollRad)
{
    if (!std::isfinite(rollRad))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_rollRad = rollRad;
    return Status::Ok;
}

Status AecMember::SetSectionFromStyle(bool fromStyle)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_sectionFromStyle = fromStyle;
    return Status::Ok;
}

Status AecMember::SetDisplay(DisplayRep rep)
{
    if (rep != DisplayRep::Model && rep != DisplayRep::Plan && rep != DisplayRep::Section)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_display = rep;
    return Status::Ok;
}

AecMember::DisplayRep AecMember::DisplayForViewDirection(const Vector3d& viewDirection)
{
    const double length = viewDirection.Length();
    if (!(length > 0.0))
        return DisplayRep::Model;
    const double up = viewDirection.z / length;
    constexpr double kTolerance = 1e-6;
    if (std::abs(std::abs(up) - 1.0) <= kTolerance)
        return DisplayRep::Plan;
    if (std::abs(up) <= kTolerance)
        return DisplayRep::Section;
    return DisplayRep::Model;
}

Point3d AecMember::BodyStart() const
{
    const Vector3d axis = m_end - m_start;
    if (axis.IsZeroLength())
        return m_start;
    return m_start - axis.Normal() * m_startOffset;
}

Point3d AecMember::BodyEnd() const
{
    const Vector3d axis = m_end - m_start;
    if (axis.IsZeroLength())
        return m_end;
    return m_end + axis.Normal() * m_endOffset;
}

Result<Extents3d> AecMember::GeomExtents() const
{
    std::vector<std::unique_ptr<Entity>> edges;
    if (Explode(edges) != Status::Ok) {
        if (m_damaged)
            return Status::InvalidInput;
        return Extents3d(BodyStart(), BodyEnd());
    }
    Extents3d box;
    for (const auto& edge : edges) {
        const auto& line = static_cast<const Line&>(*edge);
        box.AddPoint(line.Start());
        box.AddPoint(line.End());
    }
    return box;
}

Status AecMember::TransformBy(const Matrix3d& m)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    const double before = Length();
    m_start = m * m_start;
    m_end = m * m_end;
    for (std::optional<Plane>* cut : {&m_startCut, &m_endCut})
        if (*cut)
            **cut = {m * (*cut)->origin, m * (*cut)->normal};
    if (m_mirrored)
        m_mirrorPlane = {m * m_mirrorPlane.origin, m * m_mirrorPlane.normal};
    // The offsets are lengths along the axis: they scale with it.
    if (before > 0.0) {
        m_startOffset *= Length() / before;
        m_endOffset *= Length() / before;
    }
    return Status::Ok;
}

Status AecMember::Explode(std::vector<std::unique_ptr<Entity>>& parts) const
{
    const Vector3d axis = m_end - m_start;
    if (m_damaged || axis.IsZeroLength())
        return Status::NotApplicable;
    const Point3d bodyStart = BodyStart(), bodyEnd = BodyEnd();
    if ((bodyEnd - bodyStart).DotProduct(axis) <= 0.0)
        return Status::NotApplicable;  // offsets that overlap leave no body
    const MemberFrame frame = RolledFrame(FrameOfAxis(axis.Normal()), m_rollRad);
    const auto first = SectionCorners(bodyStart, frame, m_justification, m_width, m_depth);
    const auto last = SectionCorners(bodyEnd, frame, m_justification, m_width, m_depth);
    auto add = [&](const Point3d& from, const Point3d& to) {
        auto line = std::make_unique<Line>(from, to);
        geometry::CopyEntityProperties(*this, *line);
        parts.push_back(std::move(line));
    };
    for (std::size_t i = 0; i < 4; ++i)
        add(first[i], last[i]);
    for (const auto* corners : {&first, &last})
        for (std::size_t i = 0; i < 4; ++i)
            add((*corners)[i], (*corners)[(i + 1) % 4]);
    add(bodyStart, bodyEnd);
    return Status::Ok;
}

void AecMember::AppendDxfFields(CodedList& out) const
{
    Entity::AppendDxfFields(out);
    out.push_back({100, std::wstring(kMemberMarker)});
    out.push_back({10, m_start});
    out.push_back({11, m_end});
    out.push_back({70, static_cast<std::int16_t>(m_justification)});
    out.push_back({40, m_width});
    out.push_back({41, m_depth});
    out.push_back({75, static_cast<std::int16_t>(m_typeCode)});
    out.push_back({2, m_styleName});
    out.push_back({50, m_rollRad * 180.0 / 3.141592653589793});  // degrees, as DXF angles are
    out.push_back({290, static_cast<std::int16_t>(m_sectionFromStyle ? 1 : 0)});
    // The end offsets only when set, so that members without them are written as before.
    if (m_startOffset != 0.0)
        out.push_back({42, m_startOffset});
    if (m_endOffset != 0.0)
        out.push_back({43, m_endOffset});
    // The display representation only when it is not the model's, like the offsets.
    if (m_display != DisplayRep::Model)
        out.push_back({280, static_cast<std::int16_t>(m_display)});
    // The cut planes and the mirror plane only when there are any, like the offsets: 13 and 14
    // the start cut's point and normal, 15 and 16 the end cut's, 291 the mirror flag with 17 and
    // 18 its plane.
    AppendCutAndMirrorFields(out);
    // The property sets: their count, then per set its name, its property count and each
    // property's name and value.
    if (m_propertySets.empty())
        return;
    out.push_back({90, static_cast<std::int32_t>(m_propertySets.size())});
    for (const AecPropertySet& set : m_propertySets) {
        out.push_back({300, set.name});
        out.push_back({91, static_cast<std::int32_t>(set.properties.size())});
        for (const AecProperty& property : set.properties) {
            out.push_back({301, property.name});
            out.push_back({302, property.value});
        }
    }
}

Status AecMember::AttachPropertySet(AecPropertySet set)
{
    if (set.name.empty())
        return Status::InvalidInput;
    for (const AecPropertySet& attached : m_propertySets)
        if (EqualCaseless(attached.name, set.name))
            return Status::DuplicateKey;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_propertySets.push_back(std::move(set));
    return Status::Ok;
}

namespace {

// The property sets of a member's section: 300 starts a set, 301 and 302 give one property.
std::vector<AecPropertySet> ReadMemberPropertySets(const DxfSection& section)
{
    std::vector<AecPropertySet> sets;
    std::optional<std::wstring> pendingName;
    for (const CodedValue& group : section) {
        const auto text = TextOf(group.value);
        if (group.code == 300 && text) {
            sets.push_back({*text, {}});
        } else if (group.code == 301 && text && !sets.empty()) {
            pendingName = *text;
        } else if (group.code == 302 && text && !sets.empty() && pendingName) {
            sets.back().properties.push_back({*pendingName, *text});
            pendingName.reset();
        }
    }
    return sets;
}

}  // namespace

// A member whose axis end or justification cannot be taken is kept, marked damaged, with a note
// naming its handle; the other fields are read as they are.
Status AecMember::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    const DxfSection section = record.Section(kMemberMarker);
    if (!section.IsPresent())
        return Status::Ok;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    const std::wstring who = L"member " + GetHandle().ToText() + L": ";
    const auto start = section.Point(10);
    const auto end = section.Point(11);
    if (start && end) {
        m_start = *start;
        m_end = *end;
    } else {
        m_damaged = true;
        record.AddNote(start ? 11 : 10, who + L"no axis " + (start ? L"end" : L"start") +
                                            L" point: the member is not used");
    }
    if (const auto justification = section.Int(70)) {
        if (IsJustification(*justification)) {
            m_justification = *justification;
        } else {
            m_damaged = true;
            record.AddNote(70, who + L"justification " + std::to_wstring(*justification) +
                                   L" outside 0-9: the member is not used");
        }
    }
    m_width = section.Real(40).value_or(m_width);
    m_depth = section.Real(41).value_or(m_depth);
    m_typeCode = section.Int(75).value_or(m_typeCode);
    m_styleName = section.Text(2).value_or(m_styleName);
    m_rollRad = section.Real(50).value_or(0.0) * 3.141592653589793 / 180.0;
    m_sectionFromStyle = section.Int(290).value_or(0) != 0;
    m_startOffset = section.Real(42).value_or(0.0);
    m_endOffset = section.Real(43).value_or(0.0);
    // An unknown representation is read as the model's, so that the member still shows.
    const int display = section.Int(280).value_or(0);
    m_display = display == 1 || display == 2 ? static_cast<DisplayRep>(display) : DisplayRep::Model;
    if (display < 0 || display > 2)
        record.AddNote(280, who + L"display representation " + std::to_wstring(display) +
                                L" unknown: the model's is used");
    ReadCutAndMirrorFields(section);
    m_propertySets = ReadMemberPropertySets(section);
    return Status::Ok;
}

const CodedList& AecMember::ClassRecordFields() const
{
    return ClassRecordOf(Class().DxfName(), Class().Name());
}

AecStructuralMember::~AecStructuralMember() = default;

const ClassInfo& AecStructuralMember::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AecDbStructuralMember", L"AECSTRUCTURALMEMBER",
                             &AecMember::Type(), &CreateInstance<AecStructuralMember>});
    return info;
}

std::unique_ptr<DbObject> AecStructuralMember::Clone() const
{
    return std::unique_ptr<DbObject>(new AecStructuralMember(*this));
}

AecFrameMember::~AecFrameMember() = default;

const ClassInfo& AecFrameMember::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AecDbFrameMember", L"AECFRAMEMEMBER", &AecMember::Type(), &CreateInstance<AecFrameMember>});
    return info;
}

std::unique_ptr<DbObject> AecFrameMember::Clone() const
{
    return std::unique_ptr<DbObject>(new AecFrameMember(*this));
}

AecPanelMember::~AecPanelMember() = default;

const ClassInfo& AecPanelMember::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AecDbPanelMember", L"AECPANELMEMBER", &AecMember::Type(), &CreateInstance<AecPanelMember>});
    return info;
}

std::unique_ptr<DbObject> AecPanelMember::Clone() const
{
    return std::unique_ptr<DbObject>(new AecPanelMember(*this));
}

}  // namespace host
