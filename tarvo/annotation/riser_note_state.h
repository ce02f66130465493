// The riser-note placement state: the risers of one note with their texts, the leader being
// drawn, the settings of [竪管注記] and the arrow prototypes. One record for the process, shared by
// KX_ANNO_STAND, its dialogs and the riser-note menu. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace host {
class Entity;
}

inline constexpr int kRiserPipe = 1;
inline constexpr int kRiserRectDuct = 2;
inline constexpr int kRiserRoundDuct = 3;
inline constexpr std::size_t kRiserColumns = 10;  // the risers one KX_ANNO_STAND note takes

// The arrow prototype slots, in the order their drawings are loaded.
enum class RiserArrowSlot { UpperLeft, LowerLeft, UpperRight, LowerRight };

struct RiserNoteSettings {
    double textSize = 2.5;           // 文字サイズ
    double textGap = 0.5;            // 文字と隙間
    double correctionAngle = 60.0;   // 補正角度
    double notationLength = 18.0;    // 表記長さ
    double routePitch = 5.0;         // 経路ピッチ
    int arrowLineOn = 0;             // 矢印線有
    double arrowLineLength = 0.0;    // 矢印線長さ
    int routeSignOn = 1;             // 経路記号
    double routeSignTextHeight = 2.5;  // 経路記号文字高さ
    int menuStyle = 2;               // STYLE (menu only)
    int drawSize = 1;                // DROWSIZE (menu only): write the size text and riser marks
    std::wstring sizePrefix;         // SIZEPREFIXSTR (menu only)
};

struct RiserNoteState {
    RiserNoteState();
    ~RiserNoteState();
    RiserNoteState(const RiserNoteState&) = delete;
    RiserNoteState& operator=(const RiserNoteState&) = delete;
    RiserNoteState(RiserNoteState&&) noexcept;
    RiserNoteState& operator=(RiserNoteState&&) noexcept;

    // Risers in note order and their texts, one entry per riser.
    std::vector<host::ObjectId> risers;
    int riserCount = 0;
    int kind = kRiserPipe;
    host::ObjectId baseRiser;
    int baseIndex = 0;
    int verticalArrangement = 0;
    int orderReversed = 0;
    std::vector<std::wstring> sizes;    // S120 of pipes and round ducts
    std::vector<std::wstring> widths;   // S121 of rectangular ducts
    std::vector<std::wstring> heights;  // S122 of rectangular ducts
    std::vector<unsigned> reversedArrows;
    std::vector<std::wstring> extraTexts;

    // The leader and the note's geometry.
    std::vector<host::Point3d> leaderPoints;
    int leaderLength = 0;
    double scale = 1.0;
    double styleTextHeight = 0.0;
    double widthFactor = 1.0;
    int style = 1;
    int threePointLeader = 0;
    host::Point3d cursorPoint;
    std::array<host::Point3d, 2> firstLineStart{};
    std::array<host::Point3d, 2> firstLineEnd{};

    RiserNoteSettings settings;

    // Mode flags taken at command start.
    bool sizeByScale = false;  // [ｵﾌﾟｼｮﾝ] TNOTE_SIZE_SCALE "ON"
    bool vizaMode = false;     // [ｵﾌﾟｼｮﾝ] T_ANNOTATION_VIZA "ON"
    bool menuMode = false;     // the command handed over to the riser-note menu

    std::wstring noteLayer;
    std::array<std::unique_ptr<host::Entity>, 4> arrowShapes;
    std::vector<host::ObjectId> arrowLinkTargets;
    std::vector<host::ObjectId> createdIds;  // appended by every final note
};

// The one placement state of the process.
RiserNoteState& RiserNote_State();
// Back to the state the plug-in loads with (the process reset).
void RiserNote_ResetState();

// Sizes the five per-riser arrays to count entries; entries already there keep their values.
void RiserNote_SizeTextArrays(std::size_t count);

// Reads [竪管注記] of KxConfig.ini; textSize and textGap only when sizeByScale is off, the menu's
// STYLE, DROWSIZE and SIZEPREFIXSTR only with withMenuKeys.
void RiserNote_LoadSettings(bool withMenuKeys);
// Store and write the detail dialog's values ("%.1f" reals, "%d" switches of 0 or 1). A value
// holding a line break would split its key in the file: nothing is stored or written then and
// the result is -1; 0 otherwise.
int RiserNote_SetLayoutSettings(double textSize, double textGap, double correctionAngle,
                                double notationLength, double routePitch, int arrowLineOn,
                                double arrowLineLength);
int RiserNote_SetRouteSignSettings(int routeSignOn, double routeSignTextHeight);
// Stores and writes STYLE, DROWSIZE and SIZEPREFIXSTR of the riser-note menu; -1 without writing
// when the prefix holds a line break.
int RiserNote_SetMenuSettings(int menuStyle, int drawSize, const std::wstring& sizePrefix);

// Copy exactly ten entries of the riser dialogs into the per-riser arrays.
void RiserNote_SetPipeTexts(const std::array<std::wstring, kRiserColumns>& sizes,
                            const std::array<unsigned, kRiserColumns>& reversed,
                            const std::array<std::wstring, kRiserColumns>& extras);
void RiserNote_SetDuctTexts(const std::array<std::wstring, kRiserColumns>& widths,
                            const std::array<std::wstring, kRiserColumns>& heights,
                            const std::array<unsigned, kRiserColumns>& reversed,
                            const std::array<std::wstring, kRiserColumns>& extras);

// One riser of the menu's list: its block and its size texts (S121 and S122 of rectangular ducts,
// S120 and nothing of the others).
struct RiserNoteItem {
    host::ObjectId riser;
    std::wstring size1;
    std::wstring size2;
};

// The menu's hand-over: style, scale and text style always; the kind and the risers with their
// texts (reversal flags cleared) unless extraOnly; every riser's extra text becomes extraText.
void RiserNote_SetState(int style, int kind, double scale, double styleTextHeight,
                        double widthFactor, const std::vector<RiserNoteItem>& items,
                        const std::wstring& extraText, bool extraOnly);
