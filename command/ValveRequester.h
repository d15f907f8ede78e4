#pragma once

#include <QObject>

#include <cstddef>

// Who a request is for: any address the caller will recognise in the reply. A QObject is
// known as one, so the provider can retire its requests when it is destroyed and a later
// object at the same address never receives them.
class ValveRequester
{
public:
    ValveRequester(std::nullptr_t) { }
    ValveRequester(void *address) : mAddress(address) { }
    ValveRequester(QObject *object) : mAddress(object), mObject(object) { }

    void *address() const { return mAddress; }
    QObject *object() const { return mObject; }
    operator void *() const { return mAddress; }

private:
    void *mAddress = nullptr;
    QObject *mObject = nullptr;
};
