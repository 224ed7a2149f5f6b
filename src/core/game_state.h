#pragma once
#include "core/card_state.h"
#include "core/display.h"
#include "core/event_state.h"
#include "core/level_state.h"
#include "core/net_state.h"
#include "core/player.h"
#include "core/save_state.h"
#include "core/turn_codes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sw {

// What a board space holds as the rules see it: the figure on it (an icon's figure, facing the way
// it walked, the mark of a space just left, or nothing) and whether it stands in view. An icon
// stands on the lowest space where its figure is in view, and is off the board where none is. A
// walk hides the figures it leaves behind and may leave one icon's figure in view on two spaces (a
// double image); a battle hides the fighter's figure behind its own; the Big Bang holds one figure
// for all the icons that wait there, the last to enter or to be held back. A raised space marks
// the turn icon's space (the Big Bang under a newcomer); where more than one is raised, the card
// steps read the highest. The board's space overlays are drawn from these.
struct SpaceFigure {
    Picture figure{};
    bool inView = false;
    bool raised = false;
    // Icon i's figure is here, in view: the icon stands on the space.
    bool showsIcon(int i) const { return inView && figure.showsIcon(i); }
    friend bool operator==(const SpaceFigure&, const SpaceFigure&) = default;
};

// The three power squares beside an icon: white POWER 1 (turns not counted), gray POWER 2 (skipping
// a turn), black POWER 3 (moving backward).
enum class PowerSquare { White, Gray, Black };
inline constexpr std::array<PowerSquare, 3> powerSquares{PowerSquare::White, PowerSquare::Gray,
                                                         PowerSquare::Black};

// Every value the rules share, with its starting value: a fresh GameState is a fresh board window.
struct GameState {
    std::array<Player, playerCount> players{};

    // Shared with the saved-game and network code.
    int currentPlayer = 0; // the player the action under way serves: the icon pressed, rolled for or played
    int netNumber = -1;    // this board's connection number at the relay (0 the host); -1 before any
    std::array<std::string, playerCount> userNames{}; // the name each player typed when its icon joined
    std::string lastUserName = "Player";              // the name the high-score box proposes
    // The icons' names, as the window's labels and some boxes show them.
    std::array<std::string, playerCount> iconNames{"PRINCE", "PRINCESS", "KING", "QUEEN"};

    // The mode flags (ENTROPY, CARDS, JUMP, HYPER) of the player the action serves: hocuspocus copies
    // them from that player's record.
    int entropyOn = 1;
    int cardsOn = 0;
    int jumpOn = 1;
    int hyperOn = 0;

    // Where the turn and the current move stand.
    int turnPlayer = 0;
    // Whose turn the board marks, the icon drawn raised in the players' area: set where the turn
    // passes, where a game opens and where a state is taken. -1 while no icon bears the mark: an
    // entry lowers every icon until the turn next passes, and meanwhile the newcomer's face-up card
    // names the turn.
    int turnOwner = -1;
    // The player the card steps and the prompts serve, the face-up card drawn raised: the turn
    // owner, or the player whose icon a jump landed on; -1 none.
    int servedPlayer = -1;
    int turnSlot = 0;
    int advanceTurn = 0; // 1 once the icon was pressed or the roll skipped this turn; sent with a roll
    int dieNumber = 0;
    int rollKept = 0; // the number this turn's roll gave, kept after dieNumber is spent
    int noSkip = 1;   // 0 while a second click on the die skips the turn (hidden dimension, power)
    TurnPhase turnPhase = TurnPhase::CardStepOpen; // how far the turn's card play has got
    CardAction cardAction = CardAction::None;      // the card step under way
    CardPrompt cardPrompt = CardPrompt::None;      // the card step the synergy line asks for
    int moveButton = 0;       // the mouse button that pressed the icon: 1 left (forward), 2 right
    bool rightPath = false;   // when the move takes the right-hand path of curved space
    int indx = 0;             // the space the moving icon started this move from
    int lastIndx = 0;         // the start space of the move before: a battle needs a move beyond it
    int landing = 0;          // the space the move ends on, after bounces and reflections
    bool targetShown = false; // while the press has lit up the target space
    bool missedDrop = false;  // when the drop was let go beside the lit space
    bool jumpBackOK = false;  // when a backward move is allowed after a card (the anthropic player)
    RemoteRoll remoteRoll = RemoteRoll::None; // another computer's roll, as replayed here
    // The number that trapped an icon in the black hole of space 11 / 34 (it must roll it to escape).
    int n11 = 0, n34 = 0;
    // The turns an icon must wait on space 22 / 43 / 50: the number of its first roll there (0 none) ...
    int z22 = 0, z43 = 0, z50 = 0;
    // ... and the turns it has waited there so far ("N OF Z").
    int n22 = 0, n43 = 0, n50 = 0;
    // Twice the skips taken in the hidden dimension of space 10 / 16 / 29 / 35 (capped at 20).
    int hdSkip10 = 0, hdSkip16 = 0, hdSkip29 = 0, hdSkip35 = 0;
    // The player in the anthropic state, entered and left on 21 or 40: it is mirrored at 43 and may
    // move backward; -1 none.
    int anthropicPlayer = -1;
    // The walk of the moving icon and the per-move values of a press.
    int pathLength = 0; // the steps of the arrow path the icon walks (the die value); 0 a straight walk
    std::array<int, 6> pathOffsets{}; // that path's spaces as offsets from the start space indx
    int landingRaw = 0;               // the landing space before a white hole bounced the icon back
    // The straight walk's steps still to go (it stands on landingRaw - moveLength); on an arrow path,
    // the steps walked so far.
    int moveLength = 0;
    bool noMove = false; // when the drop moves no icon (held at the Big Bang, or a card step)
    // Set when the landing's icon was bumped onto the start space: the walk's first step leaves that
    // space shown.
    bool animStep = false;
    // While the moving icon walks to its landing; the walk's timer steps it.
    bool iconWalking = false;
    bool gameSent = false; // while a full state is built to send the game to the other computers
    DejaVu dejaVu{};       // the deja vu of this turn
    // Kept in a saved game and carried by the full state: the saves made, the cards drawn and the
    // journey points at the last save, and two values that are only passed on.
    int savesMade = 0;
    int savedCardsDrawn = 0;
    std::int32_t savedJourneyPoints = 0;
    int anthropicMark = 0;   // cleared when the anthropic state ends; otherwise only passed on
    int spareStateValue = 0; // never read by the rules; only passed on
    // Per player: 0 no journey under way, 1 on a journey, below 0 waiting to come back as an avatar
    // after one, 2 and above playing as an avatar (its reentryState).
    std::array<int, playerCount> journeyState{0, 0, 0, 0};
    std::array<int, playerCount> reentryState{2, 3, 4, 5}; // the journeyState an avatar comes back with
    // The three powers per player, each 0 while held: POWER 1 (turns not counted), POWER 2 (skipping
    // a turn), POWER 3 (moving backward).
    std::array<int, playerCount> turnsCount{1, 1, 1, 1};
    std::array<int, playerCount> skipLocked{1, 1, 1, 1};
    std::array<int, playerCount> reverseLocked{1, 1, 1, 1};
    // The power squares on show beside each icon, indexed by PowerSquare; the rules read them as the
    // powers the icon may use. Written only by setPowerShown, which draws the square.
    std::array<std::array<bool, 3>, playerCount> powerShown{};
    std::string rollLog;       // the casts for the order of play, shown as the die's hint
    bool advanceShown = false; // while the J key shows ADVANCE PLAYER and its neighbours
    int advanceCount = 0;      // the times ADVANCE PLAYER was pressed

    // The board window's own flags: the welcome box and the card area wait for the pointer over the
    // board, the first activation happens once, and EXIT answered Yes ends the program.
    bool welcomePending = true;
    bool cardAreaPending = false;
    bool activated = false;
    bool exitChosen = false;
    // The music switch: off with every new window, never saved.
    bool musicOn = false;
    // Set once the context help has placed the help window (behind, minimised, standard size); the
    // help window clears it when the user gives it another size.
    bool hep = false;
    // The name of the text file the viewer reads (a strategy text or a physics notes file).
    std::string qc;

    // The board's space kind lists, built at initialisation.
    std::array<std::vector<int>, 10> kinds{};

    // Each board space's figure (see SpaceFigure); written only through setFigure and setInView.
    std::array<SpaceFigure, spaceCount> figures{};

    DisplayModel display{};
    CardState card{};
    LevelState level{};
    EventState event{};
    NetState net{};
    SaveState save{};

    GameState();
    friend bool operator==(const GameState&, const GameState&) = default;
};

} // namespace sw
