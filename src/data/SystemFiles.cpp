#include "SystemFiles.h"

#include <sys/stat.h>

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
    default:
      return "Systemfehler " + std::to_string(error) + " (" + std::strerror(error) + ").";
  }
}

mode_t ModeForNewFile(const std::string& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}
