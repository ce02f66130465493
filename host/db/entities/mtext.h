// Multiline text: contents with formatting codes (\P new paragraph, \f font, {...} groups ...),
// placed by a location and an attachment point.
#pragma once

#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>

namespace host {

// DXF group 71: rows top, middle, bottom; columns left, center, right.
enum class MTextAttachment : int {
    TopLeft = 1,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

class HOST_API MText final : public Entity {
    template <class T>
    friend struct DxfFields;
public:
    MText() = default;
    MText(const Point3d& location, std::wstring_view contents, double textHeight);
    ~MText() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // World coordinates.
    const Point3d& Location() const { return m_location; }
    Status SetLocation(const Point3d& p);
    // With formatting codes, as stored.
    const std::wstring& Contents() const { return m_contents; }
    Status SetContents(std::wstring_view contents);
    // The contents without formatting: paragraphs (\P) become '\n', \~ a blank, escaped
    // characters (\\ \{ \}) themselves, \U+XXXX its character, a stack (\Sa^b;) "a/b"; font,
    // height, colour and other codes, switches (\L \O \K ...) and braces are dropped.
    std::wstring PlainText() const;
    static std::wstring StripFormatting(std::wstring_view contents);
    // Greater than 0 (InvalidInput otherwise).
    double TextHeight() const { return m_textHeight; }
    Status SetTextHeight(double height);
    // The reference width that wraps lines; 0 for none. Negative is InvalidInput.
    double Width() const { return m_width; }
    Status SetWidth(double width);
    MTextAttachment Attachment() const { return m_attachment; }
    // 1-9 (InvalidInput otherwise).
    Status SetAttachment(MTextAttachment attachment);
    // The baseline direction, a unit vector in the text's plane.
    const Vector3d& Direction() const { return m_direction; }
    Status SetDirection(const Vector3d& direction);
    // The direction's angle in the plane of the normal, from its X axis.
    double RotationRad() const;
    Status SetRotationRad(double angleRad);
    const Vector3d& Normal() const { return m_normal; }
    // A zero vector is InvalidInput; the direction is kept in the new plane.
    Status SetNormal(const Vector3d& normal);
    // Factor of the standard spacing (5/3 of the height); 0.25 to 4 (InvalidInput otherwise).
    double LineSpacingFactor() const { return m_lineSpacingFactor; }
    Status SetLineSpacingFactor(double factor);
    ObjectId TextStyleId() const { return m_styleId; }
    Status SetTextStyleId(ObjectId style);
    std::wstring TextStyleName() const;

    // Approximations from the plain text (text_metrics.h), without wrapping: the widest line,
    // and the height of all lines; 0 for empty contents.
    double ActualWidth() const;
    double ActualHeight() const;

    // The box of the lines; NullExtents for empty contents.
    Result<Extents3d> GeomExtents() const override;
    Status TransformBy(const Matrix3d& m) override;
    // One Text per line of the plain text (empty lines give none), justified as the attachment's
    // column is, with this entity's common properties.
    Status Explode(std::vector<std::unique_ptr<Entity>>& parts) const override;

    // Subclass "AcDbMText": 10 location (world), 40, 41, 71, 72, 3... and 1 (contents in pieces
    // of 250 characters), 7, 210, 11 direction (world), 44 line spacing.
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    MText(const MText&) = default;
    double LineGap() const { return m_textHeight * 5.0 / 3.0 * m_lineSpacingFactor; }
    // Top-left corner of the text block in the text's own axes, relative to the location.
    void BlockOrigin(double width, double height, double& left, double& top) const;

    Point3d m_location;
    std::wstring m_contents;
    double m_textHeight = 2.5;
    double m_width = 0.0;
    MTextAttachment m_attachment = MTextAttachment::TopLeft;
    Vector3d m_direction = Vector3d::kXAxis;
    Vector3d m_normal = Vector3d::kZAxis;
    double m_lineSpacingFactor = 1.0;
    ObjectId m_styleId;
    std::wstring m_styleName;  // from a file, while the id is unresolved
};

}  // namespace host
