#pragma once

#include <QObject>

// A token whose address identifies one run of a requester's requests; replacing it
// makes every reply still in flight for the previous run unmatched.
class ReqCommandUserData : public QObject
{
    Q_OBJECT
public:
    explicit ReqCommandUserData(QObject *parent = nullptr);
};
