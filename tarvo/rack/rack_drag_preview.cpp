// The rack drag's preview.
#include "tarvo/rack/rack_drag_preview.h"

#include "hostutil/drag/drag.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/rack/rack_fitting_blocks.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_level_sets.h"
#include "tarvo/rack/rack_palette_view.h"

#include "host/db/entities/block_reference.h"

#include <string>

namespace tarvo::rack {

std::wstring RackPreviewFolder(int girderStyle)
{
    std::wstring pattern =
        LoadText(girderStyle == 1 ? res::kRackSubGirderFolder : res::kRackMainGirderFolder);
    const std::size_t at = pattern.find(L"%s");
    if (at != std::wstring::npos)
        pattern.replace(at, 2, ReadSetting(res::kEnvironmentSection, res::kStandardPartsKey));
    return pattern;
}

namespace {

void AppendRackPiece(CDrag& drag, host::BlockReference* reference, const wchar_t* tag,
                     const std::wstring& path)
{
    if (reference == nullptr)
        return;
    const std::wstring text = std::wstring(tag) + L" " + path;
    drag.Append(reference, text.c_str(), -1);
}

}  // namespace

int BuildRackDragPreview(int kind, CDrag& drag, const host::Point3d& p1, const host::Point3d& p2,
                         const host::Point3d& p3, const host::Point3d& p4,
                         const host::Point3d& /*p5*/, CCRackView& palette)
{
    drag.RemoveAll(1);
    const RackPaletteValues values = GetRackPaletteValues(palette);
    const std::wstring folder = RackPreviewFolder(values.girderStyle);
    const int girder = values.girderStyle;
    const host::ObjectId startPart =
        drag.Data().locate.ids.empty() ? host::ObjectId{} : drag.Data().locate.ids.front();
    if (kind >= 0 && kind <= 3) {
        host::BlockReference* reference = nullptr;
        const wchar_t* tag = L"LXX";
        bool withTable = true;
        if (kind == 0) {
            host::Point3d ends[2];
            withTable =
                MakeRackElbowBlock(reference, girder, values.bendStyle, p2, p1, p3, ends) == 0;
        } else if (kind <= 2) {
            tag = L"TXX";
            MakeRackTeeBlock(reference, girder, p2, p1, p3, p4, palette.teeCrossToggle ? 1 : 0);
        } else {
            tag = L"CXX";
            MakeRackCrossBlock(reference, girder, p2, p1, p3, p4, palette.teeCrossToggle);
        }
        AppendRackPiece(drag, reference, tag, withTable ? folder + RackFittingTable : folder);
        RackPieceTable[0] = {RackFittingCode, RackRouteLevel, RackFittingParams, 1.0};
    } else if (kind == 4) {
        palette.sizeChangeElbowShown = true;
        host::BlockReference* elbow = nullptr;
        host::BlockReference* reducer = nullptr;
        MakeRackElbowReducerPair(elbow, reducer, girder, 0, p1, p2, p3,
                                 palette.sizeChangeOffsetMode);
        AppendRackPiece(drag, elbow, L"CXX", folder + RackFittingTable);
        AppendRackPiece(drag, reducer, L"HXX", folder + RackReducerTable);
        drag.SetEntEnable(0, 1);
        drag.SetEntEnable(1, 1);
    } else if (kind == 5) {
        host::BlockReference* refs[4] = {};
        std::wstring names[4];
        MakeRackSlopeSet(refs, girder, values.bendStyle, RackRisingFlag != 0, p1, p2, p3, names);
        AppendRackPiece(drag, refs[0], L"SLX", folder + names[0]);
        const int near = RackRisingFlag != 0 ? 1 : 3;
        const int far = RackRisingFlag != 0 ? 3 : 1;
        AppendRackPiece(drag, refs[near], L"SDX", folder + names[near]);
        AppendRackPiece(drag, refs[2], L"SUX", names[2]);
        AppendRackPiece(drag, refs[far], L"SUX", folder + names[far]);
    } else if (kind == 6 || kind == 7) {
        host::BlockReference* refs[2] = {};
        std::wstring names[2];
        if (kind == 6)
            MakeRackRiseFromPart(startPart, refs, girder, palette.riseDropState, p1, p2, p3, names);
        else
            MakeRack45LevelChange(startPart, refs, girder, p1, p2, p3, names);
        AppendRackPiece(drag, refs[0], L"SLX", names[0]);
        AppendRackPiece(drag, refs[1], L"SDX", folder + names[1]);
    }
    return 0;
}

}  // namespace tarvo::rack
