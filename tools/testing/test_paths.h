// The folders a test program works with (its output folder, its data, the libraries and modules it
// loads), read at run time from the file CMake writes beside the program. Keeping the absolute
// paths out of the compile lines lets a checkout in any folder reuse compiled test objects.
#pragma once

namespace kx::testing {

// The folder recorded under `key`; ends the program with a message naming the key when the
// paths file or the key is missing, as no test can run without its folders.
const char* TestPath(const char* key);

}  // namespace kx::testing
