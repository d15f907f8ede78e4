#pragma once

// Hand-laid table: one row a line.
// clang-format off

#include <QtGlobal>

#include <climits>

// The keys of the local settings store, each declared once, in the order load() reads and
// writes them back:
//   KEY(Name, "key", ReadAs, Type, default, min, max, SETTER)
// The member mName (Type) is read through getName() and announced by signalEventChangedName().
// load() converts the stored value to ReadAs (a text that is not a number gives 0); a value
// outside [min, max] gives the default, once logged (a text has no range: min and max are unused). It is kept and written back as Type.
// SETTER is PLAIN for a generated setName(Type), which stores, writes and emits on every call
// once the store has started, or NONE where the setter is hand-written or there is none.
// ("build/version" is not a row: it is always overwritten from the version file.)
#define LOCAL_SETTINGS_KEYS(KEY) \
    KEY(MonitoringCycle,       "monitoring/monitoring_cycle",     qint64, qint64, 10,    1,     INT_MAX,   NONE)  \
    KEY(IsDrawCurrPos,         "display/is_draw_curr_pos",        bool,   bool,   true,  false, true,      PLAIN) \
    KEY(IsDrawTargetPos,       "display/is_draw_target_pos",      bool,   bool,   true,  false, true,      PLAIN) \
    KEY(IsDrawCurrPressure,    "display/is_draw_curr_pressure",   bool,   bool,   true,  false, true,      PLAIN) \
    KEY(IsDrawTargetPressure,  "display/is_draw_target_pressure", bool,   bool,   true,  false, true,      PLAIN) \
    KEY(IsAutoScalePos,        "display/is_auto_scale_posKey",    bool,   bool,   false, false, true,      PLAIN) \
    KEY(IsAutoScalePressure,   "display/is_auto_scale_pressure",  bool,   bool,   false, false, true,      PLAIN) \
    KEY(ChartMSec,             "display/chart_msec",              qint64, qint64, 30000, 1,     LLONG_MAX, NONE)  \
    KEY(UserPressureFixedN,    "display/user_pressure_percision", uint,   int,    0,     0,     8,         PLAIN) \
    KEY(AutoScaleMinMargin,    "display/auto_scale_min_margin",   double, double, 0.1,   0.0,   100.0,     PLAIN) \
    KEY(SequencerPerformedCnt, "sequencer/performedcounter",      qint64, qint64, 0,     0,     LLONG_MAX, PLAIN) \
    KEY(DevModeIsOn,           "dev/is_on",                       bool,   bool,   false, false, true,      NONE)  \
    KEY(FileServerHost,        "file_server/host",                QString, QString, QString(), QString(), QString(), PLAIN) \
    KEY(FileServerPort,        "file_server/port",                int,    int,    10021, 1,     65535,     PLAIN) \
    KEY(FileServerUser,        "file_server/user",                QString, QString, QString(), QString(), QString(), PLAIN) \
    KEY(DNetVendorCode,        "devicenet/vendor_code",           uint,   int,    0,     0,     65535,     NONE)

// LOCAL_SETTINGS_SETTER_##setter(X, Name, Type) expands X(Name, Type) for the PLAIN rows only.
#define LOCAL_SETTINGS_SETTER_PLAIN(X, Name, Type) X(Name, Type)
#define LOCAL_SETTINGS_SETTER_NONE(X, Name, Type)

// clang-format on
