/*
 * Tests the scenario scripting support. parseScenario turns script text into a Script whose errors
 * carry the line they came from, and runScenario plays that Script against the game, returning an
 * Outcome with failures, counts of checks met and a transcript. The tests first check that
 * malformed lines are refused, then that well-formed scripts which the game does not follow fail
 * at the right line, then how the transcript is laid out, and finally that every .scn file under
 * STARWEFT_SCENARIO_DIR parses. A script with any parse error must also fail when run, so a broken
 * file never passes.
 */
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace sw::scenario {
namespace {

// Box lines are written before the event that shows them. In the tests below, this box and the
// next one are both shown by the drop from Image1 onto slot 0 that follows press icon 0, and both
// are answered No.
const std::string newPlayerBox =
    R"(box "NEW PLAYER" "ARE YOU A NEW PLAYER?" YesNo default No icon None -> No)";
// The \n pairs are escapes inside the quoted text. The parser refuses unknown escapes such as \q,
// as the first test shows.
const std::string companionBox =
    R"(box "NEW PLAYER" "CLICK YES IF YOU WANT THE TIGER AS YOUR COMPANION.\n          AND THE DRAGON AS YOUR ENEMY.\nCLICK NO IF YOU WANT THE DRAGON AS YOUR COMPANION.\n          AND THE TIGER AS YOUR ENEMY." YesNo default No icon None -> No)";

// One table row: the script text, the line the reported problem must carry, and a fragment that
// must appear in its message.
struct Case {
    std::string text;
    int line;
    std::string fragment;
};

TEST(Scenario, MalformedLinesAreReportedWithTheirLineNumbers) {
    const Case cases[] = {
        {"frobnicate 3", 1, "unknown command 'frobnicate'"},
        {"# a comment\n\nexpect turnSlot", 3, "missing <value>"},
        {"expect turnSlto 1", 1, "no value is called 'turnSlto'"},
        {"set playersInOrder() 2", 1, "can be read but not set"},
        {"random 0.5 1.0", 1, "[0, 1)"},
        {"random", 1, "missing <reals...>"},
        {R"(box "T" "X" YesNo default Maybe icon None -> Yes)", 1, "an answer must be"},
        {R"(box "T" "X" YesNo No None -> Yes)", 1, "expected 'default'"},
        {R"(input "P" "T" default "D")", 1, "expected '->'"},
        {R"(input "P" "T" default D -> "")", 1, "must be in double quotes"},
        {"expect Label4.text \"open", 1, "not closed"},
        {R"(expect Label4.text "a\qb")", 1, "unknown escape"},
        {R"(expect Label4.text"x")", 1, "a quote inside the word"},
        {R"(expect Label4.text "x"y)", 1, "a blank must follow"},
        {"place icon 4 on 12", 1, "0..3"},
        {"place icon 1 on 57", 1, "0..56"},
        {"drop on 0 from Image9 1", 1, "a drag source must be"},
        {"drop on 0 from Image1", 1, "needs an index"},
        {"press icon 1 2", 1, "more than the command takes"},
        {"press icon x1", 1, "whole number"},
        {"press icon 99999999999", 1, "whole number"},
        {"menu mnunothing", 1, "no menu command 'mnunothing'"},
        {"tick Timer9 3", 1, "a timer must be"},
        {"sound maybe", 1, "on or off"},
        {"resize window 0 701", 1, "<pixels> must be a whole number 1..100000"},
        {"resize window 691", 1, "missing <pixels>"},
        {"press\n\tplace icon 0 on 3\n  expect sent", 3, "missing <text>"},
    };
    for (const auto& c : cases) {
        const Script s = parseScenario(c.text);
        // A row may produce more than one error, so the last error is the one matched against the
        // expected line.
        ASSERT_FALSE(s.errors.empty()) << c.text;
        const Note& last = s.errors.back();
        EXPECT_EQ(last.line, c.line) << c.text;
        EXPECT_NE(last.text.find(c.fragment), std::string::npos) << c.text << "\n gave: " << last.text;
        // A script with any parse error must not pass when run, even if its good lines would.
        EXPECT_FALSE(runScenario(s).passed()) << c.text;
    }
    // Every malformed line is reported, not only the first.
    const Script two = parseScenario("expect turnSlot 0\nbogus\nexpect turnSlot 0\nplace icon 9 on 1\n");
    ASSERT_EQ(two.errors.size(), 2u);
    EXPECT_EQ(two.errors[0].line, 2);
    EXPECT_EQ(two.errors[1].line, 4);
}

// Each row parses cleanly, but the game does something other than what was scripted. The first
// failure must name the line where the mismatch is noticed, and the reason.
TEST(Scenario, RunnerFailsWhatTheGameDidNotDoAsScripted) {
    const std::string enter =
        "press icon 0\n" + newPlayerBox + "\n" + companionBox + "\ndrop on 0 from Image1 0\n";
    const Case cases[] = {
        {"press icon 0\ndrop on 0 from Image1 0", 2, "a box nobody scripted"},
        {newPlayerBox + "\npress icon 0", 2, "scripted at line 1 was not shown"},
        {R"(box "NEW PLAYER" "ARE YOU NEW?" YesNo default No icon None -> No)"
         "\n" +
             companionBox + "\ndrop on 0 from Image1 0",
         3, "the box differs from the script"},
        {R"(box "NEW PLAYER" "ARE YOU A NEW PLAYER?" OK default No icon None -> No)"
         "\n" +
             companionBox + "\ndrop on 0 from Image1 0",
         3, "the box differs from the script"},
        {R"(input "ENTER YOUR NAME" "NEW PLAYER NAME" default "Player" -> "A")"
         "\n" +
             companionBox + "\ndrop on 0 from Image1 0",
         3, "a box came where an input box was scripted"},
        {"random 0.5\npress icon 0", 2, "given at line 1 was not drawn"},
        {"expect turnSlot 0\n" + newPlayerBox, 2, "has no event after it"},
        {"set players[0].orderPos 2\npress icon 9", 2, "inconsistent as set up before this line"},
        {"set players[0].orderPos 2", 1, "inconsistent as set up at the end"},
        {"set players[0].position x", 1, "does not take the value"},
        {"set players[0].position 40000", 1, "does not take the value"}, // wider than the field
        {"set turnSlot 2147483648", 1, "does not take the value"},
        {"expect sent \"1/0/-1/\"", 1, "nothing more was sent"},
        {"connect\npress icon 0\nexpect sent none", 3, "expected no message but \"1/0/-1/\" was sent"},
        {"connect\npress icon 0\nexpect sent \"1/0/2/\"", 3, "but \"1/0/-1/\" was sent"},
        {enter + "expect players[0].orderPos 2", 5, "expected players[0].orderPos \"2\" but it is \"1\""},
        {enter + "expect beeps 1", 5, "expected beeps"},
        {"menu scropen", 1, "a file dialog nobody scripted"},
        {"save-file \"OPEN SCORES\" \"\" \"\" -> \"\"\nmenu scropen", 2, "a file dialog nobody scripted"},
        {"open-file \"OPEN SCORE\" \"\" -> \"\"\nmenu scropen", 2, "the file dialog differs from the script"},
        {"open-file \"OPEN SCORES\" \"\" -> \"\"\nclick nxt", 2, "scripted at line 1 was not shown"},
    };
    for (const auto& c : cases) {
        const Script s = parseScenario(c.text);
        // A parse error here would make the row test the parser rather than the runner, so the row
        // stops and prints the first message.
        ASSERT_TRUE(s.errors.empty()) << c.text << "\n" << s.errors.front().text;
        const Outcome o = runScenario(s);
        ASSERT_FALSE(o.passed()) << c.text;
        // Only the first failure is checked, because later lines may fail as a consequence of it.
        EXPECT_EQ(o.failures.front().line, c.line) << c.text;
        EXPECT_NE(o.failures.front().text.find(c.fragment), std::string::npos)
            << c.text << "\n gave: " << o.failures.front().text;
    }
}

TEST(Scenario, TranscriptShowsEachBoxUnderTheEventThatShowedIt) {
    const Outcome o = runScenario(parseScenario("press icon 0\n" + newPlayerBox + "\n" + companionBox +
                                                "\ndrop on 0 from Image1 0\nexpect turnSlot 1\n"));
    ASSERT_TRUE(o.passed());
    // Only expect lines count as checks. The press, the boxes and the drop add none.
    EXPECT_EQ(o.checks, 1);
    EXPECT_EQ(o.met, 1);
    std::vector<std::string> atDrop;
    for (const auto& n : o.transcript)
        if (n.line == 4) atDrop.push_back(n.text);
    ASSERT_EQ(atDrop.size(), 3u);
    EXPECT_EQ(atDrop[0], "drop on 0 from Image1 0");
    EXPECT_EQ(atDrop[1], "      " + newPlayerBox);
    EXPECT_EQ(atDrop[2], "      " + companionBox);
    // Each expect line is echoed with its verdict, after two blanks and an arrow.
    EXPECT_EQ(o.transcript.back().text, "expect turnSlot 1  -> met");
}

// Reads the whole file in binary mode, so line endings reach the parser unchanged.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Walks every .scn file below the scenario folder. All of them must parse. Those directly inside a
// folder named must-fail must fail, and only through messages starting with 'expected ', that is,
// through missed checks.
TEST(Scenario, FilesAreWellFormedAndMustFailOnesMissOnlyTheirChecks) {
    int files = 0, mustFail = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(STARWEFT_SCENARIO_DIR)) {
        if (e.path().extension() != ".scn") continue;
        ++files;
        const Script s = parseScenario(readFile(e.path()));
        // Parse errors are reported with path and line but do not stop the walk.
        for (const auto& err : s.errors) ADD_FAILURE() << e.path() << ":" << err.line << ": " << err.text;
        if (e.path().parent_path().filename() != "must-fail") continue;
        ++mustFail;
        // It must fail because a check was missed, not because the runner or the file went wrong.
        const Outcome o = runScenario(s);
        EXPECT_FALSE(o.passed()) << e.path();
        for (const auto& f : o.failures)
            EXPECT_EQ(f.text.rfind("expected ", 0), 0u) << e.path() << ":" << f.line << ": " << f.text;
    }
    // Keeps a wrong or empty scenario folder from letting the test pass with nothing checked.
    EXPECT_GT(files, 0);
    EXPECT_GT(mustFail, 0);
}

} // namespace
} // namespace sw::scenario
