/*
 * Chooses a German sentence for an errno value; codes that call for the same advice share one.
 */
#include "SystemErrors.h"

#include <cerrno>
#include <cstring>

std::string SystemErrorText(int error) {
  switch (error) {
    case ENOENT:
      return "Die Datei oder der Ordner existiert nicht.";
    case EACCES:
    case EPERM:
      return "Der Zugriff wurde verweigert.";
    case EISDIR:
      return "Das ist ein Ordner, keine Datei.";
    case ENOSPC:
      return "Auf dem Datenträger ist kein Platz mehr frei.";
    case EROFS:
      return "Der Datenträger ist schreibgeschützt.";
    case ENAMETOOLONG:
      return "Der Dateiname ist zu lang.";
    case ENOTDIR:
      return "Ein Teil des Pfades ist kein Ordner.";
    case EFBIG:
      return "Die Datei wird zu groß für den Datenträger.";
    case EDQUOT:
      return "Das Speicherkontingent ist erschöpft.";
    // Any other code, such as EIO, keeps its number beside the C library's text, so the cause can
    // still be looked up.
    default:
      return "Systemfehler " + std::to_string(error) + " (" + std::strerror(error) + ").";
  }
}
