/*
 * Draws a wire-count mark into a database of its own and writes that as DXF. The computed extent
 * gives the left edge from which the strokes start, so that the mark is centred on the origin.
 * Each later part builds on the earlier ones: the earth strokes continue from the last stroke's
 * end, the text stands above the strokes, and the frame is measured around everything drawn. Any
 * step that fails ends the drawing, and no file is written.
 */
#include "AddIn/KXPlotImage/legend/wire_pattern_drawing.h"

#include "AddIn/KXPlotImage/legend/wire_pattern.h"
#include "AddIn/KXPlotImage/util/pickup_utilities.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/drawing_extents.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/db/text_style_record.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kxplot {

namespace {

constexpr double kWirePatternScale = 100.0;  // paper units to drawing units
// Least size of the frame in drawing units; a larger mark gets a larger frame.
constexpr double kWirePatternFrameWidth = 1080.0;
constexpr double kWirePatternFrameHeight = 720.0;

double WirePatternRadians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Finds the layer by its name ignoring case, or adds it with the host's defaults.
bool EnsurePatternLayer(host::Database& db, const wchar_t* name)
{
    auto table = db.OpenForWrite<host::LayerTable>(db.LayerTableId());
    if (!table)
        return false;
    if (table->Has(name))
        return true;
    return static_cast<bool>(table->Add(std::make_unique<host::LayerRecord>(name)));
}

// The layer is made first so that the entity is put on one that exists. Ownership passes to model
// space on success; after an earlier failure the entity is destroyed here.
bool AddPatternEntity(host::Database& db, std::unique_ptr<host::Entity> entity, const wchar_t* layer)
{
    if (!EnsurePatternLayer(db, layer) || entity->SetLayer(layer) != host::Status::Ok)
        return false;
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    return space && static_cast<bool>(space->AppendEntity(std::move(entity)));
}

bool AddPatternLine(host::Database& db, const host::Point3d& from, const host::Point3d& to,
                    const wchar_t* layer)
{
    return AddPatternEntity(db, std::make_unique<host::Line>(from, to), layer);
}

// Strokes of the mark; answers the end point of the last one through lastEnd.
bool DrawWireStrokes(host::Database& db, const WirePatternSettings& s, const host::Point3d& start,
                     host::Point3d& lastEnd)
{
    // With the defaults a stroke is 300 long at 60 degrees: it rises 259.8 from y -129.9 to 129.9
    // and reaches 150 to the right.
    const double angle = WirePatternRadians(s.strokeAngleDeg);
    const double length = s.strokeLength * kWirePatternScale;
    const double spacing = s.strokeSpacing * kWirePatternScale;
    const double dx = std::cos(angle) * length;
    const double dy = std::sin(angle) * length;
    // Strokes leaning left are moved right by their own reach when earth strokes follow, so that
    // the first one's upper end stands at the start x.
    const double shift = (s.earthCount > 0 && std::cos(angle) < 0.0) ? std::abs(dx) : 0.0;
    // Without any stroke the start itself is the point the earth strokes are measured from.
    lastEnd = start;
    for (int i = 0; i < s.strokeCount; ++i) {
        const host::Point3d from(start.x + i * spacing + shift, -dy / 2.0, 0.0);
        const host::Point3d to(from.x + dx, from.y + dy, 0.0);
        if (!AddPatternLine(db, from, to, L"1"))
            return false;
        lastEnd = to;
    }
    return true;
}

bool DrawEarthStrokes(host::Database& db, const WirePatternSettings& s, const host::Point3d& after)
{
    const double angle = WirePatternRadians(s.earthAngleDeg);
    const double length = s.earthLength * kWirePatternScale;
    const double dx = std::cos(angle) * length;
    const double dy = std::sin(angle) * length;
    for (int k = 0; k < s.earthCount; ++k) {
        // The upper end is placed first and the lower one derived from it. At 120 degrees dx is
        // -150, so the lower end lies 150 to the right and the earth strokes lean against the wire
        // strokes.
        const double endX =
            after.x + (s.earthOffset + k * s.earthSpacing) * kWirePatternScale;
        const host::Point3d from(endX - dx, -dy / 2.0, 0.0);
        const host::Point3d to(endX, from.y + dy, 0.0);
        if (!AddPatternLine(db, from, to, L"1"))
            return false;
    }
    return true;
}

bool DrawPatternText(host::Database& db, const WirePatternSettings& s)
{
    if (s.text.empty())
        return true;
    // Half the stroke height plus the offset: the defaults give a base line at 100 + 129.9 =
    // 229.9.
    const double strokeRise =
        std::abs(std::sin(WirePatternRadians(s.strokeAngleDeg)) * s.strokeLength * kWirePatternScale);
    const host::Point3d base(0.0, s.textOffset * kWirePatternScale + strokeRise / 2.0, 0.0);
    // Centred text is positioned by its alignment point, so that point is set along with the two
    // modes.
    auto text = std::make_unique<host::Text>(base, s.text, s.textHeight * kWirePatternScale);
    (void)text->SetHorizontalMode(host::TextHorzMode::Center);
    (void)text->SetVerticalMode(host::TextVertMode::Base);
    (void)text->SetAlignmentPoint(base);
    (void)text->SetTextStyleId(db.CurrentTextStyle());
    (void)text->SetLineWeight(host::LineWeight::ByLayer);
    // More bytes than characters means double-byte text such as Japanese, which an SHX style shows
    // only with a big font. This changes the database's current text style itself, not just this
    // text.
    if (AnsiByteLength(s.text) > s.text.size()) {
        auto style = host::OpenForWrite<host::TextStyleRecord>(db.CurrentTextStyle());
        if (!style || style->SetBigFontFileName(L"bigfont.shx") != host::Status::Ok)
            return false;
    }
    return AddPatternEntity(db, std::move(text), L"1");
}

// Must run last, because the frame is taken from the extents of what is already in model space.
bool DrawPatternFrame(host::Database& db)
{
    const auto extents = host::ModelSpaceExtents(db);
    if (!extents)
        return false;
    // Stays a single point at the origin when nothing has been drawn, which gives a frame of
    // exactly the least size.
    host::Point3d low(0, 0, 0), high(0, 0, 0);
    if (extents->IsValid()) {
        low = extents->Min();
        high = extents->Max();
    }
    // Each side grows by half of what is missing, never inwards. A mark 700 wide grows by 190 on
    // both sides to reach 1080; one 1200 wide grows by 0.
    const double growX = std::max(0.0, (kWirePatternFrameWidth - (high.x - low.x)) / 2.0);
    const double growY = std::max(0.0, (kWirePatternFrameHeight - (high.y - low.y)) / 2.0);
    const host::Point3d a(low.x - growX, low.y - growY, 0.0), c(high.x + growX, high.y + growY, 0.0);
    const host::Point3d b(c.x, a.y, 0.0), d(a.x, c.y, 0.0);
    return AddPatternLine(db, a, b, L"15") && AddPatternLine(db, b, c, L"15") &&
           AddPatternLine(db, c, d, L"15") && AddPatternLine(db, d, a, L"15");
}

// The side database is the working one while the mark is drawn; the former one comes back.
class WorkingDatabaseSwap {
public:
    // The former database is remembered before the body replaces it.
    explicit WorkingDatabaseSwap(host::Database& db) : m_former(host::WorkingDatabase())
    {
        host::SetWorkingDatabase(&db);
    }
    ~WorkingDatabaseSwap() { host::SetWorkingDatabase(m_former); }
    // A copy would set the former database back a second time, possibly while another one is in
    // use.
    WorkingDatabaseSwap(const WorkingDatabaseSwap&) = delete;
    WorkingDatabaseSwap& operator=(const WorkingDatabaseSwap&) = delete;

private:
    host::Database* m_former;
};

}  // namespace

WirePatternSize WirePatternExtent(const WirePatternSettings& s)
{
    const double strokeAngle = WirePatternRadians(s.strokeAngleDeg);
    const double earthAngle = WirePatternRadians(s.earthAngleDeg);
    const double strokeDx = std::cos(strokeAngle) * s.strokeLength;
    const double earthDx = std::cos(earthAngle) * s.earthLength;
    double width = (s.strokeCount - 1) * s.strokeSpacing;
    if (strokeDx >= 0.0 || s.earthCount == 0)
        width += strokeDx;
    double height = std::abs(std::sin(strokeAngle) * s.strokeLength);
    if (s.earthCount > 0) {
        width += s.earthOffset + (s.earthCount - 1) * s.earthSpacing;
        if (earthDx <= 0.0)
            width += std::abs(earthDx);
        height = std::max(height, std::abs(std::sin(earthAngle) * s.earthLength));
    }
    // Text counts towards the height only; its width does not widen the mark.
    if (!s.text.empty())
        height += s.textOffset + s.textHeight;
    return {width * kWirePatternScale, height * kWirePatternScale};
}

// A failure leaves the parts drawn so far in the database, so the caller has to discard it.
bool DrawWirePattern(host::Database& db, const WirePatternSettings& settings)
{
    const WirePatternSize size = WirePatternExtent(settings);
    // For "2-3E" the start is at x -350: the strokes' upper ends fall on -200 and -100, those of
    // the earth strokes on 0, 100 and 200, and the last lower end on 350.
    const host::Point3d start(-size.width / 2.0, -size.height / 2.0, 0.0);
    host::Point3d lastEnd;
    if (!DrawWireStrokes(db, settings, start, lastEnd))
        return false;
    if (settings.earthCount > 0 && !DrawEarthStrokes(db, settings, lastEnd))
        return false;
    return DrawPatternText(db, settings) && DrawPatternFrame(db);
}

bool WriteWirePatternFile(const WirePatternSettings& settings, const std::wstring& fileName)
{
    // Declared outside the block below, so that it outlives the swap and can still be written
    // afterwards.
    host::Database side = host::Database::CreateDefault();
    {
        // Leaving the block, also by the early return, restores the former working database before
        // any writing starts.
        WorkingDatabaseSwap working(side);
        if (!DrawWirePattern(side, settings))
            return false;
    }
    host::dxf::WriteOptions options;
    // AC1015 is the DXF format of AutoCAD 2000; 16 digits keep the coordinates close to full
    // double precision.
    options.version = L"AC1015";
    options.significantDigits = 16;
    return static_cast<bool>(host::dxf::Write(side, host::PathArg(fileName).Resolve(), options));
}

}  // namespace kxplot
