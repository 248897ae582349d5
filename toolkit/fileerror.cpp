/*
 * Maps an errno, or one of the two codes the file routines add above the errno range, to a Message
 * worded as a reason that fits inside a longer sentence. fileReadErrorReason answers the two
 * lookup failures itself and leaves the rest to fileErrorReason.
 */
#include "toolkit/fileerror.h"

#include <cerrno>

namespace quendrel {

Message fileErrorReason(int error) {
    switch (error) {
    case ENOSPC:
        return Message(MessageKind::NoSpace);
    case EDQUOT:
        return Message(MessageKind::NoQuota);
    case ENOENT:
    case ENOTDIR:
        return Message(MessageKind::FolderMissing);
    case EISDIR:
        return Message(MessageKind::NameIsAFolder);
    case ENAMETOOLONG:
        return Message(MessageKind::NameTooLong);
    case EINVAL:
    case EILSEQ:
        return Message(MessageKind::NameInvalid);
    case EFBIG:
        return Message(MessageKind::FileTooBig);
    case EIO:
        return Message(MessageKind::DiskError);
    case EMFILE:
    case ENFILE:
        return Message(MessageKind::TooManyFiles);
    case EBUSY:
    case ETXTBSY:
        return Message(MessageKind::FileBusy);
    case EACCES:
        return Message(MessageKind::AccessDenied);
    case EPERM:
        return Message(MessageKind::ChangeNotPermitted);
    case EROFS:
        return Message(MessageKind::DiskWriteProtected);
    case ELOOP:
        return Message(MessageKind::TooManyLinks);
    case ENOMEM:
        return Message(MessageKind::OutOfMemory);
    case kErrorDanglingLink:
        return Message(MessageKind::DanglingLink);
    case kErrorNotAFile:
        return Message(MessageKind::NotAFile);
    default:
        // A code without a case keeps its number as the argument, so 0 reads "errore di sistema n.
        // 0".
        return Message(MessageKind::SystemError, {error});
    }
}

Message fileReadErrorReason(int error) {
    // Both codes mean a missing folder when writing, but a missing file when reading.
    return error == ENOENT || error == ENOTDIR ? Message(MessageKind::FileMissing) : fileErrorReason(error);
}

} // namespace quendrel
