#include "base/QmlEnumDef.h"
#include "base/UnitUtilEnumDef.h"
#include "base/ValveConnEnumDef.h"

#include <QtTest>

#include <QMetaEnum>

// QML and log lines find these values by name, so names, values and order are the contract.
class TestShellEnums : public QObject
{
    Q_OBJECT

    static QMetaEnum enumOf(const QMetaObject &meta, const char *name)
    {
        const int i = meta.indexOfEnumerator(name);
        return i < 0 ? QMetaEnum() : meta.enumerator(i);
    }

private slots:
    void enumerations_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("enumName");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("first");
        QTest::newRow("eVavleParamID") << "QmlEnumDef"
                                       << "eVavleParamID"
                                       << QStringList {"VALVEPARAM_VALVE_MODEL",      "VALVEPARAM_VALVE_TYPE",
                                                       "VALVEPARAM_SEALING_TYPE",     "VALVEPARAM_FLANGE_SIZE",
                                                       "VALVEPARAM_METHOD_CONTRACT",  "VALVEPARAM_BODY_MATERIAL",
                                                       "VALVEPARAM_COMM_INTERFACE",   "VALVEPARAM_POWER_OPTION",
                                                       "VALVEPARAM_QUANTITY_SENSORS", "VALVEPARAM_VERSION_01",
                                                       "VALVEPARAM_VERSION_02",       "VALVEPARAM_VERSION_03",
                                                       "VALVEPARAM_PRODUCTNUM",       "VALVEPARAM_PRODUCTNUM_EX"}
                                       << 0;
        QTest::newRow("eSeqItemType") << "QmlEnumDef"
                                      << "eSeqItemType"
                                      << QStringList {"SEQ_TYPE_OPEN", "SEQ_TYPE_CLOSE", "SEQ_TYPE_POSITION",
                                                      "SEQ_TYPE_CUSTOM", "SEQ_TYPE_PRESSURE"}
                                      << 0;
        QTest::newRow("ePressureUnit") << "UnitUtilEnumDef"
                                       << "ePressureUnit" << QStringList {"PRESSURE_UNIT_PA",   "PRESSURE_UNIT_BAR",
                                                                          "PRESSURE_UNIT_MBAR", "PRESSURE_UNIT_UBAR",
                                                                          "PRESSURE_UNIT_TORR", "PRESSURE_UNIT_MTORR",
                                                                          "PRESSURE_UNIT_ATM",  "PRESSURE_UNIT_PSI",
                                                                          "PRESSURE_UNIT_PSF",  "PRESSURE_UNIT_VOLT",
                                                                          "PRESSURE_UNIT_MVOLT"}
                                       << 0;
        QTest::newRow("eConnectType") << "ValveConnEnumDef"
                                      << "eConnectType"
                                      << QStringList {"CONNECT_UNKNOW", "CONNECT_SERIAL", "CONNECT_UDP", "CONNECT_TCP"}
                                      << -1;
    }
    void enumerations()
    {
        QFETCH(QString, holder);
        QFETCH(QString, enumName);
        QFETCH(QStringList, names);
        QFETCH(int, first);
        const QMap<QString, const QMetaObject *> holders = {
            {"QmlEnumDef", &QmlEnumDef::staticMetaObject},
            {"UnitUtilEnumDef", &UnitUtilEnumDef::staticMetaObject},
            {"ValveConnEnumDef", &ValveConnEnumDef::staticMetaObject},
        };
        const QMetaObject *meta = holders.value(holder);
        QCOMPARE(QString::fromLatin1(meta->className()), holder);
        const QMetaEnum e = enumOf(*meta, enumName.toLatin1().constData());
        QVERIFY(e.isValid());
        QCOMPARE(e.keyCount(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(QString::fromLatin1(e.key(i)), names.at(i));
            QCOMPARE(e.value(i), first + i);
        }
    }

    // The holders carry enumerations only.
    void holdersHaveNoMembers()
    {
        for (const QMetaObject *meta :
             {&QmlEnumDef::staticMetaObject, &UnitUtilEnumDef::staticMetaObject, &ValveConnEnumDef::staticMetaObject}) {
            QCOMPARE(meta->propertyCount(), meta->propertyOffset());
            QCOMPARE(meta->methodCount(), meta->methodOffset());
        }
    }
};

QTEST_GUILESS_MAIN(TestShellEnums)
#include "tst_shellenums.moc"
