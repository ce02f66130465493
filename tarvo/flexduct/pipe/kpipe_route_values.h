// The small rules of the flexible-pipe palette and its route engine that need no drawing: the
// display factor of a drawing scale, the part kind of a part name, the branch fitting an angle
// between a route line and a new piece calls for, and the texts the palette's radius and height
// fields are normalised to.
#pragma once

#include <string>
#include <string_view>

namespace tarvo::flexpipe {

// The band factor of a drawing scale s: 1.25 for 30 <= s < 100, 1 for 1 <= s < 30 and for
// 100 <= s < 200, 0.8 otherwise (also below 1). Committed parts record it as their scale.
double BandFactor(double scale);
// The display factor: s times the band factor, divided by 100 (tee previews and hidden-line width).
double DisplayFactor(double scale);

// Part kinds by part name: "KK" equipment, "RT" route line, names beginning "RB" by their third
// letter (L, T, C, S then L / T / other, R, E, 4, 9, any other), anything else none.
enum PartKind {
    kPartNone = -1,
    kPartEquipment = 0,
    kPartRouteLine = 1,
    kPartBendL = 2,
    kPartBendT = 3,
    kPartBendC = 4,
    kPartStandL = 5,
    kPartStandT = 6,
    kPartRiser = 7,
    kPartReducer = 8,
    kPartEnd = 9,
    kPartFortyFive = 10,
    kPartNinety = 11,
    kPartOtherBend = 12,
};
PartKind PartKindOfName(std::wstring_view partName);

// The branch fitting for a route line at routeDeg and a new piece at pieceDeg (whole degrees,
// each reduced by 180 when above 179): 45 or 135 apart the 45-degree branch, 90 apart the tee,
// any other difference none.
enum class TeeChoice { None, FortyFive, Ninety };
TeeChoice TeeForAngles(int routeDeg, int pieceDeg);

// The bend radius text a left radius field shows: its whole-number value, "150" when that is 0
// or below (or the text is no number).
std::wstring NormalisedRadius(std::wstring_view text);
// The height text a left height field shows: its whole-number value (towards zero).
std::wstring NormalisedHeight(std::wstring_view text);
// The product column of the use list: the product text padded with blanks to four characters;
// four blanks for a product text beginning "%".
std::wstring ProductColumn(std::wstring_view product);

}  // namespace tarvo::flexpipe
