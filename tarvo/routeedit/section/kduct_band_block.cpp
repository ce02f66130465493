// Flexible-duct bands and cut symbols of section pieces.
#include "tarvo/routeedit/section/kduct_band_block.h"

#include "tarvo/flexduct/kduct/kduct_piece_block.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/linked/flex_entity_style.h"
#include "tarvo/flexduct/symbols/flex_junction_blocks.h"
#include "tarvo/routeedit/section/duct_section_pieces.h"

#include "hostutil/blocks_core.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"

#include <memory>
#include <string>

namespace kduct_band_block {

// Turns a line or a point of a section into a flexible-duct block reference in model space. Both
// makers clear the output id first, let the flexible-duct engine build the reference, add it to
// model space and style it last. The cut symbol also borrows four fields of the shared engine
// state, which a scope object puts back when the symbol is made.
constexpr const wchar_t* kSectionHatch = L"ANSI31";

// Works on an object id, so the piece must already be in the drawing. The line weight comes from
// the common settings, not from the look.
void StyleLikeSource(host::ObjectId piece, const tarvo::section::duct::PieceLook& look)
{
    KDuctCore_ApplyLayerStyle(piece, look.layer, look.linetype,
                              static_cast<int>(gblComn_ductLineWeight), look.colour);
}

// The engine's three stand size texts and its outline copies, set while a cut symbol is made.
class StandSizesScope {
public:
    // The present values are saved in the initialiser list, before the body overwrites them. Sizes
    // are cut, not rounded: a width of 249.9 becomes "249", and it fills both the diameter and the
    // width text.
    StandSizesScope(double width, double depth)
        : m_state(tarvo::duct::flex::KDuctEngine()),
          m_diameter(m_state.standDiameterText),
          m_width(m_state.standWidthText),
          m_height(m_state.standHeightText),
          m_copies(m_state.sectionStandCopies)
    {
        const auto whole = [](double value) { return host::Format(L"%d", static_cast<int>(value)); };
        m_state.standDiameterText = whole(width);
        m_state.standWidthText = whole(width);
        m_state.standHeightText = whole(depth);
        m_state.sectionStandCopies = 1;
    }
    // Restoring in the destructor covers an exception from the engine as well as the normal way
    // out.
    ~StandSizesScope()
    {
        m_state.standDiameterText = m_diameter;
        m_state.standWidthText = m_width;
        m_state.standHeightText = m_height;
        m_state.sectionStandCopies = m_copies;
    }
    // A copy would restore the saved values a second time, possibly over newer ones.
    StandSizesScope(const StandSizesScope&) = delete;
    StandSizesScope& operator=(const StandSizesScope&) = delete;

private:
    // Stays declared before the saved values: members are initialised in declaration order, and
    // the others are read through this reference.
    tarvo::duct::flex::KDuctEngineState& m_state;
    std::wstring m_diameter;
    std::wstring m_width;
    std::wstring m_height;
    int m_copies;
};

}  // namespace kduct_band_block

namespace tarvo::section::kduct {

bool MakeKDuctBandPiece(const host::Point3d& a, const host::Point3d& b, const host::Point3d& first,
                        const host::Point3d& last, double width, bool rectangular, int material,
                        const tarvo::section::duct::PieceLook& look, host::ObjectId& piece)
{
    piece = {};
    // Coincident ends give the band no direction. Leaving here means no block exists yet that
    // would have to be removed.
    if (a.DistanceTo(b) <= 0.0)
        return false;
    std::unique_ptr<host::BlockReference> reference;
    if (KDuctCore_CreatePieceBlock(reference) != 0 || !reference)
        return false;
    // Taken now because the reference is moved away below, while both failure paths still need the
    // name to remove the block.
    const std::wstring made = reference->BlockName();
    const host::Line axis(a, b);
    // Local copies are handed to the engine, so the caller's points stay as they are.
    host::Point3d from = first;
    host::Point3d to = last;
    // No size or height texts: a section piece shows its outline and hatch only.
    if (KDuctCore_DrawPieceBlock(&axis, from, to, reference.get(), width, false, rectangular,
                                 material, !look.layer.empty(), look.layer.c_str(), look.colour,
                                 0.0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, 0, kduct_band_block::kSectionHatch, nullptr) != 0) {
        (void)hostutil::EraseBlockIfUnused(made);
        return false;
    }
    if (!tarvo::section::duct::AddToModelSpace(std::move(reference), piece)) {
        (void)hostutil::EraseBlockIfUnused(made);
        return false;
    }
    kduct_band_block::StyleLikeSource(piece, look);
    return true;
}

bool MakeKDuctCutSymbol(const host::Point3d& at, bool rectangular, double width, double depth,
                        int material, const tarvo::section::duct::PieceLook& look,
                        host::ObjectId& piece)
{
    piece = {};
    std::unique_ptr<host::BlockReference> symbol;
    int made = -1;
    {
        // The inner braces end this scope right after the call, so the engine has its own sizes
        // back before the symbol is added and styled.
        const kduct_band_block::StandSizesScope sizes(width, depth);
        made = KDuctCore_MakeSymbolBlock(symbol, 1, rectangular ? 1 : 0, 0, material, 0.0, 90.0,
                                         90.0, at);
    }
    if (made != 0 || !symbol)
        return false;
    const std::wstring block = symbol->BlockName();
    if (!tarvo::section::duct::AddToModelSpace(std::move(symbol), piece)) {
        (void)hostutil::EraseBlockIfUnused(block);
        return false;
    }
    kduct_band_block::StyleLikeSource(piece, look);
    return true;
}

}  // namespace tarvo::section::kduct
