/*
 * Converts connection points between their ten column values and comma-separated strings.
 * ConnectionString writes a registered point out. Two readers go the other way:
 * ValuesFromTableString for part-table rows, used by LoadConnectionPointsFromTable, and
 * ValuesFromPurposeString for the purpose table's form, used by ApplyConnectionString. The readers
 * differ in field positions and in the values they give unused sizes, so they can't stand in for
 * each other.
 */
#include "AddIn/KXUserParts/points/connection_string.h"

#include "AddIn/KXUserParts/app/main_settings.h"
#include "AddIn/KXUserParts/app/strings.h"
#include "AddIn/KXUserParts/table/pipe_table.h"

#include "host/base/format.h"

namespace kxup {

namespace {

// The positions within PointColumns. The pipe branch of ValuesFromTableString fills its values by
// position in this same order, so a change here must be repeated there.
enum Column : std::size_t {
    kKind,
    kDivision,
    kPurpose,
    kType,
    kMaterial,
    kWidth,
    kHeight,
    kDiameter,
    kLevel,
    kRiser
};

// One space, not an empty string: it stands for a point that is not registered and for a type that
// the string does not give.
constexpr wchar_t kBlank[] = L" ";
constexpr wchar_t kPipeCode[] = L"P";
constexpr wchar_t kDuctCode[] = L"D";
constexpr wchar_t kRiserCode[] = L"E";

// Field n of the pieces; empty past the end, so a short string never reads beyond its pieces.
std::wstring Field(const host::StringList& pieces, std::size_t n)
{
    return n < pieces.size() ? pieces[n] : std::wstring();
}

// Only an exact "E" means yes; any other code, a missing field's empty text included, means no.
std::wstring Riser(const std::wstring& code)
{
    return LoadText(code == kRiserCode ? res::kRiserYes : res::kRiserNo);
}

// The ten values of a part table's SPP value; nullopt when it begins with neither P nor D or has
// fewer than two pieces.
std::optional<PointColumns> ValuesFromTableString(const std::wstring& value)
{
    // Two pieces need at least one comma, so value.front() below never meets an empty string. Only
    // that first character decides the kind.
    const host::StringList f = SplitAtChar(value, L',');
    if (f.size() < 2)
        return std::nullopt;
    PointColumns v;
    if (value.front() == L'P') {
        // "P,a,b,c,50,2500,E" gives division a, purpose b, material c, diameter 50, level 2500 and
        // riser yes. A pipe has no type, width or height.
        v = {LoadText(res::kKindPipe),
             Field(f, 1),
             Field(f, 2),
             kBlank,
             Field(f, 3),
             L"0",
             L"0",
             Field(f, 4),
             Field(f, 5),
             Riser(Field(f, 6))};
        return v;
    }
    if (value.front() != L'D')
        return std::nullopt;
    // Seven fields: the duct string without its type.
    const bool typed = f.size() >= 8;
    // Index of the material; size, level and riser follow it. In "D,a,b,t,m,400x300,2500,E" the
    // eight pieces put the material at 4 and the size at 5; without t they sit at 3 and 4.
    const std::size_t at = typed ? 4 : 3;
    v[kKind] = LoadText(res::kKindDuct);
    v[kDivision] = Field(f, 1);
    v[kPurpose] = Field(f, 2);
    v[kType] = typed ? Field(f, 3) : kBlank;
    v[kMaterial] = Field(f, at);
    const std::wstring size = Field(f, at + 1);
    // "500x200" splits into width 500 and height 200. A missing half gets its default, so "500"
    // gives 500 and 300. The diameter, not in the string, is preset too.
    if (v[kDivision] == LoadText(res::kSquareDuct)) {
        const std::size_t x = size.find(L'x');
        v[kWidth] = x == std::wstring::npos ? size : size.substr(0, x);
        v[kHeight] = x == std::wstring::npos ? std::wstring() : size.substr(x + 1);
        if (v[kWidth].empty())
            v[kWidth] = L"400";
        if (v[kHeight].empty())
            v[kHeight] = L"300";
        v[kDiameter] = L"150";
    } else {
        // The other duct forms have a diameter only; width and height get the same defaults as
        // above.
        v[kWidth] = L"400";
        v[kHeight] = L"300";
        v[kDiameter] = size;
    }
    v[kLevel] = Field(f, at + 2);
    v[kRiser] = Riser(Field(f, at + 3));
    return v;
}

}  // namespace

host::StringList SplitAtChar(std::wstring_view text, wchar_t separator)
{
    // Starts with one empty piece, so even an empty text gives one piece. Empty pieces are kept:
    // "a,,b" gives three and "a," gives two, which keeps later fields at their positions.
    host::StringList pieces(1);
    for (const wchar_t c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

host::StringList ConnectionStringFields(const UserPartsWizardState& state, std::size_t index)
{
    // The flags and the registered points are separate lists that may differ in length, so the
    // index is checked against both. The single field returned marks the point as unregistered.
    if (index >= state.pointFlags.size() || state.pointFlags[index] == 0 ||
        index >= state.registeredPoints.size())
        return {kBlank};
    const PointColumns& r = state.registeredPoints[index];
    // This "D" is the riser's code for no; it has nothing to do with the duct code in the first
    // field.
    const std::wstring riser = r[kRiser] == LoadText(res::kRiserYes) ? kRiserCode : L"D";
    // Every kind that is not the pipe text is written as a duct, with the type as an additional
    // field.
    if (host::EqualCaseless(r[kKind], LoadText(res::kKindPipe)))
        return {kPipeCode, r[kDivision], r[kPurpose], r[kMaterial], r[kDiameter], r[kLevel], riser};
    const std::wstring size = r[kDivision] == LoadText(res::kSquareDuct)
                                  ? host::Format(L"%sx%s", r[kWidth], r[kHeight])
                                  : r[kDiameter];
    return {kDuctCode, r[kDivision], r[kPurpose], r[kType], r[kMaterial], size, r[kLevel], riser};
}

std::wstring ConnectionString(const UserPartsWizardState& state, std::size_t index)
{
    const host::StringList fields = ConnectionStringFields(state, index);
    if (fields.size() == 1)
        return fields.front();
    return host::Join(fields, L",");
}

std::optional<PointColumns> ValuesFromPurposeString(const std::wstring& connection)
{
    const host::StringList f = SplitAtChar(connection, L',');
    if (f.size() < 2)
        return std::nullopt;
    PointColumns v;
    // The whole first piece must match here, not just its first letter.
    if (f[0] == kPipeCode)
        v[kKind] = LoadText(res::kKindPipe);
    else if (f[0] == kDuctCode)
        v[kKind] = LoadText(res::kKindDuct);
    else {
        // Ten blanks are still a result, unlike nullopt, so ApplyConnectionString writes them over
        // the current point.
        v.fill(kBlank);
        return v;
    }
    v[kDivision] = Field(f, 1);
    v[kPurpose] = Field(f, 2);
    // The seven-field form has no separate type, so one piece serves both columns.
    v[kType] = v[kMaterial] = Field(f, 3);
    const std::wstring size = Field(f, 4);
    // Pipes and round ducts take the size as diameter, others split it at the "x"; the measures
    // that do not apply become "0".
    if (v[kKind] == LoadText(res::kKindPipe) || v[kDivision] == LoadText(res::kRoundDuct)) {
        v[kDiameter] = size;
        v[kWidth] = v[kHeight] = L"0";
    } else {
        const std::size_t x = size.find(L'x');
        v[kDiameter] = L"0";
        v[kWidth] = x == std::wstring::npos ? std::wstring() : size.substr(0, x);
        v[kHeight] = x == std::wstring::npos ? size : size.substr(x + 1);
    }
    v[kLevel] = Field(f, 5);
    v[kRiser] = Riser(Field(f, 6));
    return v;
}

bool ApplyConnectionString(UserPartsWizardState& state, const std::wstring& connection)
{
    // Parsed before anything is written, so a refused string leaves the state unchanged.
    const std::optional<PointColumns> values = ValuesFromPurposeString(connection);
    if (!values)
        return false;
    // A negative point number turns into a huge index here, but the test below returns before it
    // is used.
    const auto current = static_cast<std::size_t>(state.currentPoint);
    if (state.currentPoint < 0)
        return false;
    if (current < state.points.size()) {
        state.points[current] = *values;
        state.currentColumns = *values;
    }
    if (current < state.registeredPoints.size())
        state.registeredPoints[current] = *values;
    return true;
}

int LookUpPurpose(const std::wstring& code, std::wstring& connection)
{
    const std::optional<std::wstring> system = MainSetting(res::kSystemKey);
    if (!system)
        return -1;
    // The first match wins, and connection is written only then, so it keeps its old content when
    // -1 is returned.
    for (const host::StringList& row :
         ReadPipeTable(host::Format(LoadText(res::kPurposeTable), *system)))
        if (row.size() > 3 && host::EqualCaseless(row[0], code)) {
            connection = row[2];
            return 0;
        }
    return -1;
}

// The return value tells nothing about success; callers have to look at rows.
int LoadConnectionPointsFromTable(const std::wstring& path, PointColumns& current,
                                  std::vector<PointColumns>& rows)
{
    const std::vector<host::StringList> table = ReadPipeTable(path);
    if (table.empty())
        return -1;
    // Cleared only once the table has proved non-empty. A table without usable SPP rows therefore
    // still leaves rows empty.
    rows.clear();
    for (const host::StringList& row : table) {
        if (row.size() < 4 || !host::StartsWithCaseless(row[2], L"SPP"))
            continue;
        // Trimming turns the " " of an unregistered point into an empty string, which is one piece
        // and so skipped. Later points move up, and a position in rows need not match the number
        // in the SPP name.
        if (const std::optional<PointColumns> values =
                ValuesFromTableString(host::TrimRight(row[3], L" ")))
            rows.push_back(*values);
    }
    current = rows.empty() ? PointColumns{} : rows.front();
    return -1;
}

}  // namespace kxup
