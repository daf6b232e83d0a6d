// Routines whose bodies have not landed yet: each does nothing until its own file replaces it.
// Remove a routine's line here when its real body lands.
#include "design/design.h"

#include <cmath>

namespace q2k {


}  // namespace q2k
