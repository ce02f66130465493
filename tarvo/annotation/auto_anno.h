// CAutoAnno: the automatic annotation settings' reading. LoadSettings fills the process's record
// (annotation_settings.h) from the system folder's KXDefault.dat and KxConfig.ini at plug-in load;
// GetDefaultData reads the defaults of one route kind. Main thread only.
#pragma once

#include <array>
#include <string>

class CAutoAnno {
public:
    // The section names of the defaults file, one per route kind.
    static constexpr wchar_t kPipeKind[] = L"配管";
    static constexpr wchar_t kDuctKind[] = L"ﾀﾞｸﾄ";
    static constexpr wchar_t kRackKind[] = L"ｹｰﾌﾞﾙﾗｯｸ";

    // Fills the record: the defaults of the three kinds, then the sections 配管注記, ﾀﾞｸﾄ注記 and
    // ｹｰﾌﾞﾙﾗｯｸ注記 of configPath where present (a section counts only when its ｻｲｽﾞ記入 is there
    // and is not "NO_DATA"), the B, COP and TCB notations by the main settings' options, then
    // the drawing aids and the display font of the same file. The raw values of both files stay
    // readable through AutoAnno_FileValue.
    static void LoadSettings(const std::wstring& configPath);

    // The defaults of kind (one of the section names above) from KXDefault.dat in the system
    // folder, else the built-in values. Every output may be null and is then left alone. tenth
    // is the piping COP, the duct EL or the cable-rack EL flag, read from a key of one blank.
    static void GetDefaultData(const std::wstring& kind, bool* sizeOn, bool* heightOn,
                               bool* useOn, std::wstring* sizeAffix, std::wstring* heightAffix,
                               std::array<double, 6>* heights, double* widthFactor, double* gap,
                               bool* tenth, bool* el);
};
