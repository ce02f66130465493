// KX_JWTRANS: takes the module's folder, refuses without the converter beside it, forgets the
// last overwrite decision and opens the conversion centre or brings it forward.
#pragma once

#include <filesystem>

namespace kxjwtrans {

class ConversionCentre;

// The centre for the module in moduleFolder; false (the user told) without its converter.
bool OpenConversionCentre(const std::filesystem::path& moduleFolder);

// The command: the centre of the module this code is in.
void OpenConversionCentreCommand();

// The centre while its window is up; null otherwise.
ConversionCentre* OpenCentre();

// Destroys the centre's window when it is up, as a finished conversion does.
void CloseCentreWindow();

// Frees the centre, at unload.
void FreeCentre();

}  // namespace kxjwtrans
