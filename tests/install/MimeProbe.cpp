// Prints, for each file named on the command line, what QMimeDatabase makes
// of it: "type<TAB>comment<TAB>icon name", one line per file. The install
// check points XDG_DATA_DIRS at a temporary MIME database before it runs this.

#include <QCoreApplication>
#include <QMimeDatabase>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QMimeDatabase database;
  const QStringList files = QCoreApplication::arguments().mid(1);
  for (const QString& file : files) {
    const QMimeType type = database.mimeTypeForFile(file);
    std::printf("%s\t%s\t%s\n", qPrintable(type.name()), qPrintable(type.comment()),
                qPrintable(type.iconName()));
  }
  return 0;
}
