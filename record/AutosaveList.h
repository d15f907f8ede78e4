#pragma once

#include <QString>
#include <QStringList>

// The graph analysis dialog's list of automatic records: the "*.txt" files of the
// autosave folder, sorted by name, with the entry shown first in the row of name
// buttons (stepped by previous/next) and the entry loaded into the chart.
// Pure state: the dialog model mirrors the three values into its properties.
class AutosaveList
{
public:
    explicit AutosaveList(const QString &folder);

    QString folder() const { return mFolder; }

    // Lists the folder again and makes the list active; the shown entry becomes
    // 0 (or -1 when there is no file), the selection -1.
    void rebuild();

    int count() const { return mNames.size(); }
    QStringList names() const { return mNames; }
    // The name at idx; "" outside the list.
    QString fileName(int idx) const;
    // folder + "/" + name; "" outside the list.
    QString filePath(int idx) const;

    int shownIndex() const { return mShown; } // first name button; 0 at the start
    int selectedIndex() const { return mSelected; } // loaded entry; -1 when none
    bool isActive() const { return mActive; } // the last file loaded came from the list

    // Scroll by one entry, never past either end; nothing is loaded.
    void previous();
    void next();

    // Selects entry idx for loading; false (and no change) when idx is outside the list.
    bool select(int idx);

    // True when path lies inside the autosave folder (not merely starts with its name).
    bool isInFolder(const QString &path) const;

    // For a path inside the folder: rebuilds the list and selects and shows the entry
    // whose full path equals path. Returns its index, or -1 when there is none.
    int selectPath(const QString &path);

    // A file from elsewhere was loaded: the list becomes inactive, nothing is selected;
    // the names and the shown entry stay.
    void deactivate();

private:
    QString mFolder;
    QStringList mNames;
    int mShown = 0;
    int mSelected = -1;
    bool mActive = false;
};
