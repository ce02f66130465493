// The option text ROUTE3D of the main settings file, which switches and tunes the 3D editing
// add-in, and the command-mode table built from it: which of the main plug-in's commands the
// companion follows, one row per command, by row index and kind. Fixed after start-up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kxdrag3d {

inline constexpr wchar_t kDefaultVisualStyle[] = L"r";
inline constexpr int kDefaultMiddleClickMs = 250;

struct Route3dOption {
    std::wstring text;  // upper-cased as read; empty when the key is missing
    std::wstring visualStyle = kDefaultVisualStyle;
    int middleClickMs = kDefaultMiddleClickMs;

    bool On() const { return text.starts_with(L"ON"); }
    bool Sync() const { return text.starts_with(L"ON,SYNC"); }
    bool UpKk() const { return text.starts_with(L"ON,UP&KK"); }
    // Whether a flag such as ",PARTS" occurs anywhere in the text.
    bool Has(std::wstring_view flag) const { return text.find(flag) != std::wstring::npos; }
};

// Upper-cases raw and reads ",RENDER=" (refused "2" and "3" with "ON,SYNC") and ",MB=".
Route3dOption ParseRoute3dOption(std::wstring_view raw);

// Kinds of the command-mode table's rows.
enum class CommandKind { Route = 0, Part = 1, Rework = 2, Equipment = 3 };

// Row indexes the companion's handlers test.
inline constexpr int kReworkRow = 9;
inline constexpr int kFirstEquipmentRow = 10;
inline constexpr int kLastEquipmentRow = 11;

// The fourteen rows "NAME|NAME,KIND"; rows whose option is off carry the prefix "KXx_".
std::vector<std::wstring> BuildCommandModeTable(const Route3dOption& option);

struct CommandMatch {
    int row = -1;
    CommandKind kind = CommandKind::Route;
};
// The first row whose whole command part, or one of its "|"-separated names, equals running
// (caseless); nullopt when none does or running is empty.
std::optional<CommandMatch> FindCommandRow(const std::vector<std::wstring>& table,
                                           std::wstring_view running);

// Rows the route handlers treat alike: the pipe, duct and cable-rack rows and the disabled ones.
bool IsRouteRow(int row);

// The 3D link state: without "ON,SYNC" 2 when the option is on, else 0; with it 0 while either
// viewport number is 0, 1 when the current viewport is the 3D one, 3 otherwise.
int LinkState(const Route3dOption& option, int viewport2d, int viewport3d, int currentViewport);
// The display state, 2 (2D) or 8 (3D): the pane's style, or with "ON,UP&KK" 8 when the last
// display mode is not 0.
int DisplayState(const Route3dOption& option, int paneStyle, int lastDisplayMode);

}  // namespace kxdrag3d
