/*
 * Checks one palette row together with its scale or height field, and fills the hand-over only
 * when the checks have passed. Both entry points return the message of the first failed check, so
 * a refusal leaves the hand-over with its earlier contents. The fields common to marks and size
 * texts go through one helper.
 */
#include "AddIn/WireMark/palette/placement_request.h"

#include "host/base/numbers.h"

namespace wiremark {

namespace {

constexpr wchar_t kNoLinetype[] = L"線種が選択されていません。";

std::wstring LinetypeNameOf(const host::StringList& names, int position)
{
    // The callers refuse negative positions only, so a position past the end of the names can
    // arrive here; it gives an empty name and the placement goes on.
    return position >= 0 && static_cast<std::size_t>(position) < names.size()
               ? names[static_cast<std::size_t>(position)]
               : std::wstring();
}

void WriteRow(const RowControls& row, const host::StringList& linetypeNames,
              WireCountHandover& handover)
{
    handover.sizeText = row.sizeText;
    handover.linetypeIndex = row.linetype;
    handover.linetypeName = LinetypeNameOf(linetypeNames, row.linetype);
    handover.paletteOpen = true;
    handover.stampPalette = false;
}

}  // namespace

std::wstring PrepareMarkPlacement(const RowControls& row, const std::wstring& scaleText,
                                  const std::wstring& symbolFolder,
                                  const host::StringList& linetypeNames,
                                  WireCountHandover& handover)
{
    if (row.linetype < 0)
        return kNoLinetype;
    const double scale = host::WtoF(scaleText);
    if (scale <= 0)
        return L"条数スケールの指定が不正です。";
    WriteRow(row, linetypeNames, handover);
    handover.markScale = scale;
    // Written for a row without a symbol too, so that the path of an earlier placement does not
    // stay behind.
    handover.symbolPath =
        row.symbolFile.empty() ? std::wstring() : symbolFolder + L"\\" + row.symbolFile;
    return {};
}

std::wstring PrepareSizePlacement(const RowControls& row, const std::wstring& heightText,
                                  const host::StringList& linetypeNames,
                                  WireCountHandover& handover)
{
    if (row.sizeText.empty())
        return L"サイズ文字列が設定されていません。";
    if (row.linetype < 0)
        return kNoLinetype;
    const double height = host::WtoF(heightText);
    if (height <= 0)
        return L"文字サイズの指定が不正です。";
    // Neither markScale nor symbolPath is written on this path, so both keep what an earlier mark
    // placement put there.
    WriteRow(row, linetypeNames, handover);
    handover.textHeight = height;
    return {};
}

}  // namespace wiremark
