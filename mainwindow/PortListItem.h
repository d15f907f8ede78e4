#pragma once

#include <QString>

// One port found by the device search.
struct PortListItem
{
    QString mConnType; // the entry's text before the first ":" ("Serial")
    QString mPortName;
    QString mSerial; // the valve's identity; empty when no valve answered
    bool mIsReady = false;

    bool operator==(const PortListItem &other) const
    {
        return mConnType == other.mConnType && mPortName == other.mPortName && mSerial == other.mSerial &&
            mIsReady == other.mIsReady;
    }
    bool operator!=(const PortListItem &other) const { return !(*this == other); }
};
