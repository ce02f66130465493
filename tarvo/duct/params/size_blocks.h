// The size blocks of the duct fitting parameter record: for each family of fitting codes the
// keys that follow the record's header, each with the slot of the fitting's size record it takes
// and its number format. One table serves every writer.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include "host/base/text.h"

#include <span>
#include <string_view>

namespace tarvo::duct {

enum class SizeBlock {
    None,
    E1,
    E2,
    E3,
    E4,
    E5,
    E6,
    E7,
    E8,
    T1,
    T2,
    T2a,
    T3,
    T4,
    T5,
    T6,
    C1,
    C2,
    H1,
    H2,
    O1,
    O2,
    Q1,
    Q2,
    J1,
    P1,
    P2,
    V1,
    V2,
    V3,
    V4,
    V5,
    S1,
    // The flexible-duct engine's blocks: every value "%f", no conditional items.
    F120,
    F141,
    F150,
    F140,
    F461,
    F110,
    F410,
    F11E,
    F111,
    F411,
};

// Where an item's value comes from.
enum class SizeSource : unsigned char {
    Slot,             // the size record's slot
    Constant,         // a fixed number
    SlopeL2OrSlot,    // the slope L2 when it is not 0, else the slot
    InclineL2OrSlot,  // the slope L2 while the reducer incline rebuilds and it is not 0, else the
                      // slot
    SlopeLS,
    SlopeAS,
    StandWidth,  // the engine's current size texts, as numbers
    StandHeight,
    StandDiameter,
};

// When an item is written.
enum class SizeCondition : unsigned char {
    Always,
    Rvm,       // the customer variant RVM
    Quantity,  // RVM, or the option QUANTITYWIND "ON"
};

struct SizeItem {
    std::wstring_view key;
    int slot;
    bool realPrecision;  // written with the real-precision setting ("Z2:150")
    SizeCondition condition = SizeCondition::Always;
    SizeSource source = SizeSource::Slot;
    double constant = 0.0;
};

// The engine values some blocks read besides the size record.
struct SizeBlockContext {
    bool rvm = false;
    bool quantityWind = false;
    double slopeL2 = 0.0;
    double slopeLS = 0.0;
    double slopeAS = 0.0;
    bool reducerInclineRunning = false;
    double standWidth = 0.0;
    double standHeight = 0.0;
    double standDiameter = 0.0;
};

// The context from the duct options (RVM, QUANTITYWIND); the slope and stand values stay 0 for
// the writers that read them to fill in.
SizeBlockContext CurrentSizeBlockContext();

// The items of a block in their order, conditional ones included; empty for None.
std::span<const SizeItem> SizeBlockItems(SizeBlock block);

// Writes the block's items into list, the conditional ones only when context says so: with update
// 0 appended (position ignored), otherwise from position on, a longer list keeping its tail.
// Returns the position after the last item written.
int WriteSizeBlock(host::StringList& list, int position, int update, SizeBlock block,
                   const FittingSizeRecord& sizes, const SizeBlockContext& context);

class ParaItemWriter;
// The block's items through writer, at its next positions.
void WriteSizeBlockItems(ParaItemWriter& writer, SizeBlock block, const FittingSizeRecord& sizes,
                         const SizeBlockContext& context);

// One row of a writer's code table: a fitting code and its block.
struct CodeBlock {
    const wchar_t* code;
    SizeBlock block;
};

// The block of the first row whose code equals code ignoring case; None when no row does.
SizeBlock BlockForCode(std::span<const CodeBlock> table, std::wstring_view code);

}  // namespace tarvo::duct
