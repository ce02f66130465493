// The KXF figure format's shared rules: fields, trimming, linetype and alignment codes.
#include "tarvo/common/files/kxf_format.h"

#include "host/base/text.h"
#include "host/db/entities/text.h"

#include <numbers>

namespace tarvo::kxf {
namespace {

struct LinetypeRow {
    int code;
    const wchar_t* codeText;
    const wchar_t* name;
};

// Code 9 is read as "ByLayer" but never written; "ByLayer" is written as 256.
constexpr LinetypeRow kLinetypes[] = {
    {0, L"0", L"Continuous"},  {1, L"1", L"Dot(01)"},        {2, L"2", L"Dash(02)"},
    {3, L"3", L"Dash(01)"},    {4, L"4", L"Dash-DotX1(02)"}, {5, L"5", L"Hide-DotX1"},
    {6, L"6", L"Hide-DotX2"},  {7, L"7", L"Dash-DotX1(01)"}, {8, L"8", L"ByBlock"},
    {256, L"256", L"ByLayer"}, {9, L"9", L"ByLayer"},
};

using H = host::TextHorzMode;
using V = host::TextVertMode;

struct AlignmentRow {
    int code;
    H horz;
    V vert;
};

// Written and read alike, except: code 2 is written for left/bottom and reads as left/baseline,
// and code 10 (middle) is written whatever the vertical mode.
constexpr AlignmentRow kAlignments[] = {
    {0, H::Left, V::Top},      {1, H::Left, V::Middle},   {6, H::Center, V::Top},
    {7, H::Center, V::Middle}, {8, H::Center, V::Bottom}, {10, H::Middle, V::Middle},
    {11, H::Center, V::Base},  {12, H::Right, V::Top},    {13, H::Right, V::Middle},
    {14, H::Right, V::Bottom}, {17, H::Right, V::Base},
};

// Drops trailing "0"s and then one point from a token that holds a point.
void FinishToken(std::wstring_view token, bool hasPoint, std::wstring& out)
{
    if (!hasPoint) {
        out.append(token);
        return;
    }
    std::size_t end = token.size();
    while (end > 0 && token[end - 1] == L'0')
        --end;
    if (end > 0 && token[end - 1] == L'.')
        --end;
    out.append(token.substr(0, end));
}

// Walks line; stopAtLineFeed: the second trimming form (see the header).
std::wstring TrimTokens(std::wstring_view line, bool stopAtLineFeed)
{
    std::wstring out;
    out.reserve(line.size());
    std::size_t start = 0;
    bool hasPoint = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const wchar_t c = line[i];
        if (c == L' ') {
            FinishToken(line.substr(start, i - start), hasPoint, out);
            out.push_back(L' ');
            start = i + 1;
            hasPoint = false;
        } else if (stopAtLineFeed && c == L'\n') {
            FinishToken(line.substr(start, i - start), hasPoint, out);
            out.push_back(L'\n');
            return out;
        } else if (c == L'.') {
            hasPoint = true;
        }
    }
    if (!stopAtLineFeed)
        FinishToken(line.substr(start), hasPoint, out);
    return out;
}

}  // namespace

int LinetypeCode(std::wstring_view linetypeName)
{
    for (const LinetypeRow& row : kLinetypes)
        if (row.code != 9 && host::EqualCaseless(linetypeName, row.name))
            return row.code;
    return 0;
}

int AlignmentCode(host::TextHorzMode horz, host::TextVertMode vert)
{
    if (horz == H::Middle)
        return 10;
    if (horz == H::Left && vert == V::Bottom)
        return 2;
    for (const AlignmentRow& row : kAlignments)
        if (row.horz == horz && row.vert == vert)
            return row.code;
    return 5;  // left/baseline, aligned, fit
}

Alignment AlignmentFromCode(int code)
{
    for (const AlignmentRow& row : kAlignments)
        if (row.code == code)
            return {row.horz, row.vert};
    return {H::Left, V::Base};
}

std::wstring_view FieldOf(std::wstring_view line, int fieldNo)
{
    if (fieldNo < 0)
        return {};
    std::size_t start = 0;
    for (int n = 0; n < fieldNo; ++n) {
        const std::size_t space = line.find(L' ', start);
        if (space == std::wstring_view::npos)
            return {};
        start = space + 1;
    }
    const std::size_t end = line.find(L' ', start);
    return line.substr(start,
                       end == std::wstring_view::npos ? std::wstring_view::npos : end - start);
}

}  // namespace tarvo::kxf

int KxceComn_GetKxfField(int fieldNo, std::wstring line, std::wstring* field)
{
    if (field == nullptr)
        return 1;
    field->clear();
    if (fieldNo < 1)
        return 1;
    // A field exists when the line has at least fieldNo spaces.
    std::size_t spaces = 0;
    for (wchar_t c : line)
        if (c == L' ')
            ++spaces;
    if (spaces < static_cast<std::size_t>(fieldNo))
        return 1;
    *field = std::wstring(tarvo::kxf::FieldOf(line, fieldNo));
    return 0;
}

std::wstring KxceComn_LinetypeFromCode(std::wstring codeText)
{
    for (const tarvo::kxf::LinetypeRow& row : tarvo::kxf::kLinetypes)
        if (host::EqualCaseless(codeText, row.codeText))
            return row.name;
    return L"Continuous";
}

std::wstring KxceComn_TrimDecimalZeros(std::wstring line)
{
    return tarvo::kxf::TrimTokens(line, false);
}

std::wstring KxceComn_TrimDecimalZerosLine(std::wstring line)
{
    return tarvo::kxf::TrimTokens(line, true);
}

double KxceComn_DegreeToRadian360(double angleDeg)
{
    if (angleDeg >= 360.0)
        angleDeg -= 360.0;
    return angleDeg * std::numbers::pi / 180.0;
}
