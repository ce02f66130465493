/*
 * Builds plan parts in 3D and then fits the flagged pieces between their neighbours. Fitting
 * measures the neighbours' finished 3D blocks, so all parts of the list have to be built before
 * connectionPass starts.
 */
#include "AddIn/kx3dview/connect/connection_pass.h"

#include "AddIn/kx3dview/blocks/part_blocks.h"
#include "AddIn/kx3dview/build/part_builder.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/parts/connect_points.h"
#include "AddIn/kx3dview/parts/part_record.h"

#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/entity.h"

namespace kx3d {

int connectionPass(C3dPartContext& context, std::vector<Ckx2dparts>& parts)
{
    int rebuilt = 0;
    for (Ckx2dparts& part : parts) {
        if (!part.connectionPass)
            continue;
        bool changed = false;
        {
            // The connector holds the neighbours' blocks open; the inner scope closes them before
            // anything is erased or built.
            CpipeConnect connector(context.database, &part);
            changed = connector.connect();
        }
        if (!changed)
            continue;
        // The first-pass block goes before the new one is built for the same handle.
        EraseBuilt3dBlock(context, part.handleText());
        if (Build3dPart(context, part))
            ++rebuilt;
    }
    return rebuilt;
}

int BuildPartsWithConnectionPass(C3dPartContext& context, const host::StringList& handles)
{
    std::vector<Ckx2dparts> parts;
    parts.reserve(handles.size());
    int built = 0;
    for (const std::wstring& handle : handles) {
        Ckx2dparts part(context.database, handle);
        if (!part.load() || !part.dispatch()) {
            host::LogLine(L"3D: part " + handle + L" has no 3D conversion; skipped");
            continue;
        }
        if (Build3dPart(context, part))
            ++built;
        // The part is kept even when its build failed, so a flagged piece still gets its turn in
        // the connection pass.
        parts.push_back(std::move(part));
    }
    (void)connectionPass(context, parts);
    return built;
}

}  // namespace kx3d
