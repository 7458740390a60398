#pragma once
// The type-ahead queue. Every key, wherever it comes from (terminal, window,
// headless key script, piped input), is decoded into DOS key bytes and put
// here; ReadKey and KeyPressed take from it. Like the BIOS buffer it holds
// 15 keys; further keys are dropped. An extended key is one entry that
// ReadKey returns as 0 and then its code.
//
// A request to close the window waits in the queue like a key when the
// program has named a close key; it is read as the close key in force when
// it is read, so the screen that reads it decides what it means.

#include <cstdint>
#include <optional>

namespace crt {

struct Key {
  unsigned char ch = 0;    // the character, or 0 for an extended key
  unsigned char code = 0;  // the extended key's code (F1 59 … F10 68, Up 72, …)
};

inline constexpr int kTypeAheadKeys = 15;

namespace key {
inline constexpr unsigned char kF1 = 59, kF10 = 68, kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75,
                               kRight = 77, kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
inline constexpr unsigned char kBackspace = 8, kTab = 9, kEnter = 13, kEsc = 27, kSpace = 32;
}  // namespace key

// Puts a key at the tail; returns false when the queue is full.
bool PushKey(Key key);
bool PushChar(unsigned char ch);
bool PushExtended(unsigned char code);
int QueuedKeys();
// The key that a close request is read as from now on; nullopt when the
// program takes no close requests (closing the window ends it). Returns
// the close key in force before.
std::optional<Key> SetCloseKey(std::optional<Key> key);
std::optional<Key> CloseKey();
// Queues a close request; false when the queue is full.
bool PushCloseRequest();
// Empties the type-ahead queue (and a half-read extended key).
void FlushKeyboard();

// True when ReadKey would return at once: a key is queued, or the code of
// an extended key whose 0 was read.
bool KeyByteWaiting();
// The next byte ReadKey returns; only when KeyByteWaiting().
unsigned char TakeKeyByte();
// Waits for the next whole key, pumping the console device; empty when the
// input has ended. Line input reads keys this way.
std::optional<Key> WaitKey();

}  // namespace crt
