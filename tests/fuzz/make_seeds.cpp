// Writes the seed corpora of the fuzz targets from files and lines the game itself writes: games of
// random play connected to a silent relay (the lines they send), frozen as saved games, their scores
// added to a score file and to start.dat, and the guru's texts as the game saves them. The notes and
// scenario seeds are copied from data/help and tests/scenarios.
//   fuzz_make_seeds <corpus folder> <source folder>
#include "events/answer_notes.h"
#include "events/guru.h"
#include "events/guru_files.h"
#include "fuzz_support.h"
#include "persistence/saved_game.h"
#include "scoring/score_file.h"
#include "scoring/start_file.h"
#include "support/soak.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <set>

namespace sw::fuzz {
namespace {

namespace fs = std::filesystem;
using ByteVector = std::vector<std::uint8_t>;

void put(const fs::path& folder, const std::string& name, const ByteVector& bytes) {
    fs::create_directories(folder);
    writeBytes(folder / name, bytes);
}

ByteVector text(const std::string& s) {
    return ByteVector(s.begin(), s.end());
}

ByteVector readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return ByteVector(std::istreambuf_iterator<char>(in), {});
}

struct Played {
    GameState state;
    std::vector<std::string> sent; // the lines it sent on the game connection
};

// A game of random play on a connection: every computer number 1, its lines kept.
Played play(std::uint16_t seed, int actions) {
    soak::Options o;
    o.mode = static_cast<soak::Mode>(seed % soak::modeCount);
    o.record = false;
    o.maxActions = actions;
    o.endQuiet = true;
    std::optional<Game> game;
    test::FakeSocket* socket = nullptr;
    std::vector<std::string> sent;
    // The bots' socket goes with them: its lines are taken as they are sent.
    o.afterEach = [&] {
        game->netNumber = 1; // this computer's number, which the new game took back
        sent.insert(sent.end(), socket->sent.begin(), socket->sent.end());
        socket->sent.clear();
    };
    soak::playGame(seed, o, [&](Ports p) -> Game& {
        socket = static_cast<test::FakeSocket*>(&p.socket);
        socket->setState(SocketState::Connected);
        game.emplace(p).netNumber = 1;
        return *game;
    });
    Played out{static_cast<const GameState&>(*game), std::move(sent)};
    return out;
}

void lineSeeds(const fs::path& corpus, const std::vector<Played>& games) {
    int n = 0;
    for (std::size_t k = 0; k < games.size(); ++k) {
        const auto& lines = games[k].sent;
        // The first line of each kind the game sent, and a run of three.
        std::vector<std::string> picked;
        std::set<std::string> codes;
        for (const auto& l : lines)
            if (codes.insert(l.substr(0, l.find('/'))).second) picked.push_back(l);
        if (lines.size() >= 3) picked.push_back(lines[0] + "\n" + lines[1] + "\n" + lines[2]);
        for (const auto& p : picked) {
            // The received-line header: the seed and length of the game it arrives at, and the seats.
            ByteVector r{static_cast<std::uint8_t>(k), 0, static_cast<std::uint8_t>(k * 7), 0x0a};
            const ByteVector body = text(p);
            r.insert(r.end(), body.begin(), body.end());
            put(corpus / "received_line", "seed-" + std::to_string(n), r);
            // The relay's: four guests in game 1, then the line on one of them.
            ByteVector relay{4, 0, 0, 0, 0, 2, static_cast<std::uint8_t>(n)};
            relay.insert(relay.end(), body.begin(), body.end());
            put(corpus / "relay_line", "seed-" + std::to_string(n), relay);
            ++n;
        }
    }
}

void fileSeeds(const fs::path& corpus, const std::vector<Played>& games) {
    const fs::path folder = scratchFolder() / "seeds";
    fs::create_directories(folder);
    int n = 0;
    for (const auto& played : games) {
        FuzzGame f;
        static_cast<GameState&>(f.game) = played.state;
        f.game.userDataFolder = folder.string();
        // NEW GAME keeps the game in the freezer: a saved game and its card file as the game writes them.
        freezeGame(f.game);
        const ByteVector game = readFile(folder / "freezer.dat");
        const ByteVector cards = readFile(folder / "freezerroyal");
        ByteVector pair{static_cast<std::uint8_t>(game.size() & 0xff),
                        static_cast<std::uint8_t>(game.size() >> 8)};
        pair.insert(pair.end(), game.begin(), game.end());
        pair.insert(pair.end(), cards.begin(), cards.end());
        put(corpus / "saved_game", "seed-" + std::to_string(n), pair);

        // The score added to the high scores and to a score file.
        f.dialogs.offered.clear();
        f.game.level.karmicSynergy = played.state.level.karmicSynergy + n * 1000;
        menuCommand(f.game, "mnuadd");
        storeHighScores(f.game);
        put(corpus / "start_file", "seed-" + std::to_string(n), readFile(folder / "start.dat"));
        ++n;
    }
    // A score file that grew over several games.
    struct Chooser : AnsweringDialogs {
        std::string saveFile(const std::string&, const std::string&, const std::string&) override {
            return file;
        }
        std::string file;
    };
    Chooser dialogs;
    FuzzGame f;
    Game g(f.ports(dialogs, f.random));
    dialogs.file = (folder / "Ann Scores").string();
    for (std::size_t k = 0; k < games.size(); ++k) {
        static_cast<GameState&>(g) = games[k].state;
        saveFinalScore(g);
        if (k == 0 || k + 1 == games.size())
            put(corpus / "score_file", "seed-" + std::to_string(k), readFile(dialogs.file));
    }

    EventState e;
    loadDefaultQuestions(e);
    loadDefaultAnswers(e);
    ByteVector questions{1}, answers{0};
    const auto q = *encodeGuruTexts(std::span(e.guruQuestions).subspan(1));
    const auto a = *encodeGuruTexts(std::span(e.guruAnswers));
    questions.insert(questions.end(), q.begin(), q.end());
    answers.insert(answers.end(), a.begin(), a.end());
    put(corpus / "guru_texts", "questions", questions);
    put(corpus / "guru_texts", "answers", answers);
}

void copiedSeeds(const fs::path& corpus, const fs::path& source) {
    for (const char* name : {"curspc1.txt", "whthole.txt", "anthro2.txt", "cardsoff.txt"})
        if (fs::exists(source / "data/help" / name))
            put(corpus / "notes", name, readFile(source / "data/help" / name));
    for (const char* name :
         {"board/fresh_board.scn", "cards/green_discard.scn", "guru/question_after_turn.scn",
          "net/connected.scn", "order/refusals.scn", "battle/won.scn"}) {
        const fs::path p = source / "tests/scenarios" / name;
        if (fs::exists(p)) put(corpus / "scenario", fs::path(name).filename().string(), readFile(p));
    }
}

} // namespace
} // namespace sw::fuzz

int main(int argc, char** argv) {
    using namespace sw::fuzz;
    if (argc != 3) {
        std::cerr << "usage: fuzz_make_seeds <corpus folder> <source folder>\n";
        return 2;
    }
    std::vector<Played> games;
    for (std::uint16_t seed = 1; seed <= 6; ++seed) games.push_back(play(seed, 60 + seed * 40));
    lineSeeds(argv[1], games);
    fileSeeds(argv[1], games);
    copiedSeeds(argv[1], argv[2]);
    return 0;
}
