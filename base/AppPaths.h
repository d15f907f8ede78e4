#pragma once

#include <QString>

// The program's base folder: where config/, log/, autosave/ and ftp/ live.
namespace AppPaths {

// The executable's folder, or the folder named by VALVE_APP_DIR when that is set
// (tests and the run script use it to point the program at a writable folder).
QString baseDir();

// baseDir() + "/" + relative, with "/" separators.
QString path(const QString &relative);

// A file dialog's URL (or a plain path) as a local path.
QString localPathFromUrl(const QString &urlOrPath);

} // namespace AppPaths
