// The option dialogs behind the main dialog bar's "OP" button. The dialogs belong to the route
// palettes' own code, which registers one runner per dialog here; the bar runs the one of its
// current page and copies what the user chose into that page's palette. A dialog nobody has
// registered is not offered: the button then opens nothing. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace tarvo::bar {

// The results a runner answers: OK, the cancel code (host::kIdCancel), or an action code from
// kFirstOptionAction on, which asks the bar to press one of the palette's buttons.
inline constexpr int kOptionOk = 1;
inline constexpr int kFirstOptionAction = 101;

// What each dialog hands back after OK, named by the palette control the value goes into
// ("combo395" is the index for the palette's combo box 395; -1 is no choice).

// CPipeOption: the pipe page, in pipe mode 0 or conduit-pipe mode 1.
struct PipeOptionValues {
    int combo395 = -1;
    int combo355 = -1;
    int check352 = 0;
    int check351 = 0;
    std::wstring text392;
    std::wstring text282;
    int combo356 = -1;
    int check289 = 0;
    int combo281 = -1;
    std::wstring text281;
};

// CDuctOption: the duct page in mode 0, the bus-duct page in mode 1. The last group is read
// only for the customer variant RVM.
struct DuctOptionValues {
    int combo443 = -1;
    int check498 = 0;
    int combo407 = -1;
    std::wstring text407;  // used when combo407 is -1
    int combo403 = -1;
    int combo404 = -1;
    int check448 = 0;
    int check412 = 0;
    int combo436 = -1;
    int check277 = 0;
    std::wstring text270;
    int check458 = 0;
    int check459 = 0;
    int check449 = 0;
    int check446 = 0;
    int check421 = 0;
};

// CWireOption: the wiring page.
struct WireOptionValues {
    int check289 = 0;
    int check339 = 0;
    std::wstring text269;
    int combo287 = -1;
    int check999 = 0;
};

// CCrackOption: the cable-rack page. bendStyle comes in as the process-wide rack bend style
// and goes back into it after OK.
struct CrackOptionValues {
    int bendStyle = 0;
    int combo276 = -1;
};

// CMasuOption: the box-route page.
struct MasuOptionValues {
    std::wstring text270;
    std::wstring text271;
    int check352 = 0;
    int combo356 = -1;
};

// CKikiOption: the equipment page.
struct KikiOptionValues {
    std::wstring text2009;
    std::wstring text2011;
    int combo265 = -1;
    int check2032 = 0;
};

// Runs the dialog modally in the mode given (0 where the dialog has only one) and fills the
// values; answers kOptionOk, the cancel code or an action code.
template <class Values>
using OptionDialogRunner = std::function<int(int mode, Values& values)>;

// Installs the runner of the dialog whose values are Values, replacing an earlier one; an empty
// runner removes it. Instantiated for the six value types above.
template <class Values>
void RegisterOptionDialog(OptionDialogRunner<Values> runner);
// The registered runner; null when none is.
template <class Values>
const OptionDialogRunner<Values>* FindOptionDialog();
// Removes every runner, as at load.
void ClearOptionDialogs();

}  // namespace tarvo::bar
