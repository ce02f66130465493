// The designation, drawing and rows of a reducer at a fitting's port.
#include "tarvo/pipe/edit/port_reducer_rules.h"

#include <cwchar>

namespace tarvo::pipe {
namespace {

// The leading whole number of a size text, 0 without one ("50A" reads 50).
long PortReducerWhole(const std::wstring& text)
{
    // Parsing stops at the first character that is no digit, so a trailing letter plays no part in
    // any size comparison here.
    return std::wcstol(text.c_str(), nullptr, 10);
}

std::wstring PortReducerRow(const wchar_t* format, double value)
{
    wchar_t text[64] = {};
    std::swprintf(text, 64, format, value);
    return text;
}

}  // namespace

bool PortIsSmaller(const std::wstring& portSize, const std::wstring& pieceSize)
{
    // "50A" against "65A" compares 50 with 65 and gives true; equal numbers give false, so neither
    // side then counts as smaller.
    return PortReducerWhole(portSize) < PortReducerWhole(pieceSize);
}

std::wstring ReducerDesignation(const std::wstring& portSize, const std::wstring& pieceSize)
{
    // Port "50" with piece "100" gives "100x50", and port "100" with piece "50" gives the same
    // text.
    if (PortIsSmaller(portSize, pieceSize))
        return pieceSize + L"x" + portSize;
    return portSize + L"x" + pieceSize;
}

std::wstring ReducerPartKind(const std::wstring& reference)
{
    return reference == L"TOP" || reference == L"BOP" ? L"SE" : L"S";
}

AlignedReducer AlignReducer(const std::wstring& reference, const std::wstring& stem,
                            const std::wstring& drawingName, double outerDiameter)
{
    const bool top = reference == L"TOP";
    const std::wstring letter = top ? L"T" : L"B";
    AlignedReducer aligned;
    aligned.prefix = L"RBRD";
    aligned.stem = stem;
    aligned.drawingName = drawingName;
    // The letter goes between "SE" and the hyphen: "SE-100" becomes "SET-100" for "TOP" and
    // "SEB-100" for any other reference.
    if (const auto at = aligned.drawingName.find(L"SE-"); at != std::wstring::npos)
        aligned.drawingName.insert(at + 2, letter);
    if (reference == L"TOP" || reference == L"BOP") {
        aligned.prefix += top ? L"SET" : L"SEB";
        // Only "TOP" and "BOP" reach this, and a stem without "\SE" stays as it was although the
        // prefix has already grown to "RBRDSET" or "RBRDSEB".
        if (const auto at = aligned.stem.find(L"\\SE"); at != std::wstring::npos)
            aligned.stem.insert(at + 3, letter);
    }
    // An outer diameter of 114.3 gives -57.15 for "TOP" and 57.15 otherwise.
    aligned.offsetRow =
        PortReducerRow(L"$P04|%.2lf|6|0|99|0|", outerDiameter * 0.5 * (top ? -1.0 : 1.0));
    aligned.diameterRow = PortReducerRow(L"$P40|%.1lf|6|0|99|0|", outerDiameter);
    aligned.referenceRow = L"$TCB|" + reference + L"|6|0|99|0|";
    return aligned;
}

double ReducerGap(bool cip)
{
    return cip ? 0.0 : 25.0;
}

std::wstring FillerLengthText(double distance)
{
    wchar_t text[32] = {};
    // Adding a half before the cast cuts off the decimals rounds distances from zero up: 37.4
    // gives "37", 37.5 gives "38".
    std::swprintf(text, 32, L"%d", static_cast<int>(distance + 0.5));
    return text;
}

const wchar_t* ReducerView(bool turned)
{
    return turned ? L"06" : L"01";
}

}  // namespace tarvo::pipe
