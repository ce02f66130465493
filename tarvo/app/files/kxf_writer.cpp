// The KXF writer: entities to figure records, and the figure file.
#include "tarvo/app/files/kxf_writer.h"

#include "hostutil/queries_core.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/common/files/kxf_figure_writer.h"
#include "tarvo/common/files/kxf_format.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/ui/dialogs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string_view>
#include <system_error>
#include <utility>

namespace tarvo::kxf {
namespace {

// Turns drawing entities into text records and writes them out as one code-page file.
// KxceComn_WriteKxfFile drives the work: FigureLinesOf passes the opened entities in list order to
// one FigureWriter, and WriteFigureFile joins, encodes and stores the resulting lines. Inside the
// writer, each Add widens the running extents, then writes style records that differ from the last
// ones, then the geometry. Because the writer remembers styles between entities, the meaning of a
// geometry record depends on the style records before it, so records must not be reordered. Finish
// comes last, as the extents are complete only then.
constexpr wchar_t kKxfFilter[] = L"KXF Files (*.kxf)|*.kxf||";

// Half a turn, pi, gives 180; no wrapping into 0 to 360 is done here.
double ToDegrees(double angleRad)
{
    return angleRad * 180.0 / std::numbers::pi;
}

// value in printf's "%.Nf" form (the forms' widths never pad), as narrow text.
std::string_view Fixed(double value, int precision, std::array<char, 64>& buffer)
{
    // to_chars ignores the locale, so the decimal sign is a point whatever the host has set, and
    // it adds no terminating zero, hence the length taken from end. The returned view points into
    // the caller's buffer and is good only while that buffer lives unchanged.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, precision);
    // A value whose fixed form needs more than the 64 characters of the buffer comes out as "0".
    if (error != std::errc())
        return "0";
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

// Appends " " and value in the "%.Nf" form, trimmed by the format's trailing-zero rule: the
// same text as formatting the whole record and trimming it, without the intermediate strings.
void AppendNumber(std::wstring& record, double value, int precision)
{
    std::array<char, 64> buffer;
    std::string_view text = Fixed(value, precision, buffer);
    // Only digits after a decimal point may be trimmed: 12.50 becomes "12.5" and 3.00 becomes "3",
    // but 100 at precision 0 has no point and must keep its zeros.
    if (text.find('.') != std::string_view::npos) {
        while (!text.empty() && text.back() == '0')
            text.remove_suffix(1);
        if (!text.empty() && text.back() == '.')
            text.remove_suffix(1);
    }
    record.push_back(L' ');
    for (char c : text)
        record.push_back(static_cast<wchar_t>(c));
}

// A record of kind followed by the numbers, each with its precision.
std::wstring Record(const wchar_t* kind, std::initializer_list<std::pair<double, int>> numbers)
{
    std::wstring record(kind);
    // A rough guess of ten characters a number, to save regrowth; longer numbers still fit because
    // the string grows.
    record.reserve(8 + numbers.size() * 10);
    for (const auto& [value, precision] : numbers)
        AppendNumber(record, value, precision);
    return record;
}

// Compares the rounded text rather than the values, so the answer is about what a reader of the
// file could tell apart: 10.02 and 10.04 are the same at one decimal and different at two.
bool SameText(double a, double b, int precision)
{
    std::array<char, 64> first, second;
    return Fixed(a, precision, first) == Fixed(b, precision, second);
}

}  // namespace

// The style goes before the geometry it applies to. An entity of a kind AddGeometry does not
// handle still widens the extents and may leave style records.
void FigureWriter::Add(const host::Entity& entity, bool first)
{
    const auto [low, high] = hostutil::ExtentsCorners(entity);
    if (first) {
        m_minX = low.x, m_minY = low.y, m_maxX = high.x, m_maxY = high.y;
    } else {
        m_minX = std::min(m_minX, low.x), m_minY = std::min(m_minY, low.y);
        m_maxX = std::max(m_maxX, high.x), m_maxY = std::max(m_maxY, high.y);
    }
    AddStyle(entity);
    AddGeometry(entity);
}

// Writes a style value only when it differs, ignoring case, from the last one of its kind: layers
// "Wall" and then "WALL" give one "L" record. A kind other than L, C or S uses the weight's flag,
// and the caller must pass the remembered string that belongs to the kind.
void FigureWriter::AddStyleRecord(wchar_t kind, std::wstring value, std::wstring& remembered)
{
    // The remembered values start empty, so the first entity always writes all four.
    bool* written = kind == L'L'   ? &m_hasLayer
                    : kind == L'C' ? &m_hasColor
                    : kind == L'S' ? &m_hasLinetype
                                   : &m_hasWeight;
    // The flag is needed besides the string: an empty first value would equal the empty remembered
    // one and be left out.
    if (*written && host::EqualCaseless(value, remembered))
        return;
    // The record copies value before the next line moves it away.
    m_records.push_back(std::wstring(1, kind) + L" " + value);
    remembered = std::move(value);
    *written = true;
}

void FigureWriter::AddStyle(const host::Entity& entity)
{
    AddStyleRecord(L'L', entity.Layer(), m_layer);
    AddStyleRecord(L'C', std::to_wstring(entity.ColorIndex()), m_color);
    AddStyleRecord(L'S', std::to_wstring(LinetypeCode(entity.Linetype())), m_linetype);
    // A weight of -1 is written as 256; other weights are written as their number.
    const int weight = static_cast<int>(entity.GetLineWeight());
    AddStyleRecord(L'W', std::to_wstring(weight == -1 ? 256 : weight), m_weight);
}

// Writes one record a point: the given code on all but the last, which gets "0" and so ends the
// run. Three points with code "3" give records "3", "3", "0". An empty list writes nothing, and z
// is written as 0 whatever the points hold.
template <class Points>
void FigureWriter::AddRun(const wchar_t* code, const Points& points)
{
    for (std::size_t j = 0; j < points.size(); ++j) {
        // Written as j + 1 rather than size() - 1, which would wrap around for an unsigned zero.
        const bool last = j + 1 == points.size();
        AddRecord(Record(last ? L"0" : code, {{points[j].x, 2}, {points[j].y, 2}, {0.0, 2}}));
    }
}

// Writes a "T" record when the text's height, width, angle or alignment changed, then an "8"
// record with both points and the string. The "T" record is remembered apart from the four entity
// styles, so entities of other kinds in between do not cause it to be repeated.
void FigureWriter::AddText(const host::Text& text)
{
    const std::wstring style = KxceComn_TrimDecimalZeros(host::Format(
        L"T %4.2f %4.2f %4.2f %d 0", text.Height(), text.WidthFactor(),
        ToDegrees(text.RotationRad()), AlignmentCode(text.HorizontalMode(), text.VerticalMode())));
    // A style always starts with "T", so an empty m_textStyle can only mean that none has been
    // written yet.
    if (m_textStyle.empty() || !host::EqualCaseless(style, m_textStyle)) {
        m_records.push_back(style);
        m_textStyle = style;
    }
    const host::Point3d& p = text.Position();
    const host::Point3d& a = text.AlignmentPoint();
    // Only the coordinates are trimmed, never the text.
    std::wstring record =
        Record(L"8", {{p.x, 2}, {p.y, 2}, {p.z, 2}, {a.x, 2}, {a.y, 2}, {a.z, 2}});
    // The string goes last, after the six coordinates, so spaces inside it cannot shift the
    // position of another field.
    record += L' ';
    record += text.TextString();
    m_records.push_back(std::move(record));
}

// Tries the entity kinds in turn and writes the records of the first that matches; other kinds
// write none.
void FigureWriter::AddGeometry(const host::Entity& entity)
{
    const host::TypedObject* any = &entity;
    if (auto* point = host::Cast<host::PointEntity>(any)) {
        const host::Point3d& p = point->Position();
        AddRecord(Record(L"1", {{p.x, 2}, {p.y, 2}, {p.z, 2}}));
    } else if (auto* line = host::Cast<host::Line>(any)) {
        const host::Point3d& s = line->Start();
        const host::Point3d& e = line->End();
        // A line takes two records, "2" for the start and "0" for the end, the same closing code
        // that AddRun uses.
        AddRecord(Record(L"2", {{s.x, 2}, {s.y, 2}, {s.z, 2}}));
        AddRecord(Record(L"0", {{e.x, 2}, {e.y, 2}, {e.z, 2}}));
    } else if (auto* lw = host::Cast<host::Polyline>(any)) {
        std::vector<host::Point2d> points;
        for (int i = 0; i < lw->NumVerts(); ++i)
            if (auto p = lw->Point2dAt(i))
                points.push_back(*p);
        // A closed polyline differs only in its code, "4" instead of "3"; the first point is not
        // repeated at the end.
        AddRun(lw->Closed() ? L"4" : L"3", points);
    } else if (auto* p2 = host::Cast<host::Polyline2d>(any)) {
        std::vector<host::Point3d> points;
        for (const host::Vertex2d& v : p2->Vertices())
            if (v.kind != host::Vertex2dKind::SplineControl)
                points.push_back(v.position);
        AddRun(p2->IsClosed() ? L"4" : L"3", points);
    } else if (auto* p3 = host::Cast<host::Polyline3d>(any)) {
        std::vector<host::Point3d> points;
        for (const host::Vertex3d& v : p3->Vertices())
            if (v.kind != host::Vertex3dKind::Control)
                points.push_back(v.position);
        AddRun(p3->IsClosed() ? L"4" : L"3", points);
    } else if (auto* arc = host::Cast<host::Arc>(any)) {
        const host::Point3d& c = arc->Center();
        const double a1 = ToDegrees(arc->StartAngleRad());
        const double a2 = ToDegrees(arc->EndAngleRad());
        // The angles get the fewest decimals that still tell them apart.
        const int precision = !SameText(a1, a2, 1) ? 1 : !SameText(a1, a2, 2) ? 2 : 3;
        AddRecord(Record(
            L"5",
            {{c.x, 2}, {c.y, 2}, {c.z, 2}, {arc->Radius(), 2}, {a1, precision}, {a2, precision}}));
    } else if (auto* circle = host::Cast<host::Circle>(any)) {
        const host::Point3d& c = circle->Center();
        AddRecord(Record(L"6", {{c.x, 2}, {c.y, 2}, {c.z, 2}, {circle->Radius(), 2}}));
    } else if (auto* ellipse = host::Cast<host::Ellipse>(any)) {
        const host::Point3d& c = ellipse->Center();
        // The ellipse stores its major axis as a vector from the centre: its length is the major
        // radius, and the ratio gives the minor one, so 10 with ratio 0.5 writes 10 and 5.
        const double major = ellipse->MajorAxis().Length();
        const host::Point3d axisEnd = c + ellipse->MajorAxis();
        AddRecord(Record(L"7", {{c.x, 2},
                                {c.y, 2},
                                {c.z, 2},
                                {major, 2},
                                {major * ellipse->RadiusRatio(), 2},
                                {RootComn_Get2PointAngle(axisEnd, c), 1},
                                {KxComn_C4O5I(ToDegrees(ellipse->StartParamRad())), 0},
                                {KxComn_C4O5I(ToDegrees(ellipse->EndParamRad())), 0}}));
    } else if (auto* text = host::Cast<host::Text>(any)) {
        AddText(*text);
    }
}

// Puts the "H" record in front of the collected ones. The records are moved out, so call this
// once, after the last Add.
std::vector<std::wstring> FigureWriter::Finish()
{
    std::vector<std::wstring> lines;
    lines.reserve(m_records.size() + 1);
    lines.push_back(KxceComn_TrimDecimalZeros(
        host::Format(L"H %4.2f %4.2f %4.2f %4.2f", m_minX, m_minY, m_maxX, m_maxY)));
    for (std::wstring& record : m_records)
        lines.push_back(std::move(record));
    return lines;
}

// One writer serves the whole list, so the order of ids decides where style records appear.
std::vector<std::wstring> FigureLinesOf(const host::ObjectIdList& ids)
{
    FigureWriter writer;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i].IsNull())
            continue;
        auto entity = host::OpenForRead<host::Entity>(ids[i]);
        if (!entity)
            continue;
        writer.Add(*entity, i == 0);
    }
    return writer.Finish();
}

bool WriteFigureFile(const std::wstring& path, const std::vector<std::wstring>& lines)
{
    // Most records are ASCII and are copied as they are; only lines with other characters (layer
    // names, texts) go through the code-page encoder, one line at a time.
    std::size_t size = 0;
    // Two more for each line's CR LF. The sum is exact for ASCII; encoded lines can take more
    // bytes than characters, and the string then grows.
    for (const std::wstring& line : lines)
        size += line.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const std::wstring& line : lines) {
        // The lower bound matters where wchar_t is signed, as a negative value would otherwise
        // pass for ASCII.
        const bool ascii =
            std::all_of(line.begin(), line.end(), [](wchar_t c) { return c >= 0 && c < 0x80; });
        if (ascii) {
            for (wchar_t c : line)
                bytes.push_back(static_cast<char>(c));
        } else {
            // A line that cannot be encoded ends the work before the target file is touched.
            auto encoded = host::Encode(line, host::TextEncoding::Cp932);
            if (!encoded) {
                host::Print(host::Format(L"The figure file %s could not be written.", path));
                return false;
            }
            bytes += *encoded;
        }
        bytes += "\r\n";
    }
    // The file is replaced in one step, only after every line has been converted.
    if (host::ReplaceFileAtomically(path, std::string_view(bytes)) != host::Status::Ok) {
        host::Print(host::Format(L"The figure file %s could not be written.", path));
        return false;
    }
    return true;
}

}  // namespace tarvo::kxf

bool KxceComn_WriteKxfFile(const host::ObjectIdList& ids)
{
    // The lines are built before the dialog opens, so a cancel merely discards them.
    const std::vector<std::wstring> lines = tarvo::kxf::FigureLinesOf(ids);
    host::FileDialogSpec spec;
    spec.save = true;
    spec.extension = L"kxf";
    spec.filter = tarvo::kxf::kKxfFilter;
    spec.overwritePrompt = true;
    const auto chosen = host::RunFileDialog(spec);
    if (!chosen)
        return false;
    // An accepted dialog may still bring no name, either as an empty list or an empty first entry;
    // both lead to the temporary file.
    std::wstring path = chosen->empty() ? std::wstring() : chosen->front();
    if (path.empty())
        path = host::PathToText(host::TempFolder() / "Temp.kxf");
    return tarvo::kxf::WriteFigureFile(path, lines);
}
