// The commands of the scenario language. A new user action or timer handler of the engine is one
// more row here.
#include "cards/card_display.h"
#include "cards/piles.h"
#include "core/board.h"
#include "core/game.h"
#include "core/queries.h"
#include "core/state_vars.h"
#include "net/hello.h"
#include "net/receive.h"
#include "net/relay.h"
#include "support/scenario.h"

#include <algorithm>

namespace sw::scenario {

namespace {

// The integer kinds carry their value in n; the cast narrows it to int with no range check, so a
// command that needs a range checks it itself, as `give card` does.
int asInt(const Arg& a) {
    return static_cast<int>(a.n);
}

// Gives the text the `socket` value reads, one name per enumerator of SocketState.
const char* socketStateName(SocketState s) {
    switch (s) {
    case SocketState::Closed: return "Closed";
    case SocketState::Connecting: return "Connecting";
    case SocketState::Connected: return "Connected";
    case SocketState::Closing: return "Closing";
    }
    // Reached only for a value outside the four enumerators, since every case returns.
    return "?";
}

// Icon i stands on space s and nowhere else, as the board shows a placed icon.
void placeIcon(Game& g, int i, int s) {
    // Every space that shows icon i is emptied and hidden first, so placing an icon twice moves it
    // instead of showing it twice; if it already stood on s, it is cleared and then put back
    // below.
    for (int k = 0; k < spaceCount; ++k)
        if (figureOn(g, k).showsIcon(i)) {
            setFigure(g, k, Picture{});
            setInView(g, k, false);
        }
    // Space s is shown and given the icon's picture in the variant chosen for that space, then the
    // player's position is set to s so the game's record agrees with the board.
    setInView(g, s, true);
    setFigure(g, s, Picture::icon(i, pictureVariant(s)));
    g.players[static_cast<std::size_t>(i)].position = static_cast<std::int16_t>(s);
}

// Card c leaves its pile, which closes over it, and lies on top of h's pile on `side`, on show.
void giveCard(Game& g, int c, int h, int side) {
    // The card leaves its old pile first, and the gap it leaves there is closed, so that pile's
    // positions stay consecutive.
    Card& k = g.card.cardTable[c];
    closeGap(g, k.holder, k.pilePos);
    // The holder is -1 while h's pile is counted, so the moving card does not stand in that pile
    // then; it takes the position one past the count, the top. For example, with h holding 2 cards
    // the card goes to position 3.
    k.holder = -1;
    k.pilePos = static_cast<std::int16_t>(cardCount(g, h) + 1);
    k.holder = static_cast<std::int16_t>(h);
    k.side = static_cast<std::int16_t>(side);
    // A player's shown position and the discard pile's position follow the new top card; a card
    // given to the deck is not shown.
    if (validPlayer(h)) g.card.shownPos[static_cast<std::size_t>(h)] = k.pilePos;
    if (h == HOLDER_DISCARDS) g.card.discardPos = k.pilePos;
    if (h != HOLDER_DECK) showCard(g, h, k.pilePos);
}

// The <source> argument carries the source's kind in n and its index in m.
DragSource sourceOf(const Arg& a) {
    return DragSource{static_cast<DragSource::Kind>(a.n), static_cast<int>(a.m)};
}

// A press that may start a drag: the runner remembers what is being dragged.
void startDrag(Runner& r, bool drag, DragSource::Kind kind, int index) {
    r.drag = drag ? std::optional<DragSource>(DragSource{kind, index}) : std::nullopt;
    r.note(drag ? std::string("dragging ") + sourceName(kind) + " " + std::to_string(index) : "no drag");
}

// The first argument is the space and the second the source being dragged over it.
void dragOver(Runner& r, const Args& a, DragState state) {
    dragOverSpace(r.game, asInt(a[0]), sourceOf(a[1]), state);
}

// The relay log as lines; an entry with a line break is two lines.
std::vector<std::string> logLines(const Relay& relay) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    const std::string& log = relay.window.log;
    while (start < log.size()) {
        const std::size_t end = log.find('\n', start);
        lines.push_back(log.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// The next message sent that no check has matched yet; it counts as checked from now on.
std::optional<std::string> nextSent(Runner& r) {
    // sentChecked indexes the socket's sent list. lastChecked is updated too, because `expect
    // sent-field` and `receive last-sent` work on the message matched last.
    if (r.sentChecked >= r.socket.sent.size()) return std::nullopt;
    r.lastChecked = r.socket.sent[r.sentChecked++];
    return r.lastChecked;
}

// With wholeText the message must equal want; otherwise it need only begin with it. The message
// counts as checked even when the check misses, so the next check moves on to the message after
// it.
void expectNextSent(Runner& r, const std::string& want, bool wholeText) {
    const std::string what = wholeText ? "the message " : "a message starting ";
    const auto got = nextSent(r);
    if (!got)
        r.missed("expected " + what + quoted(want) + " but nothing more was sent");
    else if (wholeText ? *got != want : !got->starts_with(want))
        r.missed("expected " + what + quoted(want) + " but " + quoted(*got) + " was sent");
    else
        r.met();
}

// relaySentChecked[n] starts at zero the first time connection n is checked, through the map's
// operator[].
void expectRelaySent(Runner& r, int n, const std::optional<std::string>& want) {
    const auto all = r.relaySockets.sentTo(n);
    std::size_t& checked = r.relaySentChecked[n];
    const std::string on = " on connection " + std::to_string(n);
    // The "none" form marks everything sent on the connection as checked even when it misses, so a
    // stray message is reported once and not again by the next check.
    if (!want) {
        if (checked < all.size())
            r.missed("expected nothing more" + on + " but " + quoted(all[checked]) + " was sent");
        else
            r.met();
        // From here on, a check on this connection looks only at messages sent after this one.
        checked = all.size();
    } else if (checked >= all.size()) {
        r.missed("expected " + quoted(*want) + on + " but nothing more was sent");
    } else if (const auto& got = all[checked++]; got != *want) {
        r.missed("expected " + quoted(*want) + on + " but " + quoted(got) + " was sent");
    } else {
        r.met();
    }
}

// The log is split again at each check and relayLogChecked counts lines, not entries, so an entry
// with a line break takes two `expect relay-log` lines.
void expectRelayLog(Runner& r, const std::optional<std::string>& want) {
    const auto lines = logLines(r.relay);
    if (!want) {
        if (r.relayLogChecked < lines.size())
            r.missed("expected no more log lines but the log reads " + quoted(lines[r.relayLogChecked]));
        else
            r.met();
        r.relayLogChecked = lines.size();
    } else if (r.relayLogChecked >= lines.size()) {
        r.missed("expected the log line " + quoted(*want) + " but the log has no more");
    } else if (const auto& got = lines[r.relayLogChecked++]; got != *want) {
        r.missed("expected the log line " + quoted(*want) + " but it reads " + quoted(got));
    } else {
        r.met();
    }
}

} // namespace

// Each of the five rows calls onTimer with its own id. `tick` looks a timer up with at(), which
// throws std::out_of_range for a timer that has no row here.
const TickTable& tickHandlers() {
    // The engine's tick handlers, one row per timer as they are built.
    static const TickTable table{
        {TimerId::Timer1, [](Game& g) { onTimer(g, TimerId::Timer1); }},
        {TimerId::Timer2, [](Game& g) { onTimer(g, TimerId::Timer2); }},
        {TimerId::Timer3, [](Game& g) { onTimer(g, TimerId::Timer3); }},
        {TimerId::Timer4, [](Game& g) { onTimer(g, TimerId::Timer4); }},
        {TimerId::HelpPoll, [](Game& g) { onTimer(g, TimerId::HelpPoll); }},
    };
    return table;
}

// Each run lambda reads a[k] as the k-th placeholder of its pattern. Script lines only queue
// numbers and answers on the runner; fixture lines change the game directly; event lines call the
// game's entry points; check lines end in met() or missed().
const std::vector<Command>& commands() {
    using K = StepKind;
    static const std::vector<Command> table{
        // Numbers and answers for the next event.
        {"random <reals...>", K::Script,
         [](Runner& r, const Args& a) {
             // Each number is queued with the line it came from, so randomLines stays one entry
             // per number still in the queue.
             for (const auto& x : a) {
                 r.random.push(x.real);
                 r.randomLines.push_back(r.line());
             }
         }},
        {"box <text> <text> <buttons> default <answer> icon <boxicon> -> <answer>", K::Script,
         [](Runner& r, const Args& a) {
             // The buttons, the default button and the icon arrive as enum values in n; the whole
             // box is compared with what the game shows, and a[5] is the answer given back.
             ScriptedDialog d;
             d.line = r.line();
             d.box = test::Box{a[0].text, a[1].text, static_cast<Buttons>(a[2].n),
                               static_cast<Answer>(a[3].n), static_cast<BoxIcon>(a[4].n)};
             d.answer = static_cast<Answer>(a[5].n);
             r.dialogs.queue.push_back(d);
         }},
        {"input <text> <text> default <text> -> <text>", K::Script,
         [](Runner& r, const Args& a) {
             // An input box keeps its title in box.title, as ScriptedDialog lays out, and `reply`
             // is the text returned to the game.
             ScriptedDialog d;
             d.line = r.line();
             d.input = true;
             d.prompt = a[0].text;
             d.box.title = a[1].text;
             d.defaultText = a[2].text;
             d.reply = a[3].text;
             r.dialogs.queue.push_back(d);
         }},

        {"open-file <text> <text> -> <text>", K::Script,
         [](Runner& r, const Args& a) {
             // An open-file dialog has no proposed name and is not a save dialog; it goes in the
             // file queue, apart from the boxes.
             r.dialogs.files.push_back(ScriptedFile{r.line(), false, a[0].text, a[1].text, {}, a[2].text});
         }},
        {"save-file <text> <text> <text> -> <text>", K::Script,
         [](Runner& r, const Args& a) {
             r.dialogs.files.push_back(
                 ScriptedFile{r.line(), true, a[0].text, a[1].text, a[2].text, a[3].text});
         }},

        // Setting the board up.
        {"set <writable> <value>", K::Fixture,
         [](Runner& r, const Args& a) {
             // writeVar returns false for a value the variable cannot take; that is a failure of
             // the fixture line, not a missed check.
             if (!writeVar(r.game, a[0].text, a[1].text))
                 r.fail(a[0].text + " does not take the value " + quoted(a[1].text));
         }},
        {"place icon <icon> on <space>", K::Fixture,
         [](Runner& r, const Args& a) { placeIcon(r.game, asInt(a[0]), asInt(a[1])); }},
        {"give card <int> to <int> side <int>", K::Fixture,
         [](Runner& r, const Args& a) {
             // A card or holder that fails validation, or a side other than 0 or 1, fails the line
             // and leaves the game untouched.
             const int c = asInt(a[0]), h = asInt(a[1]), side = asInt(a[2]);
             if (!validCard(c) || !validHolder(h) || (side != 0 && side != 1))
                 r.fail("no card " + std::to_string(c) + " to give to holder " + std::to_string(h) +
                        " side " + std::to_string(side));
             else
                 giveCard(r.game, c, h, side);
         }},
        {"connect", K::Fixture, [](Runner& r, const Args&) { r.socket.connectTo("localhost", 5432); }},
        {"disconnect", K::Fixture, [](Runner& r, const Args&) { r.socket.close(); }},
        {"sound <onoff>", K::Fixture, [](Runner& r, const Args& a) { r.sound.playing = a[0].n != 0; }},
        {"sound playing <text>", K::Fixture,
         [](Runner& r, const Args& a) { r.sound.startPlaying(r.game.soundFolder + a[0].text); }},
        {"use data help", K::Fixture,
         [](Runner& r, const Args&) { r.game.helpFolder = STARWEFT_HELP_DIR "/"; }},
        {"timer <timer> interval <int>", K::Fixture,
         [](Runner& r, const Args& a) { r.timers.setInterval(static_cast<TimerId>(a[0].n), asInt(a[1])); }},

        // The network: a message on the game socket, and the relay on the hosting computer.
        {"receive <text>", K::Event, [](Runner& r, const Args& a) { receiveMessage(r.game, a[0].text); }},
        {"connection made", K::Event, [](Runner& r, const Args&) { connectionMade(r.game); }},
        {"receive last-sent", K::Event,
         [](Runner& r, const Args&) { receiveMessage(r.game, r.lastChecked); }},
        {"relay connection request", K::Event, [](Runner& r, const Args&) { r.relay.connectionRequest(); }},
        {"relay data on <int> <text>", K::Event,
         [](Runner& r, const Args& a) { r.relay.dataArrived(asInt(a[0]), a[1].text); }},
        {"relay close <int>", K::Event, [](Runner& r, const Args& a) { r.relay.closed(asInt(a[0])); }},
        {"click cmdSendAll", K::Event, [](Runner& r, const Args&) { relaySendAll(r.game); }},
        {"click cmdSendData", K::Event, [](Runner& r, const Args&) { relaySend(r.game); }},
        {"type txtSendData <text>", K::Event,
         [](Runner& r, const Args& a) {
             // The text is stored before changed() is called, so the relay reacts to the new text
             // just as it would to the user typing it.
             r.relay.window.typed = a[0].text;
             r.relay.changed();
         }},
        {"choose cmbClients <text>", K::Event,
         [](Runner& r, const Args& a) {
             // An empty name is let through, leaving no choice; any other name must be one the
             // list offers.
             const auto& items = r.relay.window.clients;
             if (!a[0].text.empty() && std::find(items.begin(), items.end(), a[0].text) == items.end())
                 return r.fail("the client list offers no " + quoted(a[0].text));
             r.relay.window.selected = a[0].text;
             r.relay.changed();
         }},

        // The text viewer and the help window.
        {"click viewer NEXT", K::Event,
         [](Runner& r, const Args&) { pressViewerButton(r.game, ViewerButton::Next); }},
        {"click viewer CLOSE", K::Event,
         [](Runner& r, const Args&) { pressViewerButton(r.game, ViewerButton::Close); }},
        {"click viewer BEGIN", K::Event,
         [](Runner& r, const Args&) { pressViewerButton(r.game, ViewerButton::Begin); }},
        {"close viewer", K::Event, [](Runner& r, const Args&) { closeViewerWindow(r.game); }},
        // The user changes the help window: a new size, minimised, restored to the size it had.
        {"resize help <int> <int>", K::Event,
         [](Runner& r, const Args& a) {
             r.help.width = asInt(a[0]);
             r.help.height = asInt(a[1]);
             r.help.minimised = false;
             helpWindowSized(r.game, r.help.width, r.help.height);
         }},
        {"minimise help", K::Event, [](Runner& r, const Args&) { r.help.minimised = true; }},
        {"restore help", K::Event,
         [](Runner& r, const Args&) {
             // Minimising only sets the flag and does not call the game; restoring reports the
             // size the help window had before again.
             r.help.minimised = false;
             helpWindowSized(r.game, r.help.width, r.help.height);
         }},

        // The user's actions, through the window's entry points.
        {"press icon <int>", K::Event,
         [](Runner& r, const Args& a) {
             // Like startDrag, but the note names Image1, so the transcript shows the icon's
             // control.
             const bool drag = pressIcon(r.game, asInt(a[0]));
             r.drag =
                 drag ? std::optional<DragSource>(DragSource{DragSource::Icon, asInt(a[0])}) : std::nullopt;
             r.note(drag ? "dragging Image1 " + std::to_string(a[0].n) : "no drag");
         }},
        {"double-click icon <int>", K::Event,
         [](Runner& r, const Args& a) { doubleClickIcon(r.game, asInt(a[0])); }},
        {"drop on <int> from <source>", K::Event,
         [](Runner& r, const Args& a) {
             // The drag ends at the drop, whatever the game does with it.
             dropOnSpace(r.game, asInt(a[0]),
                         DragSource{static_cast<DragSource::Kind>(a[1].n), static_cast<int>(a[1].m)});
             r.drag.reset();
         }},
        {"hover Image17", K::Event, [](Runner& r, const Args&) { mouseOverOrderImage(r.game); }},
        {"hover board", K::Event, [](Runner& r, const Args&) { mouseOverBoard(r.game); }},
        {"hover board at <int> <int>", K::Event,
         [](Runner& r, const Args& a) { mouseOverBoardAt(r.game, asInt(a[0]), asInt(a[1])); }},
        {"hover Image23 <int>", K::Event, [](Runner& r, const Args& a) { hoverBeast(r.game, asInt(a[0])); }},
        {"hover Image26", K::Event, [](Runner& r, const Args&) { mouseOverFigure(r.game); }},
        {"click Image22 <int>", K::Event, [](Runner& r, const Args& a) { clickShow(r.game, asInt(a[0])); }},
        {"release over window", K::Event, [](Runner& r, const Args&) { mouseUpOverWindow(r.game); }},
        // The board's room in the window takes a new size in pixels; `resize window` alone keeps it.
        {"resize window <pixels> <pixels>", K::Event,
         [](Runner& r, const Args& a) {
             // The runner keeps the new size, which `window.size`, `window.design` and each
             // control's `.rect` and `.font` values are computed from, before the game hears of
             // the resize.
             r.windowWidth = asInt(a[0]);
             r.windowHeight = asInt(a[1]);
             windowResized(r.game);
         }},
        {"resize window", K::Event, [](Runner& r, const Args&) { windowResized(r.game); }},
        {"activate window", K::Event, [](Runner& r, const Args&) { windowActivated(r.game); }},

        // The card area.
        {"press Image6", K::Event,
         [](Runner& r, const Args&) { startDrag(r, pressDeckCard(r.game), DragSource::DeckCard, 0); }},
        {"press Image13", K::Event,
         [](Runner& r, const Args&) {
             // A press on the discard pile can start a drag of the whole stack, recorded with
             // index 0.
             startDrag(r, pressDiscardStack(r.game), DragSource::DiscardStack, 0);
         }},
        {"press Image5 <int>", K::Event,
         [](Runner& r, const Args& a) {
             // The hand's index is both passed to the game and recorded as the drag's index.
             startDrag(r, pressHandFace(r.game, asInt(a[0])), DragSource::FaceCard, asInt(a[0]));
         }},
        {"press Image12 <int> button <int>", K::Event,
         [](Runner& r, const Args& a) {
             // The button goes only to the game; the drag records the hand index alone.
             startDrag(r, pressHandStack(r.game, asInt(a[0]), asInt(a[1])), DragSource::NumberStack,
                       asInt(a[0]));
         }},
        {"doubleclick Image6", K::Event, [](Runner& r, const Args&) { doubleClickDeckCard(r.game); }},
        {"doubleclick Image13", K::Event, [](Runner& r, const Args&) { doubleClickDiscardStack(r.game); }},
        {"doubleclick Image5 <int>", K::Event,
         [](Runner& r, const Args& a) { doubleClickHandFace(r.game, asInt(a[0])); }},
        {"doubleclick Image12 <int>", K::Event,
         [](Runner& r, const Args& a) { doubleClickHandStack(r.game, asInt(a[0])); }},
        {"hover Image5 <int>", K::Event, [](Runner& r, const Args& a) { hoverHand(r.game, asInt(a[0])); }},
        {"hover Image12 <int>", K::Event, [](Runner& r, const Args& a) { hoverHand(r.game, asInt(a[0])); }},
        {"drop on Image13 from <source>", K::Event,
         [](Runner& r, const Args& a) {
             dropOnDiscardStack(r.game, sourceOf(a[0]));
             r.drag.reset();
         }},
        {"drop on Image5 <int> from <source>", K::Event,
         [](Runner& r, const Args& a) {
             dropOnHandFace(r.game, asInt(a[0]), sourceOf(a[1]));
             r.drag.reset();
         }},
        {"drop on Image12 <int> from <source>", K::Event,
         [](Runner& r, const Args& a) {
             dropOnHandStack(r.game, asInt(a[0]), sourceOf(a[1]));
             r.drag.reset();
         }},
        {"press space <int> button <int>", K::Event,
         [](Runner& r, const Args& a) {
             // A press on a space may start a drag, recorded with the space's index; the button
             // goes only to the game.
             const bool drag = pressSpace(r.game, asInt(a[0]), asInt(a[1]));
             r.drag =
                 drag ? std::optional<DragSource>(DragSource{DragSource::Space, asInt(a[0])}) : std::nullopt;
             r.note(drag ? "dragging space " + std::to_string(a[0].n) : "no drag");
         }},
        {"drag over <int> from <source> enter", K::Event,
         [](Runner& r, const Args& a) { dragOver(r, a, DragState::Enter); }},
        {"drag over <int> from <source> over", K::Event,
         [](Runner& r, const Args& a) { dragOver(r, a, DragState::Over); }},
        {"drag over <int> from <source> leave", K::Event,
         [](Runner& r, const Args& a) { dragOver(r, a, DragState::Leave); }},
        {"drag over icon <int> enter", K::Event,
         [](Runner& r, const Args& a) { dragOverIcon(r.game, asInt(a[0]), DragState::Enter); }},
        {"drag over icon <int> over", K::Event,
         [](Runner& r, const Args& a) { dragOverIcon(r.game, asInt(a[0]), DragState::Over); }},
        {"drag over icon <int> leave", K::Event,
         [](Runner& r, const Args& a) { dragOverIcon(r.game, asInt(a[0]), DragState::Leave); }},
        {"click die", K::Event, [](Runner& r, const Args&) { clickDie(r.game); }},
        {"click nxt", K::Event, [](Runner& r, const Args&) { nxt(r.game); }},
        {"click Image28", K::Event, [](Runner& r, const Args&) { clickDejaVu(r.game); }},
        {"hover Image28", K::Event, [](Runner& r, const Args&) { hoverDejaVu(r.game); }},
        {"click Image4", K::Event, [](Runner& r, const Args&) { clickAngelDie(r.game); }},
        {"key <text>", K::Event,
         [](Runner& r, const Args& a) {
             // The size is counted in bytes, so a character that takes more than one byte is
             // refused too.
             if (a[0].text.size() != 1) return r.fail("a key is one character, not " + quoted(a[0].text));
             keyPress(r.game, a[0].text[0]);
         }},
        {"hover icon <int>", K::Event,
         [](Runner& r, const Args& a) { hoverIcon(r.game, asInt(a[0]), true); }},
        {"hover board icon <int>", K::Event,
         [](Runner& r, const Args& a) { hoverIcon(r.game, asInt(a[0]), false); }},
        {"menu <menu>", K::Event, [](Runner& r, const Args& a) { menuCommand(r.game, a[0].text); }},
        {"tick <timer> <count>", K::Event,
         [](Runner& r, const Args& a) {
             // The timer is ticked up to the count, stopping early as soon as it is no longer
             // enabled, for example when a handler turns it off. If Timer1 is turned off by its
             // second tick, `tick Timer1 5` runs 2 ticks and notes "is off after 2 ticks"; a timer
             // that is off from the start runs none.
             const auto t = static_cast<TimerId>(a[0].n);
             const auto& handler = tickHandlers().at(t);
             long long done = 0;
             while (done < a[1].n && r.timers.isEnabled(t)) {
                 handler(r.game);
                 ++done;
             }
             if (done < a[1].n)
                 r.note(std::string(toString(t)) + " is off after " + std::to_string(done) + " ticks");
         }},

        // Checks.
        {"expect sent prefix <text>", K::Check,
         [](Runner& r, const Args& a) { expectNextSent(r, a[0].text, false); }},
        {"expect sent-field <int> <value>", K::Check,
         [](Runner& r, const Args& a) {
             // Reads a field of the message matched last without consuming any message, so several
             // fields of one message can be checked in turn.
             const auto fields = splitMessage(r.lastChecked);
             // A negative field number or one past the last field misses instead of failing the
             // line.
             if (a[0].n < 0 || static_cast<std::size_t>(a[0].n) >= fields.size())
                 return r.missed("the message checked last has no field " + std::to_string(a[0].n));
             if (fields[static_cast<std::size_t>(a[0].n)] != a[1].text)
                 return r.missed("expected field " + std::to_string(a[0].n) + " " + quoted(a[1].text) +
                                 " but it is " + quoted(fields[static_cast<std::size_t>(a[0].n)]));
             r.met();
         }},
        {"expect sent-count <int>", K::Check,
         [](Runner& r, const Args& a) {
             // Counts the messages no check has matched yet, then marks all of them checked. With
             // 5 sent and 2 checked, fresh is 3; the newest becomes lastChecked, so `expect
             // sent-field` can follow.
             const auto fresh = static_cast<long long>(r.socket.sent.size() - r.sentChecked);
             if (fresh > 0) r.lastChecked = r.socket.sent.back();
             r.sentChecked = r.socket.sent.size();
             if (fresh != a[0].n)
                 return r.missed("expected " + std::to_string(a[0].n) + " messages sent but " +
                                 std::to_string(fresh) + " were");
             r.met();
         }},
        {"expect relay-sent <int> none", K::Check,
         [](Runner& r, const Args& a) { expectRelaySent(r, asInt(a[0]), std::nullopt); }},
        {"expect relay-sent <int> <text>", K::Check,
         [](Runner& r, const Args& a) { expectRelaySent(r, asInt(a[0]), a[1].text); }},
        {"expect relay-log none", K::Check, [](Runner& r, const Args&) { expectRelayLog(r, std::nullopt); }},
        {"expect relay-log <text>", K::Check, [](Runner& r, const Args& a) { expectRelayLog(r, a[0].text); }},
        {"expect sent none", K::Check,
         [](Runner& r, const Args&) {
             // Only the first unmatched message is quoted, but every one is then marked checked;
             // lastChecked is left as it was.
             if (r.sentChecked < r.socket.sent.size()) {
                 r.missed("expected no message but " + quoted(r.socket.sent[r.sentChecked]) + " was sent");
                 r.sentChecked = r.socket.sent.size();
             } else {
                 r.met();
             }
         }},
        {"expect sent <text>", K::Check,
         [](Runner& r, const Args& a) { expectNextSent(r, a[0].text, true); }},
        {"expect <readable> <value>", K::Check,
         [](Runner& r, const Args& a) { r.check(a[0].text, a[1].text); }},
    };
    return table;
}

// Built once, the first time it is needed; the fixed rows come first, then the timer rows and the
// window places are added to the same map.
const RunnerValues& runnerValues() {
    static const RunnerValues table = [] {
        RunnerValues t{
            {"beeps", [](const Runner& r) { return std::to_string(r.sound.beeps); }},
            {"sound.playing", [](const Runner& r) { return std::string(r.sound.playing ? "1" : "0"); }},
            {"sound.played",
             [](const Runner& r) {
                 std::string files;
                 // Played files are joined by spaces; an empty list reads "none" rather than an
                 // empty value.
                 for (const auto& f : r.sound.played) files += (files.empty() ? "" : " ") + f;
                 return files.empty() ? std::string("none") : files;
             }},
            {"socket", [](const Runner& r) { return std::string(socketStateName(r.socket.state())); }},
            {"sent", [](const Runner& r) { return std::to_string(r.socket.sent.size()); }},
            {"relay.visible",
             [](const Runner& r) { return std::string(r.relay.window.visible ? "1" : "0"); }},
            {"txtSendData.text", [](const Runner& r) { return r.relay.window.typed; }},
            {"cmbClients.text", [](const Runner& r) { return r.relay.window.selected; }},
            {"cmbClients",
             [](const Runner& r) {
                 std::string items;
                 // Clients are joined by ", "; an empty list reads "none".
                 for (const auto& c : r.relay.window.clients) items += (items.empty() ? "" : ", ") + c;
                 return items.empty() ? std::string("none") : items;
             }},
            {"relay.flags",
             [](const Runner& r) {
                 // Lists, by number, the slots from 1 up whose flag is -1; slot 0 is never listed,
                 // and no such slot reads "none".
                 std::string in;
                 for (int k = 1; k < Relay::slotCount; ++k)
                     if (r.relay.flags[static_cast<std::size_t>(k)] == -1)
                         in += (in.empty() ? "" : " ") + std::to_string(k);
                 return in.empty() ? std::string("none") : in;
             }},
            {"relay.listening", [](const Runner& r) { return std::to_string(r.relaySockets.listeningPort); }},
            {"viewer.shown", [](const Runner& r) { return std::string(r.viewer.shown ? "1" : "0"); }},
            {"viewer.text", [](const Runner& r) { return r.viewer.text(); }},
            {"viewer.caption", [](const Runner& r) { return r.viewer.caption; }},
            {"help.shown", [](const Runner& r) { return std::string(r.help.shown ? "1" : "0"); }},
            {"help.minimised", [](const Runner& r) { return std::string(r.help.minimised ? "1" : "0"); }},
            {"help.size",
             [](const Runner& r) {
                 return std::to_string(r.help.width) + " " + std::to_string(r.help.height);
             }},
            {"help.caption", [](const Runner& r) { return r.help.windowCaption; }},
            {"help.page", [](const Runner& r) { return r.help.title(); }},
            {"drag",
             [](const Runner& r) {
                 return r.drag ? std::string(sourceName(r.drag->kind)) + " " + std::to_string(r.drag->index)
                               : std::string("none");
             }},
        };
        // Each timer id from 0 to timerCount-1 gets two values named after toString(id): whether
        // it is enabled and its interval; each lambda keeps its own copy of the id.
        for (int k = 0; k < timerCount; ++k) {
            const auto id = static_cast<TimerId>(k);
            t[std::string(toString(id)) + ".enabled"] = [id](const Runner& r) {
                return std::string(r.timers.isEnabled(id) ? "1" : "0");
            };
            t[std::string(toString(id)) + ".interval"] = [id](const Runner& r) {
                return std::to_string(r.timers.interval(id));
            };
        }
        // The window places are added last, through assignment, so a place with a name already in
        // the table would replace that row.
        addWindowPlaces(t);
        return t;
    }();
    return table;
}

} // namespace sw::scenario
