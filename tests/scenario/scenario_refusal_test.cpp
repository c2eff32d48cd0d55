// Scenario files that are refused before anything runs: by the reader, naming the file, the action and
// the reason, and by the program, which then exits with 2 having started no battle.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "harness/scenario_reader.h"
#include "support/log_capture.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

namespace lk::harness::test {
namespace {

class ScenarioRefusal : public lk::test::TempFolderTest {
  protected:
    // Only a name for the reader, which gets the text separately: no file has to exist here, and
    // the path is expected at the front of each error.
    std::string file() const { return path("bad.json").string(); }
    std::string write(const std::string& name, const std::string& text) const {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is handed to a program run. Writing the same name again replaces the old
        // content.
        std::ofstream(path(name)) << text;
        return path(name).string();
    }
};

// A valid scenario around the actions (the level inline unless given).
std::string with(const std::string& actions, const std::string& level = "{}", const std::string& more = "") {
    // The pieces are pasted in as raw JSON. A level file name therefore needs its own quotes, and
    // extra keys must start with a comma because they follow end_step. For example, with("3") ends
    // in "actions": [3], a list whose one entry is not an object.
    return R"({"level": )" + level + R"(, "seed": 1, "end_step": 100)" + more + R"(, "actions": [)" +
           actions + "]}";
}

// Names action 0, so a case using it must put its time_scale action first in the list.
constexpr const char* kMenuSpeeds =
    "action 0: scale: from 0.5 to 3 in steps of 0.5, as the in-game menu offers";

struct RefusalCase {
    std::string name;
    std::string text;
    std::string reason;  // the message after "<file>: ", or "" for a file that reads
};

TEST_F(ScenarioRefusal, TheReaderNamesTheFileTheActionAndTheReason) {
    const std::string dump = R"({"step": 0, "do": "dump"})";
    // Several cases sit on either side of a limit. Cell [5, 0] is refused on the 5 x 9 lawn, while
    // [5, 8] reads once the level sets game_sences to 1. With end_step 100, step 101 is refused.
    // The point [799.5, 599] is on the 800 x 600 screen but y = 600 is off it, so the upper edges
    // are exclusive. The NUL is added as std::string(1, '\0') because a literal converted from a
    // char pointer would end at that byte.
    const RefusalCase cases[] = {
        {"unknown action", with(dump + R"(, {"step": 5, "do": "jump"})"),
         R"(action 1: do: unknown action "jump")"},
        {"no plant kind", with(R"({"step": 5, "do": "plant", "kind": 9999, "cell": [0, 0]})"),
         "action 0: kind: 9999 is no plant kind"},
        {"Null plant kind", with(R"({"step": 5, "do": "plant", "kind": 0, "cell": [0, 0]})"),
         "action 0: kind: 0 (Null) names no plant here"},
        {"no zombie kind", with(R"({"step": 5, "do": "zombie", "kind": 500, "lane": 0, "x": 600})"),
         "action 0: kind: 500 is no zombie kind"},
        {"cell off the lawn", with(R"({"step": 5, "do": "dig", "cell": [5, 0]})"),
         "action 0: cell: [5, 0] is off the 5 x 9 lawn"},
        {"sixth row of the back yard",
         with(R"({"step": 5, "do": "dig", "cell": [5, 8]})", R"({"game_sences": 1})"), ""},
        {"column off the lawn", with(R"({"step": 5, "do": "dig", "cell": [0, 9]})"),
         "action 0: cell: [0, 9] is off the 5 x 9 lawn"},
        {"cell of the wrong form", with(R"({"step": 5, "do": "dig", "cell": [1]})"),
         "action 0: cell: expected a list of 2 integers"},
        {"lane off the lawn", with(R"({"step": 5, "do": "zombie", "kind": 1, "lane": 5, "x": 600})"),
         "action 0: lane: off the 5 x 9 lawn"},
        {"step beyond the end", with(dump + R"(, {"step": 101, "do": "dump"})"),
         "action 1: step: from 0 to end_step (100)"},
        {"step below 0", with(R"({"step": -1, "do": "dump"})"), "action 0: step: from 0 to end_step (100)"},
        {"step missing", with(R"({"do": "dump"})"), "action 0: step: missing"},
        {"unknown key", with(R"({"step": 5, "do": "dig", "cell": [0, 0], "depth": 2})"),
         "action 0: depth: unknown key"},
        {"unknown key name", with(R"({"step": 5, "do": "key", "key": "NoSuchKey"})"),
         R"(action 0: key: "NoSuchKey" is no key name)"},
        {"time scale 0", with(R"({"step": 5, "do": "time_scale", "scale": 0})"), kMenuSpeeds},
        {"time scale next to 0", with(R"({"step": 5, "do": "time_scale", "scale": 1e-300})"), kMenuSpeeds},
        {"time scale between the menu's", with(R"({"step": 5, "do": "time_scale", "scale": 1.25})"),
         kMenuSpeeds},
        {"time scale above the menu's", with(R"({"step": 5, "do": "time_scale", "scale": 4})"), kMenuSpeeds},
        {"the menu's lowest time scale", with(R"({"step": 5, "do": "time_scale", "scale": 0.5})"), ""},
        {"the menu's highest time scale", with(R"({"step": 5, "do": "time_scale", "scale": 3})"), ""},
        {"click right of the screen", with(R"({"step": 5, "do": "click", "at": [852, 300]})"),
         "action 0: at: [852,300] is off the 800 x 600 screen"},
        {"click above the screen", with(R"({"step": 5, "do": "click", "at": [400, -1]})"),
         "action 0: at: [400,-1] is off the 800 x 600 screen"},
        {"move below the screen", with(R"({"step": 5, "do": "move", "at": [400, 600]})"),
         "action 0: at: [400,600] is off the 800 x 600 screen"},
        {"click on the screen's last point", with(R"({"step": 5, "do": "click", "at": [799.5, 599]})"), ""},
        {"a NUL byte", with(R"({"step": 5, "do": "dump"})") + std::string(1, '\0') + "garbage",
         "a NUL byte at line 1"},
        {"an inline level nested too deep",
         with(R"({"step": 5, "do": "dump"})",
              R"({"x": )" + std::string(100000, '[') + std::string(100000, ']') + "}"),
         "nested deeper than"},
        {"button", with(R"({"step": 5, "do": "click", "at": [1, 2], "button": "middle"})"),
         R"(action 0: button: "left" or "right", not "middle")"},
        {"action not an object", with("3"), "action 0: expected a JSON object"},
        {"unknown scenario key", with(dump, "{}", R"(, "speed": 2)"), "speed: unknown key"},
        {"no end step", R"({"level": {}, "seed": 1, "actions": []})", "end_step: missing"},
        {"refused inline level", with(dump, R"({"max_wave": 7})"), "level: max_wave: "},
        {"missing level file", with(dump, R"("no_such_level.json")"), "level: "},
        {"malformed JSON", R"({"level": {}, "seed": 1,)", "parse error at line 1"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        lk::test::LogCapture quiet;
        Result<Scenario> read = ScenarioReader::from_json(c.text, file());
        // An empty reason marks a case that must read; it skips the error checks below, which hold
        // only for a refusal.
        if (c.reason.empty()) {
            EXPECT_TRUE(read.ok()) << read.error();
            continue;
        }
        // Fatal, because there is no error to compare after a successful read; it ends the whole
        // test, so later cases do not run.
        ASSERT_FALSE(read.ok());
        // rfind with position 0 can match only at the start, which makes this a prefix test. The
        // file name and reason must open the message, but more may follow, so a case can give just
        // "level: max_wave: " and leave the rest of the wording free.
        EXPECT_EQ(read.error().rfind(file() + ": " + c.reason, 0), 0u) << read.error();
    }
}

// The index is an action's place in the file and survives the sorting by step. Here the file's
// steps are 9, 2, 9, 2, so the two at step 2 (indexes 1 and 3) come first, then the two at step 9
// (0 and 2). Keeping file order within a step matters to scenarios that, say, add sun and then
// plant in the same step.
TEST_F(ScenarioRefusal, ActionsRunByStepThenInFileOrder) {
    lk::test::LogCapture quiet;
    Result<Scenario> read = ScenarioReader::from_json(
        with(
            R"({"step": 9, "do": "dump"}, {"step": 2, "do": "pause"}, {"step": 9, "do": "resume"}, {"step": 2, "do": "dump"})"),
        file());
    ASSERT_TRUE(read.ok()) << read.error();
    std::vector<std::pair<int64_t, int>> order;
    for (const ScenarioAction& action : read->actions)
        order.emplace_back(action.step, action.index);
    EXPECT_EQ(order, (std::vector<std::pair<int64_t, int>>{{2, 1}, {2, 3}, {9, 0}, {9, 2}}));
}

using Outcome = lk::test::ProgramOutcome;

// The program with the arguments; its standard error goes to the file `errors`.
Outcome run_program(const std::string& args, const std::string& errors = "/dev/null") {
    // The 2> part keeps standard error out of the captured output, so the checks on output see
    // only what the program prints as dumps and result.
    return lk::test::run_command(std::string(LAWNKEEPER_PROGRAM) + " " + args + " 2>" + errors);
}

TEST_F(ScenarioRefusal, TheProgramRefusesABadFileWithExitCode2BeforeAnythingRuns) {
    // Keeps the program's data inside the test's temporary folder; the same folder serves all the
    // runs below.
    const std::string data = "--data-dir " + path("data").string();
    const std::string bad = write("bad.json", with(R"({"step": 5, "do": "jump"})"));
    const std::string good = write("good.json", with(R"({"step": 5, "do": "dump"})"));
    const std::string log = path("log.txt").string();
    Outcome refused = run_program("--headless " + data + " --script " + bad, log);
    EXPECT_EQ(refused.exit_code, 2);
    EXPECT_EQ(refused.output, "") << "no dump and no result: nothing ran";
    std::ifstream logged(log);
    const std::string errors((std::istreambuf_iterator<char>(logged)), std::istreambuf_iterator<char>());
    // The path must appear just as it was given on the command line, followed by the same reason
    // the reader gives.
    EXPECT_NE(errors.find("error: " + bad + R"(: action 0: do: unknown action "jump")"), std::string::npos)
        << errors;
    EXPECT_EQ(errors.find("info:"), std::string::npos) << "the battle never started: " << errors;

    // Wrong usage exits with 2 as well, so the code alone does not tell it from a refused file;
    // for the bad file above, the logged message does that.
    EXPECT_EQ(run_program(data + " --script " + good).exit_code, 2) << "a script needs --headless";
    EXPECT_EQ(run_program("--headless " + data + " --script").exit_code, 2) << "--script needs a file";

    Outcome ran = run_program("--headless " + data + " --script " + good);
    EXPECT_EQ(ran.exit_code, 0);
    // Cuts the output at its last opening brace, which is where the result line starts because
    // that object holds no nested one. Step 100 is the end_step written by with(), and a battle
    // still running at that point counts as a normal exit.
    EXPECT_EQ(ran.output.substr(ran.output.rfind('{')), "{\"result\":\"running\",\"step\":100}\n");

    Outcome example =
        run_program("--headless " + data + " --script " + LAWNKEEPER_SOURCE_RES + "/scenarios/example.json");
    EXPECT_EQ(example.exit_code, 0) << "the README's example runs";
    EXPECT_EQ(example.output.substr(example.output.rfind('{')), "{\"result\":\"running\",\"step\":1200}\n");
}

struct HostileCase {
    std::string name;
    std::string text;
    std::string error;  // after "error: FILE: "
};

// Hostile scenario files given to the program: each is refused at once with its reason and exit code 2,
// with no crash and no hang (a run that took more than a minute would be cut off and fail).
TEST_F(ScenarioRefusal, TheProgramRefusesHostileFilesAtOnce) {
    // The brackets balance, so the text is well-formed JSON and its depth is the only ground for
    // refusing it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const HostileCase cases[] = {
        {"a level nested 100000 deep", with("", R"({"x": )" + deep + "}"), "nested deeper than 256 levels"},
        {"a NUL byte", with("") + std::string(1, '\0') + "}", "a NUL byte at line 1"},
        {"a time scale next to 0", with(R"({"step": 5, "do": "time_scale", "scale": 1e-300})"), kMenuSpeeds},
        {"a click off the screen", with(R"({"step": 5, "do": "click", "at": [852, 300]})"),
         "action 0: at: [852,300] is off the 800 x 600 screen"},
    };
    const std::string data = "--data-dir " + path("data").string();
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same scenario file, and the shell empties the log on each
        // redirect, so a message from an earlier case cannot satisfy a later check.
        const std::string file = write("hostile.json", c.text);
        const std::string log = path("log.txt").string();
        // When the minute runs out, timeout itself exits with 124, and a crash does not give 2
        // either, so both fail the exit code check. Running a separate process also keeps such a
        // crash from ending the test program.
        Outcome refused = lk::test::run_command("timeout 60 " + std::string(LAWNKEEPER_PROGRAM) +
                                                " --headless " + data + " --script " + file + " 2>" + log);
        EXPECT_EQ(refused.exit_code, 2);
        EXPECT_EQ(refused.output, "");
        std::ifstream logged(log);
        const std::string errors((std::istreambuf_iterator<char>(logged)), std::istreambuf_iterator<char>());
        // Searches anywhere in the log, unlike the reader test's prefix check, because the program
        // puts "error: " before the file name and may log other lines.
        EXPECT_NE(errors.find("error: " + file + ": " + c.error), std::string::npos) << errors;
    }
}

}  // namespace
}  // namespace lk::harness::test
