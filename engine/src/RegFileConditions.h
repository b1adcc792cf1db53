// The IF ... ELSE ... ENDIF blocks of a file without a header: which of its lines are read.
#pragma once

#include "RegFileDefines.h"
#include "RegFileLines.h"

#include <string_view>
#include <vector>

namespace engine::regfile {

// No file of the device tools nests its blocks anywhere near this deep.
const std::size_t kMostIfDepth = 64;

class Conditions {
public:
    explicit Conditions(const Defines& defines) : defines_(defines) {}

    // Takes the line, without blanks around it, when it is IF, ELSE or ENDIF, and says so.
    // Throws ParseError for one that is malformed or out of place.
    bool Take(std::u16string_view line, const RegFileLines& lines);
    // Whether the lines here are read.
    bool Active() const { return blocks_.empty() || blocks_.back().active; }
    // At the end of the file: throws ParseError at an IF left open.
    void Finish() const;

private:
    struct Block {
        int line;
        bool holds;
        bool active;
        bool elseSeen;
    };

    void If(std::u16string_view condition, const RegFileLines& lines);
    void Else(const RegFileLines& lines);
    void EndIf(const RegFileLines& lines);
    bool Holds(std::u16string_view condition, const RegFileLines& lines) const;
    // Whether lines are read inside the first outerBlocks blocks.
    bool ActiveWithin(std::size_t outerBlocks) const;

    const Defines& defines_;
    std::vector<Block> blocks_;
};

} // namespace engine::regfile
