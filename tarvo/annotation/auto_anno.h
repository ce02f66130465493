// CAutoAnno: the automatic annotation settings. LoadSettings fills the process's record
// (annotation_settings.h) from the system folder's KXDefault.dat and KxConfig.ini at plug-in
// load; GetDefaultData reads the defaults of one route kind. As a dialog (template 535, "注記詳細")
// it edits the record and, on OK, writes it back to KxConfig.ini (SaveSettings). Main thread only.
#pragma once

#include "host/ui/dialog.h"

#include <array>
#include <string>

namespace tarvo::auto_anno {

// Control ids of template 535, by group.
namespace ids {
// Piping.
inline constexpr int kPipeBox = 382;
inline constexpr int kPipeSize = 277;
inline constexpr int kPipeHeight = 289;
inline constexpr int kPipeSizeAffix = 265;
inline constexpr int kPipeHeightAffix = 276;
inline constexpr std::array<int, 6> kPipeHeights = {376, 377, 378, 379, 380, 422};
inline constexpr int kPipeWidthFactor = 381;
inline constexpr int kPipeGap = 432;
inline constexpr int kPipeDefaults = 235;
inline constexpr int kPipeCop = 446;
inline constexpr int kPipeElevation = 447;
// Ducts.
inline constexpr int kDuctBox = 392;
inline constexpr int kDuctSize = 339;
inline constexpr int kDuctHeight = 340;
inline constexpr int kDuctUse = 341;
inline constexpr int kDuctRoundAffix = 283;
inline constexpr int kDuctHeightAffix = 281;
inline constexpr std::array<int, 6> kDuctHeights = {396, 397, 398, 399, 400, 424};
inline constexpr int kDuctWidthFactor = 394;
inline constexpr int kDuctGap = 433;
inline constexpr int kDuctDefaults = 236;
inline constexpr int kDuctElevation = 448;
// Cable racks.
inline constexpr int kRackBox = 409;
inline constexpr int kRackSize = 342;
inline constexpr int kRackHeight = 343;
inline constexpr int kRackHeightAffix = 282;
inline constexpr std::array<int, 6> kRackHeights = {413, 414, 415, 416, 417, 426};
inline constexpr int kRackWidthFactor = 411;
inline constexpr int kRackGap = 434;
inline constexpr int kRackDefaults = 237;
inline constexpr int kRackElevation = 449;
// In no group.
inline constexpr int kBNotation = 278;
inline constexpr int kTcbNotation = 279;
inline constexpr int kTcbLabel = 536;
inline constexpr int kRouteAttributes = 290;
}  // namespace ids

// The controls of each group, as the modes lay them out.
inline constexpr std::array<int, 27> kPipeGroup = {382, 383, 384, 385, 386, 387, 388, 389, 390,
                                                   391, 277, 289, 265, 276, 376, 377, 378, 379,
                                                   380, 381, 235, 423, 422, 429, 432, 446, 447};
inline constexpr std::array<int, 27> kDuctGroup = {392, 393, 395, 401, 402, 403, 404, 405, 406,
                                                   428, 339, 340, 341, 283, 281, 396, 397, 398,
                                                   399, 400, 394, 236, 425, 424, 430, 433, 448};
inline constexpr std::array<int, 24> kRackGroup = {409, 407, 408, 410, 412, 418, 419, 420,
                                                   421, 342, 343, 282, 413, 414, 415, 416,
                                                   417, 411, 237, 427, 426, 431, 434, 449};

// Template 535.
host::DialogTemplate AutoAnnoTemplate();

// Opens the dialog modally in the mode over the host's main window, with the plug-in's resources
// current while it is up; the dialog's answer (host::kIdOk or host::kIdCancel).
int OpenAutoAnnoDialog(int mode);

// KX_AUTOPARAM: the dialog in mode 0.
void AutoParamCommand();

}  // namespace tarvo::auto_anno

class CAutoAnno : public host::Dialog {
public:
    // The section names of the defaults file, one per route kind.
    static constexpr wchar_t kPipeKind[] = L"配管";
    static constexpr wchar_t kDuctKind[] = L"ﾀﾞｸﾄ";
    static constexpr wchar_t kRackKind[] = L"ｹｰﾌﾞﾙﾗｯｸ";

    // The ways the dialog is opened, each with the groups it shows: 0 (KX_AUTOPARAM, the
    // annotation-modify dialog) and 1 all three, 2 (pipe and flexible-duct palettes) piping,
    // 3 (duct palette) ducts, 4 (cable-rack palette) cable racks.
    CAutoAnno(int mode, host::Window* parent);
    ~CAutoAnno() override;

    // Runs the dialog modally; host::kIdOk or host::kIdCancel.
    int DoModal() { return RunModal(); }

    // Fills the record: the defaults of the three kinds, then the sections 配管注記, ﾀﾞｸﾄ注記 and
    // ｹｰﾌﾞﾙﾗｯｸ注記 of configPath where present (a section counts only when its ｻｲｽﾞ記入 is there
    // and is not "NO_DATA"), the B, COP and TCB notations by the main settings' options, then
    // the drawing aids and the display font of the same file. The raw values of both files stay
    // readable through AutoAnno_FileValue.
    static void LoadSettings(const std::wstring& configPath);

    // The defaults of kind (one of the section names above) from KXDefault.dat in the system
    // folder, else the built-in values. Every output may be null and is then left alone. tenth
    // is the piping COP, the duct EL or the cable-rack EL flag, read from a key of one blank.
    static void GetDefaultData(const std::wstring& kind, bool* sizeOn, bool* heightOn, bool* useOn,
                               std::wstring* sizeAffix, std::wstring* heightAffix,
                               std::array<double, 6>* heights, double* widthFactor, double* gap,
                               bool* tenth, bool* el);

    // Replaces the entries of the affix boxes (an id of -1: none) with the sections 高さ付加文字
    // and サイズ付加文字 of the affix-list file in the system folder's プロジェクト定義データ: an
    // empty entry, then each line in file order. A missing or empty section leaves its box as it
    // is.
    void FillAffixCombos(const std::wstring& fileName, int heightAffixId, int sizeAffixId);
    // Modes 2 to 4: hides the groups the mode does not show, moves the shown group to the top
    // and makes the dialog lower, with OK and Cancel under the group.
    void ChangeLayout();
    // Writes the record to KxConfig.ini in the system folder; without a system folder, says so
    // and writes nothing. False when nothing or not everything was written.
    bool SaveSettings();

    bool OnInit() override;
    void OnAccept() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // The edited numbers, by kind (0 piping, 1 ducts, 2 cable racks).
    std::array<double, 3> m_widthFactor{};
    std::array<double, 3> m_gap{};
    std::array<std::array<double, 6>, 3> m_heights{};

private:
    void ShowRecord();
    void ShowOptions();
    void RestoreDefaults(int kind);
    bool RefuseLineBreaks();
    void TakeRecord();

    int m_mode = 0;
    // The main settings' options as the dialog found them when it opened.
    bool m_elevationDisplay = false;
    bool m_tcbOption = false;
    bool m_tcbFixed = false;
};
