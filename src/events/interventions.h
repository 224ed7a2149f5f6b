#pragma once
#include "core/input_types.h"
#include "core/state_vars.h"

namespace sw {

struct Game;

// A click on the deja vu picture (Image28), the pointer over it; a click on the angel's die (Image4).
void clickDejaVu(Game& g);
void hoverDejaVu(Game& g);
void clickAngelDie(Game& g);
// Deja vu: from the menu (fromMenu) or a click on its picture. Stores the moment before a move,
// or gives a second chance or one more roll on a safe place.
void dejaVuRequest(Game& g, bool fromMenu);
// After every action the deja vu picture shows its first face again.
void showDejaVuPicture(Game& g);
// The stored moment comes back and the fallen angel may make its offer.
void restoreSnapshot(Game& g);
// The fallen angel's offer while it stands, or its price once the gift was taken away from 43.
void fallenAngelGift(Game& g);
// A click on the angel's die: one more on its number.
void stepAngelDie(Game& g);
// A journey that would end at the First Three Minutes with the angel's number taken on 43 is lost;
// the chances of space s are given instead.
void fallenAngelTrap(Game& g, int s);
// DEJA VU and HAND OF GOD.
void addInterventionMenus(MenuTable& t);
void addInterventionVars(VarTable& t);

} // namespace sw
