// The route symbols' display scale of the pipe route engine.
#include "tarvo/pipe/engine/symbol_scale.h"

#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"

#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/numbers.h"

#include <string>
#include <vector>

namespace {

// The six numbers of the list; fewer when it has fewer.
std::vector<double> ListValues(std::wstring list)
{
    std::vector<double> values;
    std::size_t start = 0;
    // The start may equal the length, so a closing comma still yields one more, empty, entry.
    // "1,2" gives two values and stops.
    while (values.size() < 6 && start <= list.size()) {
        // The sixth number ends at the slash, not at a comma: "1,2,3,4,5,6/7" gives 6 as the last
        // value and leaves the 7 unread.
        const bool last = values.size() == 5;
        std::size_t end = list.find(last ? L'/' : L',', start);
        if (end == std::wstring::npos)
            end = list.size();
        values.push_back(host::WtoF(std::wstring_view(list).substr(start, end - start)));
        start = end + 1;
    }
    return values;
}

// The list value (numbers 1 to 6, from the first) for the global scale.
double ListValueFor(const std::vector<double>& values, double s)
{
    // A number the list lacks counts as 0, which makes the whole display factor 0: three numbers
    // at scale 20 ask for the fifth.
    const auto number = [&](std::size_t n) { return n <= values.size() ? values[n - 1] : 0.0; };
    if (s >= 1 && s < 10)
        return 1.0;
    if (s >= 10 && s < 20)
        return number(6);
    if (s >= 20 && s < 30)
        return number(5);
    if (s >= 30 && s < 50)
        return number(4);
    if (s >= 50 && s < 100)
        return number(3);
    if (s >= 100 && s < 200)
        return number(2);
    return number(1);
}

double PlainFactor(double s)
{
    if (s >= 30 && s < 100)
        return 1.25;
    if ((s >= 1 && s < 30) || (s >= 100 && s < 200))
        return 1.0;
    return 0.8;
}

}  // namespace

PipeSymbolScaleState& PipeSymbolScale()
{
    // Created at the first call and kept until the program ends, so the reference may be held.
    static PipeSymbolScaleState state;
    return state;
}

void PipeComn_SetSymbolScale(const wchar_t* list, double factor)
{
    const double s = KxComn_GetGlobalScale();
    // At scale 50 with factor 1, no list gives 50 * 1.25 = 62.5 and a display factor of 0.625; a
    // list whose third number is 2 gives 100 and 1.0.
    const double a = list != nullptr ? ListValueFor(ListValues(list), s) * s : s * PlainFactor(s);
    PipeSymbolScaleState& state = PipeSymbolScale();
    state.displayFactor = a / 100.0 * factor;
    // The real-size flag is read at this moment, so a change of it needs another call to take
    // effect here. The drag state gets the display factor even in real size.
    state.current = state.realSize ? 1.0 : state.displayFactor;
    PipeDrag().m_symbolScale = state.displayFactor;
    PipeComn_SetDisplayScale(state.current);
}

double PipeComn_GetSymbolScale()
{
    return PipeSymbolScale().current;
}

void PipeComn_InvalidateDragCache()
{
    // Raises the flag and recomputes nothing itself.
    PipeSymbolScale().paletteChanged = true;
}
