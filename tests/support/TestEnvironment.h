#pragma once

#include <QString>
#include <QTemporaryDir>

// Gives a test process its own writable base folder (VALVE_APP_DIR) and its own
// settings store, so tests never touch the user's files or each other's.
// Create one before the first use of any process-wide store.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString baseDir() const { return mBase.path(); }
    QString settingsDir() const { return mSettings.path(); }

    // Copies the installed config/ tables from beside the test executable into baseDir().
    void installConfig() const;

    // Writes text to baseDir()/relative, creating folders; returns the full path.
    QString writeFile(const QString &relative, const QByteArray &content) const;

private:
    QTemporaryDir mBase;
    QTemporaryDir mSettings;
    QByteArray mOldAppDir;
};

// While it lives, the executable's folder is an empty folder of its own, so a table missing from
// the base folder is missing (no shipped copy beside the test executable stands in).
class EmptyInstallDir
{
public:
    EmptyInstallDir();
    ~EmptyInstallDir();

    QString path() const { return mDir.path(); }

private:
    QTemporaryDir mDir;
};

// A base folder of its own and nothing beside the executable: a table the test does not write
// is missing.
struct IsolatedEnvironment : TestEnvironment
{
    EmptyInstallDir install;
};

// The whole file, or nothing when it cannot be read.
QByteArray readFile(const QString &path);
