/*
 * Turns the loose texts of a drawing into one wire-spec name for each legend sample.
 * ReadLegendTexts derives the search distances, indexes the text table by drawing and height, and
 * hands each sample to ReadOneLegend. That step gathers the texts on the sample's line and just
 * below it, orders them from left to right, joins them and passes the result through
 * NormalizeLegendText. Samples and texts both live in the shared legend state and must be filled
 * beforehand; the line ends of the samples are only read, so the order in which samples are
 * handled does not matter.
 */
#include "AddIn/KXPlotImage/legend/legend_texts.h"

#include "AddIn/KXPlotImage/legend/legend_state.h"

#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace kxplot {

namespace legend_texts_local {

// Half-width kana lie above 0x7F too, so they count as Japanese even after ToHalfWidth.
bool HasWideCharacter(std::wstring_view text)
{
    return std::any_of(text.begin(), text.end(), [](wchar_t c) { return c > 0x7F; });
}

// Empty words are passed over because find would report them in every text, and one empty table
// field would then exclude everything.
bool ContainsAnyWord(const std::wstring& text, const host::StringList& words)
{
    return std::any_of(words.begin(), words.end(), [&](const std::wstring& word) {
        return !word.empty() && text.find(word) != std::wstring::npos;
    });
}

// Drops every "(...)" whose inside holds a character above 0x7F; a "(" without a later ")" or
// with ")" right behind it stays.
std::wstring DropJapaneseGroups(const std::wstring& text)
{
    // The group ends at the first ")" after the "(". "A(盤)B(19)" gives "AB(19)": the first group
    // is jumped over by setting i to its ")", the second has no wide character and is copied.
    std::wstring result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'(') {
            const std::size_t close = text.find(L')', i + 1);
            if (close != std::wstring::npos && close > i + 1 &&
                HasWideCharacter(std::wstring_view(text).substr(i + 1, close - i - 1))) {
                i = close;
                continue;
            }
        }
        result.push_back(text[i]);
    }
    return result;
}

// The first remark word decides: at the front the name is empty, elsewhere the text ends
// before it (or before the "(" right before it).
std::wstring CutAtRemark(const std::wstring& text)
{
    // The words are tried in list order, so the order of the list decides, not which word stands
    // first in the text.
    for (const wchar_t* word : {L"保護", L"屋外", L"レースウェイ", L"ﾚ-ｽｳｪｲ", L"GL"}) {
        const std::size_t at = text.find(word);
        if (at == std::wstring::npos)
            continue;
        if (at == 0)
            return {};
        const std::size_t cut = text[at - 1] == L'(' ? at - 1 : at;
        return text.substr(0, cut);
    }
    return text;
}

// One gathered text with the left edge it is sorted by.
struct SortedText {
    double minX = 0.0;
    std::wstring text;
};

// The sort is stable, so texts with the same left edge keep their table order and the joined name
// does not vary between runs.
void SortByLeft(std::vector<SortedText>& texts)
{
    std::stable_sort(texts.begin(), texts.end(),
                     [](const SortedText& a, const SortedText& b) { return a.minX < b.minX; });
}

// The texts joined in order; with `words`, leaving out each text that holds one of them.
std::wstring JoinTexts(const std::vector<SortedText>& texts, const host::StringList* words,
                       bool halfWidth)
{
    // The words are looked for in the text as drawn, before it is made half-width, so a table word
    // has to use the same character width as the drawing.
    std::wstring joined;
    for (const SortedText& t : texts) {
        if (words != nullptr && ContainsAnyWord(t.text, *words))
            continue;
        joined += halfWidth ? host::ToHalfWidth(t.text) : t.text;
    }
    return joined;
}

// The kind is the first string of the sample's KX_WIREHANREI record. A record of three strings or
// fewer is not taken for a raceway.
bool IsRacewayLegend(const LegendEntry& legend)
{
    const auto record = hostutil::XDataStrings(legend.object, L"KX_WIREHANREI");
    if (!record || record->size() <= 3)
        return false;
    const std::wstring& kind = record->front();
    return kind.size() >= 2 &&
           (host::StartsWithCaseless(kind, L"R-") || host::StartsWithCaseless(kind, L"F-"));
}

// The legend right of c whose left end is nearest to c's; -1 without one.
int RightNeighbour(const std::vector<LegendEntry>& legends, std::size_t c)
{
    // Heights are not compared: a sample on another row still marks where the next column begins.
    // At equal distance the earlier entry wins.
    int best = -1;
    double bestDistance = 0.0;
    for (std::size_t n = 0; n < legends.size(); ++n) {
        if (n == c || !(legends[n].leftEnd.x > legends[c].rightEnd.x))
            continue;
        const double distance = std::abs(legends[n].leftEnd.x - legends[c].leftEnd.x);
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(n);
            bestDistance = distance;
        }
    }
    return best;
}

// The legend below c in its column whose left end is nearest in height; -1 without one.
int LowerNeighbour(const std::vector<LegendEntry>& legends, std::size_t c, double tolerance)
{
    // The tolerance on the left ends keeps samples of other columns out. The height found here is
    // the floor for the continuation texts of sample c.
    int best = -1;
    double bestDistance = 0.0;
    for (std::size_t n = 0; n < legends.size(); ++n) {
        if (n == c || !(legends[n].leftEnd.y < legends[c].leftEnd.y) ||
            !(std::abs(legends[n].leftEnd.x - legends[c].leftEnd.x) < tolerance))
            continue;
        const double distance = legends[c].leftEnd.y - legends[n].leftEnd.y;
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(n);
            bestDistance = distance;
        }
    }
    return best;
}

// Gathering stops as soon as either list of a sample holds this many texts.
constexpr std::size_t kMaxTextsPerLegend = 10;

// The survey's texts by drawing, ordered by the height of their centre, with the tallest text of
// each drawing: a legend looks only at the texts whose centre lies within three text heights
// below or one above its line, and meets them in table order as the whole table would give them.
class LegendTextIndex {
public:
    explicit LegendTextIndex(const std::vector<LegendTextEntry>& texts)
    {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const LegendTextEntry& text = texts[i];
            Band& band = m_bands[text.drawingIndex];
            // The table position is stored beside the height, so the text itself is not copied and
            // Near can restore the table order.
            band.byHeight.push_back({(text.minPoint.y + text.maxPoint.y) / 2.0, i});
            band.tallest = std::max(band.tallest, std::abs(text.height));
        }
        for (auto& [drawing, band] : m_bands)
            std::sort(band.byHeight.begin(), band.byHeight.end());
    }
    // The table positions of the texts of the drawing that may lie beside a line at height y.
    std::vector<std::size_t> Near(int drawingIndex, double y) const
    {
        std::vector<std::size_t> found;
        const auto at = m_bands.find(drawingIndex);
        if (at == m_bands.end())
            return found;
        const Band& band = at->second;
        // Three times the tallest text covers the widest test in ReadOneLegend, where a text may
        // lie just under three of its own heights below the line. With a tallest text of 2.5 and y
        // 100, centres from 92.5 to 107.5 are returned; the exact test per text follows there.
        const double reach = 3.0 * band.tallest;
        // Position 0 sorts before any other at the same height, so a text exactly on the lower
        // bound is included.
        auto from = std::lower_bound(band.byHeight.begin(), band.byHeight.end(),
                                     std::pair<double, std::size_t>{y - reach, 0});
        for (; from != band.byHeight.end() && from->first <= y + reach; ++from)
            found.push_back(from->second);
        // Back to table order, because the caller takes the layer from the first row text it meets
        // and stops at a fixed number of texts.
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    struct Band {
        std::vector<std::pair<double, std::size_t>> byHeight;  // centre height, table position
        double tallest = 0.0;
    };
    std::map<int, Band> m_bands;
};

void ReadOneLegend(std::vector<LegendEntry>& legends, std::size_t c, double searchWidth,
                   double columnTolerance, const LegendTextIndex& index)
{
    WireLegendState& state = LegendState();
    LegendEntry& legend = legends[c];
    const double x1 = legend.leftEnd.x, y1 = legend.leftEnd.y, x2 = legend.rightEnd.x;
    const int right = RightNeighbour(legends, c);
    const int lower = LowerNeighbour(legends, c, columnTolerance);
    // Without a sample below, the floor is set so low that it does not limit the search.
    const double lowerLimit =
        lower >= 0 ? legends[static_cast<std::size_t>(lower)].leftEnd.y : -999999999.0;

    std::vector<SortedText> rowTexts, lowerTexts;
    bool layerTaken = false;
    for (const std::size_t at : index.Near(legend.drawingIndex, y1)) {
        const LegendTextEntry& text = state.legendTexts[at];
        // The text has to end right of the line and may begin left of it by less than the search
        // width. With a line from 100 to 120 and a width of 20, a text from 85 to 125 passes and
        // one from 75 to 125 does not.
        if (!(text.maxPoint.x > x2 && text.minPoint.x > x1 - searchWidth))
            continue;
        const double h = text.height;
        // The next column bounds the row. Without one the reach grows with the text: range 10 and
        // height 3 allow texts to begin up to 30 right of the line end.
        const double rightLimit = right >= 0 ? legends[static_cast<std::size_t>(right)].leftEnd.x
                                             : x2 + state.settings.textSearchRange * h;
        // Positive when the text lies below the line. At height 3 a centre 2 above or below
        // belongs to the row, one 5 below to the continuation line, and one 9 below to neither.
        const double dy = y1 - (text.minPoint.y + text.maxPoint.y) / 2.0;
        if (std::abs(dy) < h) {
            if (text.minPoint.x < rightLimit) {
                rowTexts.push_back({text.minPoint.x, text.text});
                // This is the first row text in table order, not the leftmost. With no row text
                // the layer stays as it was.
                if (!layerTaken) {
                    legend.textLayer = text.layer;
                    layerTaken = true;
                }
            }
        } else if (dy > 0.0 && dy < 3.0 * h) {
            // The text's lower edge must stay above the next sample's line, otherwise that
            // sample's own row would be read as a continuation of this one.
            if (text.minPoint.x < rightLimit && text.minPoint.y > lowerLimit &&
                !ContainsAnyWord(text.text, state.excludedLegendTexts[1]))
                lowerTexts.push_back({text.minPoint.x, text.text});
        }
        if (rowTexts.size() >= kMaxTextsPerLegend || lowerTexts.size() >= kMaxTextsPerLegend)
            break;
    }

    SortByLeft(rowTexts);
    const host::StringList& excluded = state.excludedLegendTexts[0];
    if (rowTexts.empty()) {
        legend.legendName.clear();
        legend.rawLegendText.clear();
    } else {
        // The raw text keeps excluded texts and the drawn character width; only the name is
        // filtered, made half-width and normalised.
        legend.rawLegendText = JoinTexts(rowTexts, nullptr, false);
        legend.legendName = NormalizeLegendText(JoinTexts(rowTexts, &excluded, true));
    }

    SortByLeft(lowerTexts);
    if (!lowerTexts.empty()) {
        // Half-width first, so that a full-width Latin letter or digit becomes ASCII and is not
        // mistaken for Japanese.
        const std::wstring first = host::ToHalfWidth(lowerTexts.front().text);
        // A Japanese continuation line is a remark, not a second wire spec.
        if (!first.empty() && first.front() > 0x7F)
            return;
        const std::wstring lowerName = NormalizeLegendText(JoinTexts(lowerTexts, &excluded, true));
        const std::wstring lowerRaw = JoinTexts(lowerTexts, nullptr, false);
        // The continuation counts only if a name is left of it, and then name and raw text are
        // extended together. A row "IV2.0x2C" over "E2.0" gives "IV2.0x2C+E2.0".
        if (!lowerName.empty()) {
            if (rowTexts.empty()) {
                legend.legendName = lowerName;
                legend.rawLegendText = lowerRaw;
            } else {
                legend.legendName = host::Format(L"%s+%s", legend.legendName, lowerName);
                legend.rawLegendText = host::Format(L"%s+%s", legend.rawLegendText, lowerRaw);
            }
        }
    }

    // Added after normalising, because NormalizeLegendText cuts at a second "(" and would take
    // this suffix off a name such as "IV2.0x2C(19)".
    if (IsRacewayLegend(legend))
        legend.legendName = legend.legendName.empty()
                                ? std::wstring(L"RW4030")
                                : host::Format(L"%s%s", legend.legendName, L"(RW4030)");
}

}  // namespace legend_texts_local
using namespace legend_texts_local;

std::wstring NormalizeLegendText(std::wstring_view source)
{
    // The order of the steps matters. Signs are unified first, since the ASCII filter below would
    // drop "×" or "＋", and Japanese groups and remarks are cut while their characters are still
    // there. "2.0×3C(E25)(PF)" becomes "IV2.0x3C(E25)(PF)", then loses its second group, then the
    // letter before the digits: "IV2.0x3C(25)".
    std::wstring text;
    text.reserve(source.size());
    for (wchar_t c : source) {
        if (c == L'×')
            c = L'x';
        else if (c == L'＋')
            c = L'+';
        else if (c == L'ー' || c == L'－' || c == L'ｰ')
            c = L'-';
        if (c == L':' || c == L' ' || c == L',' || c == L'"')
            continue;
        text.push_back(c);
    }
    if (!text.empty() && (text.front() == L'{' || text.front() == L'['))
        return text;
    if (!text.empty() && text.front() >= L'0' && text.front() <= L'9')
        text = L"IV" + text;
    text = CutAtRemark(DropJapaneseGroups(text));

    std::wstring ascii;
    for (wchar_t c : text)
        if (c <= 0x7F)
            ascii.push_back(c);
    // Only the first group is kept; everything from the second "(" on goes, including any text
    // after that group.
    const std::size_t firstOpen = ascii.find(L'(');
    if (firstOpen != std::wstring::npos) {
        const std::size_t secondOpen = ascii.find(L'(', firstOpen + 1);
        if (secondOpen != std::wstring::npos)
            ascii.erase(secondOpen);
    }
    ascii = host::ToUpperAscii(ascii);
    std::replace(ascii.begin(), ascii.end(), L'X', L'x');
    // Only a single letter directly before a digit is dropped: "(E19)" becomes "(19)", while
    // "(PF16)" stays. Upper-casing has to come first for "(e19)" to match.
    const std::size_t open = ascii.find(L'(');
    if (open != std::wstring::npos && open + 2 < ascii.size() && ascii[open + 1] >= L'A' &&
        ascii[open + 1] <= L'Z' && ascii[open + 2] >= L'0' && ascii[open + 2] <= L'9')
        ascii.erase(open + 1, 1);
    // Everything from "OA" on goes, so "VCTF2.0x3COA20" gives "VCTF2.0x3C". A name that begins
    // with "OA" is kept, as it would end up empty.
    const std::size_t oa = ascii.find(L"OA");
    if (oa != std::wstring::npos && oa > 0)
        ascii.erase(oa);
    return ascii;
}

std::wstring StripParenthesized(std::wstring_view text)
{
    if (!text.empty() && (text.front() == L'{' || text.front() == L'['))
        return std::wstring(text);
    // Groups go whatever they hold, unlike in DropJapaneseGroups. The search for ")" starts two
    // places on, which is why "()" by itself is left standing.
    std::wstring result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'(') {
            const std::size_t close = i + 2 <= text.size() ? text.find(L')', i + 2) : text.npos;
            if (close != std::wstring_view::npos) {
                i = close;
                continue;
            }
        }
        result.push_back(text[i]);
    }
    return result;
}

double LegendSearchWidth(double legendLineLength, double drawingScale, double wiringLength)
{
    // A measured line length wins. Failing that, a scale of 0.5 or less counts as not set and
    // gives a fixed width; otherwise a wiring length of 15 at scale 100 gives 1500, and without
    // that setting 20 times the scale gives 2000.
    if (legendLineLength >= 0.5)
        return legendLineLength;
    if (drawingScale <= 0.5)
        return 2000.0;
    return wiringLength > 0.5 ? wiringLength * drawingScale : 20.0 * drawingScale;
}

double LegendColumnTolerance(double legendLineLength, double drawingScale)
{
    // A line too short to serve as a measure is replaced by 20 times the scale. At scale 100 the
    // limits are 500 and 2000, the same figures the branch without a scale uses.
    if (drawingScale > 0.5)
        return legendLineLength < 5.0 * drawingScale ? 20.0 * drawingScale : legendLineLength;
    return legendLineLength < 500.0 ? 2000.0 : legendLineLength;
}

int ReadLegendTexts()
{
    WireLegendState& state = LegendState();
    if (state.legendEntries.empty() || state.legendTexts.empty())
        return -1;
    const double width = LegendSearchWidth(state.legendLineLength, state.drawingScale,
                                           state.settings.wiringLength);
    const double tolerance = LegendColumnTolerance(state.legendLineLength, state.drawingScale);
    // Built once for all samples. It holds positions in legendTexts, so that table must not change
    // while the loop runs.
    const LegendTextIndex index(state.legendTexts);
    for (std::size_t c = 0; c < state.legendEntries.size(); ++c)
        ReadOneLegend(state.legendEntries, c, width, tolerance, index);
    return 0;
}

}  // namespace kxplot
