/*
 * Turns an error code into a short Italian reason to show the user. System errno values and the
 * file routines' own codes go through one switch. The variant for reading answers for a missing
 * name itself and passes other codes on to the general one.
 */
#include "toolkit/fileerror.h"

#include <cerrno>

namespace quendrel {

std::string fileErrorReason(int error) {
    switch (error) {
    case ENOSPC:
        return "spazio su disco esaurito";
    case EDQUOT:
        return "quota del disco esaurita";
    // These two blame the folder, because a file about to be written need not exist yet;
    // fileReadErrorReason catches both beforehand.
    case ENOENT:
    case ENOTDIR:
        return "la cartella non esiste";
    case EISDIR:
        return "il nome scelto è quello di una cartella";
    case ENAMETOOLONG:
        return "il nome del file è troppo lungo";
    case EINVAL:
    case EILSEQ:
        return "il nome del file non è valido";
    case EFBIG:
        return "il file supera la dimensione massima consentita";
    case EIO:
        return "errore di lettura o scrittura del disco";
    case EMFILE:
    case ENFILE:
        return "troppi file aperti";
    case EBUSY:
    case ETXTBSY:
        return "il file è occupato";
    case EACCES:
        return "accesso negato";
    case EPERM:
        return "il sistema non permette di modificare il file (può essere protetto o di sola aggiunta)";
    case EROFS:
        return "il disco è protetto in scrittura";
    case ELOOP:
        return "troppi collegamenti simbolici uno dentro l'altro";
    case ENOMEM:
        return "memoria insufficiente";
    case kErrorDanglingLink:
        return "il collegamento simbolico punta a un file che non esiste";
    case kErrorNotAFile:
        return "il nome scelto non è quello di un file normale";
    // An unlisted code still shows its number: 5000 gives "errore di sistema n. 5000".
    default:
        return "errore di sistema n. " + std::to_string(error);
    }
}

std::string fileReadErrorReason(int error) {
    return error == ENOENT || error == ENOTDIR ? "il file non esiste" : fileErrorReason(error);
}

} // namespace quendrel
