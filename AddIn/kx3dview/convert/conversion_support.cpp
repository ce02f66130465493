/*
 * Works out insulation allowances and pipe centre heights for the conversions, supplies table
 * lines, and checks names and sizes before they are used. The allowances stop at conversion mode
 * 0; otherwise they take a direct number or turn attribute values into codes for a sleeve table,
 * where a miss gives 0. Table lines go through the pass's store, so a path already tried in the
 * pass is answered from there.
 */
#include "AddIn/kx3dview/convert/conversion_support.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/parts/pass_reads.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tables/sleeve_tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "kxcomn/data/tables.h"

#include <filesystem>

namespace kx3d {

bool IsDashOrEmpty(const std::wstring& value)
{
    return value.empty() || value == L"-" || value == L"\u2010" || value == L"\u2015";
}

double DuctInsulationAllowance(const std::wstring& sbnm, const std::wstring& sc03,
                               const std::wstring& s016, const std::wstring& s458,
                               const std::wstring& s475)
{
    if (ModeState().conversionMode == 0)
        return 0.0;
    // A value in S458 settles the matter: when the sleeve table has no match the result is 0, and
    // S475 is not tried.
    if (!IsDashOrEmpty(s458)) {
        std::wstring insulationCode, textCode;
        FindAttributeParameter(L"S458", s458, insulationCode);
        FindAttributeParameter(L"SC03", sc03, textCode);
        double first = 0, second = 0;
        return FindDuctSleeveSize(sbnm, textCode, s016, insulationCode, first, second) ? first
                                                                                        : 0.0;
    }
    return IsDashOrEmpty(s475) ? 0.0 : host::WtoF(s475);
}

double DuctInsulationAllowance(const Ckx2dparts& part)
{
    return DuctInsulationAllowance(part.attribute(L"SBNM"), part.attribute(L"SC03"),
                                   part.attribute(L"S016"), part.attribute(L"S458"),
                                   part.attribute(L"S475"));
}

double PipeInsulationAllowance(const Ckx2dparts& part)
{
    if (ModeState().conversionMode == 0)
        return 0.0;
    // The order is the reverse of the duct's: S475 comes first and is doubled, so 25 gives 50.
    // Zero or a negative number falls through to S467.
    const double s475 = part.attributeNumber(L"S475");
    if (s475 > 0)
        return 2 * s475;
    const std::wstring s467 = part.attribute(L"S467");
    if (IsDashOrEmpty(s467))
        return 0.0;
    std::wstring code;
    FindAttributeParameter(L"S467", s467, code);
    double first = 0, second = 0;
    return FindPipeSleeveSize(part.attribute(L"SBNM"), code, part.attribute(L"S120"), first,
                              second)
               ? first
               : 0.0;
}

double PipeCentreHeight(const Ckx2dparts& part, double outsideDiameter)
{
    const double height = part.attributeNumber(Env().z);
    const std::wstring reference = part.attribute(L"$TCB");
    if (reference != L"TOP" && reference != L"BOP")
        return height;
    // With the height attribute at 3000, $P04 at 20 and a diameter of 100, the reference lies at
    // 2980, so the centre is 2930 for TOP and 3030 for BOP.
    const double at = height - part.attributeNumber(L"$P04");
    return reference == L"TOP" ? at - outsideDiameter / 2 : at + outsideDiameter / 2;
}

std::optional<host::StringList> ReadRawLines(const std::wstring& path)
{
    // The pointer tells whether the path was tried, the optional inside it whether the read
    // worked. A failed read is kept as well and comes back as none without another attempt.
    if (const std::optional<host::StringList>* kept = FindPassTableLines(path))
        return *kept;
    auto parsed =
        kxcomn::ReadSharedTable(path, 0, L'\0', {.endLine = false, .comments = false});
    std::optional<host::StringList> lines;
    if (parsed) {
        lines.emplace();
        // A row without fields becomes an empty string, so it still holds its place in the list.
        for (const kxcomn::NumberedRow& row : **parsed)
            lines->push_back(row.fields.empty() ? std::wstring() : row.fields[0]);
    }
    KeepPassTableLines(path, lines);
    return lines;
}

std::wstring NumberText(double value)
{
    return host::Format(L"%lf", value);
}

bool IsSafeRelativeName(const std::wstring& name)
{
    if (name.empty() || name.front() == L'/' || name.front() == L'\\')
        return false;
    if (name.size() >= 2 && name[1] == L':')
        return false;
    std::wstring forward = name;
    // Both separators are made the same first, so that "a\..\b" is split and refused too. Only a
    // whole step of two dots counts; "a..b" passes.
    host::ReplaceAll(forward, L"\\", L"/");
    for (const std::wstring& step : host::Split(forward, L"/"))
        if (step == L"..")
            return false;
    return true;
}

bool FileExists(const std::wstring& path)
{
    const auto found = host::FindCaseless(path);
    // The error_code form reports a failed file query as false instead of throwing.
    std::error_code error;
    return found && std::filesystem::is_regular_file(*found, error);
}

bool SizeIsNumber(const Ckx2dparts& part, const std::wstring& attributeId, const std::wstring& text)
{
    // Blanks around the number are allowed, while the log line shows the text untrimmed.
    if (host::ParseRealStrict(host::Trim(text)))
        return true;
    host::LogLine(L"3D: part " + part.handleText() + L": size " + attributeId + L" \"" + text +
                  L"\" is not a number; the part is skipped");
    return false;
}

}  // namespace kx3d
