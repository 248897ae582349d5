#pragma once

#include "toolkit/message.h"

namespace quendrel {

// Failures of the file routines that have no errno of their own. They lie above
// every errno the system uses, so one int carries either kind.
inline constexpr int kErrorDanglingLink = 100001; // a symbolic link to a file that does not exist
inline constexpr int kErrorNotAFile = 100002;     // a device, a pipe or a socket where a file was meant

// Why a file could not be read or written, chosen from the error's code alone
// (never from a library's English text): "spazio su disco esaurito".
Message fileErrorReason(int error);
// The same for a file that was to be read: a name that leads nowhere is a file that does not exist.
Message fileReadErrorReason(int error);

} // namespace quendrel
