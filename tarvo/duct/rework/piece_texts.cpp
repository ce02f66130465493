// Capture and restore of a duct piece's use, size and height texts around its rebuild.
#include "tarvo/duct/rework/piece_texts.h"

#include "tarvo/annotation/duct_note_settings.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/rework/piece_text_strings.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/routines/pipe_common.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::duct {
namespace {

// Carries the use, size and height texts of a piece across a rebuild that draws its block anew.
// Capturing copies each text's string, style and place into a slot chosen by its layer, with
// places moved from block to drawing coordinates. Restoring first updates the size and height
// strings from the piece's current values, then writes the slots into the new block, reusing texts
// it finds there and adding those it does not. The DuctCore functions keep the captured set in the
// shared engine state between the two steps, so capture has to come before the rebuild and restore
// after it.
constexpr std::size_t kSizeSlot = 1;

// The layers of the use, size and height slots, in slot order.
std::array<const std::wstring*, 3> SlotLayers()
{
    // The order fixes the slot numbers used elsewhere: kSizeSlot is 1 and UpdatedStrings addresses
    // the height text as 2, so a reordering has to change those too.
    return {&KXANNOVARIOUS_LAYER, &KXANNOSIZE_LAYER, &KXANNOFL_LAYER};
}

std::optional<std::size_t> SlotOfLayer(const std::wstring& layer)
{
    const auto layers = SlotLayers();
    for (std::size_t slot = 0; slot < layers.size(); ++slot) {
        // Layer names are compared without regard to case. A text on another layer gets no slot,
        // and callers then leave it untouched.
        if (host::EqualCaseless(layer, *layers[slot]))
            return slot;
    }
    return std::nullopt;
}

// Only plain single-line texts count; attribute definitions derive from texts.
bool IsSingleLineText(const host::Entity& entity)
{
    return &entity.Class() == &host::Text::Type();
}

bool IsRectangularPiece(host::ObjectId piece)
{
    int rectangular = 0;
    int standPattern = 0;
    int forked = 0;
    int whisker = 0;
    int material = 0;
    // The call fills five values; only the first matters here, the rest are there to satisfy its
    // signature.
    DuctCore_GetPieceShape(piece, {}, rectangular, standPattern, forked, whisker, material);
    return rectangular != 0;
}

// Drops z, so texts are written into the block at height 0 even when the piece is inserted at
// another level.
host::Point3d Flat(const host::Point3d& p) { return {p.x, p.y, 0.0}; }

void ApplySlot(host::Text& text, const CapturedPieceText& slot, const std::wstring& layer,
               const host::Point3d& insertion)
{
    (void)text.SetLineWeight(host::LineWeight::ByLayer);
    (void)text.SetColorIndex(256);
    (void)text.SetLinetype(L"CONTINUOUS");
    (void)text.SetLayer(layer);
    (void)text.SetTextString(slot.text);
    (void)text.SetHeight(slot.height);
    (void)text.SetWidthFactor(slot.widthFactor);
    (void)text.SetRotationRad(slot.rotationRad);
    (void)text.SetHorizontalMode(static_cast<host::TextHorzMode>(slot.horizontalMode));
    (void)text.SetVerticalMode(static_cast<host::TextVertMode>(slot.verticalMode));
    // Undoes the shift added at capture, but with the present insertion point. A text at (20, 30)
    // in a block inserted at (1000, 500) is captured at (1020, 530); if the piece now sits at
    // (1100, 500), it is written at (-80, 30) and stays in the same spot of the drawing.
    const host::Vector3d back = insertion.AsVector();
    (void)text.SetPosition(Flat(slot.position - back));
    (void)text.SetAlignmentPoint(Flat(slot.alignment - back));
}

// The captured strings brought up to date with the rebuilt piece's sizes and height.
CapturedPieceTexts UpdatedStrings(host::ObjectId piece, const CapturedPieceTexts& captured)
{
    // Works on a copy, so the captured set keeps its old strings and numbers.
    CapturedPieceTexts updated = captured;
    const int rectangular = IsRectangularPiece(piece) ? 1 : 0;
    int width = 0;
    int height = 0;
    int diameter = 0;
    DuctCore_GetPieceSizes(piece, rectangular, width, height, diameter);
    double value = 0.0;
    DuctCore_GetHeight(piece, value);
    // The elevation takes the place of the height read just before, in the same variable, so one
    // value feeds the text below.
    if (HeightTextShowsElevation())
        DuctCore_GetElevation(piece, value);

    std::wstring& size = updated.slots[kSizeSlot].text;
    // The size string is rebuilt only when a number differs from the captured one; otherwise it
    // stays exactly as it was, including any spacing around the separator. Each shape compares its
    // own numbers: width and height here, the diameter in the other branch.
    if (rectangular != 0 && (width != captured.width || height != captured.height))
        size = DuctCore_RebuildSizeText(1, size, width, height, diameter);
    else if (rectangular == 0 && diameter != captured.diameter)
        size = DuctCore_RebuildSizeText(0, size, width, height, diameter);
    std::wstring& heightText = updated.slots[2].text;
    // Unlike the size, this is rebuilt without a comparison: only the leading blanks of the old
    // text survive, while prefix and number come from the current settings and records.
    heightText = DuctCore_MakeHeightText(heightText, DuctNote_Settings().HeightPrefix, value);
    return updated;
}

// Rewrites the block's texts of the three layers from slots: each takes its slot's values, or is
// erased when its slot is empty; returns which layers had a text.
std::array<bool, 3> RewriteBlockTexts(host::BlockRecord& block, const CapturedPieceTexts& texts,
                                      const host::Point3d& insertion)
{
    std::array<bool, 3> met{};
    const auto layers = SlotLayers();
    for (const host::ObjectId id : block.EntityIds()) {
        auto text = host::OpenForWrite<host::Text>(id);
        if (!text || !IsSingleLineText(*text))
            continue;
        const auto slot = SlotOfLayer(text->Layer());
        if (!slot)
            continue;
        // Set even when the text is then erased, since the caller uses it to decide which slots
        // still need a new text.
        met[*slot] = true;
        if (texts.slots[*slot].present)
            ApplySlot(*text, texts.slots[*slot], *layers[*slot], insertion);
        else
            (void)text->Erase();
    }
    return met;
}

}  // namespace

bool HeightTextShowsElevation()
{
    // Any one of three combinations is enough, and each needs both of its parts. The last requires
    // the prefix to be exactly "EL".
    const DuctOptionSwitches& options = DuctOptions();
    const DuctNoteSettings& notes = DuctNote_Settings();
    return (options.elevationAnnotationDisplay && notes.ElevationKeyOn) ||
           (options.rvmEngineVariant && options.elHeightAnnotation) ||
           (options.elRoute && notes.HeightPrefix == L"EL");
}

CapturedPieceTexts CapturePieceTexts(host::ObjectId piece)
{
    // Finds the shape from the piece itself; the other overload lets a caller that already knows
    // it pass it in.
    return CapturePieceTexts(piece, IsRectangularPiece(piece));
}

CapturedPieceTexts CapturePieceTexts(host::ObjectId piece, bool rectangular)
{
    CapturedPieceTexts captured;
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return captured;
    captured.insertion = reference->Position();
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return captured;
    // Only the insertion point is added; rotation and scale of the reference do not enter into the
    // places.
    const host::Vector3d shift = captured.insertion.AsVector();
    for (const host::ObjectId id : block->EntityIds()) {
        auto text = host::OpenForRead<host::Text>(id);
        if (!text || !IsSingleLineText(*text))
            continue;
        const auto slot = SlotOfLayer(text->Layer());
        if (!slot)
            continue;
        // The last text met on a layer fills its slot.
        CapturedPieceText& out = captured.slots[*slot];
        out.present = true;
        out.text = text->TextString();
        out.height = text->Height();
        out.widthFactor = text->WidthFactor();
        out.rotationRad = text->RotationRad();
        out.horizontalMode = static_cast<int>(text->HorizontalMode());
        out.verticalMode = static_cast<int>(text->VerticalMode());
        out.position = text->Position() + shift;
        out.alignment = text->AlignmentPoint() + shift;
    }
    // The numbers are read from the drawn text, not from the record, so UpdatedStrings later
    // compares what was shown with what the piece now holds.
    if (captured.slots[kSizeSlot].present) {
        const SizeTextNumbers numbers =
            ReadSizeTextNumbers(captured.slots[kSizeSlot].text, rectangular);
        captured.width = numbers.width;
        captured.height = numbers.height;
        captured.diameter = numbers.diameter;
    }
    return captured;
}

int RestorePieceTexts(host::ObjectId piece, const CapturedPieceTexts& captured)
{
    // Checked before the strings are updated, so a piece that is no block reference ends with -1
    // and no reads of its sizes.
    if (!host::OpenForRead<host::BlockReference>(piece))
        return -1;
    return WritePieceTexts(piece, UpdatedStrings(piece, captured));
}

int WritePieceTexts(host::ObjectId piece, const CapturedPieceTexts& texts)
{
    host::Point3d insertion;
    host::ObjectId blockId;
    {
        // The inner scope ends the read access to the reference before its block is opened for
        // writing.
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return -1;
        insertion = reference->Position();
        blockId = reference->BlockRecordId();
    }
    {
        auto block = host::OpenForWrite<host::BlockRecord>(blockId);
        if (!block)
            return -1;
        const std::array<bool, 3> met = RewriteBlockTexts(*block, texts, insertion);
        const auto layers = SlotLayers();
        for (std::size_t slot = 0; slot < texts.slots.size(); ++slot) {
            // Skips layers already handled in place and slots that hold nothing, so a new text is
            // made just for a captured one with no counterpart in the block.
            if (met[slot] || !texts.slots[slot].present)
                continue;
            auto text = std::make_unique<host::Text>();
            ApplySlot(*text, texts.slots[slot], *layers[slot], insertion);
            (void)block->AppendEntity(std::move(text));
        }
    }
    (void)RuleComn_blockRefresh(piece);
    PipeComn_UpdateDisplay();
    return 0;
}

int SetSizeText(host::ObjectId piece, std::wstring_view size)
{
    host::ObjectId blockId;
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return -1;
        blockId = reference->BlockRecordId();
    }
    // Decides whether the first non-digit counts as the separator when the old suffix is looked up
    // below.
    const bool twoNumbers = IsRectangularPiece(piece);
    auto block = host::OpenForWrite<host::BlockRecord>(blockId);
    if (!block)
        return -1;
    for (const host::ObjectId id : block->EntityIds()) {
        auto text = host::OpenForWrite<host::Text>(id);
        if (!text || !IsSingleLineText(*text) ||
            !host::EqualCaseless(text->Layer(), KXANNOSIZE_LAYER))
            continue;
        // The argument replaces the whole number part: " 500X300A" with size "600X400" becomes "
        // 600X400A" on a rectangular piece.
        const std::wstring& old = text->TextString();
        const std::size_t lead = old.find_first_not_of(L' ');
        const std::wstring blanks = old.substr(0, lead == std::wstring::npos ? old.size() : lead);
        (void)text->SetTextString(blanks + std::wstring(size) + SizeTextSuffix(old, twoNumbers));
    }
    // Also returned when the block has no size text, as none is added.
    return 0;
}

}  // namespace tarvo::duct

void DuctCore_CapturePieceTexts(host::ObjectId piece)
{
    // There is one place for the captured texts, so a second capture replaces the first: finish
    // capture, rebuild and restore for one piece before starting the next.
    tarvo::duct::DuctEngine().capturedPieceTexts = tarvo::duct::CapturePieceTexts(piece);
}

void DuctCore_RestorePieceTexts(host::ObjectId piece)
{
    (void)tarvo::duct::RestorePieceTexts(piece, tarvo::duct::DuctEngine().capturedPieceTexts);
}

void DuctCore_SetSizeText(host::ObjectId piece, std::wstring_view size)
{
    (void)tarvo::duct::SetSizeText(piece, size);
}
