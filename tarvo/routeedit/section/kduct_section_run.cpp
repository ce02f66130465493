// The flexible-duct section run.
#include "tarvo/routeedit/section/kduct_section_run.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/kduct/kduct_rise_states.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/routeedit/section/duct_piece_section.h"
#include "tarvo/routeedit/section/duct_section_run.h"
#include "tarvo/routeedit/section/duct_section_state.h"
#include "tarvo/routeedit/section/duct_view_table.h"
#include "tarvo/routeedit/section/kduct_fitting_section.h"
#include "tarvo/routeedit/section/kduct_section_state.h"
#include "tarvo/routeedit/section/section_run_common.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <utility>

namespace kduct_section_run {

// Draws the flexible-duct parts of a section in a fixed order: equipment, fittings, then duct
// pieces and risers, and last the removal of what lies outside the height range. The later steps
// receive the result index and equipment list filled by the earlier ones, so the order cannot be
// changed freely. The shared duct routines read the letter from the duct builder's state, so this
// run lends them its own for as long as it lasts. The same run serves the section commands and the
// linked section of a drag.
constexpr int kPieceKind = 1;
constexpr int kRiserKind = 5;
// The letter of the four axis angles; any other angle keeps the letter of the last run.
void SetLetterOfAngle(int angle, std::wstring& letter)
{
    std::wstring axis = tarvo::section::SectionLetterOfAngle(angle);
    // A run at 45 after one at 90 therefore still works with "D"; before the first run at an axis
    // angle the letter is empty.
    if (axis != L"F")
        letter = std::move(axis);
}

// The earlier section piece of a part, as its plan link names it in the working drawing.
host::ObjectId EarlierPiece(host::ObjectId part)
{
    host::Document* linked = nullptr;
    // Without a plan record for the current drawing there is no earlier piece to look for.
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), linked))
        return {};
    const std::wstring handle = tarvo::PlaneHandleOf(part);
    if (handle.empty() || host::WorkingDatabase() == nullptr)
        return {};
    const host::ObjectId id = tarvo::IdOfHandleText(*host::WorkingDatabase(), handle);
    // A link that leads back to the part itself is refused, because the caller erases what it gets
    // and would delete the source. An id that cannot be opened gives null too.
    return id != part && host::OpenForRead<host::DbObject>(id) ? id : host::ObjectId();
}

// The duct builder's letter is the flexible-duct builder's for the shared piece writers while
// one lives; the duct builder's own comes back.
class LetterScope {
public:
    // The old letter is saved in the initialiser, before the body replaces it.
    explicit LetterScope(const std::wstring& letter)
        : m_saved(tarvo::section::duct::DuctSections().letter)
    {
        tarvo::section::duct::DuctSections().letter = letter;
    }
    ~LetterScope() { tarvo::section::duct::DuctSections().letter = m_saved; }
    // A second copy would write the saved letter back twice, possibly while the run still needs
    // the other one.
    LetterScope(const LetterScope&) = delete;
    LetterScope& operator=(const LetterScope&) = delete;

private:
    std::wstring m_saved;
};

}  // namespace kduct_section_run

namespace tarvo::section::kduct {

void DrawKDuctSectionRun(tarvo::SectionDrawing& drawing, tarvo::SectionWork& work)
{
    using kduct_section_run::EarlierPiece;
    using kduct_section_run::LetterScope;
    using kduct_section_run::kPieceKind;
    using kduct_section_run::kRiserKind;
    using kduct_section_run::SetLetterOfAngle;
    using tarvo::section::duct::NearCandidates;
    using tarvo::section::duct::SectionResultIndex;
    // Leaves before the letter, the group or the results are touched, even though the table still
    // holds its earlier rows.
    if (LoadKDuctViewTable() != 0)
        return;
    // Cut, not rounded: 89.9 becomes 89, which is no axis angle, so the letter of the last run
    // stays.
    const int angle = static_cast<int>(drawing.angleDeg);
    KDuctSectionState& state = KDuctSections();
    SetLetterOfAngle(angle, state.letter);
    // Has to be a named local: a temporary would put the duct builder's letter back at the end of
    // this statement.
    const LetterScope letter(state.letter);
    const host::ObjectId group = KDuctSectionGroup();
    // The first extents take the source parts; the second are handed to the steps that make
    // pieces.
    GrowByPartExtents(drawing.objects, drawing.extents[0]);
    SectionResultIndex result(work.sources, work.elements);
    tarvo::section::PipeSectionState& core = tarvo::section::PipeSections();
    const SectionFrame frame{drawing.base, drawing.origin, angle, drawing.upperWindow,
                             drawing.lowerWindow};

    // Stays empty when there is a height limit or the section is drawn with a run; the piece step
    // below receives it either way.
    host::ObjectIdList equipment;
    if (NoSectionHeightLimit(frame.upper, frame.lower) && !core.sectionWithRun) {
        tarvo::section::duct::EquipmentPass pass;
        // Views "C" and "D" have their equipment turned by half a turn, the others by none.
        pass.turn = (state.letter == L"C" || state.letter == L"D") ? 180.0 : 0.0;
        equipment = tarvo::section::duct::SectionEquipment(drawing.objects, angle, state.letter,
                                                           pass, result, group,
                                                           drawing.extents[1]);
    }
    // A section-with-plan run gathers the pieces into its view, the flexible ducts' too: left
    // out, they would stay at the section base, away from the view.
    const auto gatherIntoView = [&](host::ObjectId piece) {
        if (core.sectionWithRun)
            core.sectionWithPieces.push_back(piece);
    };
    const kxcomn::route::SharedPartFactsScope readOnce;
    const NearCandidates runNear(drawing.objects);
    for (host::ObjectId part : drawing.objects) {
        // Duct pieces and risers wait for the second loop; any other kind is tried as a fitting,
        // and one that is refused simply adds nothing.
        const int kind = KDuctCore_GetPartKindDetail(part);
        if (kind == kPieceKind || kind == kRiserKind)
            continue;
        host::ObjectId piece;
        if (!DrawKDuctFittingSection(runNear, part, frame, piece))
            continue;
        result.Add(part, piece);
        tarvo::section::duct::JoinSectionGroup(group, piece, drawing.extents[1]);
        gatherIntoView(piece);
    }
    // Built after the fitting loop, so the sources recorded there are among the candidates.
    const NearCandidates sourcesNear(work.sources);
    // The flexible-duct drag's rise states as it last left them (the section commands reset none).
    const int riseFirst = KDuctCore_GetRiseFirst();
    // Both states are held in locals because the riser rules get their addresses; they must
    // outlive the loop below.
    const int riseSecond = KDuctCore_GetRiseSecond();
    const tarvo::section::duct::RiserRules risers{L"RTM-", false, &riseFirst, &riseSecond};
    const tarvo::section::duct::DuctRunParts run{result, sourcesNear, group, equipment,
                                                 core.sectionWithRun, &risers, true};
    for (host::ObjectId part : drawing.objects) {
        const int kind = KDuctCore_GetPartKindDetail(part);
        host::ObjectId piece;
        if (kind == kPieceKind) {
            // The earlier piece goes before the new one is tried, so none remains if the part can
            // no longer be drawn.
            if (const host::ObjectId earlier = EarlierPiece(part); !earlier.IsNull())
                (void)RuleComn_eraseAll(earlier);
            if (!tarvo::section::duct::DrawDuctPieceSection(part, run, frame, piece))
                continue;
        } else if (kind == kRiserKind) {
            if (!tarvo::section::duct::DrawRiserSection(part, run, frame, piece))
                continue;
        } else {
            continue;
        }
        // The group is null here, unlike for fittings: the piece and riser routines have already
        // received the builder's group through run.
        tarvo::section::duct::JoinSectionGroup(host::ObjectId(), piece, drawing.extents[1]);
        gatherIntoView(piece);
    }
    // Pieces outside a range go, but for duct pieces and risers.
    if (frame.HasRange()) {
        CAttributeData attributes;
        // Goes through the collected results, not the source parts. Ids that no longer open are
        // passed over.
        for (host::ObjectId piece : work.elements) {
            const int kind = KDuctCore_GetPartKindDetail(piece);
            if (kind == kPieceKind || kind == kRiserKind || !host::OpenForRead<host::DbObject>(piece))
                continue;
            const double s401 = host::WtoF(attributes.GetValueAttID(piece, L"S401"));
            // Both limits belong to the range: with 2000 to 3000, a piece at 3000 stays and one at
            // 3000.5 is erased.
            if (s401 < frame.lower || s401 > frame.upper)
                (void)RuleComn_eraseAll(piece);
        }
    }
}

void DrawKDuctSectionByLetter(const host::ObjectIdList& parts, double upper, double lower,
                              const std::wstring& letter, std::array<host::Extents3d, 2>& extents,
                              const host::Point3d& p, double angleDeg)
{
    // The shared routine turns the letter into an angle and calls the run given here.
    DrawSectionRunByLetter(&DrawKDuctSectionRun, parts, upper, lower, letter, extents, p,
                           angleDeg);
}

void InstallKDuctSectionBuilder()
{
    tarvo::SectionMakerRegistry().flexDuctDrawer = &DrawKDuctSectionRun;
    // The flexible-duct drag keeps its linked section current through this builder.
    tarvo::duct::SetKDuctSectionFromPlanRoutine(
        [](const host::ObjectIdList& objects, const std::wstring& code, double angleDeg) {
            // These extents serve only this call and are dropped afterwards. The lambda captures
            // nothing, so it can be kept beyond the installing call.
            std::array<host::Extents3d, 2> extents;
            DrawKDuctSectionByLetter(objects, 0.0, 0.0, code, extents, host::Point3d(), angleDeg);
        });
}

}  // namespace tarvo::section::kduct
