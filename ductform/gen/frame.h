// The frame the elbow, tee and round-fitting generators share: one constexpr row per fitting
// code (record layout, guarded and read fields, accepted types, draw style on entry, how the
// types relate, connection count, where a code departs from the common invariants and why), the
// entry steps every such generator takes before it builds anything, and the helpers its later
// steps share (owning joins, the finishing step of each type relation, counts from doubles, a
// scoped copy of the library state, the look-up of a loaded module by name).
#pragma once

#include "ductform/gen/generators.h"
#include "ductform/model/entity_model.h"
#include "ductform/model/library_state.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace ductform::gen {

// The length of the longest record (the rectangular cross's), so that an array of it holds any
// code's record. The dispatcher hands each generator the values of its own record length, zeros
// after them.
inline constexpr int kMaxRecordLength = 28;
// The largest count a generator derives from a double (seams, rings, segments).
inline constexpr std::int64_t kMaxDerivedCount = 10000;

// How one representation type follows from another of the same code.
enum class TypeRelation : std::uint8_t {
    Same,     // the same list
    MirrorX,  // mirrored in the x axis
    MirrorY,  // mirrored in the y axis
    Turn180,  // turned by 180 degrees about the origin
    // Only the connection points follow, mirrored in the y axis; the drawing differs (another
    // part is in front, another builder draws it).
    PointsMirrorY,
};

struct TypeLink {
    std::uint8_t type = 0;  // the type that follows
    std::uint8_t from = 0;  // from this one
    TypeRelation relation = TypeRelation::Same;
};

// The keys of the record each representation pair (types 1/2, 3/4, 5/6) receives, for a code
// whose record the main plug-in rearranges per pair.
using PairKeys = std::array<std::array<std::string_view, kMaxRecordLength>, 3>;

struct FrameRow {
    std::string_view code;
    KXFittingGenerator generator = nullptr;
    // The record's keys in the order the main plug-in writes them ("D1:%f" ...); an empty key is
    // a slot the main plug-in leaves 0. recordLength is how many the dispatcher passes.
    std::array<std::string_view, kMaxRecordLength> keys{};
    int recordLength = 0;
    // Bit i: field i is a main size, refused above factor x 100000.
    std::uint32_t guardedFields = 0;
    // Bit i: field i is read by some type; a non-finite value there is refused before any build.
    std::uint32_t readFields = 0;
    // Bit t: type t is drawn.
    std::uint32_t acceptedTypes = 0x7E;
    // On a refusal (bad type included) *out is set to null.
    bool nullOutOnRefusal = true;
    // The draw style set on entry ("R"/"M"), before any check; false: left as the last call set it.
    bool setsDrawStyleOnEntry = true;
    std::array<TypeLink, 4> relations{};
    int relationCount = 0;
    int connectionCount = 2;
    // Why this code departs from the common invariants (empty: it keeps them all).
    std::string_view invariantExceptions;
    // Items of kind 99 (marker points) may be in the list.
    bool mayHaveMarkers = false;
    // Null: every type receives the record of keys. Otherwise the record each pair receives;
    // keys then hold the stored order, guardedFields the slots every pair guards and readFields
    // the slots some pair reads.
    const PairKeys* pairKeys = nullptr;

    std::span<const TypeLink> Relations() const { return {relations.data(), static_cast<std::size_t>(relationCount)}; }
    bool Reads(int field) const { return (readFields >> field & 1u) != 0; }
    bool Guards(int field) const { return (guardedFields >> field & 1u) != 0; }
    bool Accepts(std::uint32_t type) const { return type < 32 && (acceptedTypes >> type & 1u) != 0; }
    // The index of the key; -1 when the code has no such key.
    int FieldOf(std::string_view key) const;
    // The keys of the record the type receives (keys, unless the pair has its own).
    const std::array<std::string_view, kMaxRecordLength>& KeysOf(std::uint32_t type) const;
};

// Every code on this frame, in a fixed order.
std::span<const FrameRow> FrameTable() noexcept;
// The row of the code (exact match); null for a code not on this frame.
const FrameRow* FindFrameRow(std::string_view code) noexcept;

// A record of the row's length, zero-filled, from text "D1:300|D2:200|..." by key (keys not in
// the row, and empty or unparsable values, are left 0). Fields past the row's length stay 0.
std::array<double, kMaxRecordLength> RecordFromText(const FrameRow& row, std::wstring_view text);
// The same for the record the type receives: for a code whose record is rearranged per pair,
// the stored values of text put where that pair reads them.
std::array<double, kMaxRecordLength> RecordFromText(const FrameRow& row, std::wstring_view text,
                                                    std::uint32_t type);

// The entry steps of a generator on the frame: *out set to null (when out is given), the draw
// style on entry, then refusals of a null record or out, a non-finite read field, a guarded size
// above the limit and a type the code does not draw. On acceptance fields holds a copy of the
// record's fields (zero past the record's length). False when the call is to return -1.
bool EnterFrame(const FrameRow& row, std::uint32_t type, const double* record, KXGroup** out,
                std::array<double, kMaxRecordLength>& fields) noexcept;

// The end of a generator on the frame: stores the list (null allowed) and answers 0 for a list,
// -1 for none.
std::int32_t LeaveFrame(KXGroup* list, KXGroup** out) noexcept;

// A count taken from a double, rounded down: none for a non-finite value or a count above cap;
// values below 0 give 0.
std::optional<int> CountFromDouble(double value, std::int64_t cap = kMaxDerivedCount) noexcept;

// Joins the lists given, in order, skipping null ones, into one list that the caller owns;
// unlike KXJoinGroups it does not stop at a null. A list named twice is joined once. Null when
// all are null.
KXGroup* JoinOwned(std::initializer_list<KXGroup*> parts) noexcept;
// The same over a run of lists, in time linear in their nodes (for thousands of seams).
KXGroup* JoinOwned(std::span<KXGroup* const> parts) noexcept;

// The finishing step of a relation: the group (in place) or the point (x, y). Kind-99 marker
// items of a group are left where they are, as the mirror leaves them; callers move markers with
// the point form.
void FinishGroup(TypeRelation relation, KXGroup* group) noexcept;
void FinishPoint(TypeRelation relation, double& x, double& y) noexcept;

// Keeps a copy of the whole library state (draw style, project factor, customer flag, chain
// tolerance) and puts it back when it goes out of scope.
class ScopedLibraryState {
public:
    ScopedLibraryState() noexcept : m_saved(State()) {}
    ~ScopedLibraryState() { State() = m_saved; }
    ScopedLibraryState(const ScopedLibraryState&) = delete;
    ScopedLibraryState& operator=(const ScopedLibraryState&) = delete;

private:
    LibraryState m_saved;
};

// Whether a module of this file name (compared caselessly, folder ignored) is loaded in the
// process. Looks only; never loads anything.
bool IsModuleLoaded(std::wstring_view fileName) noexcept;

// Kind code of marker points: not drawn, collected by the caller, left in place by mirrors.
inline constexpr std::int32_t kKindMarker = 99;

// A one-node group holding a marker point at (x, y); null when memory is short.
KXGroup* NewMarkerGroup(double x, double y) noexcept;

}  // namespace ductform::gen

// The polyline of 20 segments along the elliptic arc with semi-axes a (along x) and b (along y)
// from startDeg to endDeg (parameter angles), each segment named name + "A", turned by
// rotationDeg about the origin and moved by the centre's (x, y). The slot must be empty (debug
// builds assert it); the polyline is stored there, null when it could not be made.
void KXMakeEllipseArcPolyline(double rotationDeg, double startDeg, double endDeg, double a,
                              double b, const KXEntity* centre, KXGroup** slot,
                              const wchar_t* name) noexcept;

