// Loads registry exports as tavrino-scan does, and stops there: the load that the tool's whole
// run is set against.
//   tavrino_load_only FILE.reg...
#include "engine/RegFile.h"
#include "engine/Registry.h"

#include <iostream>

int main(int argc, char** argv) {
    engine::ClearRegistry();
    for (int i = 1; i < argc; ++i) {
        if (const std::optional<engine::RegFileError> error = engine::LoadRegFile(argv[i])) {
            std::cerr << error->ToString() << '\n';
            return 1;
        }
    }
    return 0;
}
