#include "tarvo/pipe/engine/carried_3d_records.h"

#include "hostutil/xdata_core.h"

#include "host/db/entity.h"

namespace {

// The records of a piece's 3D placement, in the order the 3D view reads them.
constexpr const wchar_t* kCarried3DRecords[] = {L"KX_ZDIR3D",  L"KX_ROTATE3D", L"KX_CONNECT3D",
                                                L"KX_SLOPE3D", L"KX_SP3D",     L"KX_CENTER3D"};

}  // namespace

int PipeComn_Carry3DRecords(const host::Entity& previewLine, host::ObjectId piece)
{
    int copied = 0;
    for (const wchar_t* app : kCarried3DRecords) {
        const auto record = hostutil::XDataStrings(previewLine, app);
        if (!record)
            continue;
        if (hostutil::WriteXDataStrings(piece, app, *record) == hostutil::XDataWrite::Written)
            ++copied;
    }
    return copied;
}
