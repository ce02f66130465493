// The candidates of a level joint: the 3D slope elbow, the level bend, the branch tee, the cross,
// the plain-joint pieces and the angle elbows of the route-angle step.
#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/pipe/engine/fittings/candidate_steps.h"
#include "tarvo/pipe/engine/fittings/fitting_tables.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"

#include <cmath>

namespace tarvo::pipe {
namespace {

// Adds to the drag's preview set the fittings of joints that stay level, together with the 3D
// slope elbow and the elbows of the angle step. The Add functions share one CandidateSetup: each
// looks a csv table up for a drawing base, joins a view suffix such as -01.dxf to it, inserts the
// drawing at the joint and appends it with a text of tag, key and sizes. Sizes, folder and elbow
// table must be settled in the setup beforehand. AddBranchTeeCandidates also writes back, clearing
// reducerWanted when its tee already makes the size change.
const std::wstring kBendPrefix90 = L"RBL9";
const std::wstring kBendPrefix45 = L"RBL4";
const std::wstring kTeePrefix90 = L"RBT9";
const std::wstring kTeePrefix45 = L"RBT4";

// "%sx%sx%s" of S, B and S, B replaced by P when empty.
std::wstring TeeSizes(const CandidateSetup& setup)
{
    // With main size 100, no second size and palette size 50 the result is "100x50x100"; a second
    // size of 65 makes it "100x65x100".
    const std::wstring& branch = setup.secondSize.empty() ? setup.paletteSize : setup.secondSize;
    return host::Format(L"%sx%sx%s", setup.mainSize, branch, setup.mainSize);
}

// The angle text G: "%lf" without its trailing zeros, "%.2lf" when fewer than two decimals stay.
std::wstring AngleTableText(double angle)
{
    std::wstring text = host::Format(L"%lf", angle);
    // "%lf" prints six decimals, so 11.25 is cut from "11.250000" to "11.25" and kept. 22.5 is cut
    // to "22.5", one decimal, and is printed again as "22.50"; 90 is cut to "90." and ends as
    // "90.00".
    while (!text.empty() && text.back() == L'0')
        text.pop_back();
    const std::size_t dot = text.find(L'.');
    if (dot == std::wstring::npos || text.size() - dot - 1 < 2)
        return host::Format(L"%.2lf", angle);
    return text;
}

// A tee of kind 1: sized first; when that fails, the equal tee. True when the first try took.
bool AddBranchTee(CandidateSetup& setup, const std::wstring& table, const std::wstring& prefix,
                  Insertion first, const wchar_t* tag, const std::wstring& key)
{
    // Count 0 asks the table for no sizes. They are joined to the drawing name below, and only
    // with twoLines, while the text carries them in both cases.
    TableLookup found = LookUpTable(setup, setup.fittings + table + L".csv", 0);
    std::wstring sizes = TeeSizes(setup);
    std::wstring drawing = found.base;
    if (setup.twoLines)
        drawing += sizes;
    auto reference = InsertCandidate(setup, drawing + L"-01.dxf", prefix, first, found.doubleName);
    // Taken before the retry, which fills the same reference; otherwise the caller could not tell
    // the sized tee from the equal one.
    const bool firstTook = reference != nullptr;
    if (!reference) {
        // Base and sizes both come from the count 3 lookup, so the text names the equal tee and
        // not the one that failed.
        found = LookUpTable(setup, setup.fittings + table + L".csv", 3);
        sizes = found.sizes;
        reference = InsertCandidate(setup, found.base + L"-01.dxf", prefix, Insertion::Basic);
    }
    (void)AppendCandidate(setup, std::move(reference), CandidateText(tag, key, sizes), true);
    return firstTook;
}

}  // namespace

// Runs for every fitting kind, ahead of the kind's own group, and adds nothing when the palette's
// next and last 3D heights are exactly equal.
void AddSlope3DCandidate(CandidateSetup& setup)
{
    const double next = setup.reads->NextHeight3D(*setup.palette);
    const double last = setup.reads->LastHeight3D(*setup.palette);
    if (next == last)
        return;
    const std::wstring table = setup.fittings + setup.elbow45Table;
    const TableLookup found = LookUpTable(setup, table + L".csv", 2);
    const std::wstring key = table + (next > last ? L"-05.dxf" : L"-06.dxf");
    (void)AddCandidate(setup, found.base + L"-05.dxf", L"RB45L", Insertion::Basic,
                       CandidateText(L"SP3D", key, found.sizes), true);
}

// The pieces are appended with shown false and carry the palette's diameter in their text where
// other candidates carry sizes. In double-line drawing each is also scaled to that diameter after
// it is appended; a piece that could not be made comes back null and is passed over.
void AddPlainJointCandidates(CandidateSetup& setup, const wchar_t* tag, bool teeJoint)
{
    struct Piece {
        const wchar_t* table;
        const wchar_t* prefix;
    };
    const Piece bend[] = {{L"LED", L"RBE"}, {L"LEU", L"RBE"}};
    // A tee joint takes TE with its own prefix in place of LED; LEU is common to both joints.
    const Piece tee[] = {{L"TE", L"RBET"}, {L"LEU", L"RBE"}};
    for (const Piece& piece : teeJoint ? tee : bend) {
        const std::wstring table = setup.otherParts + piece.table;
        const TableLookup found = LookUpTable(setup, table + L".csv", 0);
        host::BlockReference* made =
            AddCandidate(setup, found.base + L"-01.dxf", piece.prefix, Insertion::Basic,
                         JointText(tag, table + L"-01.dxf", setup.secondDiameter), false);
        ScalePlainJoint(setup, made);
    }
}

// Modes 0 and 1 offer a 90 and a 45 degree elbow, modes 2 and 3 the tees that serve as elbows. The
// plain-joint pieces follow whatever the mode is.
void AddLevelBendCandidates(CandidateSetup& setup)
{
    const std::wstring& f = setup.fittings;
    if (setup.elbowMode == 0 || setup.elbowMode == 1) {
        for (const auto& [table, prefix, tag] :
             {std::tuple{setup.elbowTable, kBendPrefix90, L"L90"},
              std::tuple{setup.elbow45Table, kBendPrefix45, L"L45"}}) {
            const TableLookup found = LookUpTable(setup, f + table + L".csv", 2);
            (void)AddCandidate(setup, found.base + L"-01.dxf", prefix, Insertion::Basic,
                               CandidateText(tag, f + table + L"-01.dxf", found.sizes), true);
        }
    } else if (setup.elbowMode == 2 || setup.elbowMode == 3) {
        std::wstring tee = setup.elbowMode == 3 && FileExistsCaseless(f + L"ST.csv") ? L"ST" : L"T";
        // A row of the elbow list with kind 1 names the tee table itself, so it overrides both T
        // and ST.
        if (setup.elbowRowKind == 1)
            tee = setup.elbowTable;
        // The braced list needs tuples of one type, hence the explicit wstring around Y beside the
        // wstring tee.
        for (const auto& [table, prefix, tag, insertion] :
             {std::tuple{tee, kTeePrefix90, L"T90", Insertion::Sized},
              std::tuple{std::wstring(L"Y"), kTeePrefix45, L"T45", Insertion::Basic}}) {
            const TableLookup found = LookUpTable(setup, f + table + L".csv", 3);
            const std::wstring key = f + table + L"-01.dxf";
            host::BlockReference* made =
                AddCandidate(setup, found.base + L"-01.dxf", prefix, insertion,
                             CandidateText(tag, key, found.sizes), true, found.doubleName);
            // The cover is looked up by the same key the candidate's text carries, and is skipped
            // when the tee was not added.
            CoverCandidate(setup, made, key);
        }
    }
    AddPlainJointCandidates(setup, L"LNO", false);
}

void AddBranchTeeCandidates(CandidateSetup& setup)
{
    const std::wstring& f = setup.fittings;
    const bool tee90 =
        AddBranchTee(setup, L"T", kTeePrefix90, Insertion::Sized, L"T90", f + L"T-01.dxf");
    const bool tee45 =
        AddBranchTee(setup, L"Y", kTeePrefix45, Insertion::Basic, L"T45", f + L"Y-01.dxf");
    // Without a second size the branch is the palette's, so a sized tee goes from the main size to
    // the palette size by itself and a reducer would repeat the change. An equal tee does not, so
    // the reducer stays wanted when both first tries failed.
    if ((tee90 || tee45) && setup.secondSize.empty())
        setup.reducerWanted = false;
    AddPlainJointCandidates(setup, L"TNO", true);
}

// The branch size is joined to the port text: ports "100x50x100" with branch 50 give
// "100x50x100x50". There is one try only, with no equal-size cross to fall back on.
void AddCrossCandidate(CandidateSetup& setup)
{
    const std::wstring& branch = setup.secondSize.empty() ? setup.paletteSize : setup.secondSize;
    const std::wstring sizes = host::Format(L"%sx%s", setup.portText, branch);
    const TableLookup found = LookUpTable(setup, setup.fittings + L"X.csv", 0);
    std::wstring drawing = found.base;
    if (setup.twoLines)
        drawing += sizes;
    (void)AddCandidate(setup, drawing + L"-01.dxf", L"RBC", Insertion::Basic,
                       CandidateText(L"CS", setup.fittings + L"X-01.dxf", sizes), true);
}

void AddAngleElbowCandidates(CandidateSetup& setup)
{
    const std::wstring setting = ReadOption(L"配管経路角");
    // An empty option ends the step here, even when the palette's water option would supply its
    // own angle below.
    if (setting.empty())
        return;
    double step = std::fabs(host::WtoF(setting));
    if (setup.reads->WaterOption(*setup.palette).find(L"ON") != std::wstring::npos) {
        // Only the first value of the list counts; an empty list gives step 0 and so no elbows.
        const std::vector<int>& angles = AutoAnno_Settings().readout.values;
        step = angles.empty() ? 0.0 : std::fabs(static_cast<double>(angles.front()));
    }
    if (step == 0.0)
        return;
    // Multiplying n by the step keeps rounding errors from adding up. A step of 45 tries 45, 90,
    // 135 and 180; the zero test above keeps the loop from running without end.
    for (int n = 1; n * step <= 180.0; ++n) {
        const double angle = n * step;
        // Angle 22.5 with elbow table L looks for "22.50L.csv"; angles without a table are passed
        // over silently.
        const std::wstring table = setup.fittings + AngleTableText(angle) + setup.elbowTable;
        if (!FileExistsCaseless(table + L".csv"))
            continue;
        const TableLookup found = LookUpTable(setup, table + L".csv", 2);
        // The tag is the bend as the elbow choice prints it; the table keeps its own name.
        (void)AddCandidate(
            setup, found.base + L"-01.dxf", L"RBL", Insertion::Basic,
            CandidateText(host::Format(L"%.2lf", angle), table + L"-01.dxf", found.sizes), true);
    }
}

}  // namespace tarvo::pipe
