// Measurements of leader texts and fields.
#include "tarvo/annotation/leader_fields.h"

#include "hostutil/annotation.h"
#include "tarvo/annotation/leader_settings.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/text.h"
#include "host/db/entities/text_metrics.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Measures leader texts and finds the widest text a size field may have to hold, and intersects
// lines for the leader layout. Two measures are in use: GetTextExtentX estimates a width from
// height and width factor, and the templates are chosen with it; MeasureTextWidth reads the
// extents of a temporary text in the current text style, and the leader text measurements rest on
// that. The two need not agree for the same text.
bool IsNumberChar(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || c == L'.';
}

// The widest of the candidates (the first of equal widths; the last when none is wider than 0).
template <class Candidates>
std::wstring Widest(host::ObjectId style, double height, double widthFactor,
                    const Candidates& candidates)
{
    // Needs at least one candidate, since back() is read before the loop.
    std::wstring widest = candidates.back();
    double best = 0.0;
    for (const std::wstring& candidate : candidates) {
        const double width = GetTextExtentX(style, height, widthFactor, candidate);
        if (width > best) {
            best = width;
            widest = candidate;
        }
    }
    return widest;
}

std::array<std::wstring, 10> NumberCandidates(std::wstring_view tail)
{
    // Three equal digits followed by the tail: with tail "A" the list runs "000A", "111A" up to
    // "999A".
    std::array<std::wstring, 10> candidates;
    for (int digit = 0; digit < 10; ++digit)
        candidates[static_cast<std::size_t>(digit)] =
            host::Format(L"%03d", digit * 111) + std::wstring(tail);
    return candidates;
}

}  // namespace

// The style is accepted but not used, so texts of different styles measure alike here.
double GetTextExtentX(host::ObjectId /*textStyle*/, double height, double widthFactor,
                      std::wstring_view text)
{
    return host::textmetrics::ApproxWidth(text, height, widthFactor);
}

std::wstring GetWidestDigit(host::ObjectId textStyle, double height, double widthFactor)
{
    std::wstring widest = L"9";
    double best = 0.0;
    for (wchar_t digit = L'0'; digit <= L'9'; ++digit) {
        const std::wstring text(1, digit);
        const double width = GetTextExtentX(textStyle, height, widthFactor, text);
        // The strict comparison keeps the first of equally wide digits, so "0" wins when all are
        // alike. "9" is left over only when no digit measures wider than zero, as with a height of
        // 0.
        if (width > best) {
            best = width;
            widest = text;
        }
    }
    return widest;
}

// Points count as number characters and are dropped too: "12.5A" gives "A".
std::wstring GetNonDigitChars(std::wstring_view text)
{
    std::wstring rest;
    for (const wchar_t c : text)
        if (!IsNumberChar(c))
            rest.push_back(c);
    return rest;
}

std::wstring GetWidestSizeTemplate(host::ObjectId textStyle, double height, double widthFactor,
                                   const host::Text* text, int fieldIndex)
{
    if (text != nullptr && fieldIndex >= 0) {
        const host::StringList fields = host::Split(text->TextString(), L",");
        // A missing or empty field falls through to the general template at the end, as do a null
        // text and a negative index.
        if (static_cast<std::size_t>(fieldIndex) < fields.size() &&
            !fields[static_cast<std::size_t>(fieldIndex)].empty()) {
            const std::wstring& field = fields[static_cast<std::size_t>(fieldIndex)];
            if (field.find(L'X') != std::wstring::npos)
                return field;
            // Counts only the leading number characters. "50A" has two and gives the widest of
            // "000A" to "999A"; "1000A" has four and is returned unchanged.
            std::size_t digits = 0;
            while (digits < field.size() && IsNumberChar(field[digits]))
                ++digits;
            if (digits >= 4)
                return field;
            return Widest(textStyle, height, widthFactor,
                          NumberCandidates(std::wstring_view(field).substr(digits)));
        }
    }
    return Widest(textStyle, height, widthFactor, NumberCandidates(L"A"));
}

// Intersects the endless lines through a-b and c-d and reports where the point lies: 4 on both
// segments, 1 only on c-d, 2 only on a-b, 3 on neither, 0 for parallel lines. The point is set for
// every result but 0. With a (0, 0), b (10, 0), c (20, -5) and d (20, 5) it is (20, 0) and the
// result 1.
int IntersectSegments2d(const host::Point2d& a, const host::Point2d& b, const host::Point2d& c,
                        const host::Point2d& d, host::Point2d& point)
{
    const double e = c.x - d.x;
    const double f = a.x - b.x;
    const double dy1 = b.y - a.y;
    const double dy2 = d.y - c.y;
    const double g = e * dy1 - dy2 * f;
    // g is the cross product of the two directions, so it grows with the segments' lengths as well
    // as with the angle between them. Below the limit the division is skipped and point keeps its
    // value.
    if (std::fabs(g) < 0.01)
        return 0;
    // Each line is written as x * dy + y * dx = constant, with u and v as the constants; the point
    // follows by Cramer's rule with g as determinant.
    const double u = a.x * dy1 + a.y * f;
    const double v = c.x * dy2 + c.y * e;
    point = host::Point2d((u * e - v * f) / g, (v * dy1 - u * dy2) / g);
    // The margin, in drawing units, keeps a point at a segment's end from being lost to rounding,
    // and gives the flat box of a horizontal or vertical segment some thickness.
    constexpr double margin = 0.01;
    const auto within = [&](const host::Point2d& p, const host::Point2d& q) {
        return point.x >= std::min(p.x, q.x) - margin && point.x <= std::max(p.x, q.x) + margin &&
               point.y >= std::min(p.y, q.y) - margin && point.y <= std::max(p.y, q.y) + margin;
    };
    const bool onAb = within(a, b);
    const bool onCd = within(c, d);
    if (onAb && onCd)
        return 4;
    if (onCd)
        return 1;
    if (onAb)
        return 2;
    return 3;
}

// Works in plan: the z values are ignored and a found point gets z 0. For parallel lines point
// stays untouched, its z included.
int IntersectSegments2d(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                        const host::Point3d& d, host::Point3d& point)
{
    host::Point2d flat(point.x, point.y);
    const int where = IntersectSegments2d(host::Point2d(a.x, a.y), host::Point2d(b.x, b.y),
                                          host::Point2d(c.x, c.y), host::Point2d(d.x, d.y), flat);
    if (where != 0)
        point = host::Point3d(flat.x, flat.y, 0.0);
    return where;
}

double MeasureTextWidth(std::wstring_view text, double rotationRad, double height,
                        double widthFactor)
{
    // The text is only measured and never added to the drawing, so nothing has to be erased
    // afterwards.
    host::Text measured(host::Point3d(0, 0, 0), std::wstring(text), height);
    if (const host::Database* db = host::WorkingDatabase())
        (void)measured.SetTextStyleId(db->CurrentTextStyle());
    (void)measured.SetWidthFactor(widthFactor);
    (void)measured.SetRotationRad(rotationRad);
    const auto box = measured.GeomExtents();
    // This is the extent along the x axis, not along the text: at a quarter turn it gives roughly
    // the text's height. Without extents the width is 0.
    return box ? std::fabs(box->Max().x - box->Min().x) : 0.0;
}

double MeasureLeaderText(int arrowCode, double gap, const std::wstring& text, double height,
                         double characterWidth, double drawingScale, dimdata& description)
{
    description = dimdata{};
    // The arrow size comes from the shared leader settings, not from an argument, so those must be
    // current before measuring.
    description.arrowSize = tarvo::annotation::Leader().arrowSize * drawingScale;
    description.arrow1 = arrowCode;
    description.textGap = gap * drawingScale;
    description.textAbove = 3;
    description.textHeight = height * drawingScale;
    // A character width of 2.4 at height 3 gives 0.8; a height of zero takes 0.8 directly and
    // avoids the division.
    const double widthFactor = height > 0.0 ? characterWidth / height : 0.8;
    description.textWidthFactor = widthFactor;
    description.textJustify = 0;
    description.text = text.c_str();
    // The extra "A" adds one character of room to the returned width; the description keeps the
    // text without it.
    return MeasureTextWidth(text + L"A", 0.0, height * drawingScale, widthFactor);
}

// Gives the width of the widest three-digit number with sizeText's own tail. The scan stops at the
// first character that is no number character: an "X" there returns -1 ("500X300"), and any other
// after more than three number characters returns -2 ("1000A"). width is 0 in both cases.
int GetWidestNumberWidth(int arrowCode, double gap, const std::wstring& sizeText, double height,
                         double characterWidth, double drawingScale, double& width)
{
    width = 0.0;
    std::wstring_view tail;
    for (std::size_t i = 0; i < sizeText.size(); ++i) {
        if (sizeText[i] == L'X')
            return -1;
        if (!IsNumberChar(sizeText[i])) {
            if (i > 3)
                return -2;
            tail = std::wstring_view(sizeText).substr(i);
            break;
        }
    }
    for (const std::wstring& candidate : NumberCandidates(tail)) {
        // A scratch record: only the widths matter here, and each candidate overwrites its own
        // copy.
        dimdata own{};
        width = std::max(width, MeasureLeaderText(arrowCode, gap, candidate, height,
                                                  characterWidth, drawingScale, own));
    }
    return 0;
}
