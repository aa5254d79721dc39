/*
 * Turns an errno value into one German sentence, which Refuse in PosixFiles.cpp throws as the text
 * of a tFileWriteError; codes without a case of their own keep their number in the message.
 */
#include "SystemFiles.h"

#include <cerrno>
#include <cstring>

#include "UserTexts.h"

std::string SystemErrorText(int error) {
  switch (error) {
    case ENOENT:
      return tText(VELMORA_TEXT("SystemFiles", "Die Datei oder der Ordner existiert nicht."))
          .ShownUtf8();
    case EACCES:
    case EPERM:
      return tText(VELMORA_TEXT("SystemFiles", "Der Zugriff wurde verweigert.")).ShownUtf8();
    case EISDIR:
      return tText(VELMORA_TEXT("SystemFiles", "Das ist ein Ordner, keine Datei.")).ShownUtf8();
    // WriteAll also returns this code when write() accepts zero bytes, a result that sets no
    // errno.
    case ENOSPC:
      return tText(VELMORA_TEXT("SystemFiles", "Auf dem Datenträger ist kein Platz mehr frei."))
          .ShownUtf8();
    case EROFS:
      return tText(VELMORA_TEXT("SystemFiles", "Der Datenträger ist schreibgeschützt."))
          .ShownUtf8();
    case ENAMETOOLONG:
      return tText(VELMORA_TEXT("SystemFiles", "Der Dateiname ist zu lang.")).ShownUtf8();
    case ENOTDIR:
      return tText(VELMORA_TEXT("SystemFiles", "Ein Teil des Pfades ist kein Ordner.")).ShownUtf8();
    case EFBIG:
      return tText(VELMORA_TEXT("SystemFiles", "Die Datei wird zu groß für den Datenträger."))
          .ShownUtf8();
    // ReplacedFile raises this itself on meeting a 41st link, so two links that point at each
    // other end here too.
    case ELOOP:
      return tText(
                 VELMORA_TEXT("SystemFiles",
                              "Die Kette symbolischer Verknüpfungen ist zu lang oder kreisförmig."))
          .ShownUtf8();
#if defined(EDQUOT)  // no disk quotas on Windows
    case EDQUOT:
      return tText(VELMORA_TEXT("SystemFiles", "Das Speicherkontingent ist erschöpft."))
          .ShownUtf8();
#endif
    // The wording of strerror depends on the C library, so the number stands beside it: EIO on
    // Linux gives "Systemfehler 5 (Input/output error)."
    default:
      return tText(VELMORA_TEXT("SystemFiles", "Systemfehler %1 (%2)."),
                   {tText::Verbatim(std::to_string(error)), tText::Verbatim(std::strerror(error))})
          .ShownUtf8();
  }
}
