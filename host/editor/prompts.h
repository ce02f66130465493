// Prompts: the editor asks, the input queue answers. Each prompt prints its text and the answer
// to the command line; an empty queue answers Cancel, so nothing waits for a user who is not
// there. Input that does not fit re-prompts with a message (the bad event is consumed).
#pragma once

#include "host/base/status.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

enum InputFlags : unsigned {
    kNoNull = 0x1,      // Enter is refused (re-prompts) instead of answering None
    kNoZero = 0x2,      // numbers and distances
    kNoNegative = 0x4,  // numbers and distances
    kNoLimits = 0x8,    // points may lie outside the drawing limits (limits are not checked)
    k3d = 0x10,         // distances measured in 3D (else in the XY plane)
    kDashed = 0x20,     // rubber band drawn dashed
    kAnyText = 0x80,    // text that is neither an answer nor a keyword comes back as Keyword
};

struct PromptOptions {
    std::wstring prompt{};
    unsigned flags = 0;
    // "Yes No _Y N": shown words, then after "_" the global words returned; capitals mark the
    // short forms (see keywords.h).
    std::wstring keywords{};
    // Distances, angles and corners are measured from it; the rubber band starts there.
    std::optional<Point3d> basePoint{};
    bool allowSpaces = false;  // PromptString: the whole text, else up to the first blank
    // A command that keeps a modeless window of its own up while it asks (a dialog beside the
    // drawing) lets the user work it meanwhile: an action on a shown modeless window is carried
    // out there and the prompt waits on. Otherwise such an action cancels the prompt, as input
    // meant for something else does, and is carried out at the command prompt.
    bool windowActions = false;
};

// status Normal with value; None for Enter where null is allowed; Keyword (-5005) with the
// global keyword in keyword; Cancel for Esc, an empty queue or input meant for something else
// (which stays queued); Error for the entity picks' Enter and misses.
template <class T>
struct Answer {
    Status status = Status::Cancel;
    T value{};
    std::wstring keyword{};
};

struct Pick {
    ObjectId entity{};
    Point3d point{};  // world coordinates
};

struct NestedPick {
    ObjectId entity{};
    Point3d point{};
    Matrix3d xform{};                  // entity's block coordinates to world
    std::vector<ObjectId> containers{};  // the block references holding it, innermost first
};

// Points: a click or a typed point ("10,20", "@5,0", "@10<45"). The rubber band from the base
// point is only recorded. "@" reads from the last point (LASTPOINT), which a Normal answer sets.
HOST_API Answer<Point3d> PromptPoint(const PromptOptions& options);
// The other corner of a rectangle from the base point; without one, Error.
HOST_API Answer<Point3d> PromptCorner(const PromptOptions& options);
// A typed number, or a point whose distance from the base point is the answer; without a base
// point a first point is followed by a "Second point: " prompt.
HOST_API Answer<double> PromptDistance(const PromptOptions& options);
// Radians counter-clockwise from the X axis: typed degrees by ANGBASE and ANGDIR, or the
// direction from the base point to a point (a second point is asked for without one).
HOST_API Answer<double> PromptAngle(const PromptOptions& options);
HOST_API Answer<int> PromptInt(const PromptOptions& options);  // -32768..32767
HOST_API Answer<double> PromptReal(const PromptOptions& options);
// Enter answers Normal with an empty text.
HOST_API Answer<std::wstring> PromptString(const PromptOptions& options);
// Only keywords are answers: Normal with value and keyword both the global word.
HOST_API Answer<std::wstring> PromptKeyword(const PromptOptions& options);

// One entity: a pick by handle, a pick at a point (the nearest entity of the current space
// within the aperture), or a typed point picked at. Enter: Error with ERRNO 52; a miss: Error
// with ERRNO 7; Esc: Cancel.
HOST_API Answer<Pick> PickEntity(const PromptOptions& options);
// As PickEntity, and into block references: a handle chain names the references outermost
// first; a point pick descends into the nearest reference's block.
HOST_API Answer<NestedPick> PickNested(const PromptOptions& options);

// The global word of the last keyword answer, and the raw text of the last typed answer.
HOST_API std::wstring LastKeyword();
HOST_API std::wstring LastTypedText();

}  // namespace host
