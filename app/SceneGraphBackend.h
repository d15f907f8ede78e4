#pragma once

#include <QString>

class QQuickWindow;

// The window is flat 2D drawing and the chart paints into an image, so Qt Quick's software scene
// graph draws it cheaply on any machine, with or without a graphics card or OpenGL.
namespace SceneGraphBackend {

// Selects the software scene graph unless the user named a backend himself (QT_QUICK_BACKEND, or
// its older name QMLSCENE_DEVICE). Call before the first window is made. Returns a line for the
// log that says which backend was chosen and why.
QString selectDefault();

// A scene graph that cannot start in window (a backend the user chose, without the means for it)
// is logged and ends the event loop with -1, instead of aborting the process.
void exitOnError(QQuickWindow *window);

} // namespace SceneGraphBackend
