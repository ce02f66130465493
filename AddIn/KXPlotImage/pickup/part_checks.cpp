/*
 * Holds small helpers for questions about single parts, points and files, and one that builds a
 * text entity. They keep no state of their own and can be called in any order, except that
 * WiringEndAt answers from the wiring walk's records and so finds only what the walk has already
 * stored there. The polygon test converts its corners into a temporary group of the shape library
 * and frees it on return.
 */
#include "AddIn/KXPlotImage/pickup/part_checks.h"

#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include "ductform/geom/point_in_outline.h"
#include "ductform/model/entity_model.h"

#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/db/entities/text.h"

#include <fstream>

namespace kxplot {

namespace part_checks_local {

// The outline as the shape library's group of line items; freed with the holder.
class LineOutline {
public:
    explicit LineOutline(const std::vector<host::Point3d>& corners)
    {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const host::Point3d& a = corners[i];
            const host::Point3d& b = corners[(i + 1) % corners.size()];
            KXEntity line{};
            line.kind = ductform::kKindLine;
            line.value[0] = a.x, line.value[1] = a.y, line.value[3] = b.x, line.value[4] = b.y;
            // The append returns the group pointer to pass in next time; the last one is also what
            // the tests and the destructor use.
            m_last = KXGrpAppendEntity(m_last, &line);
        }
    }
    ~LineOutline() { KXFreeGroupAll(&m_last); }
    // Two holders of one group would both free it, so copying is ruled out.
    LineOutline(const LineOutline&) = delete;
    LineOutline& operator=(const LineOutline&) = delete;
    const KXGroup* Group() const { return m_last; }

private:
    KXGroup* m_last = nullptr;
};

struct Justification {
    host::TextHorzMode horizontal;
    host::TextVertMode vertical;
};

Justification JustificationOf(int code)
{
    using H = host::TextHorzMode;
    using V = host::TextVertMode;
    switch (code) {
        case 0: return {H::Left, V::Top};
        case 1: return {H::Left, V::Middle};
        case 2: case 3: case 4: case 5: return {H::Left, V::Bottom};
        case 6: return {H::Center, V::Top};
        case 7: return {H::Center, V::Middle};
        case 8: return {H::Center, V::Bottom};
        case 12: return {H::Right, V::Top};
        case 13: return {H::Right, V::Middle};
        case 14: return {H::Right, V::Bottom};
        // Any code not listed, 9 to 11 included, falls back to left on the baseline.
        default: return {H::Left, V::Base};
    }
}

}  // namespace part_checks_local
using namespace part_checks_local;

int EtatValue(host::ObjectId part)
{
    if (part.IsNull())
        return 0;
    const auto list = hostutil::XDataStrings(part, L"KX_ATTR");
    if (!list)
        return 0;
    // The search begins at the second string, and the first ETAT entry found decides. "ETAT|2"
    // gives 2, while 3 is reported as 0, the same as a part without the entry.
    for (std::size_t i = 1; i < list->size(); ++i)
        if ((*list)[i].starts_with(L"ETAT|")) {
            const int value = host::WtoI((*list)[i].substr(5));
            return value == 3 ? 0 : value;
        }
    return 0;
}

bool FileReadable(const std::wstring& path)
{
    // The file is really opened for reading, not just looked up, and it is closed again at the end
    // of the expression.
    return !path.empty() && std::ifstream(host::NormalizePath(path)).is_open();
}

bool WiringEndAt(const host::Point3d& point)
{
    for (const WiringWalkRecord& part : WiringRecords().parts)
        if (part.shape == 2 && SamePlanPoint(part.start, point))
            return true;
    return false;
}

bool InsidePolygon(const std::vector<host::Point3d>& corners, const host::Point3d& point)
{
    // Fewer than three corners enclose no area, so nothing is inside.
    if (corners.size() < 3)
        return false;
    const LineOutline outline(corners);
    // The point must pass the library's test in all three modes; a single 0 is enough to call it
    // outside.
    for (int mode = 1; mode <= 3; ++mode)
        if (KXInsidePnt(mode, 1, outline.Group(), point.x, point.y) != 0)
            return false;
    return true;
}

std::unique_ptr<host::Text> MakeCheckText(const host::Point3d& at, const std::wstring& text,
                                          double rotationRad, int justification, double height,
                                          double widthFactor)
{
    // The limits themselves are refused too: a height of exactly 0.5 gives no text. Callers must
    // be ready for a null result.
    if (height <= 0.5 || widthFactor <= 0.1)
        return nullptr;
    auto made = std::make_unique<host::Text>(at, text, height, rotationRad);
    (void)made->SetWidthFactor(widthFactor);
    // The given point serves as both position and alignment point, so the text is anchored there
    // whichever justification is chosen.
    const Justification mode = JustificationOf(justification);
    (void)made->SetHorizontalMode(mode.horizontal);
    (void)made->SetVerticalMode(mode.vertical);
    (void)made->SetAlignmentPoint(at);
    return made;
}

}  // namespace kxplot
