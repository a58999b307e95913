/*
 * Sorts a failed call's errno into a full disk for ENOSPC, EFBIG and EDQUOT, and into read-only
 * for every other number.
 */
#include "backend/storage/WriteGate.h"

#include <cerrno>

namespace ember {

SaveTrouble TroubleOfError(int error) {
    return error == ENOSPC || error == EFBIG || error == EDQUOT ? SaveTrouble::DiskFull
                                                                : SaveTrouble::ReadOnly;
}

}  // namespace ember
