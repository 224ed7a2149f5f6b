/*
 * A Qt generator, seeded from the steady clock when made and at each reseed, gives the game
 * doubles in [0,1).
 */
#pragma once
#include "ports/random.h"

#include <QRandomGenerator>
#include <cstdint>

namespace sw::ui {

class QtRandom : public Random {
  public:
    QtRandom();
    void reseedFromClock() override;
    double next() override { return generator_.generateDouble(); }

  private:
    QRandomGenerator generator_;
    std::uint64_t reseeds_ = 0;
};

} // namespace sw::ui
