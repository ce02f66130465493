// Single-line text. Attribute definitions and attributes are texts too (attribute.h).
#pragma once

#include "host/db/dxf_record.h"
#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace host {

// DXF group 72.
enum class TextHorzMode : int { Left = 0, Center = 1, Right = 2, Aligned = 3, Middle = 4, Fit = 5 };
// DXF group 73 (74 in attributes).
enum class TextVertMode : int { Base = 0, Bottom = 1, Middle = 2, Top = 3 };

class HOST_API Text : public Entity {
    template <class T>
    friend struct DxfFields;
public:
    Text() = default;
    Text(const Point3d& position, std::wstring_view text, double height, double rotationRad = 0.0);
    ~Text() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // Points in world coordinates. The position places left/baseline text; every other
    // justification is placed by the alignment point (aligned and fit by both).
    const Point3d& Position() const { return m_position; }
    Status SetPosition(const Point3d& p);
    const Point3d& AlignmentPoint() const
    {
        return m_shape != nullptr ? m_shape->alignmentPoint : m_position;
    }
    Status SetAlignmentPoint(const Point3d& p);
    // True for left/baseline, where only the position counts.
    bool IsDefaultAlignment() const;
    // Height and width factor: greater than 0 (InvalidInput otherwise).
    double Height() const { return m_height; }
    Status SetHeight(double height);
    double WidthFactor() const { return m_shape != nullptr ? m_shape->widthFactor : 1.0; }
    Status SetWidthFactor(double factor);
    // About the normal, from the X axis of the text's plane (DXF group 50 holds degrees).
    double RotationRad() const { return m_rotationRad; }
    Status SetRotationRad(double angleRad);
    // Slant of the characters from the vertical (DXF group 51 holds degrees).
    double ObliqueRad() const { return m_shape != nullptr ? m_shape->obliqueRad : 0.0; }
    Status SetObliqueRad(double angleRad);
    const std::wstring& TextString() const { return m_text; }
    Status SetTextString(std::wstring_view text);
    // Null until set; a text read outside a database keeps the style name of the file.
    ObjectId TextStyleId() const { return m_styleId; }
    Status SetTextStyleId(ObjectId style);
    // The style's name: the record's when the id is set, else the name read from a file.
    std::wstring TextStyleName() const;
    TextHorzMode HorizontalMode() const { return m_horzMode; }
    Status SetHorizontalMode(TextHorzMode mode);
    TextVertMode VerticalMode() const { return m_vertMode; }
    Status SetVerticalMode(TextVertMode mode);
    // Backwards (mirrored in X) and upside down (mirrored in Y): DXF group 71 bits 2 and 4.
    bool IsMirroredInX() const { return m_mirrorX; }
    Status SetMirroredInX(bool on);
    bool IsMirroredInY() const { return m_mirrorY; }
    Status SetMirroredInY(bool on);
    double Thickness() const { return m_shape != nullptr ? m_shape->thickness : 0.0; }
    Status SetThickness(double thickness);
    // Unit length; a zero vector is InvalidInput.
    const Vector3d& Normal() const
    {
        return m_shape != nullptr ? m_shape->normal : Vector3d::kZAxis;
    }
    Status SetNormal(const Vector3d& normal);

    // The box of the approximate glyphs (text_metrics.h); NullExtents for an empty string.
    Result<Extents3d> GeomExtents() const override;
    // Points follow the matrix; height, width factor, rotation and normal follow its axes. A
    // mirroring matrix turns the text backwards.
    Status TransformBy(const Matrix3d& m) override;

    // The common text groups (subclass "AcDbText"), then the kind's closing section: the
    // vertical mode in a second "AcDbText" for texts, the attribute fields for attributes.
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    Text(const Text& other);
    // A plain text copy of this one's text data and common properties (for derived kinds).
    std::unique_ptr<Text> CopyAsText() const;
    virtual void AppendClosingDxfFields(CodedList& out) const;
    virtual Status ReadClosingDxfFields(const DxfRecord& record);
    // The groups 73 or 74 hold: 0-3 (InvalidInput otherwise).
    Status ReadVerticalMode(std::int32_t value);

private:
    // What most texts leave as it starts, every attribute of a part among them: kept apart, and
    // only by a text that changes some of it, so that the others are a quarter smaller.
    struct Shape {
        Point3d alignmentPoint;
        double widthFactor = 1.0;
        double obliqueRad = 0.0;
        double thickness = 0.0;
        Vector3d normal = Vector3d::kZAxis;
    };
    // The text's own shape, made on first use with the alignment point at the position.
    Shape& EditShape();
    // Sets a member of the shape when the text is ready for the change; a default value on a
    // text without a shape makes none.
    template <class T>
    Status SetShaped(T Shape::*member, const T& value);
    // The same, unasked (reading a file, transforming).
    template <class T>
    void PutShaped(T Shape::*member, const T& value);
    // Sets the alignment point; at the position, on a text without a shape, it makes none.
    void PutAlignmentPoint(const Point3d& p);
    // Moves the position; without a shape of its own, the alignment point stays where it was.
    void MovePosition(const Point3d& p);
    // Drops a shape that holds only what a text without one answers.
    void DropPlainShape();

    Point3d m_position;
    double m_height = 2.5;
    double m_rotationRad = 0.0;
    std::wstring m_text;
    ObjectId m_styleId;
    // From a file, while the id is unresolved: the name pool's copy (entities of a drawing
    // name the same few styles), null when there is none.
    const std::wstring* m_styleName = nullptr;
    TextHorzMode m_horzMode = TextHorzMode::Left;
    TextVertMode m_vertMode = TextVertMode::Base;
    bool m_mirrorX = false;
    bool m_mirrorY = false;
    std::unique_ptr<Shape> m_shape;  // null: the defaults, the alignment point at the position
};

namespace detail {
// The section after the last {100, marker}: texts repeat "AcDbText" for their closing section.
HOST_API DxfSection LastSection(const DxfRecord& record, std::wstring_view marker);
}  // namespace detail

}  // namespace host
