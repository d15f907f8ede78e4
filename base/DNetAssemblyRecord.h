#pragma once

#include <QString>

// One row of an assembly list of "config/dnet/assembly.json".
struct DNetAssemblyRecord
{
    int seq = 0; // 1-based position of the entry in its list
    QString name;
    int length = 0; // bytes
    QString type;
    QString additionalInfo; // "additional infomation" in the file
    int dependentSeq = 0; // the entry this one excludes; 0 or less for none
};
