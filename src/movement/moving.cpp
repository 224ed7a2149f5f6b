#include "movement/moving.h"

#include "cards/card_step.h"
#include "scoring/levels.h"

#include "core/board.h"
#include "core/game.h"
#include "core/help_window.h"
#include "core/labels.h"
#include "core/new_game.h"
#include "core/notes.h"
#include "core/queries.h"
#include "core/sound_rules.h"
#include "core/texts.h"
#include "core/turn_cycle.h"
#include "events/guru.h"
#include "movement/consequences.h"
#include "movement/walk.h"
#include "net/outbox.h"
#include "net/receive.h"
#include "net/snapshot.h"

#include <cstdlib>
#include <optional>

namespace sw {

namespace {

bool isCurved(int s) {
    return s == 12 || s == 14 || s == 31 || s == 33;
}

void sendMove(Game& g, int target, int source, const char* sourceName, std::optional<int> last) {
    if (!g.connected()) return; // nothing would leave: the message is not built
    std::vector<std::string> f{std::to_string(target),
                               std::to_string(source),
                               sourceName,
                               std::to_string(g.moveButton),
                               std::to_string(g.currentPlayer),
                               std::to_string(g.netNumber),
                               std::to_string(codeOf(g.cardAction))};
    if (last) f.push_back(std::to_string(*last));
    sendIfConnected(g, composeMessage(msg::MOVE, f));
}

// The waiting spaces pass the turn while their wait is on.
bool waitIsOn(const Game& g, int s) {
    if (s == firstIntergalactic) return g.n22 < g.z22 && g.z22 > 0;
    if (s == secondIntergalactic) return g.n43 < g.z43 && g.z43 > 0;
    if (s == wormHole) return g.n50 < g.z50 && g.z50 > 0;
    return false;
}

void resetSkipCounter(Game& g, int s) {
    if (s == 10) g.hdSkip10 = 0;
    if (s == 16) g.hdSkip16 = 0;
    if (s == 29) g.hdSkip29 = 0;
    if (s == 35) g.hdSkip35 = 0;
}

// The arrow paths replace the die number by the offset of the path's target.
void followPath(Game& g, int s, int a) {
    const PathRow* row = pathRow(s, g.rightPath);
    if (!row) return;
    bool reaches34 = false;
    for (auto o : row->offset) reaches34 = reaches34 || s + o == secondBlackHole;
    if (reaches34 && g.missedDrop) {
        g.n34 = 0;
        label(g, lbl::blackHole34).text.clear();
    }
    if (a < 1 || a > 6) return;
    const int target = pathTarget(s, g.rightPath, a);
    g.dieNumber = target - s;
    g.pathLength = a;
    g.pathOffsets = arrowPath(s, g.rightPath, a);
    if (target == secondBlackHole) {
        // Every row's number is the die value that takes it into the black hole; the rows from 56
        // have none of their own, and without one the icon could never roll its way out.
        g.n34 = row->blackHole != 0 ? row->blackHole : a;
        label(g, lbl::blackHole34).text = "ROLL" + std::to_string(g.n34);
    }
}

bool canReverse(const Game& g, int s, int button) {
    if (!(g.cardAction == CardAction::None || g.jumpBackOK)) return false;
    if (s >= 44 || isCurved(s)) return false;
    const int t = turnIcon(g);
    const bool mayReverse = (validPlayer(t) && g.reverseLocked[static_cast<std::size_t>(t)] == 0) ||
                            faceUpPlayer(g) == g.anthropicPlayer;
    if (!mayReverse) return false;
    return button == 1 ? (s > 3 && s < 31) : s > 31;
}

// The target the press showed. A drop may hit either side of the reflection at 4, but the drag's
// highlight and the clean-up after a miss belong to the space on show: worked out from the space
// under the pointer, a move from 1..3 would leave its shown target up with whatever icon last
// walked through it, and a move reflected at 4 would blank an icon standing on 1..3.
int shownTarget(const Game& g, int s) {
    return moveTravel(g, s, g.dieNumber, s).target;
}

// The press, local or replayed. True when the drag of space s may begin; passed tells whether the
// press itself handed the turn on, with no drop to follow.
bool press(Game& g, int s, int button, bool remote, bool* passed = nullptr) {
    if (!validSpace(s)) return false;
    if (remote) g.moveButton = button; // the button of the press made there
    if (!remote) {
        if (isBusy(g)) return false;
        // A press while the icon still walks would otherwise move it again with the same number in
        // the same turn: the walk arrives first and its move ends, then the press counts.
        finishWalks(g);
        g.gameSent = false;
        if (s > 0) g.currentPlayer = turnIcon(g);
        if (!g.dejaVu.isUsedBy(g.currentPlayer)) g.dejaVu = DejaVu::none();
        if (g.connected() && !isLocalPlayer(g, g.currentPlayer)) return false;
    }
    g.advanceTurn = 1;
    g.pathLength = 0;
    if (validPlayer(g.currentPlayer)) {
        auto& journey = g.players[static_cast<std::size_t>(g.currentPlayer)].journey;
        if (journey == 0) journey = 1;
    }
    stopWalks(g);
    g.indx = s;
    const int turn = turnIcon(g);
    if (s != 0 && !showsIconOn(g, s, turn)) {
        if (!remote) g.io.sound.beep();
        return false;
    }
    if (s > 0 && !remote) g.currentPlayer = turn;
    hocuspocus(g, g.currentPlayer);
    if (g.missedDrop) {
        if (s == iconSpace(g, turn)) setRaised(g, s, true);
        showPrompts(g);
        if (g.cardAction != CardAction::Jump) {
            g.dieNumber = g.rollKept;
            g.jumpBackOK = false;
            g.rightPath = false;
        }
        if (g.turnPhase == TurnPhase::WormHoleJumpPath) {
            g.dieNumber = g.rollKept;
            if (g.cardAction == CardAction::Jump) g.card.cardMatchMove = 1;
            g.jumpBackOK = false;
            g.rightPath = false;
        }
    }
    if (isRaised(g, s) && s != 0) setInView(g, 0, false);
    g.targetShown = false;
    if (waitIsOn(g, s)) {
        if (!remote)
            sendMove(g, s + g.dieNumber, s, "space",
                     s == wormHole ? std::optional<int>(g.dieNumber) : std::nullopt);
        setInView(g, s, true);
        space(g, s).border = false;
        afterAction(g);
        if (!remote) broadcastState(g); // the last word on the turn the press passed
        if (passed) *passed = true;
        return false;
    }
    if (g.turnPhase == TurnPhase::DeckCut) return false;
    g.moveButton = button;
    const auto showTarget = [&](int t) {
        if (t < 0) return false; // no space that far: nothing is shown and the turn stays open
        const bool drag = highlightAndDrag(g, s, t);
        return drag && !remote;
    };
    const bool avatar = isAvatar(g, g.currentPlayer);
    if (avatar && s < 44) {
        // Below the bubbles an avatar ignores every departure rule and never moves backward.
        if (g.dieNumber == 0) return false;
        return showTarget(moveTravel(g, s, g.dieNumber, s).target);
    }
    if (!g.missedDrop) {
        label(g, lbl::message).text.clear();
        showCardPrompt(g, CardPrompt::None);
        label(g, lbl::synergyCaption).text.clear();
    }
    checkJourneyLevel(g, LevelCheck::SpaceClick);
    if (g.cardAction != CardAction::Jump) g.cardAction = CardAction::None;
    resetSkipCounter(g, s);
    if (g.dieNumber == 0 && g.cardAction != CardAction::Jump) {
        if (remote)
            afterAction(g);
        else
            showSpaceNotes(g, s);
        return false;
    }
    if (selectsRightPath(s, button)) g.rightPath = true;
    if (s == 21 || s == 40) g.jumpBackOK = false;
    if (canReverse(g, s, button)) g.dieNumber = -g.dieNumber;
    if (g.cardAction != CardAction::Jump) {
        departureRules(g, s);
    } else {
        cardJumpRules(g, s, JumpStage::Press);
    }
    if (s == 0 && g.dieNumber < 4 && !isAvatar(g, g.currentPlayer) && g.cardAction != CardAction::Jump) {
        // The Big Bang cannot be left with 1, 2 or 3: the press passes the turn.
        if (!remote) sendMove(g, s + g.dieNumber, s, "space", g.dieNumber);
        afterAction(g);
        if (!remote) broadcastState(g); // the last word on the turn the press passed
        if (passed) *passed = true;
        return false;
    }
    return showTarget(moveTravel(g, s, g.dieNumber, s).target);
}

} // namespace

Travel moveTravel(const Game& g, int s, int n, int reflectTest) {
    return boardTravel(s, n, g.cardAction != CardAction::Jump && reflectTest > 3,
                       faceUpPlayer(g) == g.anthropicPlayer);
}

void departureRules(Game& g, int s) {
    const int f = faceUpPlayer(g);
    if (!validPlayer(f)) return;
    const auto fi = static_cast<std::size_t>(f);
    int& d = g.dieNumber;
    const int a = std::abs(d);
    switch (s) {
    case 10:
    case 16:
    case 29:
    case 35:
        if (powerShown(g, f, PowerSquare::Gray)) {
            // POWER 2 is lost on leaving a hidden dimension.
            g.skipLocked[fi] = 1;
            setPowerShown(g, f, PowerSquare::Gray, false);
        }
        break;
    case 21:
    case 40:
        if (powerShown(g, f, PowerSquare::Black)) {
            g.reverseLocked[fi] = 1;
            setPowerShown(g, f, PowerSquare::Black, false);
        }
        break;
    case 0:
        if (d < 4) {
            d = 0;
            setInView(g, 0, false);
            space(g, 0).border = false;
        }
        break;
    case 4:
        if (a < 7) d = a * (7 - a);
        break;
    case 42:
        if (a < 7) d = a * (a - 7);
        break;
    case 7:
    case 19:
    case 28:
    case 36:
        if (a != 3 && a != 6) d = 0;
        break;
    case 9:
    case 17:
    case 25:
    case 38:
        // The retry after a miss keeps the number the first press worked out.
        if (!g.missedDrop && a > 0) {
            d = a > 7 - a ? 7 - 2 * a : 2 * a - 7;
            g.rollKept = d;
        }
        break;
    case firstBlackHole:
    case secondBlackHole: {
        const int need = s == firstBlackHole ? g.n11 : g.n34;
        Control& l = label(g, s == firstBlackHole ? lbl::blackHole11 : lbl::blackHole34);
        if (a != need) {
            d = 0;
            l.text = "ROLL" + std::to_string(need);
        } else {
            l.text.clear();
        }
        break;
    }
    default:
        if (isCurved(s) || isBubble(s)) followPath(g, s, a);
        break;
    }
    if (g.cardAction != CardAction::Jump) {
        if (s == firstIntergalactic && g.z22 == 0) {
            g.z22 = a;
            d = 0;
        }
        if (s == secondIntergalactic && g.z43 == 0) {
            g.z43 = a;
            d = 0;
        }
        if (s == wormHole) {
            if (g.z50 == 0) {
                g.z50 = a;
                d = 0;
            } else if (g.n50 == g.z50 && g.n50 != 0) {
                followPath(g, wormHole, a); // the wait is over: out through the worm hole
            }
        }
    }
    space(g, s).border = false;
}

bool highlightAndDrag(Game& g, int, int t) {
    if (!validSpace(t)) return false;
    if (inView(g, t) && figureOn(g, t).kind == PicKind::Vacated) setInView(g, t, false);
    if (inView(g, t)) g.targetShown = true;
    setInView(g, t, true);
    return true;
}

void dropSteps(Game& g, int d, DragSource source, bool remote) {
    if (!validSpace(d)) return;
    switch (source.kind) {
    case DragSource::DeckCard:
        if (!remote) {
            const int t = turnIcon(g);
            g.io.dialogs.message("TO DRAW CARD OR JUMP",
                                 "DRAG CARD TO THE " + name0(g, t) + "\n   CARDSPACE (NUMBER " +
                                     std::to_string(t + 1) + ")\n  ON RIGHTSIDE OF BOARD",
                                 Buttons::OK, Answer::OK, BoxIcon::Information);
            showHelpPage(g, "To Jump");
        }
        return;
    case DragSource::Icon:
        // Whatever shown space receives the icon, it enters at the Big Bang.
        enterBigBang(g, source.index, !remote);
        g.targetShown = false;
        g.moveButton = 0;
        return;
    case DragSource::Space: break;
    default:
        // Other cards dropped on the board are not moves: nothing happens.
        return;
    }
    const int s = source.index;
    if (!validSpace(s)) return;
    const Travel move = moveTravel(g, s, g.dieNumber, d);
    const int t = move.target;
    // A replayed move that went past 43 was a hit where it was made.
    const bool wrapped = remote && (move.turn == TravelTurn::Wrapped || move.turn == TravelTurn::Mirrored);
    if (d == t || wrapped) {
        g.missedDrop = false;
        const bool jump = g.cardAction == CardAction::Jump;
        if (!jump) {
            dropRules(g, s);
        } else {
            // A card jump is announced once, when it lands, with the number it goes: announced at
            // the press, a missed drop tried again would move the icon twice on the other boards.
            if (!remote) sendMove(g, d, s, "space", g.dieNumber);
            g.turnPhase = TurnPhase::CardJumpDropped;
            cardJumpRules(g, s, JumpStage::Drop);
        }
        if (!jump && g.cardAction != CardAction::Jump && !remote)
            sendMove(g, d, s, "space", codeOf(g.cardAction));
        if (g.moveButton == 1)
            landLeft(g, s);
        else
            landRight(g, s);
    } else {
        if (const int shown = shownTarget(g, s); validSpace(shown)) {
            if (!g.targetShown) setFigure(g, shown, Picture::vacated());
            space(g, shown).border = false;
            if (!g.targetShown) setInView(g, shown, false);
        }
        g.missedDrop = true;
        // What the press did (a wait begun, a black hole's count, a power lost) stays with no drop
        // to tell the others: they take it from the state, with the drop missed here and the
        // number kept for the next try, which their repeat of that press then starts from.
        if (!remote) broadcastState(g);
    }
    g.targetShown = false;
    g.moveButton = 0;
    if (remote) {
        setInView(g, 0, false);
    } else if (!g.missedDrop) {
        broadcastState(g);
    }
}

bool pressSpace(Game& g, int s, int button) {
    if (!mayAct(g)) return false;
    const int level = g.level.levelStep;
    const bool imaginary = inImaginarySpacetime(g);
    const bool drag = press(g, s, button, false);
    // A click on a space checks the journey level; a level it lowered, or the imaginary spacetime
    // it entered, with no drop to follow (whose move would repeat the click there) reaches the
    // other boards in the state.
    if (!drag && (g.level.levelStep != level || inImaginarySpacetime(g) != imaginary)) broadcastState(g);
    g.changed();
    return drag;
}

bool replayPress(Game& g, int s, int button) {
    bool passed = false;
    press(g, s, button, true, &passed);
    return passed;
}

void replayDrop(Game& g, int d, int sourceIndex, std::string_view sourceName) {
    DragSource::Kind kind{};
    if (!parseSourceName(sourceName, kind)) return;
    dropSteps(g, d, DragSource{kind, sourceIndex}, true);
}

void dragOverIcon(Game& g, int, DragState state) {
    if (isBusy(g)) {
        label(g, lbl::prompt).text = text::wait;
    } else {
        Control& bigBang = space(g, 0);
        // An icon waiting at the Big Bang keeps its picture.
        if (figureOn(g, 0).kind != PicKind::Icon) setFigure(g, 0, Picture::vacated());
        bigBang.border = false;
        if (state == DragState::Leave) setRaised(g, 0, false);
    }
    g.changed();
}

void dragOverSpace(Game& g, int s, DragSource source, DragState state) {
    if (isBusy(g) || source.kind != DragSource::Space || !validSpace(s) || !validSpace(source.index)) return;
    const int t = shownTarget(g, source.index);
    if (t < 0) return;
    Control& target = space(g, t);
    if (state == DragState::Over) {
        if (!g.targetShown) {
            setFigure(g, t, Picture::vacated());
            target.border = false;
        } else {
            target.border = true;
        }
    } else {
        target.border = false;
        if (!g.targetShown) setFigure(g, t, Picture::vacated());
    }
    g.changed();
}

void hoverIcon(Game& g, int i, bool inPlayersArea) {
    if (!validPlayer(i)) return;
    const auto pi = static_cast<std::size_t>(i);
    const Player& p = g.players[pi];
    // The hint names the computer that plays the icon; one no computer has taken has its first hint.
    if (inPlayersArea)
        g.display.Image1[pi].hint =
            p.owner >= 0 ? "DRAG PLAYER " + std::to_string(p.owner) + " TO BIG BANG" : text::iconHint;
    label(g, lbl::innergy).text = innergyText(g, i) + "\nJOURNEY " + std::to_string(p.journey);
    label(g, lbl::message).text = correctAnswersText(g, i);
    Control& mode = label(g, lbl::hyper);
    const bool tagged = mode.text.size() >= 5 && mode.text.compare(mode.text.size() - 5, 5, "STATE") == 0;
    if (i == g.anthropicPlayer) {
        if (!tagged) {
            hocuspocus(g, i);
            refreshStatus(g, pointerRefresh(g));
            mode.text += "\nANTHROPIC STATE";
        }
    } else {
        hocuspocus(g, i);
        refreshStatus(g, pointerRefresh(g));
    }
    label(g, lbl::standing).text = standingText(g, i, g.hyperOn);
    label(g, lbl::iconName).text = g.iconNames[pi];
    g.changed();
}

} // namespace sw
