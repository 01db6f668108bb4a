/*
 * Hands out the two folders that are fixed when the tests are compiled.
 */
#include "support/Folders.h"

namespace Testing {

namespace fs = std::filesystem;

fs::path SourceFolder() {
    return SOURCE_FOLDER;
}

fs::path BuildFolder() {
    return BUILD_FOLDER;
}

}  // namespace Testing
