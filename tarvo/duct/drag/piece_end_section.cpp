// The linked section drawing seen from the piece-end continuation.
#include "tarvo/duct/drag/piece_end_section.h"

#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/duct/core/in_doc_readers.h"
#include "tarvo/duct/drag/piece_end_start.h"
#include "tarvo/duct/core/duct_palette_readouts.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/editor/document_manager.h"

#include <string>

namespace tarvo::duct {
namespace {

bool Vertical(int wholeDeg)
{
    return wholeDeg == 90 || wholeDeg == 270;
}

}  // namespace

bool InLinkedSection()
{
    return CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current());
}

bool SectionChoiceMatches(host::ObjectId piece, tarvo::duct::DuctPaletteModel* palette)
{
    if (palette == nullptr)
        return false;
    const std::wstring choice =
        palette->FieldSelection(tarvo::duct::DuctPaletteField::ViewDirection);
    const bool alone = DuctCore_IsSinglePlacedInDoc(piece) != 0;
    double angleDeg = 0.0;
    (void)DuctCore_GetDoubleLineAngleInDoc(piece, angleDeg);
    const bool vertical = Vertical(static_cast<int>(KXComn_AngleAptitude(KxComn_C4O5I(angleDeg))));
    if (alone == vertical)
        return choice == L"B" || choice == L"D";
    return choice == L"A" || choice == L"C";
}

SectionViewForElbow::SectionViewForElbow(host::ObjectId piece,
                                         tarvo::duct::DuctPaletteModel* palette,
                                         const PieceEndFrame& frame)
{
    if (!InLinkedSection() || !Vertical(WholeTurnOf(frame).routeDeg) ||
        !SectionChoiceMatches(piece, palette))
        return;
    int& flag = DuctEngine().pieceEnd.sectionView;
    m_previous = flag;
    flag = 1;
    m_set = true;
}

SectionViewForElbow::~SectionViewForElbow()
{
    if (m_set)
        DuctEngine().pieceEnd.sectionView = m_previous;
}

}  // namespace tarvo::duct
