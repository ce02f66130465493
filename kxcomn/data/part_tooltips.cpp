// Part tooltips: the attribute file's height (S401) and scale list (SSCL) of a part, the scale
// factor for the drawing's scale, the fields of a tooltip and its refresh, and the texts of the
// library's file-error message.
#include "kxcomn/data/part_tooltips.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/route/route_part_support.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/ui/dialogs.h"

#include <algorithm>
#include <array>

namespace kxcomn {
namespace {

constexpr unsigned kNameLabel = 138;
constexpr unsigned kViewLabel = 139;
constexpr unsigned kToolTipFormat = 140;
constexpr unsigned kFileErrorFormat = 177;
constexpr unsigned kUndefinedCause = 173;

constexpr std::array<const wchar_t*, 6> kDefaultFactors = {L"0.8", L"1.0", L"1.25",
                                                           L"1.5", L"2.5", L"5.0"};

// F1 to F6 of a list with at least five commas; F6 ends at a "/".
bool SplitScaleList(const std::wstring& list, std::array<std::wstring, 6>& factors)
{
    if (std::count(list.begin(), list.end(), L',') < 5)
        return false;
    const host::StringList parts = host::Split(list, L",");
    for (std::size_t i = 0; i < 6; ++i)
        factors[i] = parts[i];
    const std::size_t slash = factors[5].find(L'/');
    if (slash != std::wstring::npos)
        factors[5].resize(slash);
    return true;
}

std::wstring FactorFor(double s, const std::array<std::wstring, 6>& f)
{
    if (s >= 1 && s < 10)
        return L"1.0";
    if (s >= 10 && s < 20)
        return f[5];
    if (s >= 20 && s < 30)
        return f[4];
    if (s >= 30 && s < 50)
        return f[3];
    if (s >= 50 && s < 100)
        return f[2];
    if (s >= 100 && s < 200)
        return f[1];
    return f[0];
}

// The table texts of an operation and a cause code.
unsigned OperationString(int operation)
{
    return operation >= 1 && operation <= 3 ? 173u + static_cast<unsigned>(operation) : 0u;
}

unsigned CauseString(int cause)
{
    return cause >= 2 && cause <= 14 ? 158u + static_cast<unsigned>(cause) : kUndefinedCause;
}

}  // namespace

std::wstring ToolTipScaleText(const std::wstring& scaleList, double drawingScale, int mode,
                              bool unitScale)
{
    if (unitScale)
        return L"1.0";
    std::array<std::wstring, 6> factors;
    const bool usable = SplitScaleList(scaleList, factors);
    if (!usable) {
        if (mode == 0)
            return L"1.0";
        std::copy(kDefaultFactors.begin(), kDefaultFactors.end(), factors.begin());
    }
    return FactorFor(drawingScale, factors);
}

std::wstring FileErrorText(int operation, int cause)
{
    host::ScopedResourceModule resources(ResourceModule());
    const unsigned operationId = OperationString(operation);
    const std::wstring operationText = operationId != 0 ? LoadText(operationId) : std::wstring();
    return host::Format(LoadText(kFileErrorFormat), operationText, LoadText(CauseString(cause)));
}

}  // namespace kxcomn

void CAttributeData::GettoolTipData(std::wstring text, std::wstring label,
                                    std::wstring& out) noexcept
{
    host::Guarded(0, [&] {
        if (text.empty())
            return 0;
        const std::size_t at = text.find(label);
        // Texts without the label give nothing, rather than a piece from before the text.
        if (at == std::wstring::npos)
            return 0;
        const std::size_t start = at + label.size();
        const std::size_t blank = text.find(L' ', start);
        out = blank == std::wstring::npos ? text.substr(start) : text.substr(start, blank - start);
        return 0;
    });
}

void CAttributeData::toolTipStrUpDate(std::wstring& tooltip, double scale, double height) noexcept
{
    host::Guarded(0, [&] {
        host::ScopedResourceModule resources(kxcomn::ResourceModule());
        std::wstring name;
        std::wstring view;
        GettoolTipData(tooltip, kxcomn::LoadText(kxcomn::kNameLabel), name);
        GettoolTipData(tooltip, kxcomn::LoadText(kxcomn::kViewLabel), view);
        const std::wstring scaleText = host::Trim(host::Format(L"%5.2f", scale), L" ");
        const std::wstring heightText = host::Format(L"%d", static_cast<int>(height));
        tooltip = host::Format(kxcomn::LoadText(kxcomn::kToolTipFormat), name, scaleText,
                               heightText, view);
        return 0;
    });
}

extern "C" {

void KxComn_GetToolTip(const wchar_t* path, std::wstring& tooltip, int mode, bool unitScale,
                       const std::wstring* attributeFile) noexcept
{
    if (path == nullptr)
        return;
    host::Guarded(0, [&] {
        host::ScopedResourceModule resources(kxcomn::ResourceModule());
        const kxcomn::PartDrawingNames names = kxcomn::PartDrawingNamesOf(path);
        const std::wstring& name = names.name;
        const std::wstring view =
            names.viewNumber ? kxcomn::PartViewName(*names.viewNumber) : std::wstring();
        const std::wstring file = attributeFile != nullptr ? *attributeFile : names.attributeFile;

        std::wstring height;
        std::wstring scaleList;
        bool haveHeight = false;
        bool haveScale = false;
        std::vector<host::StringList> rows;
        if (!file.empty())
            if (auto read = kxcomn::ReadTable(file, 0, kxcomn::ColumnSelection(), L'|'))
                rows = std::move(*read);
        for (const host::StringList& row : rows) {
            if (haveHeight && haveScale)
                break;
            if (row.size() < 4)
                continue;
            const std::wstring value = row.size() > 4 ? row[4] : std::wstring();
            if (!haveHeight && host::EqualCaseless(row[3], kxcomn::kHeightId)) {
                height = value;
                haveHeight = true;
            } else if (!haveScale && host::EqualCaseless(row[3], L"SSCL")) {
                scaleList = value;
                haveScale = true;
            }
        }

        const double drawingScale = kxcomn::route::DrawingScale();
        const std::wstring scaleText =
            kxcomn::ToolTipScaleText(scaleList, drawingScale, mode, unitScale);
        tooltip = host::Format(kxcomn::LoadText(140), name, scaleText, height, view);
        return 0;
    });
}

void KxComn_FileErrorMsg(int operation, int cause) noexcept
{
    host::Guarded(0, [&] {
        host::ShowMessageBox({}, kxcomn::FileErrorText(operation, cause), L"",
                             host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return 0;
    });
}

int KxComn_ErrorBox(const wchar_t* /*text*/, const wchar_t* /*caption*/, int /*flags*/) noexcept
{
    return 0;
}

}  // extern "C"
