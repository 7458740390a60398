// The student viewer.
#include "student/student.h"

int main() {
  return student::RunStudentViewer();
}
