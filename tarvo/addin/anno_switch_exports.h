// The add-in interface's automatic-annotation switches, the pipe size suffix and the annotation
// parameters of the current drawing scale. They read and write the automatic annotation settings
// the engines note routes with.
#pragma once

#include <optional>
#include <string>

// The annotation parameters an add-in notes its own routes with (filled by KXAddinGetAnnoParam;
// the caller owns it). Switches are 1 on, 0 off; heights are paper heights for the drawing scale.
struct KXAnnoParam {
    int ductHeightNote = 0;
    int ductSizeNote = 0;
    int ductUseNote = 0;
    double ductTextHeight = 0.0;
    std::wstring ductHeightSuffix;  // 高さ付加文字, "FL"
    std::wstring ductSizeSuffix;    // ｻｲｽﾞ付加文字
    double ductRouteDistance = 0.0;  // 経路との間隔
    double ductWidthFactor = 0.0;    // 文字縦横比
    int pipeHeightNote = 0;
    int pipeSizeNote = 0;
    double pipeTextHeight = 0.0;
    std::wstring pipeHeightSuffix;
    std::wstring pipeSizeSuffix;
    double pipeRouteDistance = 0.0;
    double pipeWidthFactor = 0.0;
};

namespace tarvo::addin {

// The switch of a state code: 0 pipe size, 1 pipe height, 10 duct size, 11 duct height, 12 duct
// use note; none for any other code.
std::optional<int> AnnoSwitch(int code);
// Stores value (not 0: on) into the switch of the code; false, nothing stored, for another code.
bool SetAnnoSwitch(int code, int value);
// The parameters, with the text heights first chosen again for the global drawing scale.
KXAnnoParam AnnoParameters();

}  // namespace tarvo::addin

extern "C" {
// The switch of the state code (AnnoSwitch); -1 for any other code.
[[gnu::visibility("default")]] int KXAddinAnnoState(int code) noexcept;
// Stores value into the switch of the state code; any other code stores nothing.
[[gnu::visibility("default")]] void KXAddinSetAnnoState(int code, int value) noexcept;
// suffix = the pipe size suffix of automatic pipe size notes. The first argument is not read.
[[gnu::visibility("default")]] void KXAddinAnnoText(int unused, std::wstring& suffix) noexcept;
// Replaces the pipe size suffix (null: empty). The first argument is not read.
[[gnu::visibility("default")]] void KXAddinSetAnnoText(int unused, const wchar_t* suffix) noexcept;
// Fills the record (AnnoParameters); a failure leaves it as it was.
[[gnu::visibility("default")]] void KXAddinGetAnnoParam(KXAnnoParam& parameters) noexcept;
}
