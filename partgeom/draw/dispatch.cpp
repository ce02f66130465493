// The dispatch by part code.
#include "partgeom/draw/dispatch.h"

#include "partgeom/kit/emit_sketch.h"
#include "partgeom/kit/sketch.h"

#include <algorithm>
#include <string_view>

namespace partgeom {

const CodeRow* FindCodeRow(const wchar_t* partCode)
{
    if (partCode == nullptr)
        return nullptr;
    // The null test has to come first, since building a view from a null pointer is undefined.
    const std::wstring_view code(partCode);
    const std::span<const CodeRow> rows = CodeRows();
    // Linear search: if a code stood in two rows, the first would win.
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const CodeRow& r) { return code == r.code; });
    return row == rows.end() ? nullptr : &*row;
}

int DrawCodeView(const wchar_t* partCode, kit::Sketch& drawing, const double* params, int view)
{
    const CodeRow* row = FindCodeRow(partCode);
    if (row == nullptr)
        return -1;
    // A -1 from here is the routine's own refusal, which callers cannot tell from an unknown code.
    return row->routine(drawing, params, view);
}

}  // namespace partgeom

int ParaDraw_Dispatch(const wchar_t* partCode, host::ObjectId block, const double* params,
                      int view)
{
    partgeom::kit::Sketch drawing;
    const int result = partgeom::DrawCodeView(partCode, drawing, params, view);
    // Runs whatever the result is; for an unknown code the sketch is still empty.
    partgeom::kit::EmitSketch(drawing, block);
    return result;
}
