// The set-up of the fitting candidates: sizes from the palette and the picked part, the fitting
// folders and table names, the elbow list; then the candidate groups of the fitting kind.
#include "hostutil/drag/drag.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/fittings/candidate_steps.h"
#include "tarvo/pipe/engine/fittings/fitting_candidates.h"
#include "tarvo/pipe/engine/fittings/fitting_tables.h"
#include "tarvo/pipe/engine/fittings/part_tables.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"

#include <vector>

namespace tarvo::pipe {
namespace {

// B of a port text: the text between its first and second "x", or after the only one.
std::wstring SecondPortSize(const std::wstring& ports)
{
    // In "100x50x100" the marks stand at 3 and 6, so two characters from position 4 give "50".
    // "100x50" has no second mark and gives the rest, also "50"; "100" gives an empty text, which
    // later steps read as no second size.
    const std::size_t first = ports.find(L'x');
    if (first == std::wstring::npos)
        return {};
    const std::size_t second = ports.find(L'x', first + 1);
    return ports.substr(first + 1,
                        second == std::wstring::npos ? std::wstring::npos : second - first - 1);
}

// Step 1: the sizes from the picked part; a fitting hands over to the first route part of its
// group.
void TakePickedPart(CandidateSetup& setup)
{
    // Without a picked part the main size stays the palette's, as the caller set it, and the
    // second size stays empty.
    if (setup.picked.IsNull())
        return;
    setup.pickedKind = PipeComn_PgetPartsType(setup.picked);
    const int k = setup.pickedKind;
    // These two kinds hold their size themselves and have no group to search, so picked stays as
    // it is.
    if (k == 1 || k == 7) {
        setup.mainSize = PartAttribute(setup.picked, L"S120");
        return;
    }
    if (k < 2 || k > 11)
        return;
    // Kept apart because setup.picked is replaced by the route part below, while the search at the
    // connect point still needs the fitting. pickedKind is not replaced and goes on describing the
    // fitting.
    const host::ObjectId fitting = setup.picked;
    setup.portText = PartAttribute(fitting, L"SSP1");
    setup.secondSize = SecondPortSize(setup.portText);
    host::ObjectIdList group;
    (void)RuleComn_getGroupRootIDs(fitting, group, 0, kxcomn::route::kPipeRouteKind);
    // The port text and second size are already taken here; only the main size and the picked part
    // stay unchanged.
    if (group.empty())
        return;
    setup.mainSize = PartAttribute(group.front(), L"S120");
    setup.picked = group.front();
    // Only for copper refrigerant pipe with a second size and at least two route parts is the size
    // from the port text checked against the part that is really connected.
    if (setup.secondSize.empty() || group.size() < 2 ||
        !KxceComn_IsCopperRefrigerantPipe(group.front()))
        return;
    host::ObjectId part = fitting;
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    // points[1] is read below, so a fitting with fewer than two connect points keeps the size from
    // its port text.
    if (points.size() < 2)
        return;
    host::ObjectIdList connected;
    int count = 0;
    (void)RootComn_GetConnectBlock7(group, fitting, points[1], connected, &count, 0, 0);
    // With none or several parts at the point there is no single size to take, and the port text's
    // second size stands.
    if (connected.size() == 1) {
        const std::wstring size = PartAttribute(connected.front(), L"S120");
        if (size != setup.secondSize)
            setup.secondSize = size;
    }
}

// Step 3: the diameter of the main size.
void TakeDiameters(CandidateSetup& setup)
{
    // Both diameters start as the palette's. The main one changes only when the sizes differ and
    // the material table could be read, so a failed read leaves the palette's diameter in use.
    setup.secondDiameter = setup.reads->SecondDiameter(*setup.palette);
    setup.mainDiameter = setup.secondDiameter;
    if (host::WtoF(setup.mainSize) != host::WtoF(setup.paletteSize)) {
        std::wstring drawing;
        double dimension = 0.0;
        if (PipeComn_ReadMaterialTable(drawing, dimension,
                                       setup.reads->MaterialName(*setup.palette), setup.mainSize,
                                       nullptr, nullptr) == 0)
            setup.mainDiameter = dimension;
    }
}

// Step 5: the folders R, F and M and the table names N and O; false without R.
bool TakeFolders(CandidateSetup& setup)
{
    // Without this folder the caller stops, after the earlier candidates have already been
    // removed, so the preview set stays empty.
    setup.routeParts = RoutePartsFolder();
    if (setup.routeParts.empty())
        return false;
    // Ends in a backslash, so later code joins table names straight to it. The joint folder is
    // chosen by the main size, which TakePickedPart must have settled before.
    setup.fittings =
        setup.routeParts + L"\\" + JointFolderFor(setup.palette, setup.mainSize) + L"\\";
    setup.otherParts = host::Format(L"%s\\その他部品\\", setup.routeParts);
    const int elbowKind = setup.reads->ElbowKind(*setup.palette);
    setup.elbowMode = elbowKind;
    // LL is taken only for elbow kind 1 and only when its csv is there; every other case falls
    // back to L. The 45 degree table follows the same rule on its own, so L can go with 45LL.
    setup.elbowTable =
        elbowKind == 1 && FileExistsCaseless(setup.fittings + L"LL.csv") ? L"LL" : L"L";
    setup.elbow45Table =
        elbowKind == 1 && FileExistsCaseless(setup.fittings + L"45LL.csv") ? L"45LL" : L"45L";
    return true;
}

// Reads row k of the elbow list into the table elbow; false when it cannot.
bool ReadElbowRow(int k)
{
    // k counts from 1 and must not be less, as row k - 1 is read; the one caller asks only when
    // the elbow kind is above 0. The elbow is left untouched on failure, because all tests come
    // before the first assignment. The fifth column is optional. Slashes become backslashes since
    // TakeElbowList splits the path at the last backslash.
    const std::wstring list = host::Format(L"%s\\配管エルボ.csv", SystemFolder());
    const auto rows = kxcomn::ReadTable(host::PathArg(list), 0, kxcomn::ColumnSelection(), L'|');
    // A row without its four columns names no elbow table.
    if (!rows || static_cast<int>(rows->size()) < k || (*rows)[k - 1].size() < 4)
        return false;
    const host::StringList& row = (*rows)[k - 1];
    PipeTableElbow& elbow = TableElbow();
    elbow.first = host::WtoI(row[1]);
    elbow.second = host::WtoI(row[2]);
    elbow.path = row[3];
    elbow.secondPath = row.size() > 4 ? row[4] : L"";
    (void)host::ReplaceAll(elbow.path, L"/", L"\\");
    (void)host::ReplaceAll(elbow.secondPath, L"/", L"\\");
    return true;
}

// Step 7: the elbow list, only with the bend-with-radius switch off.
void TakeElbowList(CandidateSetup& setup)
{
    const int elbowKind = setup.reads->ElbowKind(*setup.palette);
    // A bend with radius counts as failed from the start, which skips the list and goes straight
    // to the reset at the end.
    bool failed = setup.reads->RadiusBend(*setup.palette);
    // The list is read only while TableElbow holds no path; a path that is already there is used
    // as it stands.
    if (!failed && TableElbow().path.empty() && elbowKind > 0)
        failed = !ReadElbowRow(elbowKind);
    if (!failed && !TableElbow().path.empty()) {
        const PipeTableElbow& elbow = TableElbow();
        setup.elbow45Table = L"45L";
        std::wstring folder = setup.fittings;
        std::wstring name = elbow.path;
        // A path "A\LR" gives the folder A under the route parts and the table name LR; a bare
        // "LR" is looked for in the present fittings folder.
        if (const std::size_t slash = elbow.path.rfind(L'\\'); slash != std::wstring::npos) {
            folder = host::Format(L"%s\\%s\\", setup.routeParts, elbow.path.substr(0, slash));
            name = elbow.path.substr(slash + 1);
        }
        // Tested before anything is stored, so a missing table leaves the folder, elbow table and
        // row kind as they were.
        if (!FileExistsCaseless(folder + name + L".csv")) {
            failed = true;
        } else {
            setup.fittings = folder;
            setup.elbowTable = name;
            setup.elbowRowKind = elbow.second;
            // Kind 0 is a true elbow: table LR pairs with 45LR in mode 0. Kind 1 is a tee used as
            // an elbow: mode 2 makes the later lookups ask for three sizes.
            if (elbow.second == 0) {
                setup.elbowMode = 0;
                setup.elbow45Table = host::Format(L"45%s", name);
            } else if (elbow.second == 1) {
                setup.elbowMode = 2;
            }
        }
    }
    const int kind = setup.kind;
    bool reset = failed || kind == 2 || kind == 8 || kind == 9;
    if (!reset) {
        // The 90 degree rise and drop are handed to the sloped bend by rewriting kind and variant.
        // After a failure this is skipped and kinds 5 and 6 keep their own group with table L.
        if (elbowKind > 0 && (kind == 5 || kind == 6)) {
            setup.kind = 0;
            setup.variant = 1;
        } else if ((setup.elbowMode == 2 || setup.elbowMode == 3) &&
                   (kind == 3 || kind == 4 || kind == 7)) {
            // These groups look the elbow table up as a two-port elbow, which a tee table cannot
            // serve.
            reset = true;
        }
    }
    if (reset) {
        setup.elbowMode = 0;
        setup.elbowTable = L"L";
    }
}

// Reads the kind from the setup and not from the caller's argument, because TakeElbowList may have
// rewritten it. Only kinds 0 and 1 split by variant here; an unknown kind adds nothing.
void AddKindCandidates(CandidateSetup& setup)
{
    switch (setup.kind) {
        case 0:
            if (setup.variant == 0)
                AddLevelBendCandidates(setup);
            else
                AddSlopedBendCandidates(setup);
            return;
        case 1:
            if (setup.variant == 0)
                AddBranchTeeCandidates(setup);
            else
                AddSlopedBranchCandidates(setup);
            return;
        case 2:
            AddCrossCandidate(setup);
            return;
        case 3:
        case 4:
            AddRise45Candidates(setup);
            return;
        case 5:
        case 6:
            AddRise90Candidates(setup);
            return;
        case 7:
            AddTeeSlopeCandidates(setup);
            return;
        case 8:
        case 9:
            AddSlopeTableCandidates(setup);
            return;
        default:
            return;
    }
}

}  // namespace
}  // namespace tarvo::pipe

// Fills the drag's preview set anew for one joint. The order of the steps matters: the picked part
// settles the sizes, the sizes settle diameters and folders, and the elbow list then adjusts
// folder, table, mode and kind before the groups read them.
void PipeComn_DragPrepareFittings(int kind, int variant, CDrag& drag, const host::Point3d& point,
                                  CPipeView* palette, host::ObjectId picked, unsigned char viewFlag)
{
    using namespace tarvo::pipe;
    CandidateSetup setup;
    setup.drag = &drag;
    setup.point = point;
    setup.palette = palette;
    setup.reads = PaletteReads();
    setup.picked = picked;
    setup.viewFlag = viewFlag;
    setup.kind = kind;
    setup.variant = variant;
    setup.doubleLine = PipeDrag().m_doubleLine != 0;
    if (palette == nullptr || setup.reads == nullptr) {
        drag.RemoveAll(1);
        return;
    }
    setup.paletteSize = setup.reads->SizeText(*palette);
    setup.mainSize = setup.paletteSize;
    // twoLines decides whether sizes are joined to drawing names and holds in plant mode too;
    // doubleLine alone governs the scaling of pieces.
    setup.twoLines = setup.doubleLine || setup.reads->PlantMode(*palette);
    setup.heightReference = setup.reads->HeightReference(*palette);
    setup.productText = setup.reads->ProductKey(*palette);
    TakePickedPart(setup);
    // Done before the folder check, so candidates of the previous joint do not stay when this one
    // ends early.
    drag.RemoveAll(1);
    TakeDiameters(setup);
    if (!TakeFolders(setup))
        return;
    // Comes before TakeElbowList and therefore uses the folder and 45 degree table of TakeFolders,
    // not those of the elbow list.
    AddSlope3DCandidate(setup);
    TakeElbowList(setup);
    AddKindCandidates(setup);
    AddAngleElbowCandidates(setup);
    // Must follow the kind's group, since the branch tee may clear the flag. AddReducerCandidates
    // itself returns when both sizes agree.
    if (setup.reducerWanted)
        AddReducerCandidates(setup);
}
