/*
 * Builds an isometric piece's dimension, ties the two together by handle and writes the number the
 * dimension shows. CreateIsoDimension hands back an object that is not yet in the drawing;
 * LinkDimension and the measuring functions take ids, so they need it added to the drawing first.
 * ShowMeasured does the work for both ApplyMeasuredDecimals functions, which differ in whether the
 * number may come from the piece's own record.
 */
#include "AddIn/KXIsoPipe/dims/iso_dimension.h"

#include "AddIn/KXIsoPipe/settings/iso_dim_settings.h"
#include "AddIn/KXIsoPipe/shared/handle_text.h"
#include "hostutil/annotation.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <cmath>

namespace kxisopipe {

namespace {

constexpr wchar_t kDimensionLinkApp[] = L"KX_ISO_DIMLINK";
constexpr wchar_t kMeasuredApp[] = L"KX_ISO_DIMDEC";
// Extension lines reach this far past the dimension line whatever the drawing's scale.
constexpr double kExtensionBeyond = 50.0;
// Beyond the host's usual fits: the dimension keeps its text and arrows where it puts them.
constexpr int kTextFit = 5;
// The measurement is read with all the decimals a length needs, then cut to the palette's.
constexpr int kMeasuredDecimals = 8;

dimdata IsoDimData(const IsoDimSettings& settings)
{
    dimdata d{};
    d.kind = 0;
    d.arrowSize = settings.dotSize;
    d.arrow1 = settings.arrowType;
    d.arrow2 = settings.arrowType;
    d.forceLineInside = true;
    d.textGap = settings.textGap;
    d.extBeyondLine = kExtensionBeyond;
    d.extOffset = settings.extensionGap;
    d.textAbove = settings.textDirection;
    d.decimals = 0;
    d.textFit = kTextFit;
    d.defaultTextPosition = true;
    d.textHeight = settings.textHeight;
    return d;
}

// The measured number cut to the decimals, written without trailing zeros.
std::wstring WithDecimals(const std::wstring& measured, int decimals)
{
    // The first pass builds the number format, the second rounds with it, and reading the text
    // back as a number drops the zeros. With 1 decimal the format is "%.1lf": 1234.56 becomes
    // 1234.6, while 1200.04 becomes "1200.0" and is written 1200.
    const std::wstring format = host::Format(L"%%.%dlf", decimals);
    const double cut = host::WtoF(host::Format(format, host::WtoF(measured)));
    return host::Format(L"%.15g", cut);
}

// Measures the dimension with eight decimals and shows the number given, or, without one, the
// measurement cut to the decimals; the measured text is returned.
std::wstring ShowMeasured(host::ObjectId dimension, std::optional<std::wstring> kept, int decimals)
{
    auto dim = host::OpenForWrite<host::Dimension>(dimension);
    if (!dim)
        return {};
    (void)dim->SetDimVar(L"DIMDEC", host::Value(static_cast<std::int32_t>(kMeasuredDecimals)));
    (void)dim->SetDimensionText(L"");
    // Read after DIMDEC is raised and the text override cleared, and before the shown text is set,
    // so that neither an earlier text nor fewer decimals shape the number.
    const std::wstring measured = dim->FormattedMeasurement();
    (void)dim->SetDimensionText(WithDecimals(kept.value_or(measured), decimals));
    (void)dim->RecomputeBlock();
    return measured;
}

}  // namespace

int CreateIsoDimension(std::unique_ptr<host::Dimension>& dimension,
                       const std::array<host::Point3d, 3>& points, const IsoDimSettings& settings,
                       bool bare)
{
    dimension.reset();
    const host::Point3d& line = points[2];
    if (bare) {
        host::Database* db = host::WorkingDatabase();
        if (db == nullptr)
            return -1;
        // AngleOf gives the direction from the second point to the dimension-line point, and the
        // dimension runs square to it. With the second point at (0,0) and the line point at (0,10)
        // that is 90 degrees, so the rotation is 180 and the dimension line lies along X.
        auto dim = std::make_unique<host::RotatedDimension>(
            host::AngleOf(points[1], line) + host::kHalfPi, points[0], points[1], line);
        dim->SetDatabaseDefaults(*db);
        (void)dim->SetDimVar(L"DIMTXT", host::Value(settings.textHeight));
        (void)dim->SetElevation(line.z);
        dimension = std::move(dim);
        return 0;
    }
    const dimdata d = IsoDimData(settings);
    host::Entity* made = nullptr;
    const int result = ApiComn_CreateDimension(&made, {points[0], points[1], line}, &d);
    // Takes ownership at once, so that an entity made despite an error, or one that is no
    // dimension, is deleted on the early return.
    std::unique_ptr<host::Entity> owned(made);
    auto* dim = host::Cast<host::Dimension>(owned.get());
    if (result != 0 || dim == nullptr)
        return result != 0 ? result : -1;
    (void)dim->SetDimVar(L"DIMTIX", host::Value(static_cast<std::int16_t>(1)));
    (void)dim->SetElevation(line.z);
    (void)owned.release();
    dimension.reset(dim);
    return 0;
}

void LinkDimension(host::ObjectId piece, host::ObjectId dimension)
{
    (void)hostutil::WriteXDataStrings(dimension, kDimensionLinkApp, {IdHandleText(piece)});
    (void)hostutil::WriteXDataStrings(piece, kDimensionLinkApp, {IdHandleText(dimension)});
}

std::wstring DimMeasuredText(host::ObjectId dimension)
{
    auto dim = host::OpenForRead<host::Dimension>(dimension);
    return dim ? dim->FormattedMeasurement() : std::wstring();
}

void ApplyMeasuredDecimals(host::ObjectId dimension, std::optional<int> decimals)
{
    if (decimals)
        (void)ShowMeasured(dimension, std::nullopt, *decimals);
}

void ApplyMeasuredDecimalsCached(host::ObjectId piece, host::ObjectId dimension,
                                 std::optional<int> decimals)
{
    if (!decimals)
        return;
    host::StringList kept;
    if (hostutil::ReadXDataStrings(piece, kMeasuredApp, kept) == hostutil::XDataRead::Found &&
        !kept.empty()) {
        (void)ShowMeasured(dimension, kept.front(), *decimals);
        return;
    }
    // The number is kept at eight decimals, not as shown, so a later dimension can be written with
    // other decimals from the same measurement. An empty result, as when the dimension does not
    // open, is not kept.
    const std::wstring measured = ShowMeasured(dimension, std::nullopt, *decimals);
    if (!measured.empty())
        (void)hostutil::WriteXDataStrings(piece, kMeasuredApp, {measured});
}

void TransformDimension(host::Dimension& dimension, const host::Matrix3d& matrix)
{
    // The old plane's X axis must be taken before TransformBy changes the normal. Turned 30
    // degrees about Z, a dimension in the XY plane has its old X axis at 30 degrees in the new
    // plane, so a rotation of 0 becomes -30 degrees.
    const host::Vector3d axis =
        matrix * (host::Matrix3d::PlaneToWorld(dimension.Normal()) * host::Vector3d::kXAxis);
    const double before = dimension.HorizontalRotationRad();
    (void)dimension.TransformBy(matrix);
    const host::Vector3d inPlane = host::Matrix3d::WorldToPlane(dimension.Normal()) * axis;
    (void)dimension.SetHorizontalRotationRad(before - std::atan2(inPlane.y, inPlane.x));
}

}  // namespace kxisopipe
