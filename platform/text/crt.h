#pragma once
// The text screen and keyboard operations of the platform, with their
// classic names. Coordinates are 1-based and relative to the current
// window; colours are the 16 palette indices.

#include <cstdint>

namespace crt {

void ClrScr();
void ClrEol();
void GotoXY(int x, int y);
int WhereX();
int WhereY();
void Window(int x1, int y1, int x2, int y2);
void TextColor(int color);
void TextBackground(int color);

// Reads one key byte: a character, or 0 followed by the extended code on
// the next call. Waits for a key.
char ReadKey();
// True when a key (or the code of an extended key) is waiting.
bool KeyPressed();
// Sleeps until input arrives (a key, a mouse button) or timeout_ms pass on
// the platform's clock (−1: no limit); true when a key is waiting. Every
// loop that waits for a key and for something else (the clock, the mouse,
// the screen saver's start) waits here between its looks, for the time to
// its next event, so that an idle program leaves the processor asleep.
bool WaitForInput(int timeout_ms);

void Delay(unsigned ms);

// The PC speaker: a tone of hz until NoSound.
void Sound(unsigned hz);
void NoSound();

}  // namespace crt
