// Text layout for the canvas's text calls.
#include "host/ui/detail/text_layout.h"

#include "host/ui/font_metrics.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace host::detail {

namespace {

// Ideographs, kana and full-width forms: a line may break on either side of them.
bool IsWide(wchar_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Japanese line-breaking rule: these never start a line.
bool MayNotStartLine(wchar_t c)
{
    static constexpr std::wstring_view kNoStart =
        L"、。，．・：；？！ー）」』】〕〉》〙〗ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;?!)"
        L"]}";
    return kNoStart.find(c) != std::wstring_view::npos;
}

// Text with its "&" marks taken out; the marked character's index, or -1.
struct PlainLine {
    std::wstring text;
    int underlineIndex = -1;
};

// With keepAmpersands set the text passes through unchanged. Otherwise "&File" gives "File" with
// index 0, and "A&&B" gives "A&B" with no mark. When several characters are marked the last one
// wins: "&A&B" gives "AB" with index 1. The index counts in the stripped text, not in the input.
PlainLine StripPrefixes(std::wstring_view text, bool keepAmpersands)
{
    PlainLine line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!keepAmpersands && text[i] == L'&' && i + 1 < text.size()) {
            ++i;
            // The stripped text has not yet received this character, so its current length is the
            // index the character is about to get.
            if (text[i] != L'&')
                line.underlineIndex = static_cast<int>(line.text.size());
        } else if (!keepAmpersands && text[i] == L'&') {
            continue;  // a trailing "&" marks nothing
        }
        line.text += text[i];
    }
    return line;
}

// Sums the half-open range [first, last); equal bounds give 0. The caller keeps last within the
// vector's size.
int SumAdvances(const std::vector<int>& advances, std::size_t first, std::size_t last)
{
    return std::accumulate(advances.begin() + static_cast<std::ptrdiff_t>(first),
                           advances.begin() + static_cast<std::ptrdiff_t>(last), 0);
}

// Greedy breaking of one paragraph into lines no wider than maxWidth where a break is allowed:
// after spaces (which are dropped at the break) and beside wide characters. A word wider than the
// box stays whole and overflows.
std::vector<PlainLine> BreakParagraph(const PlainLine& paragraph, const std::vector<int>& advances,
                                      int maxWidth)
{
    std::vector<PlainLine> lines;
    const std::wstring& t = paragraph.text;
    // A position i means a break between characters i - 1 and i. The i == 0 test also guards the
    // t[i - 1] reads below. Closing punctuation is refused even after a space or a wide character,
    // so it stays with what precedes it.
    auto canBreakBefore = [&](std::size_t i) {
        if (i == 0 || i >= t.size() || MayNotStartLine(t[i]))
            return false;
        return t[i - 1] == L' ' || IsWide(t[i]) || IsWide(t[i - 1]);
    };
    std::size_t start = 0;
    while (start < t.size()) {
        std::size_t end = start;
        // 0 can stand for "none" because a recorded break is greater than start, so it is at least
        // 1.
        std::size_t lastBreak = 0;  // 0: none found yet
        int width = 0;
        while (end < t.size()) {
            // The break is noted before the width test, so a character that overflows can itself
            // start the next line. With 10 px characters and maxWidth 30, "ab cd" reaches 40 at
            // "c"; the break before "c" was just recorded, and the lines become "ab" and "cd".
            if (end > start && canBreakBefore(end))
                lastBreak = end;
            width += advances[end];
            // Spaces may hang past the edge; they are dropped at the break.
            if (width > maxWidth && t[end] != L' ' && end > start && lastBreak > start)
                break;
            ++end;
        }
        // Leaving the inner loop early requires lastBreak > start, and otherwise end has reached
        // the end of the text. Either way cut lies beyond start, which is what makes the outer
        // loop finish.
        std::size_t cut = end < t.size() ? lastBreak : end;
        std::size_t visibleEnd = cut;
        // Only the visible part is trimmed. The next line starts at cut, after the dropped spaces,
        // so they do not reappear as an indent. A stretch of nothing but spaces becomes an empty
        // line.
        while (visibleEnd > start && t[visibleEnd - 1] == L' ')
            --visibleEnd;
        PlainLine line;
        line.text = t.substr(start, visibleEnd - start);
        // The mark goes to the one line that shows its character, rebased to that line: index 4 in
        // a line starting at 3 becomes 1. Other lines keep -1.
        if (paragraph.underlineIndex >= static_cast<int>(start) &&
            paragraph.underlineIndex < static_cast<int>(visibleEnd))
            line.underlineIndex = paragraph.underlineIndex - static_cast<int>(start);
        lines.push_back(std::move(line));
        start = cut;
    }
    if (lines.empty())
        lines.push_back({});  // an empty paragraph is still a line
    return lines;
}

// Cuts characters off the end until the text and "..." fit.
void AddEndEllipsis(const Font& font, PlainLine& line, int maxWidth)
{
    static constexpr std::wstring_view kEllipsis = L"...";
    std::vector<int> advances = MeasureCharAdvances(font, line.text);
    // Text that fits is left alone, so the dots' width is taken into account only once something
    // must be cut.
    if (SumAdvances(advances, 0, advances.size()) <= maxWidth)
        return;
    const int ellipsisWidth = MeasureTextWidth(font, kEllipsis);
    std::size_t keep = line.text.size();
    // With 10 px characters, 30 px dots and maxWidth 50, "abcdef" is cut to keep = 2, since 20 +
    // 30 just fits, and becomes "ab...". If even the dots are too wide, keep reaches 0 and the
    // dots stand alone.
    while (keep > 0 && SumAdvances(advances, 0, keep) + ellipsisWidth > maxWidth)
        --keep;
    line.text = line.text.substr(0, keep) + std::wstring(kEllipsis);
    // A mark on a character that was cut would otherwise underline one of the dots.
    if (line.underlineIndex >= static_cast<int>(keep))
        line.underlineIndex = -1;
}

}  // namespace

TextLayout LayoutTextAt(const Font& font, PointPx at, unsigned align, std::wstring_view text)
{
    const FontMetricsPx metrics = MeasureFont(font);
    const int width = MeasureTextWidth(font, text);
    int left = at.x;
    // The whole mask is compared, so flags holding only part of the centre value do not count as
    // centred. Centre is tested before right and wins when both tests would hold; baseline and
    // bottom below follow the same pattern.
    if ((align & text_align::kCenter) == text_align::kCenter)
        left = at.x - width / 2;
    else if (align & text_align::kRight)
        left = at.x - width;
    // By default at.y is the top of the text. With ascent 12, descent 4 and at.y 100, the baseline
    // is 112 for top, 100 for baseline and 96 for bottom alignment.
    int baseline = at.y + metrics.ascentPx;
    if ((align & text_align::kBaseline) == text_align::kBaseline)
        baseline = at.y;
    else if (align & text_align::kBottom)
        baseline = at.y - metrics.descentPx;

    TextLayout layout;
    // The text is taken literally here: "&" is not interpreted and line breaks do not split it,
    // hence one run with no underline.
    layout.runs.push_back(
        TextRun{std::wstring(text),
                {left, baseline},
                {left, baseline - metrics.ascentPx, left + width, baseline + metrics.descentPx},
                -1});
    layout.widthPx = width;
    layout.heightPx = metrics.heightPx;
    layout.returnedPx = metrics.heightPx;
    return layout;
}

TextLayout LayoutTextIn(const Font& font, const RectPx& rect, std::wstring_view text,
                        unsigned flags)
{
    using namespace text_flag;
    // Empty text yields no runs and zero sizes. Text holding just a line break is different: it
    // makes two empty lines and has their height.
    TextLayout layout;
    if (text.empty())
        return layout;
    const FontMetricsPx metrics = MeasureFont(font);
    const bool singleLine = (flags & kSingleLine) != 0;
    const bool keepAmpersands = (flags & kNoPrefix) != 0;

    // Paragraphs: a single line shows line breaks as nothing; otherwise CR LF, CR and LF break.
    std::vector<std::wstring> paragraphs(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\r' || c == L'\n') {
            if (!singleLine) {
                // CR LF counts as one break, so "a\r\nb" makes two paragraphs, not three. On a
                // single line the same text becomes "ab".
                if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
                    ++i;
                paragraphs.emplace_back();
            }
            continue;
        }
        paragraphs.back() += c;
    }

    std::vector<PlainLine> lines;
    for (const std::wstring& paragraph : paragraphs) {
        // Marks come out before anything is measured, so the advances line up index for index with
        // the text that is broken and drawn. Each paragraph can carry its own mark.
        PlainLine plain = StripPrefixes(paragraph, keepAmpersands);
        if ((flags & kWordBreak) && !singleLine) {
            const std::vector<int> advances = MeasureCharAdvances(font, plain.text);
            for (PlainLine& line : BreakParagraph(plain, advances, rect.Width()))
                lines.push_back(std::move(line));
        } else {
            lines.push_back(std::move(plain));
        }
    }
    // The ellipsis is applied to each line separately, after breaking, so words too wide for the
    // box are shortened too. The clamp keeps an inverted rect from passing a negative width.
    if (flags & kEndEllipsis)
        for (PlainLine& line : lines)
            AddEndEllipsis(font, line, std::max(rect.Width(), 0));

    const int lineHeight = metrics.heightPx;
    layout.heightPx = lineHeight * static_cast<int>(lines.size());
    int top = rect.top;
    // Vertical placement applies to single-line text only, and centring wins over bottom. For a
    // rect from 10 to 50 and a 16 px line, centring gives top 22 and bottom gives 34.
    if (singleLine && (flags & kVCenter))
        top = rect.top + (rect.Height() - lineHeight) / 2;
    else if (singleLine && (flags & kBottom))
        top = rect.bottom - lineHeight;
    // For centred or bottom text the result runs from the rect's top to the line's bottom: 22 + 16
    // - 10 = 28 in the centred case above. Otherwise it is the height of all lines.
    layout.returnedPx = singleLine && (flags & (kVCenter | kBottom)) ? top + lineHeight - rect.top
                                                                     : layout.heightPx;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The width is measured after any ellipsis was added and before the text is moved into its
        // run below. Lines wider than the rect are not cut here; centred ones stick out on both
        // sides.
        const int width = MeasureTextWidth(font, lines[i].text);
        layout.widthPx = std::max(layout.widthPx, width);
        int left = rect.left;
        if (flags & kCenter)
            left = rect.left + (rect.Width() - width) / 2;
        else if (flags & kRight)
            left = rect.right - width;
        const int lineTop = top + lineHeight * static_cast<int>(i);
        layout.runs.push_back(TextRun{std::move(lines[i].text),
                                      {left, lineTop + metrics.ascentPx},
                                      {left, lineTop, left + width, lineTop + lineHeight},
                                      lines[i].underlineIndex});
    }
    return layout;
}

}  // namespace host::detail
