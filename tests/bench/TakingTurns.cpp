/*
 * Runs each command once, one after another from a chosen start, and gives up at the first that
 * fails.
 */
#include "TakingTurns.h"

bool RunInTurns(benchmark::State& state, const std::vector<std::vector<std::string>>& commands,
                const char* const names[], std::size_t first, ProcessRun runs[]) {
    for (std::size_t turn = 0; turn < commands.size(); ++turn) {
        // Of three commands with first 2, the order is 2, 0, 1.
        const std::size_t which = (first + turn) % commands.size();
        runs[which] = RunProcess(commands[which]);
        if (runs[which].status != 0) {
            state.SkipWithError(
                (std::string(names[which]) + ": exit status " + std::to_string(runs[which].status))
                    .c_str());
            return false;
        }
    }
    return true;
}
