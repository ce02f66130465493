// The KXF figure writer of one figure: the records of entities added one by one, style records
// where the style changes, and the "H" extents record first when finished.
#pragma once

#include "host/db/fwd.h"

#include <string>
#include <vector>

namespace host {
class Text;
}

namespace tarvo::kxf {

class FigureWriter {
public:
    // The entity's extents (the first entity sets them), its style records and its geometry.
    void Add(const host::Entity& entity, bool first);
    // The geometry records of the entity alone: no style, no extents.
    void AddGeometry(const host::Entity& entity);
    // The lines of the figure, the "H" record first, without line ends.
    std::vector<std::wstring> Finish();

private:
    void AddStyle(const host::Entity& entity);
    void AddStyleRecord(wchar_t kind, std::wstring value, std::wstring& remembered);
    void AddRecord(std::wstring record) { m_records.push_back(std::move(record)); }
    // A run of vertices: code for all but the last, "0" for the last.
    template <class Points>
    void AddRun(const wchar_t* code, const Points& points);
    void AddText(const host::Text& text);

    std::vector<std::wstring> m_records;
    std::wstring m_layer, m_color, m_linetype, m_weight, m_textStyle;
    double m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0;
    bool m_hasLayer = false, m_hasColor = false, m_hasLinetype = false, m_hasWeight = false;
};

}  // namespace tarvo::kxf
