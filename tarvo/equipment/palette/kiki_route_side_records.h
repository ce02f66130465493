// The records of a part placed from the pipe palette's side (palette kind 1) and from the wiring
// palette's side (kind 3): the table a wiring-side part reads, and the items both take from the
// palettes. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

class CKikiDlg;

namespace tarvo::equipment {

// What a pipe-side part takes.
struct PipeSideRecordSource {
    bool ownTable = false;        // the palette reads the table its route palette gave
    std::wstring pipeSizeText;    // the pipe palette's size control
    std::wstring s501;            // the placement palette's S501 text
    std::wstring sizeText;        // the size of the chosen part
    std::wstring family;          // the part's family ("RBS" riser symbols)
    std::wstring attributeTable;  // the table the list was read from
    // For riser symbols: the located route's SELV, SFLN and SELD, the pipe palette's caption,
    // route kind ("配管", "プラント", "電線管") and material list text.
    std::wstring routeElevation, routeFloor, routeFloorLevel;
    // The size of the route piece the part is placed on (its S120).
    std::wstring routeSize;
    std::wstring pipeCaption, pipeKind, pipeMaterial;
    bool pipePalette = false;  // a pipe palette is open
    bool plantSwitch = false;  // its plant switch
    // The outer diameter of the pipe palette's chosen size (the third column of its size row,
    // the value its route pieces carry as $P40); none without a pipe palette.
    std::optional<double> pipeOuterDiameter;
    // The customer variant whose pipe parts take SI02: the pipe palette's route code ("MV"
    // takes it) and SI02 text, and the located entity's SI02.
    bool specCustomer = false;
    std::wstring pipeRouteCode, pipeSi02, locatedSi02;
};

// With the palette's own table: S120 the pipe palette's size, S501 and SSP1 the palette's texts,
// each when not empty (only items the list has). Without it (the pipe-parts pane's picker), a
// part other than a riser symbol placed on a route piece takes that piece's size as S120 and
// SSP1 where its table leaves them empty: the size reworks read it there. A riser symbol ("RBS") takes the located
// route's SELV, SFLN and SELD and the pipe palette's material as S040 (each when not empty) and
// gets $P02 by the pipe palette: 4 for a conduit route of "配管経路作図", 2 from
// "可とう配管経路作図", else 1. A part of another family gets $P03, the table's file name without
// folder and extension ("$P03|%s|6|0|99|0|" when missing). With a pipe palette, "$PP1|1|..." is
// appended when its plant switch is on and "$PP2|1|..." for a "プラント" route. A riser symbol
// of "配管経路作図" also gets $P40, the pipe palette's outer diameter ("%.1lf"). For the customer
// variant on a route of code "MV", SI02 is the located entity's SI02 when it is neither empty nor
// "-", else the pipe palette's SI02 text (only an item the list has, only when not empty).
void WritePipeSideRecords(const PipeSideRecordSource& source, host::StringList& attributes);
// True when CUSTOM/CUSTOMNAME names the customer variant whose pipe-side parts take SI02 and,
// once placed, the customer's own part rules (KxceComn_ApplyCustomSpec).
bool IsCustomerVariant();
// The source as the palette, the located entity (null: none) and the pipe palette give it.
PipeSideRecordSource ReadPipeSideRecordSource(const CKikiDlg& palette,
                                              const std::wstring& attributeTable,
                                              host::ObjectId located);

// The table of a wiring-side part, below the standard-parts folder:
// 経路\配線\<category 3>\<category 1>\<category 2>\<category 2>.csv; empty when a category
// is empty or would lead out of its folder.
std::wstring WiringSideTable(const std::wstring& standardFolder, const std::wstring& category3,
                             const std::wstring& category1, const std::wstring& category2);
// The same with the settings' standard-parts folder and the palette's categories.
std::wstring WiringSideTable(const CKikiDlg& palette);

// S501 the palette's S501 text (when not empty); a riser symbol ("RBS") has no height.
void WriteWiringSideRecords(const std::wstring& s501, const std::wstring& family,
                            host::StringList& attributes);

// What every part placed on a located entity takes from it: its $P02 when the list has none
// ("$P02|%s|6|0|99|0|", only when not empty).
void WriteLocatedSymbolScale(const host::StringList& located, host::StringList& attributes);

// A pipe-side part on a route piece or symbol (located kind 2 or 3): S330, S004, S015 and SC01 to
// SC06 from it, each when not empty (only items the list has). On a route symbol, placed without
// part contact in a plan drawing, it also gets the symbol's $3UA, $3SA and $VER
// ("%s|%s|6|1|99|1|" when missing, only when not empty).
void WritePipeSideLocatedRecords(const host::StringList& located, bool onSymbol,
                                 bool partContact, bool planDrawing,
                                 host::StringList& attributes);

}  // namespace tarvo::equipment
