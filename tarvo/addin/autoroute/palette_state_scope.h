// The pipe palette's choices a run of automatic routing changes (route kind, shape, size, height,
// vertical pipe, single or double line and joint direction), given back when the run ends on any
// path, so the user's next pipe is drawn with what the user had chosen. Main thread only.
#pragma once

#include <string>
#include <vector>

class CPipeView;

namespace tarvo::addin::autoroute {

class PaletteStateScope {
public:
    // Takes the live pipe palette's choices; without a palette it gives nothing back.
    PaletteStateScope();
    ~PaletteStateScope();
    PaletteStateScope(const PaletteStateScope&) = delete;
    PaletteStateScope& operator=(const PaletteStateScope&) = delete;

private:
    struct ListChoice {
        int id;
        int index;
        std::wstring text;
    };
    struct CheckChoice {
        int id;
        bool checked;
    };
    bool m_taken = false;
    std::vector<ListChoice> m_lists;
    std::vector<CheckChoice> m_checks;
    std::wstring m_heightText;
};

}  // namespace tarvo::addin::autoroute
