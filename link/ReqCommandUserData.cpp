#include "link/ReqCommandUserData.h"

ReqCommandUserData::ReqCommandUserData(QObject *parent) : QObject(parent) { }
