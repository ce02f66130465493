// The flexible-pipe drag's line and bend previews.
#include "tarvo/flexduct/pipe/kpipe_previews.h"

#include "tarvo/flexduct/pipe/kpipe_view.h"

#include "hostutil/drag/drag.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/editor/sysvars.h"

#include <memory>

namespace tarvo::flexpipe {
namespace {

// Appends each preview to the drag and finds it again by entity type and enable flag, so no index
// has to be kept while previews come and go. Bends go in with flag 0 and lines with flag 1. The
// commit splits the "RT " text at its first blank to get the part table back.
std::wstring KPipePreviewText(const CKPipeView& palette)
{
    return L"RT " + palette.m_strPartTable;
}

// The current layer, colour and line weight on a preview.
void KPipeCurrentLook(host::Entity& entity)
{
    const std::wstring layer = host::GetVarString(L"CLAYER");
    if (!layer.empty())
        entity.SetLayer(layer);
}

}  // namespace

void AddArcPreview(CDrag& drag, const CKPipeView& palette)
{
    auto arc = std::make_unique<host::Arc>(host::Point3d(), host::Vector3d::kZAxis, 1.0, 0.0, 1.0);
    KPipeCurrentLook(*arc);
    const std::wstring text = KPipePreviewText(palette);
    (void)drag.Append(arc.release(), text.c_str(), 0);
}

host::Line* AddLinePreview(CDrag& drag, const host::Point3d& start, const host::Point3d& end,
                           const CKPipeView& palette)
{
    auto line = std::make_unique<host::Line>(start, end);
    KPipeCurrentLook(*line);
    // Taken before release() empties the unique_ptr, so the caller can still move the ends of the
    // line the drag now holds.
    host::Line* made = line.get();
    const std::wstring text = KPipePreviewText(palette);
    (void)drag.Append(line.release(), text.c_str(), 1);
    return made;
}

std::optional<int> FindArcPreview(const CDrag& drag, int n)
{
    // n counts down on arcs only, switched off or not: with line, arc, arc and n = 1 the result is
    // index 2.
    for (int i = 0; i < drag.Length(); ++i)
        if (dynamic_cast<host::Arc*>(drag.At(i)) != nullptr && n-- == 0)
            return i;
    return std::nullopt;
}

host::Line* FirstLinePreview(const CDrag& drag)
{
    for (int i = 0; i < drag.Length(); ++i) {
        int flag = 0;
        if (auto* line = dynamic_cast<host::Line*>(drag.At(i, &flag)); line != nullptr && flag != 0)
            return line;
    }
    return nullptr;
}

host::Line* LastLinePreview(const CDrag& drag)
{
    const int count = drag.Length();
    // The enable flag is not looked at here, and a last entry that is no line gives null.
    return count > 0 ? dynamic_cast<host::Line*>(drag.At(count - 1)) : nullptr;
}

void RemoveAllPreviews(CDrag& drag)
{
    drag.RemoveAll(1);
}

}  // namespace tarvo::flexpipe
