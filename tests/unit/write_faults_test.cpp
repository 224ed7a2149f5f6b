/*
 * Tests each file the game writes (saved game, freezer, high scores, score file, questions) under
 * a FaultyDisk that fails in one way. The old files must stay byte for byte, no new name may
 * appear in the folder, and the expected box must be shown. The same writes without a fault must
 * replace every file and leave nothing else behind. writers() bundles for each path its file
 * names, the dialogs answered before the write, and the call that writes. Each case places old
 * files, snapshots the folder, queues the dialogs, writes while the fault is in place, and then
 * compares.
 */
#include "core/event_state.h"
#include "core/whole_file.h"
#include "persistence/saved_game.h"
#include "play/input.h"
#include "scoring/score_file.h"
#include "scoring/start_file.h"
#include "support/boxes.h"
#include "support/faulty_disk.h"
#include "support/fixture.h"
#include "support/temp_folder.h"

#include <functional>
#include <set>

namespace sw {
namespace {

using test::FaultyDisk;
using test::okBox;
using test::readAll;
using test::TempFolder;
using test::writeAll;
using test::yesNoBox;
using Bytes = std::vector<std::uint8_t>;
using Fault = FaultyDisk::Fault;

// Every file the game keeps, written while the disk fails in one way: the files that were there stay
// byte for byte, nothing half-written is left beside them, and the player is told what happened.
class WriteFaultTest : public test::GameTest {
  protected:
    // All writes go to the temporary folder, so the folder listing shows exactly what a write
    // left.
    WriteFaultTest() { game.userDataFolder = folder.path().string(); }

    // One file-writing path of the game and the box that reports its failure.
    struct Writer {
        const char* name;
        const char* title;                           // of the box that tells the failure
        std::string what;                            // what could not be saved
        std::vector<std::string> files;              // the files it writes, in the folder
        std::function<void(WriteFaultTest&)> script; // the dialogs before the write
        std::function<void(WriteFaultTest&)> write;
    };

    std::filesystem::path at(const std::string& name) const { return folder.path() / name; }

    // Queues the file chooser returning file in the folder, then a Yes to the FILE ERASE question.
    void answerReplace(const std::string& file, const std::string& question) {
        platform.dialogs.expectFile(at(file).string());
        platform.dialogs.expect(yesNoBox("FILE ERASE", question, Answer::Yes));
    }

    // Built fresh on each call, so the lambdas capture nothing from an earlier case.
    std::vector<Writer> writers() {
        return {
            {"saved game",
             "ERROR BOX",
             "THE GAME",
             {"game.dat", "game.datroyal"},
             [](WriteFaultTest& t) { t.answerReplace("game.dat", "DO YOU WANT TO REPLACE game.dat!"); },
             [](WriteFaultTest& t) { menuCommand(t.game, "mnusave"); }},
            {"freezer",
             "ERROR BOX",
             "THE RUNNING GAME",
             {"freezer.dat", "freezerroyal"},
             [](WriteFaultTest&) {},
             [](WriteFaultTest& t) { freezeGame(t.game); }},
            {"high scores",
             "HIGH SCORES",
             "THE HIGH SCORES",
             {"start.dat"},
             [](WriteFaultTest&) {},
             [](WriteFaultTest& t) { storeHighScores(t.game); }},
            {"score file",
             "SAVE SCORES",
             "YOUR SCORE",
             {"Ann Scores"},
             [](WriteFaultTest& t) { t.answerReplace("Ann Scores", "DO YOU WANT TO UPDATE Ann Scores!"); },
             [](WriteFaultTest& t) { saveFinalScore(t.game); }},
            {"questions",
             "ERROR BOX",
             "THE QUESTIONS",
             {"setques"},
             [](WriteFaultTest& t) {
                 t.platform.dialogs.expectFile(t.at("set").string());
                 // The chooser returns "set" and Yes picks the questions; the file written is
                 // "setques", as listed in files.
                 t.platform.dialogs.expect(yesNoBox("QUESTIONS AND ANSWERS",
                                                    "PRESS YES TO SAVE QUESTIONS OR NO TO SAVE ANSWERS",
                                                    Answer::Yes, Answer::Yes));
             },
             [](WriteFaultTest& t) { menuCommand(t.game, "mnusavques"); }},
        };
    }

    // The old content of each file: a few bytes of its own.
    std::map<std::string, Bytes> placeOldFiles(const Writer& w) {
        std::map<std::string, Bytes> old;
        // b starts at 1 and steps by 10, giving {1,2,0,7} and then {11,12,0,7}, so two files that
        // swapped contents would be caught.
        std::uint8_t b = 1;
        for (const auto& f : w.files) {
            old[f] = {b, static_cast<std::uint8_t>(b + 1), 0, 7};
            writeAll(at(f), old[f]);
            b = static_cast<std::uint8_t>(b + 10);
        }
        return old;
    }

    std::set<std::string> namesInFolder() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder.path()))
            names.insert(e.path().filename().string());
        return names;
    }

    TempFolder folder;
};

TEST_F(WriteFaultTest, EveryFaultKeepsTheOldFilesWholeAndTellsThePlayer) {
    struct Case {
        const char* name;
        Fault fault;
        // With 1, the fault strikes the writer's second file, as the case names say.
        int skip;
        const char* reason;
    };
    const Case cases[] = {
        {"no space left mid-write", Fault::NoSpace, 0, "NO SPACE IS LEFT ON THE DISK"},
        {"no space left in the second file", Fault::NoSpace, 1, "NO SPACE IS LEFT ON THE DISK"},
        {"read-only folder", Fault::ReadOnlyFolder, 0, "THE DISK MAY ONLY BE READ"},
        {"rename fails", Fault::RenameFails, 0, "INVALID CROSS-DEVICE LINK"},
        {"the second rename fails", Fault::RenameFails, 1, "INVALID CROSS-DEVICE LINK"},
        {"the new file vanishes before its rename", Fault::TemporaryGone, 0,
         "THE FOLDER OR THE FILE WAS NOT FOUND"},
        {"the flush to the disk fails", Fault::SyncFails, 0, "INPUT/OUTPUT ERROR"},
    };
    for (const auto& w : writers()) {
        for (const Case& c : cases) {
            // A second file's fault needs a writer of two files.
            if (c.skip >= static_cast<int>(w.files.size())) continue;
            SCOPED_TRACE(std::string(w.name) + ": " + c.name);
            const auto old = placeOldFiles(w);
            const auto before = namesInFolder();
            // The questions' box names the file without its folder, the others with it.
            std::vector<std::filesystem::path> named;
            for (const auto& f : w.files)
                named.push_back(w.what == "THE QUESTIONS" ? std::filesystem::path(f) : at(f));
            w.script(*this);
            // The expected box text is built by notSavedText from the same title, file list and
            // reason the code under test reports.
            platform.dialogs.expect(okBox(w.title,
                                          notSavedText(w.what, named, WriteResult{false, {}, c.reason}),
                                          BoxIcon::Exclamation));
            {
                // The inner braces limit the FaultyDisk to the write; struck() must show that the
                // fault hit exactly once.
                FaultyDisk disk(c.fault, c.skip);
                w.write(*this);
                EXPECT_EQ(disk.struck(), 1);
            }
            for (const auto& [f, bytes] : old) EXPECT_EQ(readAll(at(f)), bytes) << f;
            // An unchanged listing shows that no temporary or half-written file was left behind.
            EXPECT_EQ(namesInFolder(), before);
            for (const auto& f : platform.dialogs.failures()) ADD_FAILURE() << f;
            // Cleared so the next case starts with no queued or recorded dialogs.
            platform.dialogs.clearTranscript();
        }
    }
}

// Without a fault the same writes replace the old files whole and say nothing; a file that went
// away after it was chosen is simply written anew.
TEST_F(WriteFaultTest, WritesWithoutAFaultReplaceTheFilesAndAVanishedFileIsWrittenAnew) {
    for (const auto& w : writers()) {
        for (const bool vanishes : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (vanishes ? ": the file vanishes" : ""));
            const auto old = placeOldFiles(w);
            {
                w.script(*this);
                // TargetGone aims at the writer's first file, which vanishes after it was chosen.
                FaultyDisk disk(vanishes ? Fault::TargetGone : Fault::None, 0, at(w.files[0]).string());
                w.write(*this);
            }
            for (const auto& f : w.files) {
                EXPECT_TRUE(std::filesystem::exists(at(f))) << f;
                // The new content must differ from the bytes placeOldFiles wrote, proving each
                // file was really replaced.
                EXPECT_NE(readAll(at(f)), old.at(f)) << f;
            }
            std::set<std::string> expected(w.files.begin(), w.files.end());
            for (const auto& name : namesInFolder())
                if (!expected.contains(name)) ADD_FAILURE() << "left behind: " << name;
            for (const auto& f : platform.dialogs.failures()) ADD_FAILURE() << f;
            platform.dialogs.clearTranscript();
            // The files are removed so each round starts from a folder holding only what
            // placeOldFiles writes.
            for (const auto& f : w.files) std::filesystem::remove(at(f));
        }
    }
}

} // namespace
} // namespace sw
