#include "link/ReqCommandUserData.h"

#include <atomic>

namespace {
std::atomic<ReqCommandUserData::ReleaseHook> gReleaseHook {nullptr};
} // namespace

ReqCommandUserData::ReqCommandUserData(QObject *parent) : QObject(parent) { }

ReqCommandUserData::~ReqCommandUserData()
{
    if (ReleaseHook hook = gReleaseHook.load())
        hook(this);
}

void ReqCommandUserData::setReleaseHook(ReleaseHook hook)
{
    gReleaseHook.store(hook);
}
