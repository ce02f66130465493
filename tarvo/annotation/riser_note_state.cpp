// The riser-note placement state and the settings of [竪管注記] it reads and writes.
#include "tarvo/annotation/riser_note_state.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/db/entity.h"

#include <algorithm>
#include <string_view>

// Keeps the one placement state of the riser note and controls how settings and texts enter it.
// RiserNote_LoadSettings fills the settings from the configuration file; the setters for settings
// go the other way, writing the file first and changing the state only when the values were
// accepted. The texts lie in parallel arrays in which one index means one riser.
// RiserNote_SetState builds them from the chosen items, and RiserNote_SetPipeTexts or
// RiserNote_SetDuctTexts can then overwrite their first columns.
RiserNoteState::RiserNoteState() = default;
RiserNoteState::~RiserNoteState() = default;
RiserNoteState::RiserNoteState(RiserNoteState&&) noexcept = default;
RiserNoteState& RiserNoteState::operator=(RiserNoteState&&) noexcept = default;

namespace {

using tarvo::LoadText;
namespace res = tarvo::res;

constexpr wchar_t kRiserStyleKey[] = L"STYLE";
// Reading and writing share this exact spelling; with another one, values already in a user's file
// would be passed over for the default.
constexpr wchar_t kRiserDrawSizeKey[] = L"DROWSIZE";
constexpr wchar_t kRiserSizePrefixKey[] = L"SIZEPREFIXSTR";

// A missing key yields the fallback. Fallbacks are texts, so a default goes through the same
// number conversion as a stored value.
std::wstring ReadRiserKey(const std::wstring& file, std::wstring_view key, const wchar_t* fallback)
{
    return host::ReadProfileString(host::PathArg(file), LoadText(res::kRiserNoteSection), key,
                                   fallback, 256);
}

double ReadRiserReal(const std::wstring& file, unsigned key, const wchar_t* fallback)
{
    return host::WtoF(ReadRiserKey(file, LoadText(key), fallback).c_str());
}

int ReadRiserInteger(const std::wstring& file, std::wstring_view key, const wchar_t* fallback)
{
    return host::WtoI(ReadRiserKey(file, key, fallback));
}

bool RiserValueBreaksLine(std::wstring_view value)
{
    return value.find_first_of(L"\r\n") != std::wstring_view::npos;
}

// One key and its value for the file; written only when no value of the set holds a line break,
// which would end the key's line early and start a stray one.
struct RiserKeyValue {
    std::wstring key;
    std::wstring value;
};

// Checks the whole set before the first write, so one bad value keeps all keys of the set out of
// the file. Returns -1 only for a line break. A missing configuration file also returns 0, and
// results of single writes are ignored, so 0 means the values were accepted, not that they were
// stored.
int WriteRiserKeys(const std::vector<RiserKeyValue>& values)
{
    if (std::any_of(values.begin(), values.end(),
                    [](const RiserKeyValue& v) { return RiserValueBreaksLine(v.value); }))
        return -1;
    const std::wstring file = tarvo::ConfigFile();
    if (file.empty())
        return 0;
    const std::wstring section = LoadText(res::kRiserNoteSection);
    for (const RiserKeyValue& v : values)
        (void)host::WriteProfileString(host::PathArg(file), section, v.key, v.value);
    return 0;
}

// The file keeps one decimal while the state keeps the full value: 2.54 is stored as "2.5" and
// comes back as 2.5 at the next load.
std::wstring RiserReal(double value)
{
    return host::Format(L"%.1f", value);
}

std::wstring RiserSwitch(int value)
{
    return host::Format(L"%d", value != 0 ? 1 : 0);
}

}  // namespace

RiserNoteState& RiserNote_State()
{
    static RiserNoteState state;  // main thread only
    return state;
}

// Assigns a fresh value to the same object, so references to the state stay valid; references to
// elements of its arrays do not.
void RiserNote_ResetState()
{
    RiserNote_State() = RiserNoteState{};
}

// Brings the five arrays to one common length. Entries below the count keep their values, new ones
// are empty or 0, and a smaller count drops the tail. The riser list and riserCount are not
// touched.
void RiserNote_SizeTextArrays(std::size_t count)
{
    RiserNoteState& state = RiserNote_State();
    state.sizes.resize(count);
    state.widths.resize(count);
    state.heights.resize(count);
    state.reversedArrows.resize(count, 0u);
    state.extraTexts.resize(count);
}

void RiserNote_LoadSettings(bool withMenuKeys)
{
    RiserNoteState& state = RiserNote_State();
    RiserNoteSettings& s = state.settings;
    const std::wstring file = tarvo::ConfigFile();
    // With sizeByScale set, text size and gap belong to the state and not to the file.
    // RiserNote_SetLayoutSettings tests the same flag, so neither direction overwrites the other.
    if (!state.sizeByScale) {
        s.textSize = ReadRiserReal(file, res::kRiserTextSizeKey, L"2.5");
        s.textGap = ReadRiserReal(file, res::kRiserTextGapKey, L"0.5");
    }
    s.correctionAngle = ReadRiserReal(file, res::kLeaderCorrectionKey, L"60");
    s.notationLength = ReadRiserReal(file, res::kRiserNotationLengthKey, L"18");
    s.routePitch = ReadRiserReal(file, res::kRiserRoutePitchKey, L"5");
    s.arrowLineOn = ReadRiserInteger(file, LoadText(res::kRiserArrowLineKey), L"0");
    s.arrowLineLength = ReadRiserReal(file, res::kRiserArrowLineLengthKey, L"0");
    s.routeSignOn = ReadRiserInteger(file, LoadText(res::kRiserRouteSignKey), L"1");
    s.routeSignTextHeight = ReadRiserReal(file, res::kRiserSignTextHeightKey, L"2.5");
    // Without the menu keys, the style, draw size and prefix in the state stay as they were.
    if (!withMenuKeys)
        return;
    s.menuStyle = ReadRiserInteger(file, kRiserStyleKey, L"2");
    // Any nonzero number in the file counts as 1, so a stored 5 is read as 1.
    s.drawSize = ReadRiserInteger(file, kRiserDrawSizeKey, L"1") != 0 ? 1 : 0;
    s.sizePrefix = ReadRiserKey(file, kRiserSizePrefixKey, L"");
}

int RiserNote_SetLayoutSettings(double textSize, double textGap, double correctionAngle,
                                double notationLength, double routePitch, int arrowLineOn,
                                double arrowLineLength)
{
    RiserNoteState& state = RiserNote_State();
    std::vector<RiserKeyValue> values;
    // Leaves both keys out of the set, so the values in the file survive while sizeByScale is on.
    if (!state.sizeByScale) {
        values.push_back({LoadText(res::kRiserTextSizeKey), RiserReal(textSize)});
        values.push_back({LoadText(res::kRiserTextGapKey), RiserReal(textGap)});
    }
    values.push_back({LoadText(res::kLeaderCorrectionKey), RiserReal(correctionAngle)});
    values.push_back({LoadText(res::kRiserNotationLengthKey), RiserReal(notationLength)});
    values.push_back({LoadText(res::kRiserRoutePitchKey), RiserReal(routePitch)});
    values.push_back({LoadText(res::kRiserArrowLineKey), RiserSwitch(arrowLineOn)});
    values.push_back({LoadText(res::kRiserArrowLineLengthKey), RiserReal(arrowLineLength)});
    // Nothing in the state has changed up to here, so a refusal leaves file and state as they
    // were.
    if (WriteRiserKeys(values) != 0)
        return -1;
    RiserNoteSettings& s = state.settings;
    if (!state.sizeByScale) {
        s.textSize = textSize;
        s.textGap = textGap;
    }
    s.correctionAngle = correctionAngle;
    s.notationLength = notationLength;
    s.routePitch = routePitch;
    // Kept as passed, while the file gets 0 or 1: passing 3 leaves 3 here and 1 after the next
    // load. Test it for nonzero, not for 1.
    s.arrowLineOn = arrowLineOn;
    s.arrowLineLength = arrowLineLength;
    return 0;
}

int RiserNote_SetRouteSignSettings(int routeSignOn, double routeSignTextHeight)
{
    // Both values are formatted numbers without line breaks, so the set is accepted and the state
    // follows.
    if (WriteRiserKeys({{LoadText(res::kRiserRouteSignKey), RiserSwitch(routeSignOn)},
                  {LoadText(res::kRiserSignTextHeightKey), RiserReal(routeSignTextHeight)}}) != 0)
        return -1;
    RiserNoteSettings& s = RiserNote_State().settings;
    s.routeSignOn = routeSignOn;
    s.routeSignTextHeight = routeSignTextHeight;
    return 0;
}

int RiserNote_SetMenuSettings(int menuStyle, int drawSize, const std::wstring& sizePrefix)
{
    // The prefix is the only free text of the set, so only a line break in it can cause the
    // refusal. Style and draw size are then not stored either.
    if (WriteRiserKeys({{kRiserStyleKey, host::Format(L"%d", menuStyle)},
                  {kRiserDrawSizeKey, RiserSwitch(drawSize)},
                  {kRiserSizePrefixKey, sizePrefix}}) != 0)
        return -1;
    RiserNoteSettings& s = RiserNote_State().settings;
    s.menuStyle = menuStyle;
    s.drawSize = drawSize != 0 ? 1 : 0;
    s.sizePrefix = sizePrefix;
    return 0;
}

// Overwrites the first kRiserColumns entries of sizes, arrows and extra texts. Entries beyond
// them, and the widths and heights, keep their values.
void RiserNote_SetPipeTexts(const std::array<std::wstring, kRiserColumns>& sizes,
                            const std::array<unsigned, kRiserColumns>& reversed,
                            const std::array<std::wstring, kRiserColumns>& extras)
{
    RiserNoteState& state = RiserNote_State();
    // The arrays must hold at least kRiserColumns entries before the copies below, which do not
    // grow them. Taking the maximum keeps the entries of a note with more risers.
    RiserNote_SizeTextArrays(std::max(state.sizes.size(), kRiserColumns));
    std::copy(sizes.begin(), sizes.end(), state.sizes.begin());
    std::copy(reversed.begin(), reversed.end(), state.reversedArrows.begin());
    std::copy(extras.begin(), extras.end(), state.extraTexts.begin());
}

// Counterpart of RiserNote_SetPipeTexts for width and height pairs; the single sizes are left
// alone.
void RiserNote_SetDuctTexts(const std::array<std::wstring, kRiserColumns>& widths,
                            const std::array<std::wstring, kRiserColumns>& heights,
                            const std::array<unsigned, kRiserColumns>& reversed,
                            const std::array<std::wstring, kRiserColumns>& extras)
{
    RiserNoteState& state = RiserNote_State();
    // The length of widths stands for all five arrays, which are always resized together.
    RiserNote_SizeTextArrays(std::max(state.widths.size(), kRiserColumns));
    std::copy(widths.begin(), widths.end(), state.widths.begin());
    std::copy(heights.begin(), heights.end(), state.heights.begin());
    std::copy(reversed.begin(), reversed.end(), state.reversedArrows.begin());
    std::copy(extras.begin(), extras.end(), state.extraTexts.begin());
}

void RiserNote_SetState(int style, int kind, double scale, double styleTextHeight,
                        double widthFactor, const std::vector<RiserNoteItem>& items,
                        const std::wstring& extraText, bool extraOnly)
{
    RiserNoteState& state = RiserNote_State();
    state.style = style;
    state.scale = scale;
    state.styleTextHeight = styleTextHeight;
    state.widthFactor = widthFactor;
    // Only the style values set above and the extra texts change in this case. Kind, risers and
    // sizes stay, and the kind and items passed in are ignored.
    if (extraOnly) {
        for (std::wstring& extra : state.extraTexts)
            extra = extraText;
        return;
    }
    state.kind = kind;
    state.risers.clear();
    for (const RiserNoteItem& item : items)
        state.risers.push_back(item.riser);
    // Count risers by this and not by an array's length: two items give 2 here, but
    // RiserNote_SetPipeTexts may later lengthen the arrays to kRiserColumns.
    state.riserCount = static_cast<int>(items.size());
    // assign replaces each entry, where resize would keep texts of the former risers.
    state.sizes.assign(items.size(), std::wstring());
    state.widths.assign(items.size(), std::wstring());
    state.heights.assign(items.size(), std::wstring());
    state.reversedArrows.assign(items.size(), 0u);
    state.extraTexts.assign(items.size(), extraText);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // For a rectangular duct with size1 "400" and size2 "300", widths gets "400", heights gets
        // "300" and sizes stays empty. Other kinds use size1 alone, and their size2 is dropped.
        if (kind == kRiserRectDuct) {
            state.widths[i] = items[i].size1;
            state.heights[i] = items[i].size2;
        } else {
            state.sizes[i] = items[i].size1;
        }
    }
}
