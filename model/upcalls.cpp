// The program's hooks for calls up the layers.
#include "model/upcalls.h"

namespace q2k {

Upcalls& upcalls() {
    static Upcalls hooks;
    return hooks;
}

}  // namespace q2k
