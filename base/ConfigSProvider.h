#pragma once

#include "base/DNetAssemblyRecord.h"
#include "base/ValveParamDescRecord.h"

#include <QList>
#include <QObject>

// The JSON tables beside the executable: valve-parameter descriptions and DeviceNet assemblies.
// Each user reloads its table when it is created, so an edited file counts from the next dialog on.
// A missing or broken file gives empty lists and one log line naming the file. GUI thread only.
class ConfigSProvider : public QObject
{
    Q_OBJECT

public:
    // The process-wide instance, created on first use, never destroyed.
    static ConfigSProvider *getInstance();

    // Replaces the descriptions with the rows of "config/ui/valve_param.json".
    void loadValveParams();
    // Replaces both assembly lists with the rows of "config/dnet/assembly.json".
    void loadInterfaceDNetAssembly();

    QList<ValveParamDescRecord> getValveParams() const { return mValveParams; }
    QList<DNetAssemblyRecord> getInputAssemblies() const { return mInputAssemblies; }
    QList<DNetAssemblyRecord> getOutputAssemblies() const { return mOutputAssemblies; }

private:
    ConfigSProvider() = default;

    QList<DNetAssemblyRecord> mInputAssemblies;
    QList<DNetAssemblyRecord> mOutputAssemblies;
    QList<ValveParamDescRecord> mValveParams;
};
