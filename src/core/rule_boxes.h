#pragma once

namespace sw {

struct Game;

// The rule boxes of the menus: HOW TO NAVIGATE, the space consequences with the bounced penalties,
// and the special powers with their loss.
void showNavigation(Game& g);
void showConsequences(Game& g);
void showPowers(Game& g);

} // namespace sw
