// Text: properties, glyph-box extents, transformation and the TEXT groups.
#include "host/db/entities/text.h"

#include "host/db/dxf_fields.h"
#include "host/db/detail/assign_member.h"
#include "host/db/detail/name_pool.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/record_names.h"
#include "host/db/entities/text_metrics.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <cmath>

namespace host {

namespace {

// Exactly the same numbers: a shape is dropped or left unmade only where nothing would differ.
bool SameValue(double a, double b)
{
    return a == b;
}
bool SameValue(const Point3d& a, const Point3d& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool SameValue(const Vector3d& a, const Vector3d& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The direction of the baseline and of the characters' up, in world coordinates.
void TextAxes(const Vector3d& normal, double rotationRad, Vector3d& along, Vector3d& up)
{
    const Matrix3d toWorld = Matrix3d::PlaneToWorld(normal);
    along = toWorld * Vector3d(std::cos(rotationRad), std::sin(rotationRad), 0.0);
    up = normal.CrossProduct(along);
}

}  // namespace

Text::Text(const Point3d& position, std::wstring_view text, double height, double rotationRad)
    : m_position(position),
      m_height(height > 0.0 ? height : 2.5),
      m_rotationRad(rotationRad),
      m_text(text)
{
}

Text::Text(const Text& other)
    : Entity(other),
      m_position(other.m_position),
      m_height(other.m_height),
      m_rotationRad(other.m_rotationRad),
      m_text(other.m_text),
      m_styleId(other.m_styleId),
      m_styleName(other.m_styleName),
      m_horzMode(other.m_horzMode),
      m_vertMode(other.m_vertMode),
      m_mirrorX(other.m_mirrorX),
      m_mirrorY(other.m_mirrorY),
      m_shape(other.m_shape != nullptr ? std::make_unique<Shape>(*other.m_shape) : nullptr)
{
}

Text::~Text() = default;

Text::Shape& Text::EditShape()
{
    if (m_shape == nullptr) {
        m_shape = std::make_unique<Shape>();
        m_shape->alignmentPoint = m_position;
    }
    return *m_shape;
}

template <class T>
Status Text::SetShaped(T Shape::*member, const T& value)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    PutShaped(member, value);
    return Status::Ok;
}

template <class T>
void Text::PutShaped(T Shape::*member, const T& value)
{
    if (m_shape != nullptr || !SameValue(Shape{}.*member, value))
        EditShape().*member = value;
}

void Text::PutAlignmentPoint(const Point3d& p)
{
    if (m_shape != nullptr || !SameValue(p, m_position))
        EditShape().alignmentPoint = p;
}

void Text::MovePosition(const Point3d& p)
{
    if (m_shape == nullptr && !SameValue(p, m_position))
        EditShape();  // keeps the alignment point at the old position
    m_position = p;
}

void Text::DropPlainShape()
{
    if (m_shape != nullptr && SameValue(m_shape->alignmentPoint, m_position)) {
        Shape plain;
        plain.alignmentPoint = m_position;
        if (SameValue(m_shape->widthFactor, plain.widthFactor) &&
            SameValue(m_shape->obliqueRad, plain.obliqueRad) &&
            SameValue(m_shape->thickness, plain.thickness) &&
            SameValue(m_shape->normal, plain.normal))
            m_shape.reset();
    }
}

const ClassInfo& Text::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbText", L"TEXT", &Entity::Type(), &CreateInstance<Text>});
    return info;
}

std::unique_ptr<DbObject> Text::Clone() const
{
    return std::unique_ptr<DbObject>(new Text(*this));
}

std::unique_ptr<Text> Text::CopyAsText() const
{
    return std::unique_ptr<Text>(new Text(*this));
}

Status Text::SetPosition(const Point3d& p)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    MovePosition(p);
    return Status::Ok;
}

Status Text::SetAlignmentPoint(const Point3d& p)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    PutAlignmentPoint(p);
    return Status::Ok;
}

bool Text::IsDefaultAlignment() const
{
    return m_horzMode == TextHorzMode::Left && m_vertMode == TextVertMode::Base;
}

Status Text::SetHeight(double height)
{
    if (!(height > 0.0))
        return Status::InvalidInput;
    return detail::AssignIfReady(m_height, height, PrepareToModify());
}

Status Text::SetWidthFactor(double factor)
{
    if (!(factor > 0.0))
        return Status::InvalidInput;
    return SetShaped(&Shape::widthFactor, factor);
}

Status Text::SetRotationRad(double angleRad)
{
    return detail::AssignIfReady(m_rotationRad, angleRad, PrepareToModify());
}

Status Text::SetObliqueRad(double angleRad)
{
    return SetShaped(&Shape::obliqueRad, angleRad);
}

Status Text::SetTextString(std::wstring_view text)
{
    return detail::AssignIfReady(m_text, std::wstring(text), PrepareToModify());
}

Status Text::SetTextStyleId(ObjectId style)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_styleId = style;
    m_styleName = nullptr;
    return Status::Ok;
}

std::wstring Text::TextStyleName() const
{
    if (!m_styleId.IsNull())
        return records::NameOf(m_styleId);
    return m_styleName != nullptr ? *m_styleName : std::wstring();
}

Status Text::SetHorizontalMode(TextHorzMode mode)
{
    if (static_cast<int>(mode) < 0 || static_cast<int>(mode) > 5)
        return Status::InvalidInput;
    return detail::AssignIfReady(m_horzMode, mode, PrepareToModify());
}

Status Text::SetVerticalMode(TextVertMode mode)
{
    if (static_cast<int>(mode) < 0 || static_cast<int>(mode) > 3)
        return Status::InvalidInput;
    return detail::AssignIfReady(m_vertMode, mode, PrepareToModify());
}

Status Text::SetMirroredInX(bool on)
{
    return detail::AssignIfReady(m_mirrorX, on, PrepareToModify());
}
Status Text::SetMirroredInY(bool on)
{
    return detail::AssignIfReady(m_mirrorY, on, PrepareToModify());
}

Status Text::SetThickness(double thickness)
{
    return SetShaped(&Shape::thickness, thickness);
}

Status Text::SetNormal(const Vector3d& normal)
{
    if (normal.IsZeroLength())
        return Status::InvalidInput;
    return SetShaped(&Shape::normal, normal.Normal());
}

Result<Extents3d> Text::GeomExtents() const
{
    if (m_text.empty())
        return Status::NullExtents;
    const Point3d& alignmentPoint = AlignmentPoint();
    const Vector3d& normal = Normal();
    double width = textmetrics::ApproxWidth(m_text, m_height, WidthFactor());
    double rotation = m_rotationRad;
    Point3d origin = m_position;  // left end of the baseline
    double dx = 0.0;
    double dy = 0.0;
    switch (m_horzMode) {
        case TextHorzMode::Aligned:
        case TextHorzMode::Fit:
            // Stretched between the two points, whatever the characters need.
            if (!m_position.IsEqualTo(alignmentPoint)) {
                width = m_position.DistanceTo(alignmentPoint);
                const Vector3d inPlane =
                    Matrix3d::WorldToPlane(normal) * (alignmentPoint - m_position);
                rotation = std::atan2(inPlane.y, inPlane.x);
            }
            break;
        case TextHorzMode::Center:
            dx = -width / 2.0;
            break;
        case TextHorzMode::Right:
            dx = -width;
            break;
        case TextHorzMode::Middle:
            dx = -width / 2.0;
            dy = -m_height / 2.0;
            break;
        case TextHorzMode::Left:
            break;
    }
    if (m_horzMode != TextHorzMode::Middle) {
        if (m_vertMode == TextVertMode::Middle)
            dy = -m_height / 2.0;
        else if (m_vertMode == TextVertMode::Top)
            dy = -m_height;
    }
    if (!IsDefaultAlignment() && m_horzMode != TextHorzMode::Aligned &&
        m_horzMode != TextHorzMode::Fit)
        origin = alignmentPoint;

    Vector3d along, up;
    TextAxes(normal, rotation, along, up);
    const double slant = m_height * std::tan(ObliqueRad());
    const double thickness = Thickness();
    const Point3d base = origin + along * dx + up * dy;
    Extents3d box;
    for (const Vector3d& corner : {Vector3d(), along * width, up * m_height + along * slant,
                                   up * m_height + along * (slant + width)}) {
        box.AddPoint(base + corner);
        if (thickness != 0.0)
            box.AddPoint(base + corner + normal * thickness);
    }
    return box;
}

Status Text::TransformBy(const Matrix3d& m)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    Vector3d along, up;
    TextAxes(Normal(), m_rotationRad, along, up);
    const Vector3d newAlong = m * along;
    const Vector3d newUp = m * up;
    if (newAlong.IsZeroLength() || newUp.IsZeroLength())
        return Status::NotApplicable;
    // Without a shape the alignment point is the position, and moves with it.
    m_position = m * m_position;
    if (m_shape != nullptr)
        m_shape->alignmentPoint = m * m_shape->alignmentPoint;
    Vector3d normal = Normal();
    double thickness = Thickness();
    geometry::TransformNormalAndThickness(m, normal, thickness);
    PutShaped(&Shape::normal, normal);
    PutShaped(&Shape::thickness, thickness);
    // A mirror turns the text backwards; it keeps its baseline direction.
    if (newAlong.CrossProduct(newUp).DotProduct(normal) < 0.0)
        m_mirrorX = !m_mirrorX;
    const Vector3d inPlane = Matrix3d::WorldToPlane(normal) * newAlong;
    m_rotationRad = NormalizeAngle(std::atan2(inPlane.y, inPlane.x));
    PutShaped(&Shape::widthFactor, WidthFactor() * (newAlong.Length() / newUp.Length()));
    m_height *= newUp.Length();
    return Status::Ok;
}

// Positions are kept in the coordinates of the text's plane.
template <>
struct DxfFields<Text> {
    static constexpr auto kTable = dxf_fields::Table<Text>(
        L"AcDbText",
        dxf_fields::Real(
            39, [](const Text& t) { return t.Thickness(); },
            [](Text& t, double thickness) {
                t.PutShaped(&Text::Shape::thickness, thickness);
                return true;
            })
            .WrittenUnless(0.0),
        dxf_fields::Point(
            10, [](const Text& t) { return Matrix3d::WorldToPlane(t.Normal()) * t.m_position; },
            [](Text& t, const Point3d& p) {
                t.MovePosition(Matrix3d::PlaneToWorld(t.Normal()) * p);
                return true;
            }),
        dxf_fields::Real(
            40, [](const Text& t) { return t.m_height; },
            [](Text& t, double height) {
                if (!(height > 0.0))
                    return false;
                t.m_height = height;
                return true;
            }),
        dxf_fields::Text(1, &Text::m_text),
        dxf_fields::AngleDeg(50, &Text::m_rotationRad).WrittenUnless(0.0),
        dxf_fields::Real(
            41, [](const Text& t) { return t.WidthFactor(); },
            [](Text& t, double factor) {
                if (!(factor > 0.0))
                    return false;
                t.PutShaped(&Text::Shape::widthFactor, factor);
                return true;
            })
            .WrittenUnless(1.0),
        dxf_fields::AngleDeg(
            51, [](const Text& t) { return t.ObliqueRad(); },
            [](Text& t, double angleRad) {
                t.PutShaped(&Text::Shape::obliqueRad, angleRad);
                return true;
            })
            .WrittenUnless(0.0),
        dxf_fields::Text(
            7, [](const Text& t) { return t.TextStyleName(); },
            [](Text& t, const std::wstring& style) {
                t.m_styleId = records::IdOf(t.GetDatabase(), DatabaseRoot::TextStyleTable, style);
                t.m_styleName = t.m_styleId.IsNull() ? &detail::InternName(style) : nullptr;
                return true;
            })
            .WrittenUnless(L""),
        dxf_fields::Int16(
            71, [](const Text& t) { return (t.m_mirrorX ? 2 : 0) | (t.m_mirrorY ? 4 : 0); },
            [](Text& t, std::int32_t flags) {
                t.m_mirrorX = (flags & 2) != 0;
                t.m_mirrorY = (flags & 4) != 0;
                return true;
            })
            .WrittenUnless(0),
        dxf_fields::Int16(
            72, [](const Text& t) { return t.m_horzMode; },
            [](Text& t, std::int32_t mode) {
                if (mode < 0 || mode > 5)
                    return false;
                t.m_horzMode = static_cast<TextHorzMode>(mode);
                return true;
            })
            .WrittenUnless(TextHorzMode::Left),
        // The second point only where the justification uses it; without it the justification
        // point is the position.
        dxf_fields::Point(
            11,
            [](const Text& t) { return Matrix3d::WorldToPlane(t.Normal()) * t.AlignmentPoint(); },
            [](Text& t, const Point3d& p) {
                t.PutAlignmentPoint(Matrix3d::PlaneToWorld(t.Normal()) * p);
                return true;
            })
            .WrittenWhen([](const Text& t) { return !t.IsDefaultAlignment(); })
            .IfMissing([](Text& t) { t.PutAlignmentPoint(t.m_position); }),
        dxf_fields::Normal(
            210, [](const Text& t) { return t.Normal(); },
            [](Text& t, const Vector3d& normal) {
                if (normal.IsZeroLength())
                    return false;
                t.PutShaped(&Text::Shape::normal, normal.Normal());
                return true;
            }));
};

void Text::AppendDxfFields(CodedList& out) const
{
    Entity::AppendDxfFields(out);
    DxfFields<Text>::kTable.Append(*this, out);
    AppendClosingDxfFields(out);
}

void Text::AppendClosingDxfFields(CodedList& out) const
{
    out.push_back({100, std::wstring(L"AcDbText")});
    if (m_vertMode != TextVertMode::Base)
        out.push_back({73, static_cast<std::int16_t>(m_vertMode)});
}

Status Text::ReadVerticalMode(std::int32_t value)
{
    if (value < 0 || value > 3)
        return Status::InvalidInput;
    m_vertMode = static_cast<TextVertMode>(value);
    return Status::Ok;
}

Status Text::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    const Status s = DxfFields<Text>::kTable.Read(*this, record);
    // Reading moves the position before it sets the alignment point: a shape made meanwhile
    // may hold nothing of its own.
    DropPlainShape();
    if (s != Status::Ok)
        return s;
    return ReadClosingDxfFields(record);
}

Status Text::ReadClosingDxfFields(const DxfRecord& record)
{
    if (auto mode = detail::LastSection(record, L"AcDbText").Int(73))
        return ReadVerticalMode(*mode);
    return Status::Ok;
}

namespace detail {

DxfSection LastSection(const DxfRecord& record, std::wstring_view marker)
{
    const CodedList& groups = record.Groups();
    for (std::size_t i = groups.size(); i-- > 0;) {
        const auto* text =
            groups[i].code == 100 ? std::get_if<std::wstring>(&groups[i].value) : nullptr;
        if (text == nullptr || *text != marker)
            continue;
        std::size_t last = i + 1;
        while (last < groups.size() && groups[last].code != 100)
            ++last;
        return DxfSection(&groups, i + 1, last);
    }
    return record.Section(marker);
}

}  // namespace detail

}  // namespace host
