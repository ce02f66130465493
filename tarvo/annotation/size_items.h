// The size and elevation notes of KX_ANNO_SIZE and KX_ANNO_ELEV before they are drawn: one item
// per picked route piece, the process's placement state (settings, leader, direction), the
// texts of the items, the picking rules and the writing of the shown values back into the
// pieces' attribute records. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// Item kinds.
inline constexpr int kAnnoPipeItem = 1;         // diameter S120
inline constexpr int kAnnoRectDuctItem = 2;     // width S121 and height S122
inline constexpr int kAnnoRoundDuctItem = 3;    // diameter S120
inline constexpr int kAnnoWiringItem = 4;       // wiring text S002
inline constexpr int kAnnoElevationItem = 5;    // level S401

// The dialogs show this many items; later items keep the values read from their pieces.
inline constexpr std::size_t kAnnoColumnCount = 10;

// Target layers.
inline constexpr int kAnnoSizeTarget = 1;       // KXANNOSIZE_LAYER
inline constexpr int kAnnoElevationTarget = 2;  // KXANNOFL_LAYER

struct AnnoSizeItem {
    int kind = 0;
    unsigned pipeDiameter = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned roundDiameter = 0;
    std::wstring wiringText;
    std::wstring suffix;  // 付加文字
    int level = 0;
    double directionRad = 0.0;  // readable direction of the piece
    host::ObjectId part;
};

struct AnnoPlacementState {
    std::vector<AnnoSizeItem> items;    // in pick order
    std::vector<host::Point3d> leader;  // leader vertices: start, bend, shelf end
    // Paper values, changed only by the settings dialog.
    double textSize = 2.0;
    double gap = 0.5;          // 文字との隙間
    double angleStep = 30.0;   // 角度補正, degrees
    int arrowShape = 0;        // 0-7
    double arrowScale = 1.0;
    // Fixed sizes of the arrowheads and the stacked lines.
    double dotDiameter = 1.0;
    double arrowLength = 2.0;
    double arrowAngleDeg = 30.0;
    double smallArrowAngleDeg = 15.0;
    double linePitch = 1.6;
    // Read when the picking has ended.
    double drawingScale = 1.0;
    double widthFactor = 1.0;
    int direction = 0;  // 0 縦 (stacked), 1 横 (one line)
    bool leaderOn = false;
    bool leaderComplete = false;  // more than two vertices when last recomputed
    int target = kAnnoSizeTarget;
};

// The process's state, and its return to the values at load (the settings included).
AnnoPlacementState& AnnoPlace_State();
void AnnoPlace_ResetState();

// The shown text of an item: "100A", "300mmX200mm", the wiring text, "FL+2800", "FL±0".
std::wstring AnnoPlace_ItemText(const AnnoSizeItem& item);

// The leading integer of a text, 0 when it has none ("125A" 125, "-300" -300, "" 0).
int AnnoPlace_LeadingInteger(const std::wstring& text);

// The readable direction of the segment first-second: whole degrees, turned by 180 when above
// 90 and at most 270, in radians (whole degrees, 360 as 0).
double AnnoPlace_ReadableDirection(const host::Point3d& first, const host::Point3d& second);

void AnnoPlace_SetSettings(double textSize, double gap, double angleStep, int arrowShape,
                           double arrowScale);
// Stores the direction and the leader flag and recomputes the leader-complete flag.
void AnnoPlace_SetDirection(int direction, int leaderOn);

// What a dialog shows in its columns: values (widths for rectangular ducts, wiring texts),
// heights (rectangular ducts only) and suffixes, as typed.
struct AnnoDialogColumns {
    std::array<std::wstring, kAnnoColumnCount> values;
    std::array<std::wstring, kAnnoColumnCount> heights;
    std::array<std::wstring, kAnnoColumnCount> suffixes;
    int direction = 0;
    int leaderOn = 0;
};
// Copies column i into item i for the first ten items by the dialog's item kind, then sets the
// direction and leader flag as AnnoPlace_SetDirection does.
void AnnoPlace_TakeDialogValues(int dialogKind, const AnnoDialogColumns& columns);

// What a pick did to the item list.
enum class AnnoPick { Added, Removed, Refused };
// The picking rules of the two commands for one picked entity: a route block ("RT...") with two
// end points, parallel to the first item, not yet listed (a listed one is removed), of an
// accepted route kind with its attributes (size: pipes, rectangular or round ducts, wiring, all
// of the first item's kind; elevation: pipes, ducts and wiring mixed).
AnnoPick AnnoPlace_TakePick(host::ObjectId part, bool elevation);

// Writes item index's value into its piece's first attribute record (only attributes the record
// has). 0; -1 when the piece has no attribute record or the index is out of range.
int AnnoPlace_WriteBackItem(std::size_t index);

// Half the outer size of the item's piece, for a note beside a double-line piece: a pipe's outer
// diameter from its material's route table (S040, S120), else half of S120. 0 when unknown.
double AnnoPlace_OuterHalfSize(const AnnoSizeItem& item);
