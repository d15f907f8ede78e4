#pragma once

#include <QString>

// The program's folders. The base folder holds what the program writes (config/ files it
// writes, log/, autosave/, ftp/); the tables it only reads may also lie beside the executable.
namespace AppPaths {

// The executable's folder, or the folder named by VALVE_APP_DIR when that is set
// (tests and the run script use it to point the program at a writable folder).
QString baseDir();

// baseDir() + "/" + relative, with "/" separators: where the program writes a file.
QString path(const QString &relative);

// The folder the build installs the program and its tables in: the executable's folder.
QString installDir();

// A file the program only reads: the base folder's copy when there is one, otherwise the one
// beside the executable; when neither exists, the base folder's path. Logs one line naming the
// file each time the answer for a file changes. Thread-safe.
QString readPath(const QString &relative);

// Tests replace the executable's folder with this (an empty string restores it), to see the
// program with tables missing from both places.
void setInstallDirForTest(const QString &dir);

// A file dialog's URL (or a plain path) as a local path.
QString localPathFromUrl(const QString &urlOrPath);
// The same for a file about to be saved from a dialog that filters "*.<suffix>": a file name
// without an extension gets ".<suffix>", so the file shows when it is loaded back. "" stays "".
QString localSavePathFromUrl(const QString &urlOrPath, const QString &suffix = QStringLiteral("txt"));

} // namespace AppPaths
