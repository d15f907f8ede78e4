#include "app/AccessCodeCheck.h"

#include "app/AccessCode.h"

#include <QtConcurrent>
#include <QtQml>

AccessCodeCheck::AccessCodeCheck(QObject *parent) : QObject(parent)
{
    connect(&mWatcher, &QFutureWatcher<bool>::finished, this, &AccessCodeCheck::onFinished);
}

void AccessCodeCheck::onCommandCheck(QString entry)
{
    if (mIsChecking)
        return;
    mIsChecking = true;
    emit signalEventChangedIsChecking(true);
    // The worker holds nothing of this object, which may be gone before it ends.
    mWatcher.setFuture(QtConcurrent::run([entry]() { return AccessCode().check(entry); }));
}

void AccessCodeCheck::onFinished()
{
    const bool ok = mWatcher.result();
    mIsChecking = false;
    emit signalEventChangedIsChecking(false);
    emit signalEventChecked(ok);
}

void AccessCodeCheck::registerQmlType()
{
    qmlRegisterType<AccessCodeCheck>("AccessCodeCheck", 1, 0, "AccessCodeCheck");
}
