#pragma once

#include <QObject>

// Enumerations shared with QML (registered as an uncreatable type; never instantiated).
class QmlEnumDef : public QObject
{
    Q_OBJECT

public:
    // Identification parameters, in the order the identification and parameter dialogs keep them.
    enum eVavleParamID {
        VALVEPARAM_VALVE_MODEL = 0,
        VALVEPARAM_VALVE_TYPE = 1,
        VALVEPARAM_SEALING_TYPE = 2,
        VALVEPARAM_FLANGE_SIZE = 3,
        VALVEPARAM_METHOD_CONTRACT = 4,
        VALVEPARAM_BODY_MATERIAL = 5,
        VALVEPARAM_COMM_INTERFACE = 6,
        VALVEPARAM_POWER_OPTION = 7,
        VALVEPARAM_QUANTITY_SENSORS = 8,
        VALVEPARAM_VERSION_01 = 9,
        VALVEPARAM_VERSION_02 = 10,
        VALVEPARAM_VERSION_03 = 11,
        VALVEPARAM_PRODUCTNUM = 12,
        VALVEPARAM_PRODUCTNUM_EX = 13,
    };
    Q_ENUM(eVavleParamID)

    // Kinds of sequencer step.
    enum eSeqItemType {
        SEQ_TYPE_OPEN = 0,
        SEQ_TYPE_CLOSE = 1,
        SEQ_TYPE_POSITION = 2,
        SEQ_TYPE_CUSTOM = 3,
        SEQ_TYPE_PRESSURE = 4,
    };
    Q_ENUM(eSeqItemType)

    explicit QmlEnumDef(QObject *parent = nullptr) : QObject(parent) { }
};
