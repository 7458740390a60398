#pragma once
// The menu arrow on the screen. Its tip is at (X_Arrow, Y_Arrow); the
// 21 × 21 square from the tip is saved in a buffer (the state's Arrow)
// before the arrow is drawn and put back before it moves, so a move
// redraws nothing else.

#include <cstdint>
#include <vector>

namespace tiva {

using ArrowBackground = std::vector<std::uint8_t>;

enum class ArrowStep { kUp, kDown, kLeft, kRight };

// Saves the square under the tip in `under` and draws the arrow there.
void PlaceArrow(ArrowBackground& under);
// Puts the square saved in `under` back: the arrow is gone.
void LiftArrow(const ArrowBackground& under);
// Moves the tip one step of `step` pixels unless the move is refused: Up
// and Left when the new position would be less than one step from the top
// or left edge, Down and Right when the arrow's 20-pixel extent would pass
// the bottom or right edge. Draws nothing.
void MoveTip(ArrowStep direction, int step);
// Lifts the arrow, moves the tip and places the arrow again; a refused
// move redraws it in place.
void StepArrow(ArrowStep direction, int step, ArrowBackground& under);

}  // namespace tiva
