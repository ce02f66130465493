// Recording, playback and the text file of Metafile.
#include "host/ui/metafile.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/ui/device_context.h"

#include <utility>

namespace host {
namespace {

// Keeps a picture as a vector of records in the order the drawing calls came. Play walks that
// vector against a device context and Save writes one line for each record. Load feeds the lines
// back through the same recording methods, so a loaded picture is built just like a recorded one.
// Save and Load have to agree on keywords, field order and field counts, and a new record kind
// needs a branch in Play, Save and Load.
constexpr std::wstring_view kSignature = L"KXMETAFILE 1";

// Texts keep their line breaks and backslashes through one line of the file.
std::wstring EscapeText(std::wstring_view text)
{
    std::wstring out;
    for (wchar_t c : text) {
        // The backslash is doubled so that a backslash followed by the letter n in the text does
        // not come back as a line break.
        if (c == L'\\')
            out += L"\\\\";
        else if (c == L'\n')
            out += L"\\n";
        else if (c == L'\r')
            out += L"\\r";
        else
            out += c;
    }
    return out;
}

std::wstring UnescapeText(std::wstring_view text)
{
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end has no partner and is kept as it is.
        if (text[i] == L'\\' && i + 1 < text.size()) {
            // Stepping over the second character keeps pairs apart: two backslashes and an n give
            // one backslash, then a plain n.
            const wchar_t next = text[++i];
            // Other characters stand for themselves, which also turns a doubled backslash into
            // one.
            out += next == L'n' ? L'\n' : next == L'r' ? L'\r' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Puts a blank before each value, so the result can follow a keyword directly: {1, -2} gives " 1
// -2". The long long elements take int, colour byte and unsigned flag values alike without
// narrowing.
std::wstring Numbers(std::initializer_list<long long> values)
{
    std::wstring out;
    for (long long v : values)
        out += L' ' + std::to_wstring(v);
    return out;
}

// Whole-number fields of a line after its keyword; false when one is missing or not a number.
bool ParseInts(const StringList& fields, std::size_t first, std::size_t count,
               std::vector<int>& out)
{
    // Field 0 is the keyword, so callers pass first = 1, and four numbers need at least five
    // fields. Extra fields are accepted; a text line relies on that, as its words follow the
    // numbers.
    if (fields.size() < first + count)
        return false;
    // Load reuses one vector for all lines, so the numbers of the previous line must go first.
    out.clear();
    for (std::size_t i = first; i < first + count; ++i) {
        auto value = ParseIntStrict(fields[i]);
        if (!value)
            return false;
        out.push_back(*value);
    }
    return true;
}

}  // namespace

Metafile::Metafile(const RectPx& frameHundredthsMm, std::wstring description)
    : m_frame(frameHundredthsMm), m_description(std::move(description))
{
}

void Metafile::SelectPen(const Pen& pen)
{
    MetafileRecord record;
    record.kind = MetafileRecord::Kind::Pen;
    record.pen = pen;
    m_records.push_back(std::move(record));
}

void Metafile::MoveTo(PointPx to)
{
    // Aggregate initialisation follows the member order of MetafileRecord (kind, points, box);
    // reordering the members breaks this and the calls like it below.
    m_records.push_back({MetafileRecord::Kind::Move, {to}});
}

void Metafile::LineTo(PointPx to)
{
    m_records.push_back({MetafileRecord::Kind::Line, {to}});
}

void Metafile::Arc(const RectPx& box, PointPx start, PointPx end)
{
    // The start point is stored at index 0 and the end point at index 1, as Play and Save read
    // them.
    m_records.push_back({MetafileRecord::Kind::Arc, {start, end}, box});
}

void Metafile::DrawText(const RectPx& rect, std::wstring_view text, unsigned flags)
{
    MetafileRecord record;
    record.kind = MetafileRecord::Kind::Text;
    record.box = rect;
    // The record needs its own copy, because the view's characters belong to the caller.
    record.text = std::wstring(text);
    record.flags = flags;
    m_records.push_back(std::move(record));
}

void Metafile::Play(DeviceContext& dc) const
{
    // Copied before the loop, since pen records replace the current pen during playback.
    const Pen previousPen = dc.CurrentPen();
    for (const auto& record : m_records) {
        switch (record.kind) {
            case MetafileRecord::Kind::Pen:
                dc.SelectPen(record.pen);
                break;
            case MetafileRecord::Kind::Move:
                // Indexing without a size check rests on the recording methods, which give Move
                // and Line one point and Arc two. Records() hands out only a const view, so
                // callers cannot change that.
                dc.MoveTo(record.points[0]);
                break;
            case MetafileRecord::Kind::Line:
                dc.LineTo(record.points[0]);
                break;
            case MetafileRecord::Kind::Arc:
                dc.Arc(record.box, record.points[0], record.points[1]);
                break;
            case MetafileRecord::Kind::Text:
                dc.DrawText(record.box, record.text, record.flags);
                break;
        }
    }
    dc.SelectPen(previousPen);
}

Status Metafile::Save(const std::wstring& path) const
{
    std::wstring text(kSignature);
    text += L"\nframe" + Numbers({m_frame.left, m_frame.top, m_frame.right, m_frame.bottom});
    // The description line ends its own line here, and each record then does the same, so the file
    // closes with a line break.
    text += L"\ndescription " + EscapeText(m_description) + L"\n";
    for (const auto& r : m_records) {
        switch (r.kind) {
            case MetafileRecord::Kind::Pen:
                text += L"pen" + Numbers({r.pen.style, r.pen.widthPx, r.pen.color.r, r.pen.color.g,
                                          r.pen.color.b});
                break;
            case MetafileRecord::Kind::Move:
                text += L"move" + Numbers({r.points[0].x, r.points[0].y});
                break;
            case MetafileRecord::Kind::Line:
                text += L"line" + Numbers({r.points[0].x, r.points[0].y});
                break;
            case MetafileRecord::Kind::Arc:
                text +=
                    L"arc" + Numbers({r.box.left, r.box.top, r.box.right, r.box.bottom,
                                      r.points[0].x, r.points[0].y, r.points[1].x, r.points[1].y});
                break;
            case MetafileRecord::Kind::Text:
                // The text comes last because it may hold blanks itself. Its separating blank is
                // written even when the text is empty.
                text += L"text" +
                        Numbers({r.box.left, r.box.top, r.box.right, r.box.bottom, r.flags}) +
                        L" " + EscapeText(r.text);
                break;
        }
        text += L"\n";
    }
    return WriteTextFile(path, text, TextEncoding::Utf8);
}

Result<Metafile> Metafile::Load(const std::wstring& path)
{
    auto file = ReadTextFile(path);
    if (!file)
        return file.error();
    const StringList lines = Split(file->text, L"\n");
    const std::wstring name = path;
    auto fail = [&](std::size_t line, const std::wstring& what) {
        return Error{Status::ReadFailed, name + L":" + std::to_wstring(line + 1) + L": " + what};
    };
    if (lines.empty() || TrimRight(lines[0]) != kSignature)
        return fail(0, L"not a metafile");

    // The frame stays zero and the description empty when the file has no such lines; if one is
    // repeated, the last one wins.
    Metafile out;
    std::vector<int> v;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Only carriage returns are trimmed, as blanks at the end of a text or description are
        // part of it.
        const std::wstring line = TrimRight(lines[i], L"\r");
        if (line.empty())
            continue;
        const std::size_t blank = line.find(L' ');
        // Without a blank, find gives npos and substr takes the whole line as the keyword.
        const std::wstring keyword = line.substr(0, blank);
        const std::wstring rest = blank == std::wstring::npos ? L"" : line.substr(blank + 1);
        const StringList fields = Split(line, L" ", false);
        if (keyword == L"description") {
            out.m_description = UnescapeText(rest);
        } else if (keyword == L"frame") {
            if (!ParseInts(fields, 1, 4, v))
                return fail(i, L"frame: four numbers expected");
            out.m_frame = {v[0], v[1], v[2], v[3]};
        } else if (keyword == L"pen") {
            if (!ParseInts(fields, 1, 5, v))
                return fail(i, L"pen: five numbers expected");
            out.SelectPen({v[0],
                           v[1],
                           {static_cast<std::uint8_t>(v[2]), static_cast<std::uint8_t>(v[3]),
                            static_cast<std::uint8_t>(v[4])}});
        } else if (keyword == L"move" || keyword == L"line") {
            if (!ParseInts(fields, 1, 2, v))
                return fail(i, keyword + L": two numbers expected");
            keyword == L"move" ? out.MoveTo({v[0], v[1]}) : out.LineTo({v[0], v[1]});
        } else if (keyword == L"arc") {
            if (!ParseInts(fields, 1, 8, v))
                return fail(i, L"arc: eight numbers expected");
            out.Arc({v[0], v[1], v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]});
        } else if (keyword == L"text") {
            if (!ParseInts(fields, 1, 5, v))
                return fail(i, L"text: five numbers expected");
            // The text is everything after the fifth number and its blank.
            std::size_t at = 0;
            // Finds the sixth blank in the raw line, so that runs of blanks inside the text
            // survive. In "text 0 0 50 20 37 Hi" the blanks are at 4, 6, 8, 11, 14 and 17, and the
            // text starts at 18.
            for (int n = 0; n < 6 && at != std::wstring::npos; ++n)
                at = line.find(L' ', at + (n == 0 ? 0 : 1));
            const std::wstring body = at == std::wstring::npos ? L"" : line.substr(at + 1);
            out.DrawText({v[0], v[1], v[2], v[3]}, UnescapeText(body), static_cast<unsigned>(v[4]));
        } else {
            // An unknown keyword fails the whole load instead of dropping part of the picture.
            return fail(i, L"unknown record \"" + keyword + L"\"");
        }
    }
    return out;
}

}  // namespace host
