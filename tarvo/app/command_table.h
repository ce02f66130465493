// The table of the plug-in's commands in group TESSAL: each command's global name, flags, the
// condition under which it is registered, the stage of the registration it belongs to and the
// part of the suite whose handler it runs. The local name equals the global one except for
// KX_GROUP_MAKE, typed as KX_GROUP_AMKE.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tarvo {

inline constexpr wchar_t kCommandGroup[] = L"TESSAL";

// Command flags with the values the suite's command table uses.
namespace cmdflag {
inline constexpr unsigned kModal = 0x0;
inline constexpr unsigned kTransparent = 0x1;
inline constexpr unsigned kUsePickSet = 0x2;
inline constexpr unsigned kRedraw = 0x4;
inline constexpr unsigned kInterruptible = 0x400000;
inline constexpr unsigned kNoHistory = 0x800000;
}  // namespace cmdflag

// When a command is registered; the letters are the marks the command lists use.
enum class Condition {
    Always,
    BlockInErase,   // B: [ｵﾌﾟｼｮﾝ] BLOCK_IN_ERASE is exactly "ON"
    Debug,          // D: [環境設定] ﾃﾞﾊﾞｯｸ is present
    SectionMdi,     // S: [ｵﾌﾟｼｮﾝ] 断面連動 is exactly "MDI"
    PlantLibrary,   // P: the plant order file exists in the standard-parts folder
    RConnect,       // R: [ｵﾌﾟｼｮﾝ] RCONNECT begins with "ON"
    Plant3d,        // F: [ｵﾌﾟｼｮﾝ] 3D begins with "PLANT"
    PipePartition,  // T: [ｵﾌﾟｼｮﾝ] PIPE_PARTITION contains "ON"
    SectionMark,    // K: [ｵﾌﾟｼｮﾝ] SECTION_KIGO contains "ON"
    WireDirChange,  // W1: [ｵﾌﾟｼｮﾝ] WIRE_DIR_CHANGE contains "ON"
    WireEndMark,    // W2: [ｵﾌﾟｼｮﾝ] WIRE_ENDMARK_DRAW contains "ON"
    WireArcDraw,    // W3: [ｵﾌﾟｼｮﾝ] WIRE_ARC_DRAW contains "ON"
    SpPipeConnect,  // SP: [ｵﾌﾟｼｮﾝ] SPPIPE_CONNECT begins with "ON"
    DrawingErase,   // E: [ｵﾌﾟｼｮﾝ] DRAWING_ERASE begins with "ON"
    DrawManager,    // M: DrawManager.csv exists in the system folder
    Ormund,         // O: the Ormund customer
    OrmundDriven,   // O2: the Ormund customer and [環境設定] 打込配管 present
    NotOrmund,      // NO: any other customer
};

// Where in the registration a command is added: the first registrations (in their fixed order),
// the main table, the commands that depend on the customer, the insulation commands last.
enum class Stage { First, Main, Customer, Insulation };

struct CommandRow {
    const wchar_t* name;  // global name
    unsigned flags;       // cmdflag values, before the redraw flag is added
    Condition condition;
    Stage stage;
};

// Every command, in the order of the suite's command lists.
std::span<const CommandRow> CommandTable();
// The first registrations, in the order they are registered.
std::span<const wchar_t* const> FirstRegistrations();
// The eight route-drawing commands, registered without the redraw flag.
std::span<const wchar_t* const> RouteMakeCommandNames();
// The name a user types: "KX_GROUP_AMKE" for KX_GROUP_MAKE, else the global name.
std::wstring LocalNameOf(std::wstring_view globalName);
// The row of a global name; null when the table has none.
const CommandRow* FindCommandRow(std::wstring_view globalName);
// "MODAL", "TRANSPARENT|NOHISTORY|REDRAW", ... for a flag set.
std::wstring FlagNames(unsigned flags);
// The mark of a condition as the command lists write it ("" for Always, "B", "W1", "NO", ...).
const wchar_t* ConditionMark(Condition condition);

}  // namespace tarvo
