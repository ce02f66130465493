// MText: contents and their plain text, approximate size, extents, transformation, explosion
// into single-line texts, and the MTEXT groups.
#include "host/db/entities/mtext.h"

#include "host/base/text.h"
#include "host/db/dxf_fields.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/record_names.h"
#include "host/db/entities/text.h"
#include "host/db/entities/text_metrics.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace host {

namespace {

// DXF splits long contents into groups of at most this many characters.
constexpr std::size_t kChunkLength = 250;

// The in-plane direction closest to dir, as a unit vector; the plane's X axis when dir is along
// the normal.
Vector3d ProjectIntoPlane(const Vector3d& dir, const Vector3d& normal)
{
    // Subtracting the part along the normal needs a unit normal: for (1, 0, 1) and normal (0, 0,
    // 1) the dot product is 1 and (1, 0, 0) remains.
    Vector3d inPlane = dir - normal * dir.DotProduct(normal);
    if (inPlane.IsZeroLength())
        return Matrix3d::PlaneToWorld(normal) * Vector3d::kXAxis;
    return inPlane.Normal();
}

}  // namespace

// A height that is zero, negative or not a number becomes 2.5 here, since a constructor has no
// status to return; SetTextHeight refuses such values instead.
MText::MText(const Point3d& location, std::wstring_view contents, double textHeight)
    : m_location(location), m_contents(contents), m_textHeight(textHeight > 0.0 ? textHeight : 2.5)
{
}

MText::~MText() = default;

const ClassInfo& MText::Type()
{
    // The function-local static makes registration happen once, on the first call, and later calls
    // return the same reference.
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbMText", L"MTEXT", &Entity::Type(), &CreateInstance<MText>});
    return info;
}

std::unique_ptr<DbObject> MText::Clone() const
{
    return std::unique_ptr<DbObject>(new MText(*this));
}

Status MText::SetLocation(const Point3d& p)
{
    // The setters ask this before touching a field, so a refused change leaves the object as it
    // was.
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_location = p;
    return Status::Ok;
}

Status MText::SetContents(std::wstring_view contents)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_contents = contents;
    return Status::Ok;
}

std::wstring MText::PlainText() const
{
    return StripFormatting(m_contents);
}

// Makes one pass with index i, and each branch moves i forward, so the loop ends on malformed
// codes too. The result feeds the width, height, extents and explosion, which therefore take no
// account of inline formatting.
std::wstring MText::StripFormatting(std::wstring_view in)
{
    std::wstring out;
    auto skipPastSemicolon = [&](std::size_t i) {
        // A code that is never closed by a semicolon runs to the end of the contents, so the rest
        // of the text is dropped with it.
        std::size_t end = in.find(L';', i);
        return end == std::wstring_view::npos ? in.size() : end + 1;
    };
    std::size_t i = 0;
    while (i < in.size()) {
        const wchar_t c = in[i];
        // Bare braces just group formatting and vanish; escaped ones are handled below as
        // characters.
        if (c == L'{' || c == L'}') {
            ++i;
            continue;
        }
        // A backslash that is the last character has no code after it and is kept as text; this
        // test also makes reading in[i + 1] valid.
        if (c != L'\\' || i + 1 >= in.size()) {
            out.push_back(c);
            ++i;
            continue;
        }
        const wchar_t code = in[i + 1];
        switch (code) {
            // Paragraph breaks become the newline on which ActualWidth and Explode split and which
            // ActualHeight counts.
            case L'P':
                out.push_back(L'\n');
                i += 2;
                break;
            case L'~':
                out.push_back(L' ');
                i += 2;
                break;
            case L'\\':
            case L'{':
            case L'}':
                out.push_back(code);
                i += 2;
                break;
            // Switches without an argument.
            case L'L':
            case L'l':
            case L'O':
            case L'o':
            case L'K':
            case L'k':
            case L'N':
                i += 2;
                break;
            case L'U':
                // \U+XXXX: one character by its code point.
                if (i + 7 <= in.size() && in[i + 2] == L'+') {
                    // The sequence is seven characters long, so the length test above guarantees
                    // all four digits: \U+0041 gives "A". Without the plus sign or enough
                    // characters, just the two-character code is dropped and what follows is kept
                    // as text.
                    const std::wstring hex(in.substr(i + 3, 4));
                    out.push_back(static_cast<wchar_t>(std::wcstol(hex.c_str(), nullptr, 16)));
                    i += 7;
                } else {
                    i += 2;
                }
                break;
            case L'S': {
                // \Sup^down; \Sup/down; \Sup#down; read as "up/down".
                const std::size_t end = skipPastSemicolon(i + 2);
                // The loop also tests for the semicolon because end lies past it when it exists,
                // but is the end of the input when it does not. \S1^2; gives "1/2".
                for (std::size_t k = i + 2; k < end && in[k] != L';'; ++k)
                    out.push_back(in[k] == L'^' || in[k] == L'#' ? L'/' : in[k]);
                i = end;
                break;
            }
            // Letters take an argument, so \H2.5;Wide gives "Wide"; after any other character just
            // the two-character code is dropped.
            default:
                // Codes with an argument up to ';' (\f \F \H \W \Q \T \A \C \c \p ...).
                i = std::iswalpha(static_cast<wint_t>(code)) ? skipPastSemicolon(i + 2) : i + 2;
                break;
        }
    }
    return out;
}

Status MText::SetTextHeight(double height)
{
    // Written as a negated comparison so that a NaN is refused as well.
    if (!(height > 0.0))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_textHeight = height;
    return Status::Ok;
}

Status MText::SetWidth(double width)
{
    // Zero is allowed here, unlike for the height.
    if (!(width >= 0.0))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_width = width;
    return Status::Ok;
}

Status MText::SetAttachment(MTextAttachment attachment)
{
    // BlockOrigin and Explode derive row and column from this number, so it must stay within 1 to
    // 9.
    if (static_cast<int>(attachment) < 1 || static_cast<int>(attachment) > 9)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_attachment = attachment;
    return Status::Ok;
}

Status MText::SetDirection(const Vector3d& direction)
{
    if (direction.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // m_direction is kept as a unit vector in the text's plane; the extents and TransformBy rely
    // on both properties.
    m_direction = ProjectIntoPlane(direction, m_normal);
    return Status::Ok;
}

double MText::RotationRad() const
{
    // No angle is stored: it is measured from the direction in plane coordinates, so it follows
    // changes of the normal and transformations.
    const Vector3d inPlane = Matrix3d::WorldToPlane(m_normal) * m_direction;
    return NormalizeAngle(std::atan2(inPlane.y, inPlane.x));
}

Status MText::SetRotationRad(double angleRad)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_direction =
        Matrix3d::PlaneToWorld(m_normal) * Vector3d(std::cos(angleRad), std::sin(angleRad), 0.0);
    return Status::Ok;
}

Status MText::SetNormal(const Vector3d& normal)
{
    if (normal.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // The normal must be set first, as the old direction is then projected into the new plane. A
    // direction (1, 0, 0) with a new normal (1, 0, 0) has nothing left in the plane and becomes
    // the plane's X axis.
    m_normal = normal.Normal();
    m_direction = ProjectIntoPlane(m_direction, m_normal);
    return Status::Ok;
}

Status MText::SetLineSpacingFactor(double factor)
{
    if (!(factor >= 0.25 && factor <= 4.0))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_lineSpacingFactor = factor;
    return Status::Ok;
}

Status MText::SetTextStyleId(ObjectId style)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_styleId = style;
    // The kept name stands in for a style that was not found on reading; left in place, it would
    // reappear when the id is set to null.
    m_styleName.clear();
    return Status::Ok;
}

std::wstring MText::TextStyleName() const
{
    return m_styleId.IsNull() ? m_styleName : records::NameOf(m_styleId);
}

double MText::ActualWidth() const
{
    double widest = 0.0;
    // The widest line decides, at the one text height; the defining width m_width plays no part,
    // so long lines are not wrapped here.
    for (const std::wstring& line : Split(PlainText(), L"\n"))
        widest = std::max(widest, textmetrics::ApproxWidth(line, m_textHeight, 1.0));
    return widest;
}

double MText::ActualHeight() const
{
    const std::wstring plain = PlainText();
    if (plain.empty())
        return 0.0;
    // The first line takes the text height and each further line adds one LineGap(): for three
    // lines, the height plus two gaps.
    const auto lines = static_cast<double>(std::count(plain.begin(), plain.end(), L'\n') + 1);
    return m_textHeight + (lines - 1.0) * LineGap();
}

void MText::BlockOrigin(double width, double height, double& left, double& top) const
{
    // Attachments run row by row, three to a row. For 5 the index is 4, so column 1 and row 1:
    // left is -width / 2 and top is height / 2. For 1 both are 0; for 9 they are -width and
    // height.
    const int index = static_cast<int>(m_attachment) - 1;
    left = -width * (index % 3) / 2.0;
    top = height * (index / 3) / 2.0;
}

Result<Extents3d> MText::GeomExtents() const
{
    if (PlainText().empty())
        return Status::NullExtents;
    const double width = ActualWidth();
    const double height = ActualHeight();
    double left = 0.0, top = 0.0;
    BlockOrigin(width, height, left, top);
    // The cross product gives the text's own upward direction; both vectors are unit and
    // perpendicular, so it has length 1.
    const Vector3d up = m_normal.CrossProduct(m_direction);
    Extents3d box;
    // All four corners are needed, because for rotated text two opposite corners do not span the
    // world-aligned box.
    for (double x : {left, left + width}) {
        for (double y : {top, top - height})
            box.AddPoint(m_location + m_direction * x + up * y);
    }
    return box;
}

Status MText::TransformBy(const Matrix3d& m)
{
    // Taken before the normal and direction change below. Being unit vectors, the two images have
    // the scale factors as their lengths.
    const Vector3d up = m_normal.CrossProduct(m_direction);
    const Vector3d newDirection = m * m_direction;
    const Vector3d newUp = m * up;
    // A matrix that flattens either axis leaves no usable text; testing before PrepareToModify
    // keeps the object unchanged.
    if (newDirection.IsZeroLength() || newUp.IsZeroLength())
        return Status::NotApplicable;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // The shared helper also transforms a thickness; this text has none, so a zero is passed and
    // dropped.
    double thickness = 0.0;
    geometry::TransformNormalAndThickness(m, m_normal, thickness);
    m_location = m * m_location;
    // Uses the normal just updated, so that the direction lies in the new plane.
    m_direction = ProjectIntoPlane(newDirection, m_normal);
    // Height follows the scale along up, width the scale along the direction: with factors 2 and
    // 3, a height of 2.5 becomes 5 and a width of 10 becomes 30.
    m_textHeight *= newUp.Length();
    m_width *= newDirection.Length();
    return Status::Ok;
}

Status MText::Explode(std::vector<std::unique_ptr<Entity>>& parts) const
{
    const std::wstring plain = PlainText();
    const double width = ActualWidth();
    double left = 0.0, top = 0.0;
    BlockOrigin(width, ActualHeight(), left, top);
    const Vector3d up = m_normal.CrossProduct(m_direction);
    // The column doubles as the horizontal mode, so the cast depends on TextHorzMode numbering
    // left, center and right as 0, 1 and 2.
    const int column = (static_cast<int>(m_attachment) - 1) % 3;
    const auto mode = static_cast<TextHorzMode>(column);  // left, center, right
    // Single-line texts sit on their baseline, so the first is one text height below the block's
    // top.
    double baseline = top - m_textHeight;
    for (const std::wstring& line : Split(plain, L"\n")) {
        if (!line.empty()) {
            // BlockOrigin's left is -width * column / 2, so the two terms cancel: with width 8 and
            // column 1, -4 + 4 = 0. Each line is anchored level with m_location along the
            // direction and its mode spreads it to the proper side.
            const Point3d anchor =
                m_location + m_direction * (left + width * column / 2.0) + up * baseline;
            auto text = std::make_unique<Text>(anchor, line, m_textHeight);
            (void)text->SetLayer(Layer());
            (void)text->SetColor(GetColor());
            (void)text->SetLinetype(Linetype());
            (void)text->SetLineWeight(GetLineWeight());
            (void)text->SetNormal(m_normal);
            (void)text->SetRotationRad(RotationRad());
            (void)text->SetTextStyleId(m_styleId);
            (void)text->SetHorizontalMode(mode);
            parts.push_back(std::move(text));
        }
        // Stands outside the test so that an empty line yields no text but still takes up its
        // height.
        baseline -= LineGap();
    }
    return Status::Ok;
}

template <>
struct DxfFields<MText> {
    // The normal's entry comes before the direction groups, whose reader projects into m_normal.
    static constexpr auto kTable = dxf_fields::Table<MText>(
        L"AcDbMText", dxf_fields::Point(10, &MText::m_location),
        dxf_fields::Real(
            40, [](const MText& m) { return m.m_textHeight; },
            [](MText& m, double height) {
                // A bad height is refused, while a negative width below is raised to 0.
                if (!(height > 0.0))
                    return false;
                m.m_textHeight = height;
                return true;
            }),
        dxf_fields::Real(
            41, [](const MText& m) { return m.m_width; },
            [](MText& m, double width) {
                m.m_width = std::max(0.0, width);
                return true;
            }),
        dxf_fields::Int16(
            71, [](const MText& m) { return m.m_attachment; },
            [](MText& m, std::int32_t attachment) {
                if (attachment < 1 || attachment > 9)
                    return false;
                m.m_attachment = static_cast<MTextAttachment>(attachment);
                return true;
            }),
        dxf_fields::Fixed16(72, 1),  // left to right
        // The contents: full chunks in 3 groups, the rest in the 1 group.
        dxf_fields::Groups(
            [](const MText& m, CodedList& out) {
                // 600 characters give two 3 groups of 250 and a 1 group of 100. Exactly 250, or
                // none at all, give a single 1 group.
                std::size_t start = 0;
                while (m.m_contents.size() - start > kChunkLength) {
                    out.push_back({3, m.m_contents.substr(start, kChunkLength)});
                    start += kChunkLength;
                }
                out.push_back({1, m.m_contents.substr(start)});
            },
            [](MText& m, const DxfSection& section) {
                // With neither group present the contents stay as they are instead of becoming
                // empty.
                if (section.Find(1) == nullptr && section.Find(3) == nullptr)
                    return Status::Ok;
                std::wstring contents;
                // The 3 groups are joined in file order and the 1 group is added last, wherever it
                // stands among them.
                for (const CodedValue& group : section) {
                    if (group.code == 3)
                        contents += TextOf(group.value).value_or(L"");
                }
                contents += section.Text(1).value_or(L"");
                m.m_contents = std::move(contents);
                return Status::Ok;
            }),
        dxf_fields::Text(
            7, [](const MText& m) { return m.TextStyleName(); },
            [](MText& m, const std::wstring& style) {
                m.m_styleId = records::IdOf(m.GetDatabase(), DatabaseRoot::TextStyleTable, style);
                // An unknown style keeps its name, which TextStyleName returns while the id is
                // null, so writing gives the same name back.
                m.m_styleName = m.m_styleId.IsNull() ? style : std::wstring();
                return true;
            })
            .WrittenUnless(L""),
        dxf_fields::Normal(210, &MText::m_normal),
        // The direction vector wins over the angle; files written without it give the angle in
        // degrees.
        dxf_fields::Groups(
            [](const MText& m, CodedList& out) {
                out.push_back({11, Point3d(m.m_direction.x, m.m_direction.y, m.m_direction.z)});
            },
            [](MText& m, const DxfSection& section) {
                if (auto d = section.Point(11); d && !d->AsVector().IsZeroLength()) {
                    m.m_direction = ProjectIntoPlane(d->AsVector(), m.m_normal);
                } else if (auto r = section.Real(50)) {
                    // An angle of 90 becomes the plane's Y axis.
                    const double angleRad = DegToRad(*r);
                    m.m_direction = Matrix3d::PlaneToWorld(m.m_normal) *
                                    Vector3d(std::cos(angleRad), std::sin(angleRad), 0.0);
                } else {
                    // Neither was given, but the normal may have changed, so the present direction
                    // is fitted to the plane again.
                    m.m_direction = ProjectIntoPlane(m.m_direction, m.m_normal);
                }
                return Status::Ok;
            }),
        dxf_fields::Fixed16(73, 1),  // at least the spacing factor
        dxf_fields::Real(
            44, [](const MText& m) { return m.m_lineSpacingFactor; },
            [](MText& m, double factor) {
                // Reading clamps where the setter refuses: 5 becomes 4 and 0.1 becomes 0.25.
                m.m_lineSpacingFactor = std::clamp(factor, 0.25, 4.0);
                return true;
            }));
};

void MText::AppendDxfFields(CodedList& out) const
{
    Entity::AppendDxfFields(out);
    DxfFields<MText>::kTable.Append(*this, out);
}

Status MText::ReadDxfFields(const DxfRecord& record)
{
    // The common entity part is read first, and its failure stops the read before any text field
    // changes.
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    return DxfFields<MText>::kTable.Read(*this, record);
}

}  // namespace host
