#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The four-digit access code that guards protected actions (the PIN dialog).
// Only a salted PBKDF2 hash of a code is kept. The code set with --set-access-code lives in
// "config/access_code.json" of the base folder, which the build never writes; until one is set,
// the shipped default "config/access_code_default.json" applies, which the program never writes.
// A set file that is malformed, or no file at all, means that no code matches.
class AccessCode : public QObject
{
    Q_OBJECT
public:
    explicit AccessCode(QObject *parent = nullptr);

    // True only when entry is the configured code. Reads the file on every call,
    // so a code set while the program runs is taken at once.
    Q_INVOKABLE bool check(const QString &entry) const;

    // Exactly four ASCII digits.
    static bool isValidCode(const QString &code);

    // The file check() reads: the set code's file when there is one, otherwise the default.
    static QString filePath();
    // Where setCode() writes: AppPaths::path("config/access_code.json").
    static QString setCodeFilePath();
    // The shipped default, from the base folder or else from beside the executable.
    static QString defaultFilePath();

    static bool checkFile(const QString &entry, const QString &path);

    // Writes a new hash with a fresh random salt, atomically (the old file stays
    // whole when writing fails). For "--set-access-code NNNN".
    static bool setCode(const QString &code, QString *errorText = nullptr);
    static bool setCodeInFile(const QString &code, const QString &path, QString *errorText = nullptr);

    // The file's content for a code, salt and iteration count.
    static QByteArray makeRecord(const QString &code, const QByteArray &salt, int iterations);

    // Registers the type for QML (module "AccessCode" 1.0), as PasswordDlg.qml imports it.
    static void registerQmlType();

    static constexpr int kDefaultIterations = 100000;
    static constexpr int kSaltBytes = 16;
    static constexpr int kHashBytes = 32;
};
