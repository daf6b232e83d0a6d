// Routines whose bodies have not landed yet: each does nothing until its own file replaces it.
// Remove a routine's line here when its real body lands.
#include "shell/shell.h"

namespace q2k {

void loadSpeakerParameters() {}
void showParameterDialog() {}

}  // namespace q2k
