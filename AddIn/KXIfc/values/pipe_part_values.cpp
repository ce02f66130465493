/*
 * Turns the data attached to one placed part into the texts of its export set. The PipePart_
 * functions take the piece's object id, keep no state here and can be called in any order. View
 * and double-line flag are cut from "|"-separated KX_LINK fields, the table path is joined from
 * the attribute record, $P03 and a setting, and turn and scales come from the opened block
 * reference. Missing data mostly gives an empty text, while the flag falls back to "0".
 */
#include "AddIn/KXIfc/values/pipe_part_values.h"

#include "AddIn/KXIfc/app/strings.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwctype>

namespace kxifc {

namespace pipe_part_steps {

// The part's view (field 6) and its double-line flag (field 11) in its KX_LINK string.
constexpr std::size_t kViewField = 5;
constexpr std::size_t kDoubleLineField = 10;

std::wstring LastFolderName(const std::wstring& path)
{
    std::wstring trimmed = path;
    // Trailing separators go first: with "C:\parts\" left as it is, the search below would stop at
    // the last one and return an empty name.
    while (!trimmed.empty() && (trimmed.back() == L'\\' || trimmed.back() == L'/'))
        trimmed.pop_back();
    const std::size_t at = trimmed.find_last_of(L"\\/");
    return at == std::wstring::npos ? trimmed : trimmed.substr(at + 1);
}

// The table folder of the part's attribute record: field 2 of its first KX_ATTR string.
std::wstring RecordFolder(host::ObjectId piece)
{
    const auto strings = hostutil::XDataStrings(piece, L"KX_ATTR");
    if (!strings || strings->empty())
        return {};
    const host::StringList fields = host::Split(strings->front(), L"|");
    return fields.size() > 1 ? fields[1] : std::wstring();
}

bool IsRiser(host::ObjectId piece)
{
    std::array<wchar_t, 260> name{};
    if (KxComn_GetIDByBlockName(piece, name.data()) != 0)
        return false;
    return IsRiserPartName(name.data());
}

std::wstring LinkFieldOf(host::ObjectId piece, std::size_t n)
{
    return LinkField(hostutil::XDataStrings(piece, L"KX_LINK").value_or(host::StringList{}), n);
}

}  // namespace pipe_part_steps

bool IsRiserPartName(std::wstring_view name)
{
    if (!name.starts_with(L"RBS"))
        return false;
    // What follows "RBS" and an optional "D" decides: "RBSD50x50" leaves "50x50", which begins
    // with a digit and passes, while "RBSL" leaves "L" and fails. The test is case-sensitive.
    name.remove_prefix(3);
    if (name.starts_with(L"D"))
        name.remove_prefix(1);
    return name.empty() || name.front() == L'-' || std::iswdigit(name.front());
}

std::wstring PipePartTableText(const std::wstring& recordFolder, const std::wstring& tableFile,
                               const std::wstring& indexFolderName)
{
    if (recordFolder.empty() || tableFile.empty())
        return {};
    std::wstring folder = recordFolder;
    std::replace(folder.begin(), folder.end(), L'/', L'\\');
    const std::size_t first = folder.find(L'\\');
    // Only a first folder with another folder below it can be dropped, so a record folder of a
    // single name is kept even when it equals the index folder's name.
    if (first != std::wstring::npos && !indexFolderName.empty() &&
        host::EqualCaseless(folder.substr(0, first), indexFolderName))
        folder = folder.substr(first + 1);
    std::wstring file = tableFile;
    // The length test must come first: for "GV" the unsigned size() - 4 would wrap round and
    // substr would throw.
    if (file.size() < 4 || !host::EqualCaseless(std::wstring_view(file).substr(file.size() - 4), L".csv"))
        file += L".csv";
    return folder + L"\\" + file;
}

std::wstring LinkField(const host::StringList& link, std::size_t n)
{
    if (link.empty())
        return {};
    const host::StringList fields = host::Split(link.front(), L"|");
    return n < fields.size() ? fields[n] : std::wstring();
}

}  // namespace kxifc

namespace kxifc::value {

std::wstring PipePart_table(host::ObjectId piece)
{
    using namespace pipe_part_steps;
    // Risers are settled before the attribute record is read, because their record names a
    // different table.
    if (IsRiser(piece))
        return kRiserPartTable;
    return PipePartTableText(RecordFolder(piece), AttrText(piece, L"$P03"),
                             LastFolderName(IfcSetting(res::kRoutePartsKey)));
}

std::wstring PipePart_view(host::ObjectId piece)
{
    return pipe_part_steps::LinkFieldOf(piece, pipe_part_steps::kViewField);
}

std::wstring PipePart_double_line(host::ObjectId piece)
{
    // Anything but exactly "1", a missing field included, gives "0", so this value is never empty.
    return pipe_part_steps::LinkFieldOf(piece, pipe_part_steps::kDoubleLineField) == L"1" ? L"1"
                                                                                          : L"0";
}

std::wstring PipePart_rotation(host::ObjectId piece)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return {};
    double degrees = reference->RotationRad() * 180.0 / 3.14159265358979323846;
    // fmod keeps the sign, so negative turns need the step after it: -450 degrees becomes -90,
    // then 270, while 450 becomes 90.
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0)
        degrees += 360.0;
    return host::Format(L"%.6f", degrees);
}

}  // namespace kxifc::value

namespace kxifc::value {

std::wstring PipePart_scale_x(host::ObjectId piece)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    return reference ? host::Format(L"%.6f", reference->ScaleFactors().sx) : std::wstring();
}

std::wstring PipePart_scale_y(host::ObjectId piece)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    return reference ? host::Format(L"%.6f", reference->ScaleFactors().sy) : std::wstring();
}

}  // namespace kxifc::value
