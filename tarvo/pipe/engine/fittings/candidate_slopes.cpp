// The candidates where the route changes level: the sloped bend and branch, the 45-degree and
// 90-degree rises and drops, the slope pieces beginning with a tee and those of the palette's
// slope table.
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/fittings/candidate_steps.h"
#include "tarvo/pipe/engine/fittings/fitting_tables.h"
#include "tarvo/pipe/engine/fittings/part_tables.h"
#include "tarvo/pipe/engine/fittings/slope_class_end.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"

namespace tarvo::pipe {
namespace {

// c: three ports in the tee-elbow mode, else two.
int SizeCount(const CandidateSetup& setup)
{
    // The count does more than size the lookup: it also picks the block prefix, the views of the
    // down elbows and whether a cover is placed. The mode must be final by then, as TakeElbowList
    // may change it.
    return setup.elbowMode == 2 || setup.elbowMode == 3 ? 3 : 2;
}

std::wstring UpPrefix(int count)
{
    return count == 3 ? L"RBSTU" : L"RBSLU";
}

std::wstring DownPrefix(int count)
{
    return count == 3 ? L"RBSTD" : L"RBSLD";
}

// The views u and w of kinds 7 to 9.
std::wstring UpView(const CandidateSetup& setup)
{
    // Kind 9 uses one view for up and down. For the others a nonzero view flag gives -03 up and
    // -04 down, and zero gives -06 up and -05 down, so this and DownView must change together.
    if (setup.kind == 9)
        return L"-05.dxf";
    return setup.viewFlag != 0 ? L"-03.dxf" : L"-06.dxf";
}

std::wstring DownView(const CandidateSetup& setup)
{
    if (setup.kind == 9)
        return L"-05.dxf";
    return setup.viewFlag != 0 ? L"-04.dxf" : L"-05.dxf";
}

// The slope symbol of "SP.csv".
void AddSlopeSymbol(CandidateSetup& setup, bool withSize, double diameter)
{
    // The key names the table and not the base found in it. The text ends in the main size only
    // when withSize is set; otherwise it has just two fields.
    const std::wstring table = setup.otherParts + L"SP";
    const TableLookup found = LookUpTable(setup, table + L".csv", 0);
    const std::wstring key = table + L"-01.dxf";
    const std::wstring text =
        withSize ? CandidateText(L"SP", key, setup.mainSize) : host::Format(L"SP %s", key);
    ScaleSlopePiece(
        setup, AddCandidate(setup, found.base + L"-01.dxf", L"RBS", Insertion::Basic, text, true),
        diameter);
}

// One way to show an elbow base. The view suffix goes into both the drawing name and the key, so
// the text matches the inserted view; up only picks the prefix.
struct ElbowView {
    const wchar_t* tag;
    const wchar_t* view;
    bool up;
};

// The sloped elbows of one drawing base, each keyed by the elbow table and its view.
void AddSlopedElbows(CandidateSetup& setup, const TableLookup& found, const ElbowView& view,
                     bool shown)
{
    const int count = SizeCount(setup);
    const std::wstring key = setup.fittings + setup.elbowTable + view.view;
    host::BlockReference* made =
        AddCandidate(setup, found.base + view.view, view.up ? UpPrefix(count) : DownPrefix(count),
                     Insertion::Basic, CandidateText(view.tag, key, found.sizes), shown);
    // With three ports the elbow is a tee with an open end, so it gets a cover; a null reference
    // is passed over there.
    if (count == 3)
        CoverCandidate(setup, made, key);
}

// The first attempt of a slope piece and, when it fails, the equal-size one; r records the
// second in double-line drawing.
struct SlopePiece {
    std::unique_ptr<host::BlockReference> reference;
    // Replaced by the equal sizes when the retry is used, so the text describes the piece that was
    // really tried last.
    std::wstring sizes;
    int retried = 0;
};

}  // namespace

// All elbows come from one lookup by the main size and differ only in view, tag and prefix. The
// symbol stands between the up and the down elbows.
void AddSlopedBendCandidates(CandidateSetup& setup)
{
    const int count = SizeCount(setup);
    const TableLookup found =
        LookUpTable(setup, setup.fittings + setup.elbowTable + L".csv", count);
    // The kind is tested first, so nothing is asked of the picked part when it is 0. The kind is
    // that of the part as first picked, whereas setup.picked may by now be the first route part of
    // its group.
    const bool plain = setup.pickedKind == 0 || PipeComn_IsSlopeClassEnd(setup.picked) != 0;
    if (plain) {
        AddSlopedElbows(setup, found, {L"SPU", L"-06.dxf", true}, true);
        AddSlopeSymbol(setup, false, setup.secondDiameter);
        AddSlopedElbows(setup, found, {L"SPD", L"-05.dxf", false}, true);
        return;
    }
    // Leaving a part that is no slope end, two views are offered in each direction, and the symbol
    // takes the main size and its diameter in place of the palette's.
    AddSlopedElbows(setup, found, {L"SPU1", L"-05.dxf", true}, true);
    AddSlopedElbows(setup, found, {L"SPU2", L"-06.dxf", true}, true);
    AddSlopeSymbol(setup, true, setup.mainDiameter);
    // The views depend on the count: a tee shows -06 and then -05, an elbow -03 and then -04.
    AddSlopedElbows(setup, found, {L"SPD1", count == 3 ? L"-06.dxf" : L"-03.dxf", false}, true);
    AddSlopedElbows(setup, found, {L"SPD2", count == 3 ? L"-05.dxf" : L"-04.dxf", false}, true);
}

void AddSlopedBranchCandidates(CandidateSetup& setup)
{
    std::wstring partFolder;
    std::wstring tee = L"T";
    TableLookup found;
    if (PipeComn_GetMaterialPartFolder(setup.palette, setup.picked, partFolder) == 0) {
        // A material folder equal to the fittings folder means the ordinary tee T; any other
        // folder is read for ST. The palette is passed to the lookup only for T, the picked part
        // in both cases.
        tee = partFolder == setup.fittings ? L"T" : L"ST";
        found =
            LookUpTable(setup, partFolder + tee + L".csv", 0, nullptr, tee == L"T", setup.picked);
    } else {
        partFolder = setup.fittings;
        found = LookUpTable(setup, partFolder + L"T.csv", 0);
        // Cleared so that the texts below take the plain form; an index belongs only to a table
        // found through the material folder.
        found.useIndex = -1;
    }
    const std::wstring& branch = setup.secondSize.empty() ? setup.paletteSize : setup.secondSize;
    std::wstring sizes = host::Format(L"%sx%sx%s", setup.mainSize, branch, setup.mainSize);
    std::wstring base = found.base;
    if (setup.twoLines) {
        // The drawing is looked for under its dxf name and its kxf name before it is used; results
        // 1 and 2 count as found.
        const std::wstring sized = base + sizes + L"-01.dxf";
        std::wstring figure;
        KXComn_GetKxfNameFromDxfName(sized.c_str(), &figure);
        const int exists = KXComn_DxfOrKxfFileExistOrNot(sized.c_str(), figure.c_str());
        // With main 100 and branch 50 a missing "100x50x100" becomes "100x100x100", the equal tee,
        // unless the palette asks for a boss. The check is made only with twoLines, as names carry
        // no sizes otherwise.
        if (exists != 1 && exists != 2 && !setup.reads->Boss(*setup.palette))
            sizes = host::Format(L"%sx%sx%s", setup.mainSize, setup.mainSize, setup.mainSize);
        base += sizes;
    }
    for (const auto& [tag, view] : {std::pair{L"SPU1", L"-05"}, std::pair{L"SPU2", L"-06"}}) {
        std::wstring text = CandidateText(tag, partFolder + tee + view + L".dxf", sizes);
        // The index follows the sizes after a hyphen: index 2 turns "100x50x100" into
        // "100x50x100-2".
        if (found.useIndex != -1)
            text = host::Format(L"%s %s%s.dxf %s-%d", tag, partFolder + tee, view, sizes,
                                found.useIndex);
        (void)AddCandidate(setup, base + view + L".dxf", L"RBSTU", Insertion::Sized, text, false,
                           found.doubleName);
    }
    {
        // Written out here because AddSlopeSymbol appends its symbol as shown, while the pieces of
        // this group are all appended with shown false.
        const std::wstring table = setup.otherParts + L"SP";
        const TableLookup symbol = LookUpTable(setup, table + L".csv", 0);
        ScaleSlopePiece(setup,
                        AddCandidate(setup, symbol.base + L"-01.dxf", L"RBS", Insertion::Basic,
                                     host::Format(L"SP %s-01.dxf", table), false),
                        setup.secondDiameter);
    }
    const int count = SizeCount(setup);
    // The down elbows are looked up by the palette size, not the main size every other lookup here
    // uses, so they fit the branch and not the run.
    const TableLookup down =
        LookUpTable(setup, setup.fittings + setup.elbowTable + L".csv", count, &setup.paletteSize);
    AddSlopedElbows(setup, down, {L"SPD1", count == 3 ? L"-06.dxf" : L"-03.dxf", false}, false);
    AddSlopedElbows(setup, down, {L"SPD2", count == 3 ? L"-05.dxf" : L"-04.dxf", false}, false);
}

// Kinds 3 and 4 share this code and differ in views and tags. The 45 degree elbow and the
// plain-joint pieces are offered in every variant, the 90 degree elbows only in variant 0.
void AddRise45Candidates(CandidateSetup& setup)
{
    const bool first = setup.kind == 3;
    std::wstring material;
    if (setup.variant == 0) {
        material = setup.reads->MaterialBoxText(*setup.palette);
        // Without the option a CIP material is treated like any other, so the special views below
        // are not looked for.
        if (material == L"CIP" && ReadOption(L"QMTOOL174") != L"ON")
            material.clear();
    }
    const std::wstring& f = setup.fittings;
    const std::wstring& o = setup.elbow45Table;
    const TableLookup found = LookUpTable(setup, f + o + L".csv", 2);
    // Ends in a dot so that each extension can be joined to it in the search below.
    const std::wstring cast = found.base + (first ? L"-26." : L"-25.");
    // Kind 3 takes -05 in variant 1 and -06 in variant 0; kind 4 takes them the other way round.
    // The key below repeats this choice, so the two must change together.
    std::wstring drawing = found.base + ((setup.variant == 1) == first ? L"-05.dxf" : L"-06.dxf");
    std::wstring view = first ? L"06" : L"05";
    // A file with any of the three extensions is enough, and the drawing is then named .dxf
    // whichever was found. The view changes along with it, so the key says 26 or 25 as well; when
    // none exists the usual view stays.
    if (material == L"CIP")
        for (const wchar_t* extension : {L"kxf", L"dxf", L"dwg"})
            if (FileExistsCaseless(cast + extension)) {
                view = first ? L"26" : L"25";
                drawing = cast + L"dxf";
                break;
            }
    const std::wstring key = setup.variant == 1 ? f + o + (first ? L"-05.dxf" : L"-06.dxf")
                                                : host::Format(L"%s%s-%s.dxf", f, o, view);
    (void)AddCandidate(setup, drawing, L"RB45L", Insertion::Basic,
                       CandidateText(L"L45", key, found.sizes), true);
    if (setup.variant == 0) {
        const TableLookup elbow = LookUpTable(setup, f + setup.elbowTable + L".csv", 2);
        const std::pair<const wchar_t*, const wchar_t*> rise[] = {{L"-13.dxf", L"L901"},
                                                                  {L"-15.dxf", L"L902"}};
        const std::pair<const wchar_t*, const wchar_t*> drop[] = {{L"-14.dxf", L"L902"},
                                                                  {L"-16.dxf", L"L901"}};
        // The tags are crossed on purpose of the tables: a rise lists L901 before L902, a drop
        // L902 before L901.
        for (const auto& [suffix, tag] : first ? rise : drop)
            (void)AddCandidate(setup, elbow.base + suffix, L"RB45L", Insertion::Basic,
                               CandidateText(tag, f + setup.elbowTable + suffix, elbow.sizes),
                               true);
    }
    AddPlainJointCandidates(setup, L"LNO", false);
}

// Reached when the palette's elbow kind is not above 0 or when the elbow list failed, since
// TakeElbowList otherwise turns kinds 5 and 6 into the sloped bend. Both elbows carry the tag L90,
// so only the view in the key tells them apart.
void AddRise90Candidates(CandidateSetup& setup)
{
    const bool rise = setup.kind == 5;
    const std::wstring table = setup.fittings + setup.elbowTable;
    const TableLookup found = LookUpTable(setup, table + L".csv", 2);
    const std::wstring upper = rise ? L"-05.dxf" : L"-06.dxf";
    const std::wstring lower = rise ? L"-03.dxf" : L"-04.dxf";
    (void)AddCandidate(setup, found.base + upper, L"RB90L", Insertion::Basic,
                       CandidateText(L"L90", table + upper, found.sizes), true);
    AddSlopeSymbol(setup, false, setup.secondDiameter);
    (void)AddCandidate(setup, found.base + lower, L"RB90L", Insertion::Basic,
                       CandidateText(L"L90", table + lower, found.sizes), true);
    // Only the LEU piece is offered here, not the pair that AddPlainJointCandidates would add.
    const std::wstring joint = setup.otherParts + L"LEU";
    const TableLookup piece = LookUpTable(setup, joint + L".csv", 0);
    ScalePlainJoint(
        setup, AddCandidate(setup, piece.base + L"-01.dxf", L"RBE", Insertion::Basic,
                            JointText(L"LNO", joint + L"-01.dxf", setup.secondDiameter), false));
}

namespace {

// A slope piece of kinds 7 to 9: table with count 0 and the sizes in double-line drawing, the
// first insertion; on failure the equal sizes of count and the second insertion.
SlopePiece InsertSlopePiece(const CandidateSetup& setup, const std::wstring& table,
                            const std::wstring& sizes, const std::wstring& view,
                            const std::wstring& prefix, Insertion first, int equalCount,
                            std::wstring* base)
{
    SlopePiece piece;
    piece.sizes = sizes;
    const TableLookup found = LookUpTable(setup, table, 0);
    std::wstring drawing = found.base;
    if (setup.twoLines)
        drawing += sizes;
    // Written before the insertion, so the caller gets the sized base even when this piece fails
    // and falls back to the equal one.
    if (base != nullptr)
        *base = drawing;
    piece.reference = InsertCandidate(setup, drawing + view, prefix, first, found.doubleName);
    if (piece.reference)
        return piece;
    // equalCount is 3 for a tee and 2 for an elbow. The equal sizes replace the given ones even if
    // this second try fails too, in which case nothing is appended.
    const TableLookup equal = LookUpTable(setup, table, equalCount);
    piece.sizes = equal.sizes;
    // Stays 0 in single-line drawing although the retry took place there as well.
    piece.retried = setup.doubleLine ? 1 : 0;
    piece.reference = InsertCandidate(setup, equal.base + view, prefix, Insertion::Basic);
    return piece;
}

// Takes the piece by value because its reference is moved on into the preview set. The retry mark
// is the fourth field: "SPU key 100x50 0" for a first try, with 1 at the end after a double-line
// retry.
void AppendSlopePiece(const CandidateSetup& setup, SlopePiece piece, const wchar_t* tag,
                      const std::wstring& key)
{
    (void)AppendCandidate(setup, std::move(piece.reference),
                          host::Format(L"%s %s %s %d", tag, key, piece.sizes, piece.retried), true);
}

// The down piece of kinds 7 to 9: the up piece's base with w, else the equal elbow.
SlopePiece InsertDownPiece(const CandidateSetup& setup, const std::wstring& table,
                           const std::wstring& base, const std::wstring& sizes, Insertion first)
{
    // Starts from the base the up piece tried first, without a lookup of its own, so both
    // directions try the same drawing. The fallback is separate: the up piece may be the sized one
    // and the down piece the equal one.
    SlopePiece piece;
    piece.sizes = sizes;
    piece.reference = InsertCandidate(setup, base + DownView(setup), L"RBSLD", first);
    if (piece.reference)
        return piece;
    const TableLookup equal = LookUpTable(setup, table, 2);
    piece.sizes = equal.sizes;
    piece.retried = setup.doubleLine ? 1 : 0;
    piece.reference =
        InsertCandidate(setup, equal.base + DownView(setup), L"RBSLD", Insertion::Basic);
    return piece;
}

// Offers the tee, the up piece and the down piece in that order. Tables are given with .csv and
// keys without it, as the view suffix is joined to the keys here.
void AddSlopeRun(CandidateSetup& setup, const std::wstring& teeTable, const std::wstring& teeKey,
                 const std::wstring& teeSizes, const std::wstring& pieceTable,
                 const std::wstring& pieceKey, const std::wstring& pieceSizes, Insertion pieceFirst)
{
    const std::wstring up = UpView(setup);
    AppendSlopePiece(
        setup,
        InsertSlopePiece(setup, teeTable, teeSizes, up, L"RBSTU", Insertion::Sized, 3, nullptr),
        L"SPU1", teeKey + up);
    // Filled by the up piece and read by the down piece, so these two statements must keep their
    // order.
    std::wstring base;
    AppendSlopePiece(
        setup, InsertSlopePiece(setup, pieceTable, pieceSizes, up, L"RBSLU", pieceFirst, 2, &base),
        L"SPU", pieceKey + up);
    AppendSlopePiece(setup, InsertDownPiece(setup, pieceTable, base, pieceSizes, pieceFirst),
                     L"SPD", pieceKey + DownView(setup));
}

}  // namespace

void AddTeeSlopeCandidates(CandidateSetup& setup)
{
    const std::wstring& f = setup.fittings;
    const std::wstring& s = setup.mainSize;
    const std::wstring& p = setup.paletteSize;
    // Main size 100 and palette size 50 give "100x50x100" for the tee and "100x50" for the elbows,
    // which take the step from one size to the other.
    AddSlopeRun(setup, f + L"T.csv", f + L"T", host::Format(L"%sx%sx%s", s, p, s),
                f + setup.elbowTable + L".csv", f + setup.elbowTable, host::Format(L"%sx%s", s, p),
                Insertion::Basic);
}

void AddSlopeTableCandidates(CandidateSetup& setup)
{
    // Used as it comes from the palette, with no fittings folder in front.
    const std::wstring table = setup.reads->SlopeTable(*setup.palette);
    const std::wstring sizes = setup.reads->SlopeSizeText(*setup.palette);
    // One table and one size text serve the tee and both elbows. The elbows are first inserted as
    // part files; the tee's first try stays the sized one that AddSlopeRun fixes.
    AddSlopeRun(setup, table + L".csv", table, sizes, table + L".csv", table, sizes,
                Insertion::PartFile);
}

}  // namespace tarvo::pipe
