#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace sw {

// What a picture control shows. The rules compare pictures (the space that shows icon i's picture,
// the vacated-space picture), so a picture is a value, not a pixmap.
enum class PicKind : std::int8_t {
    None,       // nothing drawn
    Icon,       // a = icon 0..3, b = variant 0..5
    Vacated,    // the picture left on a space an icon has just left
    DieFace,    // a = face 1..6
    CardFace,   // a = card kind 0..9 (the face of a card)
    CardNumber, // a = value -9..9 (the number side)
    CardBlank,  // a = 0 the blank face place, 1 the blank stack
    DejaVu,     // a = face 0 (a second chance) or 1 (one more roll)
    Show,       // a = show picture 0 (one billion), 1 (the opening), 2 (a celebration), 3
    Intro,      // a = frame 0..7 of the battle's introduction
    Whirl,      // a = frame 0..7 of the whirl show
    Beast,      // a = 0 the dragon, 1 the tiger; b = direction frame 0..3
    Figure,     // a = icon 0..3 whose figure fights; b = frame 0..5
    Weapon,     // a = frame 0..5 of the weapon, as the slash or the mouse pointer
};

struct Picture {
    PicKind kind = PicKind::None;
    std::int8_t a = 0;
    std::int8_t b = 0;
    friend bool operator==(const Picture&, const Picture&) = default;

    static Picture icon(int i, int variant) {
        return {PicKind::Icon, static_cast<std::int8_t>(i), static_cast<std::int8_t>(variant)};
    }
    static Picture vacated() { return {PicKind::Vacated, 0, 0}; }
    static Picture dieFace(int face) { return {PicKind::DieFace, static_cast<std::int8_t>(face), 0}; }
    static Picture cardFace(int kind) { return {PicKind::CardFace, static_cast<std::int8_t>(kind), 0}; }
    static Picture cardNumber(int value) { return {PicKind::CardNumber, static_cast<std::int8_t>(value), 0}; }
    static Picture blankFace() { return {PicKind::CardBlank, 0, 0}; }
    static Picture blankStack() { return {PicKind::CardBlank, 1, 0}; }
    static Picture dejaVu(int face) { return {PicKind::DejaVu, static_cast<std::int8_t>(face), 0}; }
    static Picture of(PicKind k, int a, int b = 0) {
        return {k, static_cast<std::int8_t>(a), static_cast<std::int8_t>(b)};
    }
    bool showsIcon(int i) const { return kind == PicKind::Icon && a == i; }
};

// One control of the board window as the rules see it. Not every control uses every field.
struct Control {
    bool visible = true;
    bool raised = false; // the "3D" look that marks the turn
    bool border = false;
    bool front = false;   // brought to the front of its neighbours
    bool upArrow = false; // the mouse pointer over it is the up arrow
    Picture picture{};
    Picture pointer{}; // its own mouse pointer; none for the default one
    std::string text;
    std::string hint;
    friend bool operator==(const Control&, const Control&) = default;
};

// A control the rules move about over the board picture: its place and size in the board
// picture's own units (twips from its top left corner).
struct Placed : Control {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Placed&, const Placed&) = default;
};

// The board window's state that the rules write and read back, named after its controls.
struct DisplayModel {
    std::array<Control, 57> space{};   // the board space overlays
    std::array<Control, 4> Image1{};   // the icons in the players' area
    Control Image2{};                  // the die
    Control Image3{};                  // holds a picture while two icons swap theirs
    Control Image4{};                  // the fallen angel's die
    std::array<Control, 4> Image5{};   // each player's face-up card
    Control Image6{};                  // the deck card
    Control Image9{};                  // the small board image beside the counters
    std::array<Control, 4> Image12{};  // each player's number-side stack
    Control Image13{};                 // the discard stack
    Control Image17{};                 // the order-of-play picture
    Control Picture1{};                // the board picture
    std::array<Control, 32> Label{};   // Label1..Label31 by number (0 unused)
    std::array<Control, 4> Label21{};  // number of cards per player
    std::array<Control, 4> Label22{};  // card points per player
    std::array<Control, 2> Label30{};  // deck and discard counts
    std::array<Control, 2> deck{};     // DRAW and DISH
    Control shuffle{};                 // CUT DECK
    Control Command4{};                // SELECT CARD
    Control nxt{};                     // ADVANCE PLAYER
    Control Command1{};                // MUSIC ON / MUSIC OFF
    std::array<Control, 4> Picture2{}; // POWER 1 squares
    std::array<Control, 4> Picture3{}; // POWER 2 squares
    std::array<Control, 4> Picture4{}; // POWER 3 squares
    Control Shape1{};                  // shown with the dead-universe notice
    Control lblConnected{};            // "PLAYERn CONNECTED": this board's seat at the relay
    Control lblhosting{};              // "GAMEn": the relay's game this board plays in
    Control Image28{};                 // the deja vu picture
    Control Frame1{};                  // the guru's editor panel, holding the four below
    Control Text1{};                   // the question or answer being written
    Control Text2{};                   // a copy of it as it was
    Control Command2{};                // CHANGE
    Control Command3{};                // CANCEL
    Control caption{};                 // the board window's caption
    std::array<Placed, 4> Image22{};   // the show pictures that zoom over the board picture
    std::array<Placed, 2> Image23{};   // the beasts of a battle: 0 the dragon, 1 the tiger
    Placed Image26{};                  // the figure that fights for the companion
    Placed Image30{};                  // the slash of the figure's weapon
    friend bool operator==(const DisplayModel&, const DisplayModel&) = default;
};

} // namespace sw
