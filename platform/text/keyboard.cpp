/*
 * Holds typed keys in one shared ring and hands them out either as single bytes or as whole keys.
 * Producers push at the tail, and readers that find nothing pump the console device, which fills
 * the ring. Both ways of reading share the pending code, so they can be mixed.
 */
#include "text/keyboard.h"

#include <array>
#include <utility>

#include "core/stop_signals.h"
#include "text/console_device.h"

namespace crt {
namespace {

struct Entry {
  Key key;
  bool close_request = false;
};

// A ring of kTypeAheadKeys entries, like the BIOS buffer, and the code of
// an extended key whose 0 ReadKey has already returned.
struct TypeAhead {
  std::array<Entry, kTypeAheadKeys> entries;
  int head = 0;
  int count = 0;
  // -1 means that no code is pending.
  int pending_code = -1;
  std::optional<Key> close_key;
};

TypeAhead& Queue() {
  static TypeAhead queue;
  return queue;
}

// The queue must not be empty here; callers check first.
Key PopKey() {
  auto& q = Queue();
  const Entry entry = q.entries[q.head];
  q.head = (q.head + 1) % kTypeAheadKeys;
  --q.count;
  if (!entry.close_request) return entry.key;
  // Only a program with a close key queues close requests.
  return q.close_key.value_or(Key{key::kEsc, 0});
}

bool Push(Entry entry) {
  auto& q = Queue();
  if (q.count == kTypeAheadKeys) return false;
  // The tail wraps round: head 13 with 4 keys queued writes to entry 17 % 15 = 2.
  q.entries[(q.head + q.count) % kTypeAheadKeys] = entry;
  ++q.count;
  return true;
}

}  // namespace

bool PushKey(Key key) {
  return Push({key, false});
}

bool PushCloseRequest() {
  return Push({{}, true});
}

std::optional<Key> SetCloseKey(std::optional<Key> key) {
  return std::exchange(Queue().close_key, key);
}

std::optional<Key> CloseKey() {
  return Queue().close_key;
}

bool PushChar(unsigned char ch) {
  return PushKey({ch, 0});
}
bool PushExtended(unsigned char code) {
  return PushKey({0, code});
}
int QueuedKeys() {
  return Queue().count;
}

void FlushKeyboard() {
  auto& q = Queue();
  // The head may stay where it is, since an empty ring can start at any entry.
  q.count = 0;
  q.pending_code = -1;
}

bool KeyByteWaiting() {
  return Queue().pending_code >= 0 || Queue().count > 0;
}

unsigned char TakeKeyByte() {
  auto& q = Queue();
  if (q.pending_code >= 0) {
    const auto code = static_cast<unsigned char>(q.pending_code);
    q.pending_code = -1;
    return code;
  }
  const Key key = PopKey();
  // Up returns 0 now and leaves 72 for the next call.
  if (key.ch == 0) q.pending_code = key.code;
  return key.ch;
}

std::optional<Key> WaitKey() {
  rtl::StopIfSignalled();
  auto& q = Queue();
  while (q.pending_code < 0 && q.count == 0)
    if (!Device().pump(-1)) return std::nullopt;
  // If the 0 was already read as a byte, the code left over is returned as a whole extended key.
  if (q.pending_code >= 0) {
    const Key key{0, static_cast<unsigned char>(q.pending_code)};
    q.pending_code = -1;
    return key;
  }
  return PopKey();
}

}  // namespace crt
