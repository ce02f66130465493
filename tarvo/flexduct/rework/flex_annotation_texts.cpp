// The annotation texts of a flexible-duct part across its rebuild.
#include "tarvo/flexduct/rework/flex_annotation_texts.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/rework/piece_texts.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/flexduct/rework/flex_part_records.h"
#include "tarvo/flexduct/rework/flex_piece_texts.h"

#include "host/base/numbers.h"

namespace {

// Carries a part's annotation texts across a rebuild through one function-local save area. Saving
// captures the texts together with the old part's sizes; restoring compares those sizes with the
// rebuilt part's, renews the size and level texts and writes the set back. A second save
// overwrites the first, so a part's restore has to come before the next part's save.
constexpr std::size_t kFlexSizeSlot = 1;
constexpr std::size_t kFlexHeightSlot = 2;

tarvo::duct::CapturedPieceTexts& FlexAnnotationSave()
{
    static tarvo::duct::CapturedPieceTexts save;
    return save;
}

int FlexAnnotationRectangular(host::ObjectId part)
{
    int rectangular = 0;
    int standPattern = 0;
    int directAttach = 0;
    int whisker = 0;
    int material = 0;
    KDuctCore_ReadPartOptions(part, {}, rectangular, standPattern, directAttach, whisker, material);
    return rectangular;
}

}  // namespace

void KDuctCore_SaveAnnotationTexts(host::ObjectId part)
{
    FlexAnnotationSave() =
        tarvo::duct::CapturePieceTexts(part, FlexAnnotationRectangular(part) != 0);
}

bool KDuctCore_AnnotationTextsSaved()
{
    for (const tarvo::duct::CapturedPieceText& slot : FlexAnnotationSave().slots) {
        if (slot.present)
            return true;
    }
    return false;
}

void KDuctCore_RestoreAnnotationTexts(host::ObjectId part)
{
    const tarvo::duct::CapturedPieceTexts& saved = FlexAnnotationSave();
    // The texts are edited in a copy, so the save area stays as captured until the next save or
    // reset.
    tarvo::duct::CapturedPieceTexts texts = saved;
    const int rectangular = FlexAnnotationRectangular(part);
    int width = 0;
    int height = 0;
    int diameter = 0;
    KDuctCore_GetPartSize(part, rectangular, width, height, diameter);
    CAttributeData attributes;
    const int level = static_cast<int>(host::WtoF(attributes.GetValueAttID(part, L"S401").c_str()));
    std::wstring& size = texts.slots[kFlexSizeSlot].text;
    // Only the sizes that belong to the part's shape count: a round part saved at diameter 200
    // keeps its text when it is still 200 and gets a new one at 250, whatever its width and height
    // are.
    if (rectangular != 0 ? (width != saved.width || height != saved.height)
                         : diameter != saved.diameter)
        size = KDuctCore_FormatSizeText(rectangular, size, width, height, diameter);
    std::wstring& levelText = texts.slots[kFlexHeightSlot].text;
    levelText = KDuctCore_FormatLevelText(levelText, level);
    (void)tarvo::duct::WritePieceTexts(part, texts);
}

namespace tarvo::flexduct {

void ResetAnnotationSave()
{
    FlexAnnotationSave() = {};
}

}  // namespace tarvo::flexduct
