#pragma once

#include "base/UnitUtilEnumDef.h"

#include <QObject>

// The valve's shared vocabulary, exported so QML reads the values by name
// (ValveEnumDef.MODE_HOLD) and the core uses them as plain constants. Never instantiated.
class ValveEnumDef : public QObject
{
    Q_OBJECT
public:
    enum eSensorOp {
        SENSOROP_NO_SENSOR = 0,
        SENSOROP_01_SENSOR_01_INPUT = 1,
        SENSOROP_02_SENSOR_LOW_02_HIGHT_01 = 2,
        SENSOROP_01_SENSOR_02_INPUT = 3,
        SENSOROP_02_SENSOR_LOW_01_HIGHT_02 = 4
    };
    Q_ENUM(eSensorOp)

    // The native unit indices, so the two enumerations cannot drift apart.
    enum ePressureUnit {
        PRESSURE_UNIT_PA = UnitUtilEnumDef::PRESSURE_UNIT_PA,
        PRESSURE_UNIT_BAR = UnitUtilEnumDef::PRESSURE_UNIT_BAR,
        PRESSURE_UNIT_MBAR = UnitUtilEnumDef::PRESSURE_UNIT_MBAR,
        PRESSURE_UNIT_UBAR = UnitUtilEnumDef::PRESSURE_UNIT_UBAR,
        PRESSURE_UNIT_TORR = UnitUtilEnumDef::PRESSURE_UNIT_TORR,
        PRESSURE_UNIT_MTORR = UnitUtilEnumDef::PRESSURE_UNIT_MTORR,
        PRESSURE_UNIT_ATM = UnitUtilEnumDef::PRESSURE_UNIT_ATM,
        PRESSURE_UNIT_PSI = UnitUtilEnumDef::PRESSURE_UNIT_PSI,
        PRESSURE_UNIT_PSF = UnitUtilEnumDef::PRESSURE_UNIT_PSF,
        PRESSURE_UNIT_VOLT = UnitUtilEnumDef::PRESSURE_UNIT_VOLT,
        PRESSURE_UNIT_MVOLT = UnitUtilEnumDef::PRESSURE_UNIT_MVOLT
    };
    Q_ENUM(ePressureUnit)

    // The resolutions themselves, not indices.
    enum ePosResolution {
        POS_RESOLUTION_100000 = 100000,
        POS_RESOLUTION_10000 = 10000,
        POS_RESOLUTION_1000 = 1000,
        POS_RESOLUTION_100 = 100
    };
    Q_ENUM(ePosResolution)

    enum ePressureCtrlMode {
        PRESSURE_CTRL_ADAPTIVE = 0,
        PRESSURE_CTRL_FIXED_DOWN = 1,
        PRESSURE_CTRL_FIXED_UP = 2,
        PRESSURE_CTRL_SOFT_DUMP = 3
    };
    Q_ENUM(ePressureCtrlMode)

    enum eAccess { ACCESS_LOCAL = 0, ACCESS_REMOTE = 1, ACCESS_LOCKED_REMOTE = 2 };
    Q_ENUM(eAccess)

    enum eMode {
        MODE_INIT = 0,
        MODE_SYNC = 1,
        MODE_POSITION = 2,
        MODE_CLOSED = 3,
        MODE_OPEN = 4,
        MODE_PRESSURE = 5,
        MODE_HOLD = 6,
        MODE_LEARN = 7,
        MODE_INTERLOCK_OPEN_DI = 8,
        MODE_INTERLOCK_CLOSE_DI = 9,
        MODE_UNKONW_01 = 10,
        MODE_UNKONW_02 = 11,
        MODE_POWER_FAILURE = 12,
        MODE_SAFETY = 13,
        MODE_FATAL_ERROR = 14
    };
    Q_ENUM(eMode)

    enum ePressureAxisMode { PRESSURE_AXIS_LINEAR = 0, PRESSURE_AXIS_LOG = 1 };
    Q_ENUM(ePressureAxisMode)

    enum eTargetPosAfterSync { TARGET_POS_SYNC_CLOSE = 0, TARGET_POS_SYNC_OPEN = 1 };
    Q_ENUM(eTargetPosAfterSync)

    enum eEventSync {
        EVENT_SYNC_DEFAULT = 0,
        EVENT_SYNC_SELECTED_CMD = 1,
        EVENT_SYNC_OPEN_CMD = 2,
        EVENT_SYNC_ANY_CMD = 3
    };
    Q_ENUM(eEventSync)

    enum eSyncMode { SYNC_MODE_SHORT = 0, SYNC_MODE_EXTEMDED = 1 };
    Q_ENUM(eSyncMode)

    enum eTargetPosNetworkFail {
        TARGET_POS_NF_CLOSE = 0,
        TARGET_POS_NF_OPEN = 1,
        TARGET_POS_NF_KEEP_POS = 21 // the valve's own code, not 2
    };
    Q_ENUM(eTargetPosNetworkFail)

    // Load progress: each value names what has been read when it is reached.
    enum eLoadStep {
        LOAD_NONE = 0,
        LOAD_READY = 1,
        LOAD_VALVE_ID = 2,
        LOAD_FIRMWARE_VER = 3,
        LOAD_HW_CONFIG = 4,
        LOAD_SENSOR_SCALE = 5,
        LOAD_SENSOR_CONFIG = 6,
        LOAD_SENSOR_01_OFFSET = 7,
        LOAD_SENSOR_02_OFFSET = 8,
        LOAD_DP_CONFIG = 9,
        LOAD_ADAP_GAIN_FACTOR = 10,
        LOAD_ADAP_DELTA_FACTOR = 11,
        LOAD_ADAP_SENSOR_DELAY = 12,
        LOAD_ADAP_RAMP_TIME = 13,
        LOAD_ADAP_RAMP_MODE = 14,
        LOAD_FIXED1_P_GAIN = 15,
        LOAD_FIXED1_I_GAIN = 16,
        LOAD_FIXED1_RAMP_TIME = 17,
        LOAD_FIXED1_RAMP_MODE = 18,
        LOAD_FIXED1_CTRL_DIR = 19,
        LOAD_FIXED2_P_GAIN = 20,
        LOAD_FIXED2_I_GAIN = 21,
        LOAD_FIXED2_RAMP_TIME = 22,
        LOAD_FIXED2_RAMP_MODE = 23,
        LOAD_FIXED2_CTRL_DIR = 24,
        LOAD_PRESSURE_CTRL_CONFIG = 25,
        LOAD_PRESSURE_SET_POINT_01 = 26,
        LOAD_PRESSURE_SET_POINT_02 = 27,
        LOAD_PRESSURE_SET_POINT_03 = 28,
        LOAD_PRESSURE_SET_POINT_04 = 29,
        LOAD_PRESSURE_SET_POINT_05 = 30,
        LOAD_PRESSURE_SET_POINT_06 = 31,
        LOAD_VALVE_MAX_SPEED = 32,
        LOAD_COMPLETED = 32
    };
    Q_ENUM(eLoadStep)

    enum eLearnRunState { LEARN_RUN_STATE_NOT_RUNNING = 0, LEARN_RUN_STATE_RUNNING = 1 };
    Q_ENUM(eLearnRunState)

    enum eLearnDataSet { LEARN_DATASET_PRESENT = 0, LEARN_DATASET_NOT_PRESENT = 1 };
    Q_ENUM(eLearnDataSet)

    enum eLearnAbort { LEARN_ABORT_OK = 0, LEARN_ABORT_USER = 1, LEARN_ABORT_CTRL_UNIT = 2 };
    Q_ENUM(eLearnAbort)

    enum eLearnOpenPressure {
        LEARN_OPEN_PRESSURE_OK = 0,
        LEARN_OPEN_PRESSURE_GAS_HIGH = 1,
        LEARN_OPEN_PRESSURE_NO_GAS = 2
    };
    Q_ENUM(eLearnOpenPressure)

    enum eLearnClosePressure { LEARN_CLOSE_PRESSURE_OK = 0, LEARN_CLOSE_PRESSURE_GAS_LOW = 1 };
    Q_ENUM(eLearnClosePressure)

    enum eLearnPressureRaising { LEARN_PRESSURE_RAISING_OK = 0, LEARN_PRESSURE_RAISING_MISSING = 1 };
    Q_ENUM(eLearnPressureRaising)

    enum eLearnPressureStable { LEARN_PRESSURE_STABLE_OK = 0, LEARN_PRESSURE_STABLE_UNSTABLE = 1 };
    Q_ENUM(eLearnPressureStable)

    // No 0, 5 or 13: the valve never reports them.
    enum eInterface {
        INTERFACE_LOGIC = 1,
        INTERFACE_RS232 = 2,
        INTERFACE_RS232_WITH_ANALOGOUTPUT = 3,
        INTERFACE_DEVICENET = 4,
        INTERFACE_ETHERNET = 6,
        INTERFACE_ETHERNET_WITH_ANALOGOUTPUT = 7,
        INTERFACE_RS485 = 8,
        INTERFACE_RS485_WITH_ANALOGOUTPUT = 9,
        INTERFACE_BUSMODULE = 10,
        INTERFACE_BUSMODULE_UNKNOW = 11,
        INTERFACE_PROFIBUS = 12,
        INTERFACE_RS485_HV = 14,
        INTERFACE_RS485_HV_WITH_ANALOGOUTPUT = 15,
        INTERFACE_LOGIC_4_20mA = 16,
        INTERFACE_LOGIC_4_20mA_SPECIAL = 17,
        INTERFACE_CCLINK = 18,
        INTERFACE_ETHERCAT = 19
    };
    Q_ENUM(eInterface)

    enum eCompany { COMPANY_NONE = 0, COMPANY_RAVE = 1, COMPANY_DURK = 2 };
    Q_ENUM(eCompany)

    explicit ValveEnumDef(QObject *parent = nullptr);
    ~ValveEnumDef() override;
};
