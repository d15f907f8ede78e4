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
