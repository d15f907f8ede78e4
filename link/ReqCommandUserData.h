#pragma once

#include <QObject>

// A token whose address identifies one run of a requester's requests; replacing it
// makes every reply still in flight for the previous run unmatched. A token releases
// itself when it is destroyed, so a later token at the same address never receives them.
class ReqCommandUserData : public QObject
{
    Q_OBJECT
public:
    explicit ReqCommandUserData(QObject *parent = nullptr);
    ~ReqCommandUserData() override;

    // Called with the token's address when a token is destroyed; the command layer, which
    // keeps the requester generations, installs it.
    using ReleaseHook = void (*)(const void *token);
    static void setReleaseHook(ReleaseHook hook);
};
