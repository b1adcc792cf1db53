/*
 * Holds the program's module handle, null until SetProgramModule stores one.
 */
#include "app/ProgramModule.h"

namespace {

HINSTANCE programModule = NULL;

} // namespace

HINSTANCE ProgramModule() {
    return programModule;
}

void SetProgramModule(HINSTANCE module) {
    programModule = module;
}
