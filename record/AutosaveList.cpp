#include "record/AutosaveList.h"

#include <QDir>

#include <algorithm>

AutosaveList::AutosaveList(const QString &folder) : mFolder(folder) { }

void AutosaveList::rebuild()
{
    mShown = -1;
    mSelected = -1;
    mNames.clear();
    mActive = true;

    const QDir dir(mFolder);
    if (!mFolder.isEmpty() && dir.exists()) {
        mNames = dir.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::CaseSensitive, QDir::NoSort);
        std::sort(mNames.begin(), mNames.end()); // plain code-unit order, whatever the locale
    }
    if (!mNames.isEmpty())
        mShown = 0;
}

QString AutosaveList::fileName(int idx) const
{
    return idx >= 0 && idx < mNames.size() ? mNames.at(idx) : QString();
}

QString AutosaveList::filePath(int idx) const
{
    return idx >= 0 && idx < mNames.size() ? mFolder + QLatin1Char('/') + mNames.at(idx) : QString();
}

void AutosaveList::previous()
{
    if (mShown >= 1)
        --mShown;
}

void AutosaveList::next()
{
    if (mShown < mNames.size() - 1)
        ++mShown;
}

bool AutosaveList::select(int idx)
{
    if (idx < 0 || idx >= mNames.size())
        return false;
    mSelected = idx;
    return true;
}

bool AutosaveList::isInFolder(const QString &path) const
{
    return !mFolder.isEmpty() && path.startsWith(mFolder + QLatin1Char('/'));
}

int AutosaveList::selectPath(const QString &path)
{
    rebuild();
    for (int i = 0; i < mNames.size(); ++i) {
        if (filePath(i) == path) {
            mShown = i;
            mSelected = i;
            return i;
        }
    }
    return -1;
}

void AutosaveList::deactivate()
{
    mActive = false;
    mSelected = -1;
}
