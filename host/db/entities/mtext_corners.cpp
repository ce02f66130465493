// Corners of a multiline text's box, from its location, attachment, size and direction.
#include "host/db/entities/mtext_corners.h"

#include "host/db/entities/mtext.h"

namespace host {

Result<MTextCorners> BoundingCorners(const MText& text)
{
    if (text.PlainText().empty())
        return Status::NullExtents;
    const double width = text.ActualWidth();
    const double height = text.ActualHeight();
    // The attachment's column puts the location at the left, centre or right of the box, its
    // row at the top, middle or bottom.
    const int index = static_cast<int>(text.Attachment()) - 1;
    const double left = -width * (index % 3) / 2.0;
    const double top = height * (index / 3) / 2.0;
    const Vector3d along = text.Direction();
    const Vector3d up = text.Normal().CrossProduct(along);
    const Point3d origin = text.Location();
    auto at = [&](double x, double y) { return origin + along * x + up * y; };
    MTextCorners corners;
    corners.topLeft = at(left, top);
    corners.topRight = at(left + width, top);
    corners.bottomLeft = at(left, top - height);
    corners.bottomRight = at(left + width, top - height);
    return corners;
}

}  // namespace host
