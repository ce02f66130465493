// The adapters between the rack engine and the shape library's cable-rack generators: each checks
// the leg geometry it is given, fills RackFittingParams from the current rack sizes, picks the
// generator code and view number, calls the generator and records the code and parts table used.
// The caller owns the group list it gets (RackGroupList frees it on every path). Main thread only.
#pragma once

#include <cstdint>
#include <string>

struct KXGroup;

namespace tarvo::rack {

// The group list of one generator call, freed with KXFreeGroupAll when it goes out of scope.
class RackGroupList {
public:
    RackGroupList() = default;
    RackGroupList(const RackGroupList&) = delete;
    RackGroupList& operator=(const RackGroupList&) = delete;
    ~RackGroupList();
    KXGroup** Out() { return &m_head; }
    KXGroup* Get() const { return m_head; }
    void Reset();

private:
    KXGroup* m_head = nullptr;
};

// A cable-rack generator of the shape library: view, parameter record, group list to fill.
using RackGeneratorFn = std::int32_t (*)(std::uint32_t view, const double* record,
                                         KXGroup** result) noexcept;

// How the adapters below call a generator: with the code they record for it, the generator, the
// view and RackFittingParams (11 values). Null, the default, calls the generator itself; an
// installed caller sees every call the adapters make and answers for the generator (the drag
// tests record the calls through one).
using RackGeneratorCaller = std::int32_t (*)(const wchar_t* code, RackGeneratorFn generator,
                                             std::uint32_t view, const double* record,
                                             KXGroup** result);
// Installs the caller (null: none) and answers the one it replaces.
RackGeneratorCaller SetRackGeneratorCaller(RackGeneratorCaller caller);

// Whether the adapters work for a linked section drawing (vertical elbows, slope from the legs)
// or for a plan.
enum class RackDocumentKind { Plan, LinkedSection };

// The kind of the current document.
RackDocumentKind CurrentRackDocumentKind();

// Turns angles into 0 to below 360 by adding or subtracting 360 once.
double NormaliseRackAngle(double angle);

struct RackBendResult {
    int view = 0;
    int legOrder = 0;
    double rotation = 0.0;
};

// Horizontal bend of a rack corner (and the slope piece of a straight run while slope drawing is
// armed): a1 and a2 are rounded in place; fallback is the style used for a turn while slope
// drawing is armed (outside 0-5: none). 0 or -1.
int GenRackBend(int girderStyle, int bendStyle, double& a1, double& a2, int fallback,
                double slopeAngle, int flagE, RackBendResult& out, RackGroupList& list);
int GenRackBend(RackDocumentKind document, int girderStyle, int bendStyle, double& a1, double& a2,
                int fallback, double slopeAngle, int flagE, RackBendResult& out,
                RackGroupList& list);

// Four-way cross; legs rounded in place. -1 when the legs are not four right angles.
int GenRackCross(int girderStyle, double legs[4], bool toggle, int& view, double& rotation,
                 RackGroupList& list);

// Size change with offset mode 0 (centred), 1 or 2 (offset to one side or the other).
int GenRackReducer(int offsetMode, int& view, RackGroupList& list);

// The riser piece of a level change, in the riser folder of the rack palette's category and
// division.
int GenRackRiserPiece(int girderStyle, bool rising, int& view, RackGroupList& list);

// Tee; legs rounded in place; allowThrough allows a branch opposite leg 0. -1 when no tee fits.
int GenRackTee(int girderStyle, double legs[3], bool allowThrough, int widthMode, int& view,
               double& rotation, RackGroupList& list);

// Rising (falling 0, RBSLU) or falling (1, RBSLD) vertical elbow of a level change.
int GenRackVerticalElbow(bool falling, int girderStyle, int& view, double& rotation,
                         RackGroupList& list);

// The universal-joint elbow in the given view.
int GenRackUniversalElbow(int view, RackGroupList& list);

}  // namespace tarvo::rack
