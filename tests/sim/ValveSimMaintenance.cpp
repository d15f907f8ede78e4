#include "sim/ValveSimConfig.h"
#include "sim/ValveSimModel.h"

#include <memory>

// The simulated valve's factory reset.
namespace {

constexpr int kModeInit = 0;
constexpr int kModeClosed = 3;
// Status lines the valve shows its initial mode for after a factory reset.
constexpr int kInitStatusLines = 2;

} // namespace

void installSimMaintenanceCommands(ValveSimModel &model)
{
    auto initLeft = std::make_shared<int>(0);
    // Everything back to the valve's defaults (identity and firmware stay), remote access, and a
    // short stay in the initial mode, as after a restart.
    model.addHandler("f:01", [initLeft](SimValveState &s, const QByteArray &line) -> QByteArray {
        if (line.trimmed() != "f:01")
            return "E:000002";
        s.config = SimValveConfig();
        s.access = 1;
        s.mode = kModeInit;
        s.targetPosition = 0;
        *initLeft = kInitStatusLines;
        return line.trimmed();
    });
    model.addHandler("x:10", [&model, initLeft](SimValveState &s, const QByteArray &) {
        const QByteArray line = model.statusLine();
        if (*initLeft > 0 && --*initLeft == 0 && s.mode == kModeInit)
            s.mode = kModeClosed;
        return line;
    });
}
