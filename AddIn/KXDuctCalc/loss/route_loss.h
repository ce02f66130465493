// The pressure loss of every part of an index route: each part's friction loss from its air
// volume, size and length, written into its attribute S108, and its leader note.
#pragma once

#include "AddIn/KXDuctCalc/loss/part_texts.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

namespace kxductcalc {

inline constexpr wchar_t kDuctParaApp[] = L"KX_DUCTPARA";

// What one part of the route gives the loss: its length value, sizes, air volume and kind.
struct PartLossInputs {
    double lengthValue = 0.0;    // L0: S304 (or a riser's S401), 0 when empty
    double diameter = 0.0;       // S120
    double sideA = 0.0;          // S121, or the fitting's "W1:"
    double sideB = 0.0;          // S122, or the fitting's "H1:"
    bool round = false;          // S016 "MARU"
    std::wstring airVolumeText;  // S107, or S106 when S107 is "-" and S106 is not
    bool straight = false;       // S502 "A030"
    double length = 0.0;         // L: L0 for a straight duct, else its connection count or "R2:"
};

// The loss of a part from its inputs; none when the part is skipped: no air volume ("-"), a
// length not above 0, or a diameter or air volume that gives no number.
std::optional<double> LossOfPart(const PartLossInputs& inputs);

// The value of the first entry of a KX_DUCTPARA list whose first three characters are key
// ("W1:", "H1:", "R2:", ignoring case), read as a whole number; none without one.
std::optional<int> DuctParaNumber(const host::StringList& para, std::wstring_view key);

// How a route's calculation ended.
struct RouteLossOutcome {
    int result = 1;              // 1 every part handled; 0 refused; -1 stopped at a fitting
    host::ObjectId stoppedAt{};  // for -1: the fitting without KX_DUCTPARA
};

// DuctCalc_CalcRouteLoss: refuses (0, nothing changed) a route holding a double-line part or a
// part that cannot be opened; otherwise writes S108 and a note for each part in order, and
// stops (-1) at the first part that is no straight duct and has no KX_DUCTPARA record.
RouteLossOutcome CalcRouteLoss(const host::ObjectIdList& route, const PartTexts& texts);

}  // namespace kxductcalc
