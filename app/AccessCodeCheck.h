#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>

// Checks an entry against the access code in a worker thread, so the PIN dialog stays
// responsive while the hash (PBKDF2, 100 000 rounds, about half a second) is computed.
// One check at a time; the result comes back on the thread that asked. A check still running
// when the object goes is left to finish, and its answer goes nowhere.
class AccessCodeCheck : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool mIsChecking READ isChecking NOTIFY signalEventChangedIsChecking)

public:
    explicit AccessCodeCheck(QObject *parent = nullptr);

    bool isChecking() const { return mIsChecking; }

    // Registers the type for QML (module "AccessCodeCheck" 1.0), as PasswordDlg.qml imports it.
    static void registerQmlType();

signals:
    void signalEventChangedIsChecking(bool value);
    // The entry of the last onCommandCheck is the configured code (true) or not.
    void signalEventChecked(bool value);

public slots:
    // Ignored while a check runs.
    void onCommandCheck(QString entry);

private:
    void onFinished();

    bool mIsChecking = false;
    QFutureWatcher<bool> mWatcher;
};
