// IF ... ELSE ... ENDIF in the device tools' files, decided by the names defined for a load.
#include "support/RegistryReading.h"

#include "engine/RegFile.h"
#include "fake/Registry.h"
#include "support/CallSequence.h"

#include <windows.h>

namespace {

using Defines = std::vector<std::pair<std::string, std::string>>;

// Builds small registry texts with IF blocks, loads them through engine::LoadRegText with a set of
// defined names, and looks at which values arrived under HKLM\K. Each value is named by one
// letter, so the letters found tell which branches were read. One table holds well-formed blocks
// and the letters expected from them; another holds faulty blocks, which must give an error with
// file and line and leave the key unmade. A last test loads the deepest nesting that is still
// allowed.
const std::string kKey = "[HKEY_LOCAL_MACHINE\\K]\r\n";

// "A"="x" and so on: the values a case expects to find are named by these letters.
std::string Value(char name) {
    // The data is the same for each letter, since only the presence of the name is checked.
    return std::string("\"") + name + "\"=\"x\"\r\n";
}

// The letters of the values found in HKLM\K, as "A,C".
std::string ValuesFound() {
    std::string found;
    // Goes through the letters in alphabetical order, so the result does not depend on their order
    // in the file. A value named past 'H' would not be noticed: extend the range before using one.
    for (char name = 'A'; name <= 'H'; ++name) {
        const std::u16string text(1, static_cast<char16_t>(name));
        if (ReadString(HKEY_LOCAL_MACHINE, u"K", text.c_str())) {
            found += found.empty() ? std::string(1, name) : std::string(",") + name;
        }
    }
    return found;
}

struct ConditionCase {
    const char* what;
    // Pairs of name and value. An empty value still defines the name.
    Defines defines;
    std::string body;
    // Leaves out the H that the test adds to each body; "" means that nothing but H is expected.
    const char* found;
};

void PrintTo(const ConditionCase& c, std::ostream* out) {
    *out << c.what;
}

class RegFileCondition : public StandInTest, public testing::WithParamInterface<ConditionCase> {};

TEST_P(RegFileCondition, ReadsTheLinesOfTheBranchesThatHold) {
    engine::RegFileOptions options;
    options.defines = GetParam().defines;
    // H follows the body outside its blocks. Finding it shows that reading went on normally after
    // the last ENDIF, even if the branch before it was skipped.
    std::optional<engine::RegFileError> error =
        engine::LoadRegText(kKey + GetParam().body + Value('H'), "platform.reg", options);
    // The message is evaluated only when the assertion fails, so there is an error to dereference.
    ASSERT_FALSE(error) << error->ToString();
    // Adds H to the expected letters, with a comma only if there are others: "A,C" becomes "A,C,H"
    // and "" becomes "H".
    EXPECT_EQ(std::string(GetParam().found) + (*GetParam().found ? ",H" : "H"), ValuesFound());
}

const std::string kIfElse =
    "IF BSP_SERIAL\r\n" + Value('A') + "ELSE\r\n" + Value('B') + "ENDIF\r\n";
// B, C and E sit in inner blocks, while A, D and F sit directly in a branch of the outer one. D
// and F come after an inner ENDIF, so they show that it returns to the outer branch and does not
// end it. With X defined and Y not, A is read, the inner ELSE gives C, then D follows, the outer
// ELSE is skipped, and G outside the blocks is read: "A,C,D,G".
const std::string kNested = "IF X\r\n" + Value('A') + "  IF Y\r\n" + Value('B') + "  ELSE\r\n" +
                            Value('C') + "  ENDIF\r\n" + Value('D') + "ELSE\r\n" + "  IF Y\r\n" +
                            Value('E') + "  ENDIF\r\n" + Value('F') + "ENDIF\r\n" + Value('G');

// A bare name holds whatever its value, even "0" or an empty one, while NAME = VALUE compares the
// value without regard to case. In LaterDefineWins "LOCALE" and "locale" are one name, so the
// second value, 0411, counts. A closing ! turns the answer round: with LOCALE 0409 the test for
// 0411 fails and its branch is read. Words after ELSE and ENDIF decide nothing. In a branch not
// taken, key lines do not change the current key, so B still lands in K.
INSTANTIATE_TEST_SUITE_P(
    Blocks, RegFileCondition,
    testing::Values(
        ConditionCase{"DefinedHolds", {{"BSP_SERIAL", ""}}, kIfElse, "A"},
        ConditionCase{"UndefinedDoesNot", {}, kIfElse, "B"},
        ConditionCase{"AnyValueHolds", {{"BSP_SERIAL", "0"}}, kIfElse, "A"},
        ConditionCase{"NameIgnoresCase", {{"bsp_Serial", "1"}}, kIfElse, "A"},
        ConditionCase{"OtherNameDoesNot", {{"BSP_SERIAL2", "1"}}, kIfElse, "B"},
        ConditionCase{"ValueMatches",
                      {{"LOCALE", "0411"}},
                      "IF LOCALE = 0411\r\n" + Value('A') + "ENDIF\r\n",
                      "A"},
        ConditionCase{"ValueWithoutBlanks",
                      {{"LOCALE", "0411"}},
                      "IF LOCALE=0411\r\n" + Value('A') + "ENDIF\r\n",
                      "A"},
        ConditionCase{"ValueIgnoresCase",
                      {{"DISPLAY", "qvga"}},
                      "IF DISPLAY = QVGA\r\n" + Value('A') + "ENDIF\r\n",
                      "A"},
        ConditionCase{"OtherValueDoesNot",
                      {{"LOCALE", "0409"}},
                      "IF LOCALE = 0411\r\n" + Value('A') + "ELSE\r\n" + Value('B') + "ENDIF\r\n",
                      "B"},
        ConditionCase{"EmptyValueIsNotAValue",
                      {{"LOCALE", ""}},
                      "IF LOCALE = 0411\r\n" + Value('A') + "ENDIF\r\n",
                      ""},
        ConditionCase{"LaterDefineWins",
                      {{"LOCALE", "0409"}, {"locale", "0411"}},
                      "IF LOCALE = 0411\r\n" + Value('A') + "ENDIF\r\n",
                      "A"},
        ConditionCase{"NegatedUndefinedHolds",
                      {},
                      "IF BSP_NOSERIAL !\r\n" + Value('A') + "ENDIF BSP_NOSERIAL !\r\n",
                      "A"},
        ConditionCase{"NegatedDefinedDoesNot",
                      {{"BSP_NOSERIAL", "1"}},
                      "IF BSP_NOSERIAL !\r\n" + Value('A') + "ELSE\r\n" + Value('B') +
                          "ENDIF BSP_NOSERIAL !\r\n",
                      "B"},
        ConditionCase{"NegatedValue",
                      {{"LOCALE", "0409"}},
                      "IF LOCALE=0411 !\r\n" + Value('A') + "ENDIF\r\n",
                      "A"},
        ConditionCase{
            "NegatedMarkWithoutBlank", {}, "IF BSP_NOSERIAL!\r\n" + Value('A') + "ENDIF\r\n", "A"},
        ConditionCase{"KeywordsInAnyCaseIndented",
                      {},
                      "  if X\r\n" + Value('A') + "\tElse ; not X\r\n" + Value('B') +
                          "  endif X\r\n",
                      "B"},
        ConditionCase{"WordsAfterElseAndEndif",
                      {{"X", ""}},
                      "IF X\r\n" + Value('A') + "ELSE X\r\n" + Value('B') + "ENDIF X !\r\n",
                      "A"},
        ConditionCase{"NestedBothHold", {{"X", ""}, {"Y", ""}}, kNested, "A,B,D,G"},
        ConditionCase{"NestedOuterHolds", {{"X", ""}}, kNested, "A,C,D,G"},
        ConditionCase{"NestedInnerAloneHolds", {{"Y", ""}}, kNested, "E,F,G"},
        ConditionCase{"NestedNeitherHolds", {}, kNested, "F,G"},
        ConditionCase{"ElseInsideABranchNotTakenStaysUnread",
                      {},
                      "IF X\r\n  IF Y\r\n" + Value('A') + "  ELSE\r\n" + Value('B') +
                          "  ENDIF\r\nENDIF\r\n",
                      ""},
        ConditionCase{"KeyLinesOfABranchNotTakenAreSkipped",
                      {},
                      "IF X\r\n[HKEY_LOCAL_MACHINE\\Other]\r\n" + Value('A') + "ENDIF\r\n" +
                          Value('B'),
                      "B"},
        ConditionCase{"LinesOfABranchNotTakenAreNotRead",
                      {},
                      "IF X\r\nnot a line of any kind\r\n\"A\"=dword:xyz\r\nENDIF\r\n",
                      ""}),
    [](const testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.what); });

struct BlockErrorCase {
    const char* what;
    std::string body; // after the key line and a value, lines 1 and 2
    int line;
    const char* message;
};

void PrintTo(const BlockErrorCase& c, std::ostream* out) {
    *out << c.what;
}

class RegFileConditionErrors : public StandInTest,
                               public testing::WithParamInterface<BlockErrorCase> {};

TEST_P(RegFileConditionErrors, NamesFileAndLineAndLoadsNothing) {
    engine::RegFileOptions options;
    // Fixes which branches the bodies take: IF X holds, while IF Y and IF Z do not.
    options.defines = {{"X", "1"}};
    std::optional<engine::RegFileError> error =
        engine::LoadRegText(kKey + Value('A') + GetParam().body, "platform.reg", options);
    // Must be fatal, because the next statement dereferences the error.
    ASSERT_TRUE(error);
    EXPECT_EQ("platform.reg:" + std::to_string(GetParam().line) + ": " + GetParam().message,
              error->ToString());
    // The key line and the value A are correct and stand before the fault. That the key is absent
    // shows that no part of a faulty file reaches the registry.
    EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"K"));
}

// Blocks inside each other, the inner lines in the innermost.
std::string Nested(int depth, const std::string& inner = "") {
    std::string lines;
    // Nested(2) gives two IF X lines, the inner lines, then two ENDIF lines, so the blocks always
    // balance and only the depth varies.
    for (int level = 0; level < depth; ++level) {
        lines += "IF X\r\n";
    }
    lines += inner;
    for (int level = 0; level < depth; ++level) {
        lines += "ENDIF\r\n";
    }
    return lines;
}

// Shared by the cases whose IF line has the wrong form: no name, two names, a missing value or two
// values.
const char kMalformedIf[] = "IF is not IF NAME [= VALUE] [!]";

INSTANTIATE_TEST_SUITE_P(
    Faults, RegFileConditionErrors,
    testing::Values(
        BlockErrorCase{"ElseWithoutIf", "\r\nELSE\r\n", 4, "ELSE without an IF"},
        BlockErrorCase{"EndifWithoutIf", "ENDIF\r\n", 3, "ENDIF without an IF"},
        BlockErrorCase{"EndifOnceTooOften", "IF X\r\nENDIF\r\nENDIF BSP_X\r\n", 5,
                       "ENDIF without an IF"},
        BlockErrorCase{"IfLeftOpen", "IF X\r\n" + Value('B') + "\r\n", 3,
                       "IF without an ENDIF before the end of the file"},
        BlockErrorCase{"OuterIfLeftOpen", "IF X\r\nIF Y\r\nELSE\r\nENDIF\r\nIF Z\r\nENDIF\r\n", 3,
                       "IF without an ENDIF before the end of the file"},
        BlockErrorCase{"InnerIfLeftOpen", "IF X\r\n  IF Y\r\n" + Value('B'), 4,
                       "IF without an ENDIF before the end of the file"},
        BlockErrorCase{"IfLeftOpenInABranchNotTaken", "IF Y\r\n  IF Z\r\nENDIF\r\n", 3,
                       "IF without an ENDIF before the end of the file"},
        BlockErrorCase{"SecondElse", "IF X\r\nELSE\r\nELSE\r\nENDIF\r\n", 5,
                       "a second ELSE for the IF of line 3"},
        BlockErrorCase{"IfWithoutName", "IF\r\nENDIF\r\n", 3, kMalformedIf},
        BlockErrorCase{"IfOfOnlyTheMark", "IF !\r\nENDIF\r\n", 3, kMalformedIf},
        BlockErrorCase{"IfOfTwoNames", "IF X Y\r\nENDIF\r\n", 3, kMalformedIf},
        BlockErrorCase{"IfWithoutValue", "IF X =\r\nENDIF\r\n", 3, kMalformedIf},
        BlockErrorCase{"IfOfTwoValues", "IF X = 1 2\r\nENDIF\r\n", 3, kMalformedIf},
        BlockErrorCase{"MalformedIfInABranchNotTaken", "IF Y\r\nIF = 1\r\nENDIF\r\nENDIF\r\n", 4,
                       kMalformedIf},
        BlockErrorCase{"NestedDeeperThan64", Nested(65), 67, "IF blocks nested deeper than 64"}),
    [](const testing::TestParamInfo<BlockErrorCase>& info) {
        return std::string(info.param.what);
    });

// The other side of the limit that NestedDeeperThan64 goes past. It does not use the StandInTest
// fixture, so it resets the fakes itself, before and after.
TEST(RegFileConditionDepth, SixtyFourNestedBlocksLoad) {
    fake::Reset();
    engine::RegFileOptions options;
    // Defined with an empty value, which is enough for each of the 64 IF X lines to hold, so that
    // the A in the innermost block is read.
    options.defines = {{"X", ""}};
    std::optional<engine::RegFileError> error =
        engine::LoadRegText(kKey + Nested(64, Value('A')), "platform.reg", options);
    ASSERT_FALSE(error) << error->ToString();
    EXPECT_EQ("A", ValuesFound());
    fake::Reset();
}

} // namespace
