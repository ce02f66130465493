// The dispatcher of parametric parts.
#include "tarvo/equipment/paramparts/param_dispatch.h"

#include "kxcomn/data/settings.h"
#include "partgeom/kit/emit_sketch.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/sketch.h"
#include "partgeom/para_draw.h"
#include "tarvo/equipment/paramparts/code_table.h"
#include "tarvo/equipment/paramparts/param_globals.h"

#include <algorithm>
#include <vector>

namespace tarvo::paramparts {
namespace {

// The library reads the array as the placement engine passes it: at least 20 values, those past
// what the caller gave holding the caller's pad value.
std::vector<double> PaddedValues(const partgeom::kit::ParamView& params)
{
    std::vector<double> values(static_cast<std::size_t>(std::max(params.Count(), 20)));
    for (int i = 0; i < static_cast<int>(values.size()); ++i)
        values[static_cast<std::size_t>(i)] = params[i];
    return values;
}

}  // namespace

int DrawParamPart(const wchar_t* partCode, host::ObjectId blockDefinition,
                  const partgeom::kit::ParamView& params, double scale, int view)
{
    ResetParamGlobals();
    if (const CodeRow* row = FindCodeRow(partCode)) {
        partgeom::kit::Sketch sketch;
        const int result = row->builder(sketch, params, view, row->fourth);
        if (result == 0)
            partgeom::kit::EmitSketch(sketch, blockDefinition);
        return result;
    }
    const std::wstring settingsFile = KXCE_INIFILE;
    NordComnSetKxce_Inifile(settingsFile.c_str());
    const std::vector<double> values = PaddedValues(params);
    return NordComn_ParaDraw(partCode, blockDefinition, values.data(), scale, view);
}

}  // namespace tarvo::paramparts
