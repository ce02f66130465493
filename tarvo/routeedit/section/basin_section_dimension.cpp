// The pipe dimensions of a catch-basin section.
#include "tarvo/routeedit/section/basin_section_dimension.h"

#include "tarvo/common/routines/route_rule_append.h"
#include "tarvo/routeedit/section/box_section_state.h"

#include "hostutil/annotation.h"
#include "hostutil/annotation_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/color.h"
#include "host/db/entities/dimension.h"
#include "host/db/open.h"
#include "host/editor/sysvars.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The arrow names by their code.
constexpr std::array<const wchar_t*, 20> kArrowNames = {
    L"",          L"Dot",    L"DotSmall", L"DotBlank",   L"Origin",  L"Origin2",     L"Open",
    L"Open90",    L"Open30", L"Closed",   L"Small",      L"None",    L"Oblique",     L"BoxFilled",
    L"BoxBlank",  L"ClosedBlank",        L"DatumFilled", L"DatumBlank", L"Integral", L"ArchTick"};
// A dimension without a DIMTYPE from the host is aligned.
constexpr int kAlignedDimension = 1;

std::optional<int> DimVarInteger(const wchar_t* name)
{
    const auto value = host::GetVar(name);
    if (!value)
        return std::nullopt;
    return host::IntOf(value->value);
}

double DimVarNumber(const wchar_t* name)
{
    return host::GetVarReal(name);
}

// The code of an arrow variable; nothing when the host gives no value for it.
std::optional<int> ArrowVariableCode(const wchar_t* name)
{
    const auto value = host::GetVar(name);
    if (!value)
        return std::nullopt;
    const auto* text = std::get_if<std::wstring>(&value->value);
    return ArrowNameToCode(text != nullptr ? *text : std::wstring());
}

}  // namespace

int ArrowNameToCode(std::wstring_view name)
{
    for (std::size_t code = 0; code < kArrowNames.size(); ++code)
        if (host::EqualCaseless(name, kArrowNames[code]))
            return static_cast<int>(code);
    return 0;
}

void MakePipeDimension(host::ObjectId& id, const host::Point3d& a, const host::Point3d& b,
                       const host::Point3d& c)
{
    id = {};
    const tarvo::section::basin::BoxSectionState& state = tarvo::section::basin::BoxSections();
    // The dimension line's point goes below B.
    const host::Point3d line = c + (b - a) * 0.5;
    const std::vector<host::Point3d> points{a, b, line};

    dimdata description{};
    description.kind = DimVarInteger(L"DIMTYPE").value_or(kAlignedDimension);
    const int both = ArrowVariableCode(L"DIMBLK").value_or(0);
    const int first = ArrowVariableCode(L"DIMBLK1").value_or(both);
    const int second = ArrowVariableCode(L"DIMBLK2").value_or(both);
    description.arrow1 = first != second ? first : both;
    description.arrow2 = first != second ? second : both;
    description.textAbove = DimVarInteger(L"DIMTAD").value_or(0);
    description.decimals = DimVarInteger(L"DIMDEC").value_or(0);
    description.arrowSize = DimVarNumber(L"DIMASZ");
    description.textGap = DimVarNumber(L"DIMGAP");
    description.textHeight = DimVarNumber(L"DIMTXT");
    description.extOffset = DimVarNumber(L"DIMEXO");
    description.extBeyondLine = DimVarNumber(L"DIMEXE");
    description.defaultTextPosition = true;
    description.textWidthFactor = 1.0;

    std::unique_ptr<host::Entity> made;
    if (!hostutil::annotation::MakeDimension(points, description, made) || made == nullptr)
        return;  // nothing to add
    if (auto* dimension = host::Cast<host::Dimension>(made.get())) {
        // The section is drawn at the horizontal scale; the dimension shows the plan length.
        const double factor = state.horizontalScale != 0.0 ? 1.0 / state.horizontalScale : 1.0;
        (void)dimension->SetDimVar(L"DIMLFAC", factor);
        (void)dimension->SetLayer(KXMSECTION_LAYER);
        (void)dimension->SetColorIndex(7);
        (void)dimension->SetLineWeight(host::LineWeight::W000);
    }
    id = tarvo::AppendThroughRouteRules(std::move(made));
    // Built again in the drawing, so that the shown text has the factor.
    if (auto dimension = host::OpenForWrite<host::Dimension>(id))
        (void)dimension->RecomputeBlock();
}
