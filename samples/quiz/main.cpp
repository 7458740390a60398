// quiz: asks the questions of "Test.tst" in a shuffled order, checks each
// answer against the scrambled key of the file, and shows the score once
// the teacher has typed the result code.

#include <cstdint>

#include "core/checked.h"
#include "dos/random.h"
#include "quiz_file.h"
#include "quiz_key.h"
#include "quiz_settings.h"
#include "text/console_io.h"
#include "text/crt.h"

namespace {

using quiz::kSlots;

// The slot asked at each turn. The draws lie in 1..n-1, so slot n is always
// asked last.
rtl::Array<int, 1, kSlots> ShuffledOrder(int n) {
  rtl::Array<int, 1, kSlots> order;
  for (int i = 1; i <= n; ++i) order[i] = i;
  for (int i = 1; i <= n; ++i) {
    const int a = dos::Random(n - 1) + 1;
    const int b = dos::Random(n - 1) + 1;
    std::swap(order[a], order[b]);
  }
  return order;
}

// Shows the question until it gets an answer of 1, 2, 3 or the master
// answer; returns whether that answer is right.
bool Ask(const quiz::Question& question, int key_mode, std::uint16_t master_answer) {
  for (;;) {
    crt::ClrScr();
    crt::WriteLn(question.text);
    for (int i = 1; i <= quiz::kAnswers; ++i)
      crt::WriteLn("   ", i, " ) ", question.answers[i - 1]);
    crt::WriteLn("OTBET... (1/2/3)");
    std::uint16_t answer = 0;
    crt::ReadLn(answer);
    if (answer == master_answer) return true;
    if (answer >= 1 && answer <= quiz::kAnswers)
      return quiz::AnswerKey(key_mode, answer) == question.key;
  }
}

void PlayEndTune() {
  crt::Sound(dos::Random(1000) + 500);
  crt::Delay(600);
  crt::Sound(dos::Random(1000) + 1000);
  crt::Delay(800);
  crt::NoSound();
}

// Waits for a plain key; every other key, extended keys too, is ignored.
void WaitForKey(char wanted) {
  for (;;) {
    const char key = crt::ReadKey();
    if (key == 0)
      crt::ReadKey();  // the code of an extended key
    else if (key == wanted)
      return;
  }
}

}  // namespace

int main() {
  const quiz::Secrets secrets = quiz::ReadSecrets();
  crt::ClrScr();
  const quiz::TestFile test = quiz::LoadTestFile();
  const int n = test.count;

  dos::Randomize();
  const auto order = ShuffledOrder(n);
  int score = 0;
  for (int turn = 1; turn <= n; ++turn)
    if (Ask(test.slots[order[turn] - 1], test.key_mode, secrets.master_answer)) ++score;

  dos::Randomize();
  crt::ClrScr();
  crt::WriteLn("   OK...");
  PlayEndTune();

  WaitForKey(secrets.result_code_first);
  WaitForKey(secrets.result_code_second);
  crt::GotoXY(30, 10);
  crt::Write(score, "/", n, "     ", dos::fmt_real(score * (100.0 / n), 5, 0), "%");

  while (!crt::KeyPressed()) crt::WaitForInput(-1);
  return 0;
}
