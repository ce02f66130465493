// The parametric part codes this plug-in draws, each with its builder and the fourth argument the
// builder takes (a variant number, or a linetype name). Codes are matched whole and
// case-sensitively; a code outside the table belongs to the parametric-part library.
#pragma once

#include <span>
#include <type_traits>

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

namespace tarvo::paramparts {

using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

// What a row hands its builder besides the parameters and the view.
struct FourthArgument {
    int variant = 0;
    const wchar_t* linetype = nullptr;  // P504 none, P540 "CONTINUOUS"
};

using RowBuilder = int (*)(Sketch& sketch, const ParamView& params, int view,
                           const FourthArgument& fourth);

// A builder in its own signature, called from a row: without a fourth argument, with the variant,
// or with the linetype name.
template <auto Builder>
int CallBuilder(Sketch& sketch, const ParamView& params, int view, const FourthArgument& fourth)
{
    if constexpr (std::is_invocable_v<decltype(Builder), Sketch&, const ParamView&, int>)
        return Builder(sketch, params, view);
    else if constexpr (std::is_invocable_v<decltype(Builder), Sketch&, const ParamView&, int, int>)
        return Builder(sketch, params, view, fourth.variant);
    else
        return Builder(sketch, params, view, fourth.linetype);
}

struct CodeRow {
    const wchar_t* code;
    RowBuilder builder;
    FourthArgument fourth;
};

// The 121 rows.
std::span<const CodeRow> CodeTable();
// The row of the code (whole, case-sensitive); null for any other text, null included.
const CodeRow* FindCodeRow(const wchar_t* code);

}  // namespace tarvo::paramparts
