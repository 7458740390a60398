#pragma once
// What the chooser's keys do to the dialogue: Enter on a button moves to
// the screen the button leads to and records the choice, Esc steps back.

namespace tiva {

// Esc: from the section-titles question back to the page-numbering
// question; from that question and from the distribution mode to the
// output-mode menu; from any other screen to the one numbered before it.
// The topic menu gives kBeforeTopics, where the chooser asks whether to
// leave.
int StepBack(int NumProc);

// Enter on button K of the screen in NumProc: records the choice (topic,
// numbering, section titles) and sets the next screen.
void Activate(int K);

// The send of the same material to every student computer, which Enter on
// the first button of the distribution mode starts.
void SendSameToAll();

}  // namespace tiva
